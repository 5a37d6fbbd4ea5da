// Bytes from the terminal to keys: the escape sequences of xterm, tmux and
// screen, the Linux console, rxvt and the vt100, UTF-8 letters, Backspace,
// Enter, the lone Esc and the sequences that must leave no stray keys.
#include <gtest/gtest.h>

#include <string>

#include "platform/key_sequences.h"

namespace {

// Feeds raw terminal bytes to decodeKeyBytes and checks the status, the key and the count of bytes
// used. The decoder takes one key off the front of the buffer, and the caller moves on by consumed
// before it calls again. The second argument tells whether more bytes may still come: with true an
// unfinished sequence gives NeedMore, with false it is settled from what is there. Expected keys
// are built either from a scan code or from a single character byte.
Key ext(int scan) { return extendedKey(scan); }
// Takes an int so that bytes above 127, such as 130 for é, can be written as plain numbers.
Key ch(int c) { return Key(1, static_cast<char>(c)); }

// Serves the tables of both decoded and dropped sequences; the dropped rows leave key empty and do
// not compare it. As a std::string, bytes knows its own length, which is the expected consumed,
// and it can hold a NUL.
struct SequenceCase {
  const char* terminal;
  std::string bytes;
  Key key;
};

// Each whole sequence reads as one key and uses up all its bytes.
TEST(key_sequences_test, known_sequences_read_as_one_pc_key) {
  // Different bytes may stand for one key, and modifiers are lost: Ctrl+Up and plain Up both give
  // scan code 72. The keypad rows follow a pattern, the last byte less 64 being the character: w
  // is 119 and gives 55, the digit 7, and M is 77 and gives 13, Enter.
  const SequenceCase cases[] = {
      {"xterm/Linux/rxvt Up", "\x1b[A", ext(72)},
      {"xterm/Linux/rxvt Down", "\x1b[B", ext(80)},
      {"xterm/Linux/rxvt Right", "\x1b[C", ext(77)},
      {"xterm/Linux/rxvt Left", "\x1b[D", ext(75)},
      {"vt100/tmux application Up", "\x1bOA", ext(72)},
      {"vt100/tmux application Down", "\x1bOB", ext(80)},
      {"vt100/tmux application Right", "\x1bOC", ext(77)},
      {"vt100/tmux application Left", "\x1bOD", ext(75)},
      {"xterm Home", "\x1b[H", ext(71)},
      {"xterm End", "\x1b[F", ext(79)},
      {"xterm application Home", "\x1bOH", ext(71)},
      {"xterm application End", "\x1bOF", ext(79)},
      {"tmux/screen/Linux Home", "\x1b[1~", ext(71)},
      {"tmux/screen/Linux End", "\x1b[4~", ext(79)},
      {"rxvt Home", "\x1b[7~", ext(71)},
      {"rxvt End", "\x1b[8~", ext(79)},
      {"PgUp", "\x1b[5~", ext(73)},
      {"PgDn", "\x1b[6~", ext(81)},
      {"Delete", "\x1b[3~", ext(83)},
      {"Insert", "\x1b[2~", ext(82)},
      {"rxvt Shift+Up", "\x1b[a", ext(72)},
      {"rxvt Ctrl+Left", "\x1bOd", ext(75)},
      {"rxvt Shift+Delete", "\x1b[3$", ext(83)},
      {"rxvt Ctrl+PgDn", "\x1b[6^", ext(81)},
      {"rxvt Shift+Home", "\x1b[7$", ext(71)},
      {"xterm Ctrl+Up", "\x1b[1;5A", ext(72)},
      {"xterm Shift+End", "\x1b[1;2F", ext(79)},
      {"xterm Alt+Delete", "\x1b[3;3~", ext(83)},
      {"xterm Ctrl+PgUp", "\x1b[5;5~", ext(73)},
      {"old xterm Shift+Up", "\x1bO2A", ext(72)},
      {"keypad 7 in application mode", "\x1bOw", ch('7')},
      {"keypad 0 in application mode", "\x1bOp", ch('0')},
      {"keypad point", "\x1bOn", ch('.')},
      {"keypad minus", "\x1bOm", ch('-')},
      {"keypad Enter", "\x1bOM", ch(13)},
      {"é", "\xC3\xA9", ch(130)},
      {"à", "\xC3\xA0", ch(133)},
      {"ç", "\xC3\xA7", ch(135)},
      {"°", "\xC2\xB0", ch(248)},
      {"Backspace as DEL", "\x7f", ch(8)},
      {"Backspace as BS", "\x08", ch(8)},
      {"Enter as CR", "\r", ch(13)},
      {"Enter as LF", "\n", ch(13)},
      {"Tab", "\t", ch(9)},
      {"letter", "a", ch('a')},
      {"digit", "7", ch('7')},
  };
  for (const SequenceCase& c : cases) {
    // Passing true also shows that a complete sequence is not held back to wait for more bytes.
    KeyDecode d = decodeKeyBytes(c.bytes, true);
    EXPECT_EQ(d.status, KeyDecode::Status::Decoded) << c.terminal;
    EXPECT_EQ(d.key, c.key) << c.terminal;
    EXPECT_EQ(d.consumed, c.bytes.size()) << c.terminal;
  }
}

TEST(key_sequences_test, table_lookup_names_each_sequence) {
  EXPECT_EQ(keyOfSequence("\x1b[A"), ext(72));
  EXPECT_EQ(keyOfSequence("\x1b[1~"), ext(71));
  // A sequence that is not listed gives the empty key.
  EXPECT_EQ(keyOfSequence("\x1b[99~"), Key{});
}

TEST(key_sequences_test, lone_esc_waits_for_more_then_reads_as_esc) {
  // Esc is a key and also the first byte of every escape sequence, so this byte cannot be settled
  // until the caller says that nothing more is coming.
  EXPECT_EQ(decodeKeyBytes("\x1b", true).status, KeyDecode::Status::NeedMore);
  KeyDecode alone = decodeKeyBytes("\x1b", false);
  EXPECT_EQ(alone.status, KeyDecode::Status::Decoded);
  EXPECT_EQ(alone.key, ch(27));
  EXPECT_EQ(alone.consumed, 1u);
}

TEST(key_sequences_test, partial_sequences_wait_then_fall_back_to_esc) {
  // The last two are cut-off UTF-8 letters: C3 opens a form of two bytes, and E2 95 are two bytes
  // of three.
  for (std::string partial : {"\x1b[", "\x1b[1", "\x1b[1;5", "\x1bO", "\x1b[[", "\xC3", "\xE2\x95"}) {
    EXPECT_EQ(decodeKeyBytes(partial, true).status, KeyDecode::Status::NeedMore) << partial;
  }
  // Time is up: Esc then '[' (the user typed them), never a made-up key.
  KeyDecode d = decodeKeyBytes("\x1b[", false);
  EXPECT_EQ(d.key, ch(27));
  // Only the Esc is used up, so the '[' stays in the buffer for the next call.
  EXPECT_EQ(d.consumed, 1u);
  // A lone UTF-8 lead byte has no key to fall back to, unlike a cut-off escape sequence.
  EXPECT_EQ(decodeKeyBytes("\xC3", false).status, KeyDecode::Status::Dropped);
}

TEST(key_sequences_test, esc_before_another_key_is_esc_alone) {
  // No sequence goes on with x, so Esc is given at once even though more bytes may come, and x is
  // left for the next call.
  KeyDecode d = decodeKeyBytes("\x1bx", true);
  EXPECT_EQ(d.key, ch(27));
  EXPECT_EQ(d.consumed, 1u);
  // Using one byte leaves the second Esc with its [A, still a whole Up sequence.
  d = decodeKeyBytes("\x1b\x1b[A", true);
  EXPECT_EQ(d.key, ch(27));
  EXPECT_EQ(d.consumed, 1u);
}

TEST(key_sequences_test, sequences_of_no_use_are_dropped_whole) {
  // The count matters as much as the status: if only the Esc of F5 were used up, the rest would be
  // read as typed [, 1, 5 and ~. The NUL row gives its length outright, since a plain literal
  // would end at the NUL and make an empty string.
  const SequenceCase cases[] = {
      {"xterm F1", "\x1bOP", {}},
      {"xterm F5", "\x1b[15~", {}},
      {"xterm Ctrl+F12", "\x1b[24;5~", {}},
      {"Linux console F1", "\x1b[[A", {}},
      {"keypad 5 without number lock", "\x1b[E", {}},
      {"character outside code page 437", "\xE2\x82\xAC", {}},  // €
      {"graphic character that would read as Enter", "\xE2\x99\xAA", {}},  // ♪ is byte 13
      {"stray continuation byte", "\x80", {}},
      {"NUL", std::string(1, '\0'), {}},
  };
  for (const SequenceCase& c : cases) {
    KeyDecode d = decodeKeyBytes(c.bytes, true);
    EXPECT_EQ(d.status, KeyDecode::Status::Dropped) << c.terminal;
    EXPECT_EQ(d.consumed, c.bytes.size()) << c.terminal;
  }
}

TEST(key_sequences_test, keys_typed_together_are_read_one_at_a_time) {
  std::string bytes = "\x1b[Ab\xC3\xA9\x1b[6~\r";
  const Key expected[] = {ext(72), ch('b'), ch(130), ext(81), ch(13)};
  // The offset grows by 3, 1, 2, 4 and 1 bytes, which makes 11, the whole buffer.
  std::size_t at = 0;
  for (const Key& k : expected) {
    KeyDecode d = decodeKeyBytes(std::string_view(bytes).substr(at), true);
    ASSERT_EQ(d.status, KeyDecode::Status::Decoded);
    EXPECT_EQ(d.key, k);
    at += d.consumed;
  }
  EXPECT_EQ(at, bytes.size());
  // An empty buffer has its own status even when more may come, so a caller can tell it from a
  // sequence that has begun.
  EXPECT_EQ(decodeKeyBytes("", true).status, KeyDecode::Status::Empty);
}

}  // namespace
