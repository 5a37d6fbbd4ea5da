// The key script of a scripted run: every character is one key (UTF-8 text,
// each character taken as its code page 437 byte); line breaks are ignored; a
// line whose first character is '#' is a comment; a name in angle brackets is
// one key (<Enter> <Esc> <Up> <Down> <Left> <Right> <Home> <End> <PgUp>
// <PgDn> <Del> <Bksp> <Tab> <lt>, the last a literal '<'); <Dump> is no key
// but a request to dump the screen.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/keyboard.h"

struct ScriptStep {
  bool dump = false;  // true: dump the screen; false: the key below
  Key key;
  bool operator==(const ScriptStep&) const = default;
};

using KeyScript = std::vector<ScriptStep>;

// A script that cannot be run; the message names the fault and its line.
class KeyScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Parses a key script. Throws KeyScriptError for an unknown key name, a '<'
// without its closing '>', text that is not UTF-8, or a character that code
// page 437 lacks.
KeyScript parseKeyScript(const std::string& text);
