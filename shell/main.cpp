// Entry point of tolmera: the command line, the backend and the end of the
// run are the platform's; the program itself is the shell. The subcommand
// "almanac" writes the almanac's daily pages instead and needs no terminal.
#include <string>
#include <vector>

#include "almanac/almanac_command.h"
#include "platform/program_run.h"
#include "shell/shell.h"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  if (!arguments.empty() && arguments.front() == "almanac") {
    return runAlmanacCommand(std::vector<std::string>(arguments.begin() + 1, arguments.end()));
  }
  return runProgram(arguments, runShell, shellStartupProblem);
}
