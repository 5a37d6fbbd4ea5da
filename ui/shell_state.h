// The shell's own variables: the title line, the menu tables, the planet pick
// list labels, the notice text, the last chosen item, the start-up choice and
// the colour scheme. One record for the run, beside the shared state.
#pragma once

#include <array>
#include <string>

#include "engine/state.h"

constexpr int kMenuCount = 6;
constexpr int kMaxMenuItems = 8;
// The items of each menu whose labels come one after the other from the UI
// strings (7 on); further items take strings of their own.
constexpr int kStringItemsPerMenu = 5;
constexpr int kPlanetChoiceCount = 9;

// Element 0 of each array is unused: menus, items and planets count from 1.
using MenuTitles = std::array<std::string, kMenuCount + 1>;
using MenuItemCounts = std::array<int16, kMenuCount + 1>;
using MenuItems = std::array<std::array<std::string, kMaxMenuItems + 1>, kMenuCount + 1>;
using PlanetChoices = std::array<std::string, kPlanetChoiceCount + 1>;

struct ShellState {
  std::string titleLine;
  MenuTitles menuTitles{};
  MenuItemCounts menuItemCounts{};
  MenuItems menuItems{};
  PlanetChoices planetChoices{};
  std::string noticeText;
  // A text the main loop shows once on the status row in place of its own
  // (where the printed report went), then forgets.
  std::string statusNotice;
  int16 chosenItem = 0;       // 0: none
  int16 startupSummary = 0;   // -1: the summary screen at start-up
  std::string colourScheme;   // "COL", "B" or the night's "R"
  // Whether the instant is the running PC clock's (the session's instant
  // not set by the user), for the instant lines.
  bool runningClock = true;
  // The round of sights, kept with the settings: the DR the fix starts from
  // (radians, longitude EAST positive; when not kept, the observer's
  // position), the run between the sights (course radians, speed knots)
  // and the watch error (seconds, fast positive) taken off typed sight
  // times.
  bool deadReckoningKept = false;
  double deadReckoningLatitude = 0.0;
  double deadReckoningLongitude = 0.0;
  double runCourse = 0.0;
  double runSpeedKnots = 0.0;
  double watchErrorSeconds = 0.0;
};

extern ShellState shellState;

// Back to the state of a new run (tests call it between cases).
void resetShellState();
