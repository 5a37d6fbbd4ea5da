/*
 * Copies the screen's cells, column mode and cursor into the caller's snapshot, overwriting every
 * field.
 */
#include "platform/terminal_snapshot.h"

#include "platform/screen.h"

// The loops below run to the screen's bounds but index the snapshot's arrays, so differing sizes
// would write out of range.
static_assert(TerminalSnapshot::kRows == kScreenRows && TerminalSnapshot::kColumns == kScreenColumns);

void takeTerminalSnapshot(TerminalSnapshot& snapshot) {
  const ScreenCells& cells = screen::cells();
  for (int r = 0; r < kScreenRows; ++r) {
    for (int c = 0; c < kScreenColumns; ++c) {
      snapshot.character[r][c] = cells[r][c].character;
      snapshot.attribute[r][c] = cells[r][c].attribute;
    }
  }
  snapshot.columns = screen::columns();
  snapshot.cursorRow = screen::cursorRow();
  snapshot.cursorColumn = screen::cursorColumn();
  snapshot.cursorVisible = screen::cursorVisible();
}
