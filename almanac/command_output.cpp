/*
 * Gives the commands a common start and end: startCommand settles faults, help and the data
 * directory before any work, and writtenStatus or dataFailureStatus supplies the exit status
 * afterwards. Messages go to the error stream with the command's name in front, while help goes to
 * the output stream and is checked like other output.
 */
#include "almanac/command_output.h"

#include <dirent.h>

#include <cerrno>
#include <cstring>
#include <ostream>

#include "core/failure.h"
#include "platform/datafiles.h"

bool outputWritten(std::ostream& out, std::ostream& err, const std::string& command) {
  // Cleared first so that an error left by an earlier call is not given as the reason. If the
  // stream had already failed before the flush, errno may stay 0 and the message then gives no
  // reason.
  errno = 0;
  out.flush();
  if (out) return true;
  // Kept at once, because writing to err can change errno.
  const int writeErrno = errno;
  err << command << ": cannot write to standard output"
      << (writeErrno != 0 ? std::string(": ") + std::strerror(writeErrno) : std::string()) << "\n";
  err.flush();
  return false;
}

std::string dataFailureText(const RuntimeFailure& failure) {
  const std::string file = failure.file().empty() ? failure.detail() : failure.file();
  switch (failure.code()) {
    case failure::kFileNotFound:
      return "data file " + file + " not found (in the current directory or " + dataDirectory() +
             "); give the directory of the data files with --data DIR";
    case failure::kBadRecordNumber:
      return "data file " + file + " is damaged; install the program's data files again";
    case failure::kPathFileAccess:
      return "data file " + file + " cannot be read (" + failure.detail() + ")";
    default:
      return failure.what();
  }
}

std::string dataDirectoryProblem(const std::string& directory) {
  // Opening the directory tests in one step that it exists, is a directory and can be read.
  DIR* opened = ::opendir(directory.c_str());
  if (opened == nullptr) return "data directory " + directory + ": " + std::strerror(errno);
  ::closedir(opened);
  return {};
}

std::optional<int> startCommand(const std::string& command, const std::string& fault, bool help,
                                const std::optional<std::string>& dataDirectory, const std::string& usage,
                                std::ostream& out, std::ostream& err) {
  // The order matters: a fault in the command line wins over help, and help is printed without
  // looking at the data directory.
  if (!fault.empty()) {
    err << command << ": " << fault << "\n" << usage;
    return kStatusUsage;
  }
  if (help) {
    out << usage;
    return writtenStatus(out, err, command);
  }
  if (dataDirectory) {
    const std::string problem = dataDirectoryProblem(*dataDirectory);
    if (!problem.empty()) {
      err << command << ": " << problem << "\n";
      return kStatusUsage;
    }
    // Set only after the check has passed, so a refused directory leaves the earlier setting in
    // place.
    setDataDirectory(*dataDirectory);
  }
  return std::nullopt;
}

int writtenStatus(std::ostream& out, std::ostream& err, const std::string& command) {
  return outputWritten(out, err, command) ? 0 : kStatusFailed;
}

int dataFailureStatus(const RuntimeFailure& failure, std::ostream& err, const std::string& command) {
  err << command << ": " << dataFailureText(failure) << "\n";
  return kStatusFailed;
}
