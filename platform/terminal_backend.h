// The terminal backend (ncursesw): mirrors the screen cells to a real
// terminal and reads its keys. Code page 437 is drawn as Unicode, the 16
// colours as the terminal's colours (bright ones as bold where it has only
// 8), blink as blink, the 40-column mode as doubled cells. With NO_COLOR set
// (or on a terminal without colours) no colour is drawn: the chosen item is
// in reverse video, bright letters bold, hot letters underlined, and the
// shadows of boxes a light shade. A terminal larger than 80 x 25 shows the screen in its
// middle; a smaller one gets a message until it is enlarged or a key is
// pressed. The terminal is given back on every way
// out: shutdown, exit, an uncaught exception, SIGINT, SIGTERM, SIGHUP, SIGQUIT.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/terminal_snapshot.h"

class TerminalBackend : public Backend {
 public:
  // Takes over the terminal of standard input and output; nothing (and the
  // reason in `error`) when there is none.
  static std::unique_ptr<TerminalBackend> open(std::string& error);
  ~TerminalBackend() override;

  void present() override;
  std::optional<Key> pollKey() override;
  void idle() override;
  void bell() override;
  void shutdown() override;

 private:
  TerminalBackend();
  void readAvailableBytes();
  bool sizeIsEnough(int rows, int columns) const;
  void waitWhileTooSmall(int rows, int columns);
  void drawCells(bool everything);
  int attributeFor(std::uint8_t attribute, std::uint8_t marks, short& pair);

  std::string pending_;  // bytes read, not yet turned into keys
  bool open_ = false;
  bool colour_ = false;
  bool sixteenColours_ = false;
  bool utf8_ = true;
  int nextPair_ = 1;
  short pairs_[16][8] = {};
  int rows_ = 0, columns_ = 0;                // terminal size last drawn for
  int acceptedRows_ = -1, acceptedColumns_ = -1;  // small size the user let pass
  bool cursorShown_ = false;
  bool drawnOnce_ = false;
  struct DrawnCell {
    std::uint8_t character = 0, attribute = 0;
    std::uint8_t marks = 0;  // without colour: a lone hot letter, a chosen entry's bar
    bool valid = false;
  };
  DrawnCell drawn_[25][80];
  int drawnColumns_ = 80;
  int drawnTop_ = 0, drawnLeft_ = 0;  // where the screen's first cell was drawn
  std::unique_ptr<TerminalSnapshot> snapshot_;
};
