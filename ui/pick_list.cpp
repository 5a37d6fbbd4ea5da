#include "ui/pick_list.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/state.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "ui/marked_text.h"
#include "ui/shell_state.h"
#include "ui/windows.h"

namespace {

constexpr int kPlanetBoxTitleString = 115;
constexpr int kNoticeBoxTitleString = 129;
constexpr int kNoticeKeyString = 226;
constexpr int kShadowColour = 0;

// A pop-up's rectangle, its shadow included, saved while it is open.
class SavedRectangle {
 public:
  SavedRectangle(int left, int right, int top, int bottom)
      : left_(left), right_(right), top_(top), bottom_(bottom) {
    buffer_.resize(static_cast<std::size_t>(regionBytes(left, right, top, bottom)) + 1);
    saveRegion(left_, right_, top_, bottom_, buffer_, displaySegment());
  }
  ~SavedRectangle() { restoreRegion(left_, right_, top_, bottom_, buffer_, displaySegment()); }
  SavedRectangle(const SavedRectangle&) = delete;
  SavedRectangle& operator=(const SavedRectangle&) = delete;

 private:
  int left_, right_, top_, bottom_;
  RegionBuffer buffer_;
};

// Draws a box in the box colours with a black shadow; the UI string of the
// title comes back bracketed, as the box routine leaves it.
void drawDialogBox(int top, int left, int bottom, int right, int titleString) {
  std::string title = state.uiStrings[static_cast<std::size_t>(titleString)];
  drawBox(static_cast<float>(top), static_cast<float>(left), static_cast<float>(bottom),
          static_cast<float>(right), state.boxForeground, state.boxBackground, kShadowColour, title);
  state.uiStrings[static_cast<std::size_t>(titleString)] = title;
}

bool isPrintable(const Key& key) {
  return key.size() == 1 && static_cast<unsigned char>(key[0]) >= 32 && static_cast<unsigned char>(key[0]) <= 127;
}

// One entry on its bar of `barWidth` blanks from column left - 1, in mode 1
// (normal) or 2 (highlighted).
void drawEntry(const std::string& label, int row, int left, int barWidth, int mode, const std::string& marker,
               const MenuColours& colours) {
  if (mode == kMarkedHighlighted) {
    screen::setColours(colours.alertForeground, colours.selectionBackground);
  } else {
    screen::setColours(colours.menuForeground, colours.menuBackground);
  }
  screen::locate(row, left - 1);
  screen::print(std::string(static_cast<std::size_t>(std::max(barWidth, 0)), ' '));
  screen::locate(row, left);
  printMarked(label, marker, mode, colours);
}

}  // namespace

int pickList(std::span<const std::string> labels, int left, int top, const std::string& marker) {
  const int count = static_cast<int>(labels.size());
  if (count == 0) return 0;
  const MenuColours colours = currentMenuColours();
  std::vector<std::string> hotLetters;
  std::size_t longest = 0;
  for (const std::string& label : labels) {
    hotLetters.push_back(hotLetter(label, marker));
    longest = std::max(longest, label.size());
  }
  // G + 2 blanks, G being the greatest label length less one.
  const int barWidth = static_cast<int>(longest) + 1;
  auto entry = [&](int k) -> const std::string& { return labels[static_cast<std::size_t>(k - 1)]; };
  auto rowOf = [&](int k) { return top + k - 1; };

  for (int k = 1; k <= count; ++k) drawEntry(entry(k), rowOf(k), left, barWidth, kMarkedNormal, marker, colours);
  int current = 1;
  drawEntry(entry(1), rowOf(1), left, barWidth, kMarkedHighlighted, marker, colours);

  for (;;) {
    const Key key = foldKey(waitKey());
    int next = current;
    if (key == Key(1, keys::kEnter)) return current;
    if (key == Key(1, keys::kEscape)) return 0;
    if (isExtendedKey(key, keys::kUp)) {
      next = current == 1 ? count : current - 1;
    } else if (isExtendedKey(key, keys::kDown)) {
      next = current == count ? 1 : current + 1;
    } else if (isExtendedKey(key, keys::kHome) || isExtendedKey(key, keys::kPageUp)) {
      next = 1;
    } else if (isExtendedKey(key, keys::kEnd) || isExtendedKey(key, keys::kPageDown)) {
      next = count;
    } else {
      int chosen = 0;
      if (isPrintable(key)) {
        for (int k = 1; k <= count; ++k) {
          if (hotLetters[static_cast<std::size_t>(k - 1)] == key) chosen = k;
        }
      }
      if (chosen == 0) {
        beep();
        continue;
      }
      drawEntry(entry(current), rowOf(current), left, barWidth, kMarkedNormal, marker, colours);
      drawEntry(entry(chosen), rowOf(chosen), left, barWidth, kMarkedHighlighted, marker, colours);
      return chosen;
    }
    drawEntry(entry(current), rowOf(current), left, barWidth, kMarkedNormal, marker, colours);
    current = next;
    drawEntry(entry(current), rowOf(current), left, barWidth, kMarkedHighlighted, marker, colours);
  }
}

void pickPlanet() {
  SavedRectangle saved(30, 50, 8, 21);
  drawDialogBox(8, 30, 20, 48, kPlanetBoxTitleString);
  const std::span<const std::string> choices(shellState.planetChoices.data() + 1, kPlanetChoiceCount);
  state.bodyIndex = static_cast<int16>(pickList(choices, 33, 10, "^"));
}

void showNotice() {
  SavedRectangle saved(20, 62, 10, 16);
  drawDialogBox(10, 20, 15, 60, kNoticeBoxTitleString);
  screen::setColours(state.boxForeground, state.boxBackground);
  screen::locate(12, 25);
  screen::print(shellState.noticeText);
  screen::locate(13, 26);
  screen::print(state.uiStrings[kNoticeKeyString]);
  waitKey();
  setNormalColours();
}
