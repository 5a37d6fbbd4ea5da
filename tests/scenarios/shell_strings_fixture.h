// A small UI string file for the shell's scenarios: titles and items with
// shared hot letters, a long item that pushes the last pull-down against
// column 78, and short header, status and farewell texts. Written in code
// page 437 with CR LF, English and French items alternating (the French
// one "fr " and the English text).
#pragma once

#include <map>
#include <string>

#include "ui/ui_settings.h"
#include "support/program_state.h"

// The key that leaves the title screen at the start of every run.
inline const std::string kPastTitle = "<Enter>";

inline const std::map<int, std::string>& shellScenarioTexts() {
  static const std::map<int, std::string> texts = {
      {1, "^Alpha"}, {2, "^Beta"}, {3, "^Able"}, {4, "^Delta"}, {5, "^Echo"}, {6, "^Quit"},
      {7, "^One"}, {8, "^Two"}, {9, "^Three"}, {10, "^Four"}, {11, "^Five"},
      {12, "^Sun"}, {13, "^Moon"}, {14, "^Aries"}, {15, "S^tars"}, {16, "^Planets"},
      {17, "^Options"}, {18, "^Daily summary"}, {19, "^Tides"}, {20, "^Eclipses"},
      {21, "^Jupiter's moons"},
      {22, "^Help"}, {23, "^Sight reduction"}, {24, "^Introduction"},
      // Both items of the last menu have the hot letter E; the second is 40
      // characters wide.
      {27, "^Exit"}, {28, "^End of nothing........................."},
      {144, "Header text"}, {257, "Status text"},
      {241, "Bye one"}, {182, "Bye two"}, {261, "Bye three"},
  };
  return texts;
}

// The file: for each of the kUiStringCount strings its English text (empty when the
// table has none) and its French text.
inline std::string shellScenarioStringFile() {
  std::string file;
  for (int n = 1; n <= kUiStringCount; ++n) {
    auto it = shellScenarioTexts().find(n);
    std::string english = it == shellScenarioTexts().end() ? "" : it->second;
    // The French text has the English one's form (its hot letter), as the
    // program checks.
    file += "\"" + english + "\"\r\n\"" + (english.empty() ? "" : "fr " + english) + "\"\r\n";
  }
  return file;
}
