// The file of --output: a regular file is replaced whole (the new contents
// go to a new file beside it, which is then renamed over it, so that a
// failed write leaves what was there), keeping the old file's mode (and its
// owner where the user may give it); other hard links to the old file keep
// the old contents. A symbolic link is followed and stays (as the kernel
// follows links: see platform/symlinks.h). A device, a pipe or an open
// descriptor (/dev/stdout, /proc/self/fd/1) is written to where it is,
// never renamed over: the same file as standard output or standard error
// is written through that descriptor, so that `--output /dev/stdout >> log`
// appends to log.
#pragma once

#include <string>
#include <string_view>

// Whether the command may write the file later; error says why not.
bool canWriteOutput(const std::string& path, std::string& error);

// Writes the contents; false and error (the system's reason) on failure.
bool writeOutputFile(const std::string& path, const std::string& contents, std::string& error);

// The same written as it is made, piece by piece: open, write as often as
// needed, commit. A replaced file is renamed over the old one at commit
// only; an output given up (no commit: a failure on the way) leaves the old
// file as it was and no new one. Each call gives false and error (the
// system's reason) on failure.
class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile();
  bool open(const std::string& path, std::string& error);
  bool write(std::string_view contents, std::string& error);
  bool commit(std::string& error);

 private:
  int fd_ = -1;
  std::string target_;
  std::string temporary_;  // the new file beside the target, until commit
};
