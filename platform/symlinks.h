// Following symbolic links by hand, so that a file written in place of a
// link replaces the file the link names and the link stays. Followed as the
// kernel itself would follow them: a link in a shared sticky directory
// (world-writable, such as /tmp) that belongs neither to this user nor to
// the directory's owner is refused, as the kernel's protection of such
// links refuses it; and the kernel's own links to open descriptors
// (/dev/stdout, /dev/fd/N, /proc/self/fd/N) are never resolved, since the
// text they read back ("pipe:[123]", a file another descriptor holds) is
// no path to write to.
#pragma once

#include <string>

struct LinkEnd {
  std::string path;     // the file at the end of the links (the path itself when it is no link)
  bool descriptor = false;  // the path leads into /proc or /dev/fd: write to it where it is
  std::string refusal;  // why the links are not followed (a loop, a planted link); empty when they are
};

LinkEnd followLinks(const std::string& path);
