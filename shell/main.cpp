// Entry point of tolmera: the command line, the backend and the end of the
// run are the platform's; the program itself is the shell.
#include <string>
#include <vector>

#include "platform/program_run.h"
#include "shell/shell.h"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  return runProgram(arguments, runShell, shellStartupProblem);
}
