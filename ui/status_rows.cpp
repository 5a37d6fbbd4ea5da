/*
 * Writes status and message texts at the foot of the screen, looking short codes up in two tables.
 * A status may be a context word or a text shown as it is; a message is found by its code alone.
 * Both print in the status colours and go back to the normal ones, and a message then waits for a
 * key.
 */
#include "ui/status_rows.h"

#include <optional>

#include "ui/ui_settings.h"
#include "platform/screen.h"
#include "ui/modal_loop.h"
#include "ui/screen_text.h"
#include "ui/windows.h"

namespace {

constexpr int kStatusColumn = 10;
constexpr std::size_t kOneRowLength = 70;
constexpr std::size_t kFirstRowLength = 60;

struct ContextWord {
  const char* word;
  UiString text;
};

const ContextWord kContextWords[] = {
    {"Time", UiString::TimeDialogStatus}, {"Zone", UiString::ZoneDialogStatus},
    {"Date", UiString::DateDialogStatus}, {"Posit", UiString::PositionDialogStatus},
    {"Sext", UiString::SightStatus},      {"Hlp", UiString::HelpStatus},
};

struct MessageText {
  const char* code;
  UiString text;
  std::optional<UiString> followedBy;
};

const MessageText kMessages[] = {
    {"I", UiString::IllegalCallMessage, UiString::IllegalCallEnd},  // illegal function call
    {"D", UiString::FileErrorMessage, std::nullopt},                // path or file access error
    {"M", UiString::DeviceErrorMessage, std::nullopt},              // device I/O error
};

}  // namespace

// The caller's text is changed: a context word comes back as the UI string that replaced it. An
// empty text just clears the rows.
void showStatus(std::string& text) {
  for (const ContextWord& c : kContextWords) {
    if (text == c.word) {
      text = uiText(c.text);
      break;
    }
  }
  clearRows(24, 25);
  if (!text.empty()) {
    screen::setColours(colour::kBrightWhite, uiSettings.statusBackground);
    // 70 characters from column 10 end in column 79. A text of 75 puts 60 on row 24 and 15 on row
    // 25, cut by count and not at a blank.
    if (text.size() > kOneRowLength) {
      clearRows(24, 25);
      printAt(24, kStatusColumn, text.substr(0, kFirstRowLength));
      printAt(25, kStatusColumn, text.substr(kFirstRowLength));
    } else {
      clearRows(25, 25);
      printAt(25, kStatusColumn, text);
    }
  }
  setNormalColours();
}

// An unknown code leaves the message empty, but the rows are still cleared and a key is still
// awaited.
Key showMessage(const std::string& code) {
  std::string message;
  for (const MessageText& m : kMessages) {
    if (code == m.code) {
      message = uiText(m.text);
      if (m.followedBy) message += uiText(*m.followedBy);
    }
  }
  clearRows(23, 24);
  screen::setColours(colour::kBrightWhite, uiSettings.statusBackground);
  clearRows(25, 25);
  printAt(25, kStatusColumn, message);
  setNormalColours();
  return runKeyPrompt();
}
