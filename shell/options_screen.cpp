#include "shell/options_screen.h"

#include <cstddef>

#include "core/failure.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "shell/configuration.h"
#include "ui/shell_state.h"
#include "ui/status_rows.h"
#include "ui/ui_strings.h"
#include "ui/windows.h"

namespace {

constexpr float kFeetPerMetre = 3.2808399f;
constexpr int kTitleString = 114;
constexpr int kStatusString = 164;
constexpr int kMenuBarStatusString = 257;
constexpr int kLineColumn = 20;
// Columns inside the frame, cleared before a line is drawn so that a shorter
// label in the other language leaves nothing of the longer one.
constexpr int kInnerLeft = 18;
constexpr int kInnerRight = 61;
constexpr std::size_t kHintLength = 17;

struct OptionLine {
  int row;
  int labelString;
  int blanks;
};

// The five option lines: label, a run of blanks, the value.
const OptionLine kOptionLines[] = {
    {12, 213, 8},   // language
    {13, 216, 3},   // height unit
    {14, 230, 5},   // colour scheme
    {15, 263, 11},  // printed report
    {16, 264, 8},   // start-up screen
};

void drawLine(const OptionLine& line, const std::string& value) {
  screen::setColours(state.boxForeground, state.boxBackground);
  screen::locate(line.row, kInnerLeft);
  screen::print(std::string(static_cast<std::size_t>(kInnerRight - kInnerLeft + 1), ' '));
  screen::locate(line.row, kLineColumn);
  screen::print(state.uiStrings[static_cast<std::size_t>(line.labelString)]);
  screen::print(std::string(static_cast<std::size_t>(line.blanks), ' '));
  screen::setColours(state.alertForeground, state.selectionBackground);
  screen::print(value);
}

void drawOptions(int16 language, float heightUnitFactor, const std::string& colourScheme) {
  const std::string values[] = {
      language == 1 ? "<Fr>" : "<En>",
      heightUnitFactor != 1.0f ? "<P>" : "<M>",
      colourScheme != "COL" ? "<B>" : "<C>",
      state.autoPrintReport == -1 ? "<O>" : "<N>",
      shellState.startupSummary == -1 ? "<Y>" : "<S>",
  };
  std::size_t i = 0;
  for (const OptionLine& line : kOptionLines) drawLine(line, values[i++]);
  screen::setColours(state.boxForeground, state.boxBackground);
  screen::locate(18, kLineColumn);
  screen::print(state.uiStrings[kStatusString].substr(0, kHintLength));
}

// Raises the restart request through the handler, which restarts the shell;
// without a handler the request is thrown directly.
[[noreturn]] void requestRestart() {
  guardedStep([] { raiseFailure(failure::kRestartRequest); });
  throw RestartRequest{};
}

}  // namespace

void optionsScreen(int16& language, float& heightUnitFactor, std::string& colourScheme) {
  const int16 entryLanguage = language;
  const float entryUnit = heightUnitFactor;
  const std::string entryScheme = colourScheme;

  std::string status = state.uiStrings[kStatusString];
  showStatus(status);

  RegionBuffer saved(static_cast<std::size_t>(regionBytes(16, 64, 10, 21)) + 1);
  saveRegion(16, 64, 10, 21, saved, displaySegment());
  std::string title = state.uiStrings[kTitleString];
  drawBox(10, 17, 19, 62, state.boxForeground, state.boxBackground, colour::kBlack, title);
  state.uiStrings[kTitleString] = title;

  const int16 entryAutoPrint = state.autoPrintReport;
  const int16 entryStartup = shellState.startupSummary;
  bool undone = false;
  for (;;) {
    drawOptions(language, heightUnitFactor, colourScheme);
    // The status row in the language (and colours) chosen so far.
    status = state.uiStrings[kStatusString];
    showStatus(status);
    const Key key = foldKey(waitKey());
    if (key == Key(1, keys::kEnter)) break;
    if (key == Key(1, keys::kEscape)) {
      undone = true;
      break;
    }
    if (key.size() != 1) continue;
    switch (key[0]) {
      case 'A':
      case 'E':
        language = 0;
        loadUiStrings(language);
        break;
      case 'F':
        language = 1;
        loadUiStrings(language);
        break;
      case 'B':
        colourScheme = "B";
        applyColourScheme(colourScheme);
        break;
      case 'C':
        colourScheme = "COL";
        applyColourScheme(colourScheme);
        break;
      case 'M':
        heightUnitFactor = 1.0f;
        break;
      case 'P':
        heightUnitFactor = kFeetPerMetre;
        break;
      case 'O':
        state.autoPrintReport = -1;
        break;
      case 'N':
        state.autoPrintReport = 0;
        break;
      case 'Y':
        shellState.startupSummary = -1;
        break;
      case 'S':
        shellState.startupSummary = 0;
        break;
      default:
        break;
    }
  }

  if (undone) {
    // Esc: every option back as it was on entry, nothing written.
    if (language != entryLanguage) loadUiStrings(entryLanguage);
    language = entryLanguage;
    heightUnitFactor = entryUnit;
    if (colourScheme != entryScheme) {
      colourScheme = entryScheme;
      applyColourScheme(colourScheme);
    }
    state.autoPrintReport = entryAutoPrint;
    shellState.startupSummary = entryStartup;
    setNormalColours();
    restoreRegion(16, 64, 10, 21, saved, displaySegment());
    std::string menuStatus = state.uiStrings[kMenuBarStatusString];
    showStatus(menuStatus);
    return;
  }
  setNormalColours();
  restoreRegion(16, 64, 10, 21, saved, displaySegment());
  writeConfiguration();
  if (heightUnitFactor != entryUnit || language != entryLanguage || colourScheme != entryScheme) {
    requestRestart();
  }
  std::string menuStatus = state.uiStrings[kMenuBarStatusString];
  showStatus(menuStatus);
}
