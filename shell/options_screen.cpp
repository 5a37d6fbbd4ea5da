/*
 * Runs the options box, in which single letters change the settings and the result shows at once.
 * optionsKey turns a key into new settings and an outcome without touching the screen;
 * optionsScreen carries the outcome out inside the modal loop, asking for air or watch values
 * where needed, and drawOptions paints the settings reached so far. Language and colours take
 * effect during the choice, through the caller's own variables, so Esc has to put them back from
 * the copy made on entry. Enter writes the configuration and tells the caller whether the shell
 * must restart.
 */
#include "shell/options_screen.h"

#include <cmath>
#include <cstddef>
#include <cstdio>

#include "platform/keyboard.h"
#include "platform/screen.h"
#include "shell/configuration.h"
#include "ui/air_entry.h"
#include "ui/modal_loop.h"
#include "ui/number_entry.h"
#include "ui/screen_text.h"
#include "ui/status_rows.h"
#include "ui/ui_strings.h"
#include "ui/windows.h"

namespace {

constexpr int kLineColumn = 20;
// Columns inside the frame, cleared before a line is drawn so that a shorter
// label in the other language leaves nothing of the longer one.
constexpr int kInnerLeft = 18;
constexpr int kInnerRight = 61;
// Only the first 17 characters of the status text are repeated inside the box as its hint.
constexpr std::size_t kHintLength = 17;
constexpr int kHintRow = 19;
// The watch error: its label, the seconds, and "<W>".
constexpr int kWatchRow = 18;
// One hour either way, in seconds.
constexpr double kLargestWatchErrorSeconds = 3600.0;
// The usual air: its label, the values, and "<T>" at the others' column.
constexpr int kAirRow = 17;
constexpr int kValueColumn = 53;

// The value starts at column 20 plus the label's length plus blanks: with 8 blanks, a label of 25
// characters puts it at column 53, in line with "<T>" and "<W>". The count does not depend on the
// language, so a label must keep its length in both or the values move out of line.
struct OptionLine {
  int row;
  UiString label;
  int blanks;
};

// The five option lines: label, a run of blanks, the value.
const OptionLine kOptionLines[] = {
    {12, UiString::OptionsLanguage, 8},
    {13, UiString::OptionsHeightUnit, 3},
    {14, UiString::OptionsColour, 5},
    {15, UiString::OptionsAutoPrint, 11},
    {16, UiString::OptionsStart, 8},
};

// Blanks all 44 inner columns, then writes the label in the box's colours and the value in the
// highlight's.
void drawLine(const OptionLine& line, const std::string& value) {
  screen::setColours(uiSettings.boxForeground, uiSettings.boxBackground);
  screen::locate(line.row, kInnerLeft);
  screen::print(std::string(static_cast<std::size_t>(kInnerRight - kInnerLeft + 1), ' '));
  screen::locate(line.row, kLineColumn);
  screen::print(uiText(line.label));
  screen::print(std::string(static_cast<std::size_t>(line.blanks), ' '));
  screen::setColours(uiSettings.alertForeground, uiSettings.selectionBackground);
  screen::print(value);
}

}  // namespace

// Works on a copy and changes nothing outside it. Enter, Esc, T, W and unknown keys hand the
// settings back as they came; for Esc it is optionsScreen that returns to the values on entry.
OptionsStep optionsKey(const OptionSettings& settings, const Key& rawKey) {
  const Key key = foldKey(rawKey);
  OptionsStep step{settings, OptionsOutcome::Open};
  OptionSettings& next = step.settings;
  if (key == Key(1, keys::kEnter)) {
    step.outcome = OptionsOutcome::Keep;
    return step;
  }
  if (key == Key(1, keys::kEscape)) {
    step.outcome = OptionsOutcome::Undo;
    return step;
  }
  // Empty keys and keys of more than one character change nothing, so key[0] exists below.
  if (key.size() != 1) return step;
  // No line is ever selected: the letter alone names both the option and its value, so each may
  // serve one option only. The letters are the same in both languages, which is why A and E both
  // choose English.
  switch (key[0]) {
    case 'A':
    case 'E':
      next.language = Language::English;
      break;
    case 'F':
      next.language = Language::French;
      break;
    case 'B':
      next.colourScheme = "B";
      break;
    case 'C':
      next.colourScheme = "COL";
      break;
    case 'R':
      next.colourScheme = kNightScheme;
      break;
    case 'M':
      next.preferences.heightUnit = HeightUnit::Metres;
      break;
    case 'P':
      next.preferences.heightUnit = HeightUnit::Feet;
      break;
    case 'O':
      next.preferences.autoPrintReport = true;
      break;
    case 'N':
      next.preferences.autoPrintReport = false;
      break;
    // O and N already answer for the automatic report, so this second yes-or-no option has letters
    // of its own.
    case 'Y':
      next.preferences.startupSummary = true;
      break;
    case 'S':
      next.preferences.startupSummary = false;
      break;
    // T and W need typed values, so they only report an outcome and leave the asking to
    // optionsScreen.
    case 'T':
      step.outcome = OptionsOutcome::AskAir;
      break;
    case 'W':
      step.outcome = OptionsOutcome::AskWatch;
      break;
    default:
      break;
  }
  return step;
}

