#include "platform/key_script.h"

#include <cstdio>

#include "platform/cp437.h"

namespace {

struct NamedKey {
  const char* name;
  int code;      // the byte of a one-byte key, or the scan code
  bool extended;
};

// The names a script may use between angle brackets.
const NamedKey kNamedKeys[] = {
    {"Enter", keys::kEnter, false},   {"Esc", keys::kEscape, false},
    {"Up", keys::kUp, true},          {"Down", keys::kDown, true},
    {"Left", keys::kLeft, true},      {"Right", keys::kRight, true},
    {"Home", keys::kHome, true},      {"End", keys::kEnd, true},
    {"PgUp", keys::kPageUp, true},    {"PgDn", keys::kPageDown, true},
    {"Del", keys::kDelete, true},     {"Bksp", keys::kBackspace, false},
    {"Tab", keys::kTab, false},       {"lt", '<', false},
};

const char kDumpName[] = "Dump";

std::string lineLabel(int line) { return "key script line " + std::to_string(line) + ": "; }

// Length of the UTF-8 sequence that starts with this byte, 0 when it cannot
// start one.
int sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

KeyScript parseKeyScript(const std::string& text) {
  KeyScript script;
  int line = 1;
  std::size_t i = 0;
  // A byte order mark that some editors put in front of UTF-8 text is no key.
  if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) i = 3;
  bool atLineStart = true;
  while (i < text.size()) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\n' || c == '\r') {
      if (c == '\n') ++line;
      atLineStart = true;
      ++i;
      continue;
    }
    if (atLineStart && c == '#') {
      while (i < text.size() && text[i] != '\n' && text[i] != '\r') ++i;
      continue;
    }
    atLineStart = false;
    if (c == '<') {
      // Only up to the closing '>' (or the line's end, an error): the names
      // are read in one pass however long the line.
      std::size_t close = i + 1;
      while (close < text.size() && text[close] != '>' && text[close] != '\n' && text[close] != '\r') ++close;
      if (close >= text.size() || text[close] != '>') {
        throw KeyScriptError(lineLabel(line) + "'<' without a closing '>' (write <lt> for a '<' key)");
      }
      std::string name = text.substr(i + 1, close - i - 1);
      i = close + 1;
      if (name == kDumpName) {
        script.push_back(ScriptStep{true, {}});
        continue;
      }
      bool found = false;
      for (const NamedKey& k : kNamedKeys) {
        if (name == k.name) {
          script.push_back(ScriptStep{false, k.extended ? extendedKey(k.code) : Key(1, static_cast<char>(k.code))});
          found = true;
          break;
        }
      }
      if (!found) throw KeyScriptError(lineLabel(line) + "unknown key name <" + name + ">");
      continue;
    }
    int length = sequenceLength(c);
    char32_t codePoint = length == 1 ? c : (c & (0x7F >> length));
    bool valid = length != 0 && i + length <= text.size();
    for (int k = 1; valid && k < length; ++k) {
      unsigned char d = static_cast<unsigned char>(text[i + k]);
      if ((d & 0xC0) != 0x80) valid = false;
      codePoint = (codePoint << 6) | (d & 0x3F);
    }
    static const char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (valid && codePoint < kSmallest[length]) valid = false;  // overlong form
    if (!valid) throw KeyScriptError(lineLabel(line) + "the text is not UTF-8");
    auto byte = cp437::fromUnicode(codePoint);
    if (!byte) {
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(codePoint));
      throw KeyScriptError(lineLabel(line) + "character '" + text.substr(i, length) + "' (" + code +
                           ") has no key in code page 437");
    }
    script.push_back(ScriptStep{false, Key(1, static_cast<char>(*byte))});
    i += length;
  }
  return script;
}
