// Following symbolic links by hand, so that a file written in place of a
// link replaces the file the link names and the link stays.
#pragma once

#include <string>

// The file a path names at the end of its symbolic links (the path itself
// when it is no link), also when that file does not exist yet; empty when
// the links go round in a loop (more than 40 of them).
std::string symlinkTarget(const std::string& path);
