// The program's user-interface settings and state: the language and its
// texts, the height unit, the colours of the scheme, the menu being worked
// in, the usual air of the sights. One record for the run, starting zeroed,
// written directly by its writers (single thread): the options screen and
// the settings file (shell/configuration.h), the colour scheme
// (ui/windows.h), the UI-string loader (ui/ui_strings.h) and the menu bar.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/types.h"
#include "engine/language.h"

constexpr int kUiStringCount = 398;

struct UiSettings {
  float heightUnitFactor = 0.0f;  // 1 for metres, else feet per metre
  // Whether the formatter writes "S" before a negative angle (ui/formatting.h
  // showSouthLetter).
  bool southLetterShown = false;

  std::array<std::string, kUiStringCount + 1> uiStrings{};  // 1..398
  Language language = Language::English;
  std::array<std::string, 13> monthNames{};
  int16 activeMenu = 0;
  int16 autoPrintReport = 0;  // -1: print after the summary screen
  // The usual air of the sights, set in the options and kept in the
  // settings file: what Enter takes in the sight questions.
  double airTemperature = 10.0;  // degrees C
  double airPressure = 1010.0;   // hPa
  int16 normalForeground = 0;
  int16 normalBackground = 0;
  int16 fieldBackground = 0;
  int16 bannerBackground = 0;
  int16 statusBackground = 0;
  int16 fieldForeground = 0;
  int16 menuForeground = 0;
  int16 menuBackground = 0;
  int16 alertForeground = 0;
  int16 selectionBackground = 0;
  int16 boxForeground = 0;
  int16 boxBackground = 0;
};

extern UiSettings uiSettings;

// Zeroes the record, as at the start of a run (tests call it between cases).
void resetUiSettings();
