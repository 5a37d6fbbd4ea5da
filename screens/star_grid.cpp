/*
 * Draws a list of names as a framed grid and runs the key loop that picks one. selectFromGrid
 * holds the selection; its modal loop calls drawGrid to paint it and gridKey to turn a key into a
 * new selection and an outcome, and closes on Enter, Esc or the caller's choice key. Selections
 * count from 1 throughout, so an entry's text is at selection - 1, and the count passed along is
 * that of the entries that fit, not the length of the list.
 */
#include "screens/star_grid.h"

#include <algorithm>

#include "ui/ui_settings.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "ui/modal_loop.h"
#include "ui/screen_text.h"
#include "ui/status_rows.h"
#include "ui/windows.h"

namespace {

// Frame characters, code page 437.
constexpr char kTopLeft = '\xC9';
constexpr char kHorizontal = '\xCD';
constexpr char kTopTee = '\xD1';
constexpr char kTopRight = '\xBB';
constexpr char kVertical = '\xBA';
constexpr char kSeparator = '\xB3';

// The status row of the grid: the keys it takes.
constexpr int kTitleRow = 4;
constexpr int kFrameRow = 5;
constexpr int kFirstEntryRow = 6;
constexpr int kLastGridRow = 23;

// Cuts or pads to exactly width characters, which keeps the separators in line: "Vega" in a column
// of 10 gets six blanks.
std::string fitted(const std::string& text, int width) {
  std::string entry = text.substr(0, static_cast<std::size_t>(width));
  entry.resize(static_cast<std::size_t>(width), ' ');
  return entry;
}

// Entries past the grid's capacity, 18 x 5 = 90 for kListGrid and 18 x 7 = 126 for kNameGrid, are
// neither drawn nor reachable by key.
int shownCount(const std::vector<std::string>& entries, const GridLayout& layout) {
  return static_cast<int>(std::min<std::size_t>(entries.size(), static_cast<std::size_t>(kGridRows * layout.columns)));
}

}  // namespace

// With 12 entries, 11 and a step of 5 give 16, then 4; 2 and a step of -5 give -3, then 9. A count
// of 0 would keep the loops from ending.
int moveGridSelection(int selection, int step, int count) {
  selection += step;
  while (selection > count) selection -= count;
  while (selection < 1) selection += count;
  return selection;
}

void drawGrid(const std::vector<std::string>& entries, const GridLayout& layout, int selection) {
  setNormalColours();
  std::string frame(1, kTopLeft);
  for (int c = 1; c <= layout.columns; ++c) {
    frame.append(static_cast<std::size_t>(layout.width), kHorizontal);
    frame += c < layout.columns ? kTopTee : kTopRight;
  }
  screen::locate(kFrameRow, layout.frameColumn);
  screen::print(frame);

  const int count = shownCount(entries, layout);
  int row = kFirstEntryRow;
  screen::locate(row, layout.frameColumn);
  screen::print(std::string(1, kVertical));
  for (int i = 1; i <= count; ++i) {
    if (i == selection) {
      screen::setColours(uiSettings.fieldForeground, uiSettings.fieldBackground);
    } else {
      setNormalColours();
    }
    screen::print(fitted(entries[static_cast<std::size_t>(i - 1)], layout.width));
    setNormalColours();
    screen::print(std::string(1, kSeparator));
    if (i % layout.columns == 0) {
      // The row's last separator becomes the frame line; the next row opens
      // with one when entries follow.
      screen::locate(row, layout.frameColumn + layout.columns * (layout.width + 1));
      screen::print(std::string(1, kVertical));
      if (i < count && row < kLastGridRow) {
        ++row;
        screen::locate(row, layout.frameColumn);
        screen::print(std::string(1, kVertical));
      }
    }
  }
}

int findGridEntryByLetter(const std::vector<std::string>& entries, int count, int selection, char letter) {
  const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  // The last step, count, comes back to selection itself, so the present entry is tried after all
  // the others.
  for (int step = 1; step <= count; ++step) {
    const int i = moveGridSelection(selection, step, count);
    const std::string& name = entries[static_cast<std::size_t>(i - 1)];
    const std::size_t first = name.find_first_not_of(' ');
    if (first != std::string::npos && upper(name[first]) == upper(letter)) return i;
  }
  return selection;
}

GridStep gridKey(const std::vector<std::string>& entries, const GridLayout& layout, int count, int selection,
                 const Key& key) {
  if (key.size() == 1 && key[0] == keys::kEnter) return {selection, GridOutcome::Chosen};
  if (key.size() == 1 && key[0] == keys::kEscape) return {selection, GridOutcome::Escape};
  // The cast keeps codes above 127 printable where char is signed.
  if (key.size() == 1 && static_cast<unsigned char>(key[0]) > ' ' && key[0] != '\x7F') {
    return {findGridEntryByLetter(entries, count, selection, key[0]), GridOutcome::Open};
  }
  if (isExtendedKey(key, keys::kHome) || isExtendedKey(key, keys::kPageUp)) return {1, GridOutcome::Open};
  if (isExtendedKey(key, keys::kEnd) || isExtendedKey(key, keys::kPageDown)) return {count, GridOutcome::Open};
  int step = 0;
  if (isExtendedKey(key, keys::kLeft)) step = -1;
  if (isExtendedKey(key, keys::kRight)) step = 1;
  // Up and down are steps of a whole row, wrapped through count, so the column is kept over the
  // edge only when count is a multiple of the columns: with 12 entries in 5 columns, up from 2
  // gives 9, in the fourth column.
  if (isExtendedKey(key, keys::kUp)) step = -layout.columns;
  if (isExtendedKey(key, keys::kDown)) step = layout.columns;
  return {moveGridSelection(selection, step, count), GridOutcome::Open};
}

int selectFromGrid(const std::vector<std::string>& entries, const GridLayout& layout, std::string title,
                   char choiceKey) {
  std::string status = uiText(UiString::GridStatus);
  showStatus(status);
  showHeading(title, kTitleRow);
  setNormalColours();
  clearRows(kFrameRow, kLastGridRow);
  const int count = shownCount(entries, layout);
  int selection = 1;
  int chosen = 0;
  runModal({[&] { drawGrid(entries, layout, selection); },
            [&](const Key& key) {
              // Tested before gridKey, which would take a printable choice key such as '?' for the
              // letter of an entry.
              if (choiceKey != '\0' && key.size() == 1 && key[0] == choiceKey) {
                chosen = kGridKeyChosen;
                return ModalAction::Close;
              }
              const GridStep step = gridKey(entries, layout, count, selection, key);
              selection = step.selection;
              if (step.outcome == GridOutcome::Chosen) chosen = selection;
              return step.outcome == GridOutcome::Open ? ModalAction::Stay : ModalAction::Close;
            }});
  return chosen;
}
