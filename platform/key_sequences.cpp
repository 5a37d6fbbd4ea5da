#include "platform/key_sequences.h"

#include "platform/cp437.h"

namespace {

constexpr int kInsert = 82;  // scan code of Insert

struct Sequence {
  const char* bytes;
  int code;       // scan code of an extended key, or the byte of a plain key
  bool extended;
};

// Escape sequences of the common terminals. Modified forms (Shift, Ctrl, Alt:
// "\x1b[1;5A", "\x1b[3;2~") are reduced to these before the look-up.
const Sequence kSequences[] = {
    // Cursor keys, normal mode (xterm, Linux console, rxvt, screen, tmux).
    {"\x1b[A", keys::kUp, true},
    {"\x1b[B", keys::kDown, true},
    {"\x1b[C", keys::kRight, true},
    {"\x1b[D", keys::kLeft, true},
    // Cursor keys, application mode (vt100, xterm, screen, tmux).
    {"\x1bOA", keys::kUp, true},
    {"\x1bOB", keys::kDown, true},
    {"\x1bOC", keys::kRight, true},
    {"\x1bOD", keys::kLeft, true},
    // rxvt: Shift and Ctrl with the cursor keys.
    {"\x1b[a", keys::kUp, true},
    {"\x1b[b", keys::kDown, true},
    {"\x1b[c", keys::kRight, true},
    {"\x1b[d", keys::kLeft, true},
    {"\x1bOa", keys::kUp, true},
    {"\x1bOb", keys::kDown, true},
    {"\x1bOc", keys::kRight, true},
    {"\x1bOd", keys::kLeft, true},
    // Home and End: xterm (both modes), vt220/Linux console/screen/tmux,
    // rxvt (plain, Shift "$", Ctrl "^").
    {"\x1b[H", keys::kHome, true},
    {"\x1bOH", keys::kHome, true},
    {"\x1b[1~", keys::kHome, true},
    {"\x1b[7~", keys::kHome, true},
    {"\x1b[7$", keys::kHome, true},
    {"\x1b[7^", keys::kHome, true},
    {"\x1b[F", keys::kEnd, true},
    {"\x1bOF", keys::kEnd, true},
    {"\x1b[4~", keys::kEnd, true},
    {"\x1b[8~", keys::kEnd, true},
    {"\x1b[8$", keys::kEnd, true},
    {"\x1b[8^", keys::kEnd, true},
    // The editing keys of the vt220 block, as every terminal sends them.
    {"\x1b[2~", kInsert, true},
    {"\x1b[2$", kInsert, true},
    {"\x1b[2^", kInsert, true},
    {"\x1b[3~", keys::kDelete, true},
    {"\x1b[3$", keys::kDelete, true},
    {"\x1b[3^", keys::kDelete, true},
    {"\x1b[5~", keys::kPageUp, true},
    {"\x1b[5$", keys::kPageUp, true},
    {"\x1b[5^", keys::kPageUp, true},
    {"\x1b[6~", keys::kPageDown, true},
    {"\x1b[6$", keys::kPageDown, true},
    {"\x1b[6^", keys::kPageDown, true},
    // Numeric keypad in application mode (vt100): the keys' own characters.
    {"\x1bOp", '0', false},
    {"\x1bOq", '1', false},
    {"\x1bOr", '2', false},
    {"\x1bOs", '3', false},
    {"\x1bOt", '4', false},
    {"\x1bOu", '5', false},
    {"\x1bOv", '6', false},
    {"\x1bOw", '7', false},
    {"\x1bOx", '8', false},
    {"\x1bOy", '9', false},
    {"\x1bOn", '.', false},
    {"\x1bOl", ',', false},
    {"\x1bOm", '-', false},
    {"\x1bOk", '+', false},
    {"\x1bOj", '*', false},
    {"\x1bOo", '/', false},
    {"\x1bOX", '=', false},
    {"\x1bOM", keys::kEnter, false},
};

Key keyOf(const Sequence& s) {
  return s.extended ? extendedKey(s.code) : Key(1, static_cast<char>(s.code));
}

KeyDecode found(std::size_t consumed, Key key) { return KeyDecode{KeyDecode::Status::Decoded, consumed, std::move(key)}; }
KeyDecode dropped(std::size_t consumed) { return KeyDecode{KeyDecode::Status::Dropped, consumed, {}}; }
KeyDecode needMore() { return KeyDecode{KeyDecode::Status::NeedMore, 0, {}}; }

// Length of a control sequence "ESC [ params intermediates final", 0 while
// it is incomplete. rxvt ends some with '$', which is taken as final here.
std::size_t controlSequenceLength(std::string_view b) {
  std::size_t i = 2;
  // The Linux console's function keys: ESC [ [ letter.
  if (b.size() > 2 && b[2] == '[') return b.size() > 3 ? 4 : 0;
  while (i < b.size()) {
    unsigned char c = static_cast<unsigned char>(b[i]);
    if (c == '$' || (c >= 0x40 && c <= 0x7E)) return i + 1;
    if (c < 0x20 || c > 0x3F) return i;  // broken: stop before it
    ++i;
  }
  return 0;
}

// Length of "ESC O [digits] final", 0 while incomplete.
std::size_t shiftThreeLength(std::string_view b) {
  std::size_t i = 2;
  while (i < b.size() && b[i] >= '0' && b[i] <= '9') ++i;
  return i < b.size() ? i + 1 : 0;
}

// The sequence with its modifier parameter removed: "ESC [ 1 ; 5 A" becomes
// "ESC [ A", "ESC [ 3 ; 2 ~" becomes "ESC [ 3 ~", "ESC O 5 A" becomes
// "ESC O A".
std::string withoutModifier(std::string_view seq) {
  std::string s(seq);
  if (s.size() < 3) return s;
  char final = s.back();
  std::string params = s.substr(2, s.size() - 3);
  if (s[1] == 'O') return std::string("\x1bO") + final;
  std::size_t semicolon = params.find(';');
  if (semicolon != std::string::npos) params = params.substr(0, semicolon);
  if (params == "1" && final != '~' && final != '$' && final != '^') params.clear();
  return std::string("\x1b[") + params + final;
}

const Sequence* lookUp(std::string_view seq) {
  for (const Sequence& s : kSequences) {
    if (seq == s.bytes) return &s;
  }
  return nullptr;
}

KeyDecode decodeEscape(std::string_view b, bool moreMayFollow) {
  if (b.size() == 1) return moreMayFollow ? needMore() : found(1, Key(1, keys::kEscape));
  std::size_t length = 0;
  if (b[1] == '[') {
    length = controlSequenceLength(b);
  } else if (b[1] == 'O') {
    length = shiftThreeLength(b);
  } else {
    // Esc followed by another key (Alt held, or two keys quickly): the Esc
    // alone; the next key is read on its own.
    return found(1, Key(1, keys::kEscape));
  }
  if (length == 0) {
    return moreMayFollow ? needMore() : found(1, Key(1, keys::kEscape));
  }
  std::string_view seq = b.substr(0, length);
  if (const Sequence* s = lookUp(seq)) return found(length, keyOf(*s));
  if (const Sequence* s = lookUp(withoutModifier(seq))) return found(length, keyOf(*s));
  return dropped(length);  // a function key or a report the program has no use for
}

int utf8Length(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

KeyDecode decodeUtf8(std::string_view b, bool moreMayFollow) {
  unsigned char lead = static_cast<unsigned char>(b[0]);
  int length = utf8Length(lead);
  if (length == 0) return dropped(1);
  char32_t codePoint = lead & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    if (static_cast<std::size_t>(k) >= b.size()) return moreMayFollow ? needMore() : dropped(k);
    unsigned char d = static_cast<unsigned char>(b[k]);
    if ((d & 0xC0) != 0x80) return dropped(k);
    codePoint = (codePoint << 6) | (d & 0x3F);
  }
  auto byte = cp437::fromUnicode(codePoint);
  // A character code page 437 lacks, or one of its graphic characters below
  // 32, which would read as a control key (♪ as Enter), is no key.
  if (!byte || *byte < 0x20) return dropped(length);
  return found(length, Key(1, static_cast<char>(*byte)));
}

}  // namespace

KeyDecode decodeKeyBytes(std::string_view b, bool moreMayFollow) {
  if (b.empty()) return KeyDecode{};
  unsigned char c = static_cast<unsigned char>(b[0]);
  if (c == keys::kEscape) return decodeEscape(b, moreMayFollow);
  if (c >= 0x80) return decodeUtf8(b, moreMayFollow);
  if (c == 127 || c == 8) return found(1, Key(1, keys::kBackspace));
  if (c == 10 || c == 13) return found(1, Key(1, keys::kEnter));
  if (c == 0) return dropped(1);  // Ctrl-Space: would look like an extended key
  return found(1, Key(1, static_cast<char>(c)));
}

Key keyOfSequence(std::string_view sequence) {
  const Sequence* s = lookUp(sequence);
  return s ? keyOf(*s) : Key{};
}
