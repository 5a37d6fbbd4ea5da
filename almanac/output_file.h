// The files the command-line front ends write (almanac pages, plotting
// sheets): checked before the work, and written whole or not at all.
#pragma once

#include <string>

// A file the command may create or replace: the file at the end of its links
// is not a directory, and either it is a device or pipe that may be written,
// or its directory exists and lets a new file be made there. error: why not.
bool canWriteOutputFile(const std::string& path, std::string& error);

// Writes the contents to a new file beside the target (the file at the end
// of the path's links) and moves it into place, so that a failed write leaves
// what was there before; a device or a pipe is written in place.
bool writeOutputFile(const std::string& path, const std::string& contents, std::string& error);
