// The display's own context: the language and its texts, the month names,
// the colours of the scheme. One record for the run, starting zeroed,
// written directly by its writers (single thread): the options screen and
// the settings file (shell/configuration.h), the colour scheme
// (ui/windows.h) and the UI-string loader (ui/ui_strings.h). What the user
// has set and the screens compute with is the session's (ui/session.h); the
// menu being worked in is the shell's (ui/shell_state.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/types.h"
#include "engine/language.h"

constexpr int kUiStringCount = 428;

struct UiSettings {
  std::array<std::string, kUiStringCount + 1> uiStrings{};  // 1..428
  Language language = Language::English;
  std::array<std::string, 13> monthNames{};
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
