// Helpers of the shell's screen tests: a fresh state with the colour scheme,
// the screen cells read back as text and attributes.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/program_state.h"
#include "ui/ui_settings.h"
#include "platform/backend.h"
#include "platform/cp437.h"
#include "core/failure.h"
#include "platform/key_script.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "support/screen_rows.h"
#include "ui/shell_state.h"
#include "ui/windows.h"

namespace shell_test {

// The attribute byte of foreground fg on background bg.
inline int attribute(int fg, int bg) { return (fg & 15) | ((bg & 7) << 4) | ((fg & 16) ? 0x80 : 0); }

// Characters (UTF-8) of a row from a column, as many cells as `length`.
inline std::string textAt(int row, int column, int length) { return test_screen::screenTextAt(row, column, length); }

using test_screen::dumpRow;

// A new run's state with the colour scheme applied.
inline void freshColourState() {
  resetState();
  resetUiSettings();
  resetShellState();
  screen::reset();
  resetBeepCount();
  std::string scheme = "COL";
  applyColourScheme(scheme);
}

// Something on every cell, in several colours, so that a restore is seen.
inline void fillScreenWithPattern() {
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int col = 1; col <= kScreenColumns; ++col) {
      screen::setCell(row, col, Cell{static_cast<std::uint8_t>('A' + (row + col) % 26),
                                     static_cast<std::uint8_t>((row * 7 + col) & 0x7F)});
    }
  }
}

// Keys from a key script; before each key is handed over, the screen cells
// are kept, so that a test can look at a pop-up (characters and attributes)
// while it waits. The run ends (ProgramEnd) when the keys run out.
class SnapshotBackend : public Backend {
 public:
  explicit SnapshotBackend(const std::string& script, std::vector<ScreenCells>* snapshots)
      : keys_(parseKeyScript(script)), snapshots_(snapshots) {}
  void present() override {}
  std::optional<Key> pollKey() override {
    snapshots_->push_back(screen::cells());
    while (next_ < keys_.size() && keys_[next_].dump) ++next_;
    if (next_ >= keys_.size()) throw ProgramEnd{0};
    return keys_[next_++].key;
  }
  void idle() override {}
  void bell() override {}

 private:
  KeyScript keys_;
  std::size_t next_ = 0;
  std::vector<ScreenCells>* snapshots_;
};

// Installs a SnapshotBackend; the screens seen at each key go to `snapshots`.
inline void installSnapshotKeys(const std::string& script, std::vector<ScreenCells>& snapshots) {
  snapshots.clear();
  installBackend(std::make_unique<SnapshotBackend>(script, &snapshots));
}

// The characters (UTF-8) of a row of a snapshot, from a column.
inline std::string snapshotText(const ScreenCells& cells, int row, int column, int length) {
  std::string text;
  for (int c = column; c < column + length && c <= kScreenColumns; ++c) {
    text += static_cast<char>(cells[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(c - 1)].character);
  }
  return cp437::toUtf8(text);
}

inline int snapshotAttribute(const ScreenCells& cells, int row, int column) {
  return cells[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)].attribute;
}

}  // namespace shell_test
