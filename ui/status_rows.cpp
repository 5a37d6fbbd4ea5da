#include "ui/status_rows.h"

#include "engine/state.h"
#include "platform/screen.h"
#include "ui/windows.h"
#include "ui/screen_text.h"
#include "ui/modal_loop.h"

namespace {

constexpr int kStatusColumn = 10;
constexpr std::size_t kOneRowLength = 70;
constexpr std::size_t kFirstRowLength = 60;

struct ContextWord {
  const char* word;
  int uiString;
};

const ContextWord kContextWords[] = {
    {"Time", 162}, {"Zone", 163}, {"Date", 161}, {"Posit", 228}, {"Sext", 199}, {"Hlp", 167},
};

struct MessageText {
  const char* code;
  int uiString;
  int followedBy;  // 0: nothing follows
};

const MessageText kMessages[] = {
    {"I", 108, 255},  // illegal function call
    {"D", 130, 0},    // path or file access error
    {"M", 103, 0},    // device I/O error
};

}  // namespace

void showStatus(std::string& text) {
  for (const ContextWord& c : kContextWords) {
    if (text == c.word) {
      text = state.uiStrings[c.uiString];
      break;
    }
  }
  clearRows(24, 25);
  if (!text.empty()) {
    screen::setColours(colour::kBrightWhite, state.statusBackground);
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

Key showMessage(const std::string& code) {
  std::string message;
  for (const MessageText& m : kMessages) {
    if (code == m.code) {
      message = state.uiStrings[m.uiString];
      if (m.followedBy != 0) message += state.uiStrings[m.followedBy];
    }
  }
  clearRows(23, 24);
  screen::setColours(colour::kBrightWhite, state.statusBackground);
  clearRows(25, 25);
  printAt(25, kStatusColumn, message);
  setNormalColours();
  return runKeyPrompt();
}
