// A list of labels with their hot letters and one entry highlighted: the
// state and the key handler shared by the pick lists and the pull-downs of
// the menu bar, and the drawing of its entries.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "ui/marked_text.h"

struct ChoiceList {
  int count = 0;
  int current = 1;                      // the highlighted entry, 1 to count
  std::vector<std::string> hotLetters;  // entry k's at k - 1 ("" for none)
};

// The list of the labels, entry 1 highlighted.
ChoiceList makeChoiceList(std::span<const std::string> labels, const std::string& marker);

enum class ChoiceOutcome {
  Moved,    // the highlight moved (or stayed): the list is still open
  Chosen,   // Enter, or a hot letter: `current` is the entry chosen
  Escape,   // Esc
  Left,     // the Left and Right arrows, which a pull-down passes on
  Right,
  Unknown,  // a key the list has no use for; the list is unchanged
};

struct ChoiceStep {
  ChoiceList list;
  ChoiceOutcome outcome = ChoiceOutcome::Moved;
};

// One key (folded to upper case): Up and Down move the highlight and wrap,
// Home and PgUp go to the first entry, End and PgDn to the last, Enter
// chooses the highlighted entry, a printable key that is an entry's hot
// letter chooses the last entry with that letter. Pure.
ChoiceStep choiceKey(const ChoiceList& list, const Key& key);

// Where the entries are drawn: entry k on row firstRow + k - 1, its label
// from column `left` on a bar of barWidth blanks from column left - 1.
struct ChoiceLayout {
  int firstRow = 1;
  int left = 2;
  int barWidth = 0;
};

// Every entry on its bar in the menu colours with its hot letter marked, the
// highlighted one in the highlight colours.
void drawChoiceList(const ChoiceList& list, std::span<const std::string> labels, const ChoiceLayout& layout,
                    const std::string& marker, const MenuColours& colours);
