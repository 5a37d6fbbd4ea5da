// Setting a UI string of the loaded table by name, for the tests that put a
// short text of their own in place of the one from ASTRING.TXT.
#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "support/program_state.h"
#include "ui/ui_settings.h"
#include "ui/screen_text.h"

inline void setUiText(UiString name, std::string text) {
  uiSettings.uiStrings[static_cast<std::size_t>(name)] = std::move(text);
}
