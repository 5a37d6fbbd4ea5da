// Turns the bytes a terminal sends into the program's keys: escape sequences
// of xterm, tmux and screen, the Linux console, rxvt and the vt100 (arrows,
// Home, End, PgUp, PgDn, Insert, Delete, in their cursor and keypad forms and
// with any modifier), UTF-8 letters as their code page 437 bytes, Backspace
// (8 or 127) as 8, Enter (13, or 10) as 13.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/keyboard.h"

struct KeyDecode {
  enum class Status {
    Empty,     // no bytes
    Decoded,   // `key` was read from the first `consumed` bytes
    Dropped,   // the first `consumed` bytes mean no key of the program
    NeedMore,  // the bytes may be the start of a longer sequence
  };
  Status status = Status::Empty;
  std::size_t consumed = 0;
  Key key;
};

// Reads one key from the front of the bytes. With moreMayFollow false (the
// short wait after an Esc has passed) an incomplete sequence is taken as it
// stands: a lone Esc is the Esc key.
KeyDecode decodeKeyBytes(std::string_view bytes, bool moreMayFollow);

// The sequences known by name, for tests: the key of an exact sequence, or
// an empty key when the table lacks it.
Key keyOfSequence(std::string_view sequence);
