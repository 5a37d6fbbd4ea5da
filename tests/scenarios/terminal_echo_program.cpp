// A small program inside the scenario tests' executable: started with
// TOLMERA_TERMINAL_ECHO in its environment, it runs through the same entry as
// tolmera (runProgram, the terminal backend) and shows every key it reads, so
// that the tmux tests can check the terminal layer on its own.
//   row 1   "TERMINAL ECHO" in 15 on 3 (a light background)
//   row 2   in 40-column mode (TOLMERA_TERMINAL_ECHO=40): "AB══"
//   row 3   "CHOSEN" in 14 on 0 (the colour scheme's chosen item), then at
//           column 10 two cells of a box's shadow (full blocks in 0 on 0),
//           at column 20 "STAR" in 15 on 0 (a short bar on the light
//           background: a star chosen in the grid)
//   row 5   "STATUS" and blanks to column 50 in 15 on 0 (a long run: a
//           status row)
//   row 4   "last: <key> #<count>", the key as its byte, or "0:<scan code>"
//   row 25  a block in the last cell
// Keys: q ends with status 0, ! ends with an exception (status 1), ~ ends
// through std::terminate, as an exception that nothing catches would.
#include <cstdlib>
#include <exception>
#include <iostream>  // the streams must be set up before the echo role runs
#include <stdexcept>
#include <string>

#include "core/failure.h"
#include "platform/keyboard.h"
#include "platform/program_run.h"
#include "platform/screen.h"

namespace {

std::string keyText(const Key& key) {
  if (key.size() == 2 && key[0] == '\0') return "0:" + std::to_string(static_cast<unsigned char>(key[1]));
  std::string text;
  for (unsigned char c : key) text += (text.empty() ? "" : ",") + std::to_string(c);
  return text;
}

void echoBody() {
  const char* mode = std::getenv("TOLMERA_TERMINAL_ECHO");
  bool forty = mode != nullptr && std::string(mode) == "40";
  screen::setColours(15, 3);
  if (forty) {
    screen::setColumns(40);
    screen::locate(2, 1);
    screen::print("AB\xCD\xCD");
  } else {
    screen::clear();
  }
  screen::locate(1, 1);
  screen::print("TERMINAL ECHO");
  screen::setColours(7, 1);
  if (!forty) {
    screen::setColours(14, 0);
    screen::locate(3, 1);
    screen::print("CHOSEN");
    screen::setColours(0, 0);
    screen::locate(3, 10);
    screen::print("\xDB\xDB");
    screen::setColours(15, 0);
    screen::locate(3, 20);
    screen::print("STAR");
    screen::locate(5, 1);
    screen::print("STATUS" + std::string(44, ' '));
    screen::setColours(7, 1);
    screen::locate(25, 80);
    screen::print("\xDB");
  }
  int count = 0;
  for (;;) {
    Key key = waitKey();
    if (key == "q") throw ProgramEnd{0};
    if (key == "!") throw std::runtime_error("echo program failure");
    if (key == "~") std::terminate();
    ++count;
    std::string line = "last: " + keyText(key) + " #" + std::to_string(count);
    line.resize(30, ' ');
    screen::locate(4, 1);
    screen::print(line);
  }
}

// Runs before the tests are set up; only in the echo role.
const bool kEchoRole = [] {
  if (std::getenv("TOLMERA_TERMINAL_ECHO") == nullptr) return false;
  std::exit(runProgram({}, echoBody));
}();

}  // namespace
