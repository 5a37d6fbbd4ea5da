// The run of the program from its command line to its exit status: reads
// the options, installs the scripted or the terminal backend, runs the body
// (the shell), and ends it: ProgramEnd gives its status, a run-time failure
// or any other exception status 1 with its message on standard error, after
// the terminal has been given back. A bad command line gets one line on
// standard error and status 2. A start-up check, when given, runs after the
// options are read and before the screen is taken: a text it returns is
// shown on standard error and ends the run with status 1.
#pragma once

#include <string>
#include <vector>

int runProgram(const std::vector<std::string>& arguments, void (*body)(), std::string (*startCheck)() = nullptr);
