// The choice list's key handler and its drawing, without a keyboard: keys
// go to choiceKey one by one, and the drawn cells are read back.
#include "ui/choice_list.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/program_state.h"
#include "ui/ui_settings.h"
#include "platform/screen.h"
#include "support/screen_rows.h"
#include "ui/shell_state.h"
#include "ui/windows.h"

namespace {

const std::vector<std::string> kLabels = {"^Sun", "^Moon", "^Mars", "S^tars", "^Venus"};

struct KeysCase {
  std::vector<Key> keys;
  int current;
  ChoiceOutcome last;
};

TEST(choice_list_test, keys_move_choose_and_pass_on) {
  const Key up = extendedKey(keys::kUp), down = extendedKey(keys::kDown), home = extendedKey(keys::kHome),
            end = extendedKey(keys::kEnd), pageUp = extendedKey(keys::kPageUp),
            pageDown = extendedKey(keys::kPageDown), left = extendedKey(keys::kLeft),
            right = extendedKey(keys::kRight), enter(1, keys::kEnter), escape(1, keys::kEscape);
  const KeysCase cases[] = {
      {{down, down}, 3, ChoiceOutcome::Moved},
      {{up}, 5, ChoiceOutcome::Moved},          // Up wraps to the last entry
      {{end, down}, 1, ChoiceOutcome::Moved},   // Down wraps to the first
      {{pageDown}, 5, ChoiceOutcome::Moved},
      {{end, pageUp}, 1, ChoiceOutcome::Moved},
      {{end, home}, 1, ChoiceOutcome::Moved},
      {{down, enter}, 2, ChoiceOutcome::Chosen},
      {{"M"}, 3, ChoiceOutcome::Chosen},        // the last entry with the letter
      {{"T"}, 4, ChoiceOutcome::Chosen},        // the letter after the marker
      {{down, "X"}, 2, ChoiceOutcome::Unknown}, // no such letter: the list is unchanged
      {{"m"}, 1, ChoiceOutcome::Unknown},       // the handler takes keys already folded
      {{down, escape}, 2, ChoiceOutcome::Escape},
      {{left}, 1, ChoiceOutcome::Left},
      {{right}, 1, ChoiceOutcome::Right},
  };
  for (const KeysCase& c : cases) {
    ChoiceList list = makeChoiceList(kLabels, "^");
    ChoiceOutcome last = ChoiceOutcome::Moved;
    for (const Key& key : c.keys) {
      const ChoiceStep step = choiceKey(list, key);
      list = step.list;
      last = step.outcome;
    }
    std::string spelled;
    for (const Key& key : c.keys) spelled += (key.size() == 1 ? key : "<" + std::to_string(key[1]) + ">") + " ";
    EXPECT_EQ(list.current, c.current) << spelled;
    EXPECT_EQ(static_cast<int>(last), static_cast<int>(c.last)) << spelled;
  }
}

TEST(choice_list_test, the_highlighted_entry_is_drawn_in_the_highlight_colours) {
  resetState();
  resetUiSettings();
  screen::reset();
  std::string scheme = "COL";
  applyColourScheme(scheme);
  const MenuColours colours = currentMenuColours();
  ChoiceList list = makeChoiceList(kLabels, "^");
  list = choiceKey(list, extendedKey(keys::kDown)).list;
  drawChoiceList(list, kLabels, ChoiceLayout{5, 10, 7}, "^", colours);
  EXPECT_EQ(test_screen::screenTextAt(5, 9, 8), " Sun    ");
  EXPECT_EQ(test_screen::screenTextAt(8, 9, 8), " Stars  ");
  EXPECT_EQ(test_screen::screenTextAt(9, 9, 7), " Venus ");
  screen::setColours(colours.alertForeground, colours.selectionBackground);
  const std::uint8_t highlight = screen::currentAttribute();
  screen::setColours(colours.menuForeground, colours.menuBackground);
  const std::uint8_t normal = screen::currentAttribute();
  for (int column = 9; column <= 15; ++column) {
    EXPECT_EQ(screen::cellAt(6, column).attribute, highlight) << column;
    if (column != 10) {
      EXPECT_EQ(screen::cellAt(7, column).attribute, normal) << column;
    }
  }
  EXPECT_NE(screen::cellAt(7, 10).attribute, normal);  // the hot letter M of Mars is marked
}

}  // namespace