void drawOptions(const OptionSettings& settings) {
  // The order must be that of kOptionLines, because the loop below pairs the two by position. Any
  // scheme other than the night one and "COL" is shown as "<B>".
  const std::string values[] = {
      settings.language == Language::French ? "<Fr>" : "<En>",
      settings.preferences.heightUnit == HeightUnit::Feet ? "<P>" : "<M>",
      settings.colourScheme == kNightScheme ? "<R>" : settings.colourScheme != "COL" ? "<B>" : "<C>",
      settings.preferences.autoPrintReport ? "<O>" : "<N>",
      settings.preferences.startupSummary ? "<Y>" : "<S>",
  };
  std::size_t i = 0;
  for (const OptionLine& line : kOptionLines) drawLine(line, values[i++]);
  // The usual air: the label and the values, then "<T>" at the others'
  // column.
  screen::setColours(uiSettings.boxForeground, uiSettings.boxBackground);
  screen::locate(kAirRow, kInnerLeft);
  screen::print(std::string(static_cast<std::size_t>(kInnerRight - kInnerLeft + 1), ' '));
  screen::locate(kAirRow, kLineColumn);
  // F8 is the degree sign in code page 437. The literal is split because a hexadecimal escape
  // takes in every hex digit after it, and the C would be read as part of the number.
  screen::print(uiText(UiString::OptionsAir) + airValueText(settings.preferences.airTemperature) + "\xF8" "C " +
                airValueText(settings.preferences.airPressure) + "hPa");
  screen::locate(kAirRow, kValueColumn);
  screen::setColours(uiSettings.alertForeground, uiSettings.selectionBackground);
  screen::print("<T>");
  // The watch error in seconds, fast positive, then "<W>".
  screen::setColours(uiSettings.boxForeground, uiSettings.boxBackground);
  screen::locate(kWatchRow, kInnerLeft);
  screen::print(std::string(static_cast<std::size_t>(kInnerRight - kInnerLeft + 1), ' '));
  screen::locate(kWatchRow, kLineColumn);
  char seconds[32];
  // The sign is always written: 12 gives "+12 s", -5 gives "-5 s".
  std::snprintf(seconds, sizeof seconds, "%+.0f s", settings.watchErrorSeconds);
  screen::print(uiText(UiString::OptionsWatchError) + seconds);
  screen::locate(kWatchRow, kValueColumn);
  screen::setColours(uiSettings.alertForeground, uiSettings.selectionBackground);
  screen::print("<W>");
  screen::setColours(uiSettings.boxForeground, uiSettings.boxBackground);
  screen::locate(kHintRow, kLineColumn);
  screen::print(uiText(UiString::OptionsStatus).substr(0, kHintLength));
  // The status row in the language (and colours) chosen so far.
  std::string status = uiText(UiString::OptionsStatus);
  showStatus(status);
}

// The two values are taken together or not at all: Esc at the pressure question also drops a
// temperature already entered.
OptionSettings askAirSettings(const OptionSettings& settings) {
  OptionSettings next = settings;
  const EntryFieldEnd fieldEnd(kInnerRight);
  // The questions borrow the hint row. Each call blanks it and leaves the cursor at the label
  // column, so the second question does not start among the remains of the first.
  const auto clearHint = [] {
    screen::setColours(uiSettings.boxForeground, uiSettings.boxBackground);
    screen::locate(kHintRow, kInnerLeft);
    screen::print(std::string(static_cast<std::size_t>(kInnerRight - kInnerLeft + 1), ' '));
    screen::locate(kHintRow, kLineColumn);
  };
  try {
    clearHint();
    next.preferences.airTemperature = askAirTemperature(settings.preferences.airTemperature);
    clearHint();
    next.preferences.airPressure = askAirPressure(settings.preferences.airPressure);
  } catch (const EntryCancelled&) {
    next = settings;
  }
  clearHint();  // the box's draw puts the hint back
  // Placed after the catch so that the cursor is hidden whether the questions were answered or
  // cancelled.
  screen::showCursor(false);
  return next;
}

