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
#include "platform/program_run.h"
#include "shell/configuration.h"
#include "shell/shell.h"

namespace {

// The settings file as the interactive program would start with it, or
// what stops it being read (in stored.problem).
Settings readStoredSettings(StoredPosition& stored) {
  const std::string problem = configurationStartupProblem();
  if (!problem.empty()) {
    stored.problem = problem;
    return Settings{};
  }
  try {
    return readSettingsFile();
  } catch (const RuntimeFailure& failure) {
    stored.problem = failure.what();
    return Settings{};
  }
}

// The observer's position from the settings file (longitude east positive).
StoredPosition readStoredPosition() {
  StoredPosition stored;
  const Settings settings = readStoredSettings(stored);
  if (!stored.problem.empty()) return stored;
  stored.latitude = settings.observer.latitude;
  stored.longitude = settings.observer.longitude;
  return stored;
}

// The DR and the run of a fix as the settings keep them: the DR the fix
// screen was last given, else the observer's position.
StoredPosition readStoredDeadReckoning() {
  StoredPosition stored;
  const Settings settings = readStoredSettings(stored);
  if (!stored.problem.empty()) return stored;
  stored.latitude = settings.observer.latitude;
  stored.longitude = settings.observer.longitude;
  if (settings.deadReckoningKept) {
    stored.latitude = settings.deadReckoningLatitude;
    stored.longitude = settings.deadReckoningLongitude;
  }
  stored.course = settings.runCourse;
  stored.speedKnots = settings.runSpeedKnots;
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
