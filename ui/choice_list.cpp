/*
 * Keeps the highlight of a list of labels and turns keys into outcomes. Building the list extracts
 * the hot letters once, so key handling needs no labels. Each key yields a changed copy, which the
 * caller must keep for the next key and for drawing. Drawing takes the labels again, in the order
 * the list was built from.
 */
#include "ui/choice_list.h"

#include <algorithm>

#include "platform/screen.h"

namespace {

bool isPrintable(const Key& key) {
  if (key.size() != 1) return false;
  const auto c = static_cast<unsigned char>(key[0]);
  return c >= 32 && c <= 127;
}

}  // namespace

ChoiceList makeChoiceList(std::span<const std::string> labels, const std::string& marker) {
  ChoiceList list;
  list.count = static_cast<int>(labels.size());
  for (const std::string& label : labels) list.hotLetters.push_back(hotLetter(label, marker));
  return list;
}

ChoiceStep choiceKey(const ChoiceList& list, const Key& key) {
  ChoiceStep step{list, ChoiceOutcome::Moved};
  int& current = step.list.current;
  const int count = list.count;
  if (key == Key(1, keys::kEnter)) {
    step.outcome = ChoiceOutcome::Chosen;
  } else if (key == Key(1, keys::kEscape)) {
    step.outcome = ChoiceOutcome::Escape;
  } else if (isExtendedKey(key, keys::kUp)) {
    // With 5 entries, Up from 1 gives 5, and Down from 5 gives 1.
    current = current == 1 ? count : current - 1;
  } else if (isExtendedKey(key, keys::kDown)) {
    current = current == count ? 1 : current + 1;
  } else if (isExtendedKey(key, keys::kHome) || isExtendedKey(key, keys::kPageUp)) {
    current = 1;
  } else if (isExtendedKey(key, keys::kEnd) || isExtendedKey(key, keys::kPageDown)) {
    current = count;
  } else if (isExtendedKey(key, keys::kLeft)) {
    step.outcome = ChoiceOutcome::Left;
  } else if (isExtendedKey(key, keys::kRight)) {
    step.outcome = ChoiceOutcome::Right;
  } else {
    int chosen = 0;
    if (isPrintable(key)) {
      // The loop runs on after a match, so with "S" on entries 2 and 4 the later one, 4, is
      // chosen. An entry without a hot letter holds "", which never equals a one-character key.
      for (int k = 1; k <= count; ++k) {
        if (list.hotLetters[static_cast<std::size_t>(k - 1)] == key) chosen = k;
      }
    }
    if (chosen == 0) {
      step.outcome = ChoiceOutcome::Unknown;
    } else {
      current = chosen;
      step.outcome = ChoiceOutcome::Chosen;
    }
  }
  return step;
}

void drawChoiceList(const ChoiceList& list, std::span<const std::string> labels, const ChoiceLayout& layout,
                    const std::string& marker, const MenuColours& colours) {
  for (int k = 1; k <= list.count && k <= static_cast<int>(labels.size()); ++k) {
    const int mode = k == list.current ? kMarkedHighlighted : kMarkedNormal;
    setBaseColours(mode, colours);
    const int row = layout.firstRow + k - 1;
    screen::locate(row, std::max(layout.left - 1, 1));
    // The bar is printed before the label, which it would otherwise blank out. A negative width is
    // held to 0 because the cast would turn it into a huge count.
    screen::print(std::string(static_cast<std::size_t>(std::max(layout.barWidth, 0)), ' '));
    screen::locate(row, layout.left);
    printMarked(labels[static_cast<std::size_t>(k - 1)], marker, mode, colours);
  }
}
