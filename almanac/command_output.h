// What every command-line front end does at the end of its output and with
// a failure of its data files, so that none ends with status 0 when what it
// wrote was lost, and each names a missing file and where it was looked for.
#pragma once

#include <iosfwd>
#include <string>

class RuntimeFailure;

// Flushes out; true when everything written reached it, else says on err
// "tolmera fix: cannot write to standard output: No space left on device"
// (command is "tolmera fix") and gives false.
bool outputWritten(std::ostream& out, std::ostream& err, const std::string& command);

// A failure of the engine as one line: a data file by name, what is wrong
// with it and where it was looked for.
std::string dataFailureText(const RuntimeFailure& failure);

// Empty when DIR is a directory that can be read, else the refusal of
// --data DIR with its reason ("data directory /x: No such file or directory").
std::string dataDirectoryProblem(const std::string& directory);
