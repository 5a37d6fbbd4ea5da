// Entry point of tolmera: the command line, the backend and the end of the
// run are the platform's; the program itself is the shell. The subcommand
// "almanac" writes the almanac's daily pages instead, "plan" lists the
// bodies for a round of sights and "fix" computes a position from a sight
// log; none of them needs a terminal.
#include <iostream>
#include <string>
#include <vector>

#include "almanac/almanac_command.h"
#include "almanac/compass_command.h"
#include "almanac/fix_command.h"
#include "almanac/identify_command.h"
#include "almanac/noon_command.h"
#include "almanac/polaris_command.h"
#include "almanac/plan_command.h"
#include "almanac/sail_command.h"
#include "core/failure.h"
#include "engine/state.h"
#include "platform/program_run.h"
#include "shell/configuration.h"
#include "shell/shell.h"
#include "ui/shell_state.h"

namespace {

// The observer's position from the settings file, as the interactive
// program would start with it.
StoredPosition readStoredPosition() {
  StoredPosition stored;
  const std::string problem = configurationStartupProblem();
  if (!problem.empty()) {
    stored.problem = problem;
    return stored;
  }
  try {
    readConfiguration();
  } catch (const RuntimeFailure& failure) {
    stored.problem = failure.what();
    return stored;
  }
  stored.latitude = state.observerLatitude;
  stored.longitude = -state.observerLongitude;  // kept west positive
  return stored;
}

// The DR and the run of a fix as the settings keep them: the DR the fix
// screen was last given, else the observer's position.
StoredPosition readStoredDeadReckoning() {
  StoredPosition stored = readStoredPosition();
  if (!stored.problem.empty()) return stored;
  if (shellState.deadReckoningKept) {
    stored.latitude = shellState.deadReckoningLatitude;
    stored.longitude = shellState.deadReckoningLongitude;
  }
  stored.course = shellState.runCourse;
  stored.speedKnots = shellState.runSpeedKnots;
  return stored;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  if (!arguments.empty() && arguments.front() == "almanac") {
    return runAlmanacCommand(std::vector<std::string>(arguments.begin() + 1, arguments.end()));
  }
  if (!arguments.empty() && arguments.front() == "plan") {
    return runPlanCommand(std::vector<std::string>(arguments.begin() + 1, arguments.end()), readStoredPosition,
                          std::cout, std::cerr);
  }
  if (!arguments.empty() && arguments.front() == "fix") {
    return runFixCommand(std::vector<std::string>(arguments.begin() + 1, arguments.end()), readStoredDeadReckoning,
                         std::cout, std::cerr);
  }
  if (!arguments.empty() && arguments.front() == "noon") {
    return runNoonCommand(std::vector<std::string>(arguments.begin() + 1, arguments.end()), readStoredPosition,
                          std::cout, std::cerr);
  }
  if (!arguments.empty() && arguments.front() == "polaris") {
    return runPolarisCommand(std::vector<std::string>(arguments.begin() + 1, arguments.end()), std::cout, std::cerr);
  }
  if (!arguments.empty() && arguments.front() == "compass") {
    return runCompassCommand(std::vector<std::string>(arguments.begin() + 1, arguments.end()), readStoredPosition,
                             std::cout, std::cerr);
  }
  if (!arguments.empty() && arguments.front() == "identify") {
    return runIdentifyCommand(std::vector<std::string>(arguments.begin() + 1, arguments.end()), readStoredPosition,
                              std::cout, std::cerr);
  }
  if (!arguments.empty() && arguments.front() == "sail") {
    return runSailCommand(std::vector<std::string>(arguments.begin() + 1, arguments.end()), readStoredPosition,
                          std::cout, std::cerr);
  }
  return runProgram(arguments, runShell, shellStartupProblem);
}
