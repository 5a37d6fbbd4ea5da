// What every command-line front end does at the end of its output and with
// a failure of its data files, so that none ends with status 0 when what it
// wrote was lost, and each names a missing file and where it was looked for.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

class RuntimeFailure;

// The exit statuses the commands share: 1 nothing (or not all) done, the
// reason on standard error; 2 a bad command line.
constexpr int kStatusFailed = 1;
constexpr int kStatusUsage = 2;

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

// What a command does first once its command line is read: a fault of it
// said with the usage ("tolmera noon: --date is needed", then the usage)
// for status 2; the help printed (status 0, or 1 when it could not be
// written); a --data directory checked (status 2 when it cannot be read)
// and taken. The status to end with, or nothing when the command goes on.
std::optional<int> startCommand(const std::string& command, const std::string& fault, bool help,
                                const std::optional<std::string>& dataDirectory, const std::string& usage,
                                std::ostream& out, std::ostream& err);

// The status of a command whose output is done: 0 when all of it reached
// out, else 1 with the reason on err (outputWritten).
int writtenStatus(std::ostream& out, std::ostream& err, const std::string& command);

// A failure of the data files said on err as one line naming the command
// ("tolmera noon: data file ... not found ..."): status 1.
int dataFailureStatus(const RuntimeFailure& failure, std::ostream& err, const std::string& command);