OptionSettings askWatchSettings(const OptionSettings& settings) {
  OptionSettings next = settings;
  const EntryFieldEnd fieldEnd(kInnerRight);
  screen::setColours(uiSettings.boxForeground, uiSettings.boxBackground);
  screen::locate(kHintRow, kInnerLeft);
  screen::print(std::string(static_cast<std::size_t>(kInnerRight - kInnerLeft + 1), ' '));
  screen::locate(kHintRow, kLineColumn);
  try {
    const double shown = settings.watchErrorSeconds;
    next.watchErrorSeconds = readField(uiText(UiString::OptionsWatchQuestion), [shown](const std::string& text) {
      // A blank entry keeps the present value, without parsing or rounding it.
      if (isBlankEntry(text)) return FieldAnswer{true, shown, {}};
      FieldAnswer answer = numberAnswer(parseNumber(text, -kLargestWatchErrorSeconds, kLargestWatchErrorSeconds));
      // The range is checked before rounding. As both limits are whole numbers, rounding cannot
      // step over them: 12.6 becomes 13, and 3599.7 becomes 3600.
      answer.value = std::round(answer.value);  // whole seconds
      return answer;
    });
  } catch (const EntryCancelled&) {
    next = settings;
  }
  screen::locate(kHintRow, kInnerLeft);
  screen::print(std::string(static_cast<std::size_t>(kInnerRight - kInnerLeft + 1), ' '));
  screen::showCursor(false);
  return next;
}

// language and colourScheme are changed while the box is open, whereas session is left alone and a
// changed copy is returned in the result.
OptionsResult optionsScreen(const Session& session, Language& language, std::string& colourScheme) {
  // Serves twice: Esc goes back to it, and after Enter it is compared with the final settings to
  // decide on a restart.
  const OptionSettings entry{language, colourScheme, session.preferences, session.sights.watchErrorSeconds};

  std::string status = uiText(UiString::OptionsStatus);
  showStatus(status);

  RegionBuffer saved(static_cast<std::size_t>(regionBytes(16, 64, 10, 22)) + 1);
  // Must come before drawBox, which overwrites these cells. Both ways out restore with the same
  // four bounds, so they have to be changed together.
  saveRegion(16, 64, 10, 22, saved, displaySegment());
  std::string title = uiText(UiString::OptionsTitle);
  drawBox(10, 17, 20, 62, uiSettings.boxForeground, uiSettings.boxBackground, colour::kBlack, title);
  uiSettings.uiStrings[static_cast<std::size_t>(UiString::OptionsTitle)] = title;

  // The strings and the colours follow the choice at once, so that the box
  // reads in the language and colours chosen so far.
  OptionSettings settings = entry;
  // Every change passes through here, the undo included. Strings and colours are reloaded only
  // when their setting differs from the current one.
  const auto apply = [&](const OptionSettings& next) {
    if (next.language != settings.language) loadUiStrings(next.language);
    if (next.colourScheme != settings.colourScheme) {
      std::string scheme = next.colourScheme;
      applyColourScheme(scheme);
    }
    // Comes after the comparisons above, which need the old settings.
    settings = next;
    language = settings.language;
    colourScheme = settings.colourScheme;
  };
  bool undone = false;
  runModal({[&] { drawOptions(settings); },
            [&](const Key& key) {
              const OptionsStep step = optionsKey(settings, key);
              if (step.outcome == OptionsOutcome::AskAir) {
                apply(askAirSettings(settings));
                return ModalAction::Stay;
              }
              if (step.outcome == OptionsOutcome::AskWatch) {
                apply(askWatchSettings(settings));
                return ModalAction::Stay;
              }
              if (step.outcome == OptionsOutcome::Undo) {
                // Enter and Esc both close the loop with the same action, so this flag tells them
                // apart afterwards.
                undone = true;
                return ModalAction::Close;
              }
              // For Enter the settings are unchanged and this has no effect; for a letter it
              // brings in the new value and the box stays open.
              apply(step.settings);
              return step.outcome == OptionsOutcome::Keep ? ModalAction::Close : ModalAction::Stay;
            }});

  std::string menuStatus;
  if (undone) {
    // Esc: every option back as it was on entry, nothing written.
    apply(entry);
    // Follows the undo so that the colours and the status text below are taken after the scheme
    // and language of entry are back.
    setNormalColours();
    restoreRegion(16, 64, 10, 22, saved, displaySegment());
    menuStatus = uiText(UiString::MenuBarStatus);
    showStatus(menuStatus);
    return OptionsResult{session, false};
  }
  setNormalColours();
  restoreRegion(16, 64, 10, 22, saved, displaySegment());
  OptionsResult result{session, false};
  // Only the preferences and the watch error travel in the session; language and colour scheme
  // have already reached the caller through its references.
  result.session.preferences = settings.preferences;
  result.session.sights.watchErrorSeconds = settings.watchErrorSeconds;
  writeConfiguration(result.session);
  // The comparison is with the state on entry, so going to French and back to English asks for no
  // restart. Air, watch error, automatic report and start-up summary never ask for one.
  result.restartDue = settings.preferences.heightUnit != entry.preferences.heightUnit ||
                      language != entry.language || colourScheme != entry.colourScheme;
  // With a restart due, the menu bar's status text is left undrawn.
  if (!result.restartDue) {
    menuStatus = uiText(UiString::MenuBarStatus);
    showStatus(menuStatus);
  }
  return result;
}
