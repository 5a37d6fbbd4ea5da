// The browser's grid of names: entries in framed columns on rows 5 to 23,
// one of them selected, moved with the arrow keys and chosen with Enter.
#pragma once

#include <string>
#include <vector>

#include "platform/keyboard.h"

struct GridLayout {
  int columns;      // entries a row
  int width;        // characters an entry
  int frameColumn;  // screen column of the frame's left edge
};

// Navigational stars and constellations: 5 columns of 14 characters from
// column 3. Star names: 7 columns of 10 characters from column 2.
inline constexpr GridLayout kListGrid{5, 14, 3};
inline constexpr GridLayout kNameGrid{7, 10, 2};

// Rows 6 to 23 hold the entries.
inline constexpr int kGridRows = 18;

// The selection (1..count) after a move by step entries, brought back into
// 1..count by whole turns of count. count must be positive.
int moveGridSelection(int selection, int step, int count);

// Draws the top frame on row 5 and the entries from row 6, the selected one
// in the field colours.
void drawGrid(const std::vector<std::string>& entries, const GridLayout& layout, int selection);

// The next entry after selection (1..count, in turn, coming round) whose
// name begins with the letter, upper and lower case alike; selection itself
// when none does.
int findGridEntryByLetter(const std::vector<std::string>& entries, int count, int selection, char letter);

// One key on the grid of `count` shown entries with `selection` highlighted:
// Enter chooses it, Esc leaves, a printable key finds the next entry by its
// letter, Home and PgUp the first, End and PgDn the last, the arrows move
// along the rows and columns. Pure.
enum class GridOutcome { Open, Chosen, Escape };
struct GridStep {
  int selection = 1;
  GridOutcome outcome = GridOutcome::Open;
};
GridStep gridKey(const std::vector<std::string>& entries, const GridLayout& layout, int count, int selection,
                 const Key& key);

// Shows the grid's keys on the status rows, the title on row 4, clears rows
// 5 to 23 and lets the user choose: left and right arrows move by one entry,
// up and down by a row, Home and PgUp to the first entry, End and PgDn to
// the last, a letter to the next entry that begins with it; Enter chooses
// and Esc leaves without a choice. Returns the chosen entry, 1..n, where n is
// the number of entries that fit the grid (kGridRows rows), or 0 for Esc;
// with a choiceKey, that key leaves with kGridKeyChosen rather than looking
// for an entry by its letter. entries must not be empty.
inline constexpr int kGridKeyChosen = -1;
int selectFromGrid(const std::vector<std::string>& entries, const GridLayout& layout, std::string title,
                   char choiceKey = '\0');
