// The key script parser: names, literal characters, comments, line breaks,
// UTF-8 letters, and the scripts it must refuse.
#include <gtest/gtest.h>

#include "platform/key_script.h"

namespace {

ScriptStep ch(char c) { return ScriptStep{false, Key(1, c)}; }
ScriptStep ext(int scan) { return ScriptStep{false, extendedKey(scan)}; }
const ScriptStep kDump{true, {}};

struct ScriptCase {
  const char* what;
  std::string text;
  KeyScript expected;
};

TEST(key_script_test, parses_each_form_of_key) {
  const ScriptCase cases[] = {
      {"plain characters", "ab1 ", {ch('a'), ch('b'), ch('1'), ch(' ')}},
      {"every name",
       "<Enter><Esc><Up><Down><Left><Right><Home><End><PgUp><PgDn><Del><Bksp><Tab><lt>",
       {ch(13), ch(27), ext(72), ext(80), ext(75), ext(77), ext(71), ext(79), ext(73), ext(81), ext(83), ch(8),
        ch(9), ch('<')}},
      {"line breaks ignored", "a\nb\r\nc\n", {ch('a'), ch('b'), ch('c')}},
      {"comment line", "# a comment <Nonsense>\nx\n#\ny", {ch('x'), ch('y')}},
      {"comment in CR LF file", "# note\r\nx", {ch('x')}},
      {"# not at line start is a key", "a#b", {ch('a'), ch('#'), ch('b')}},
      {"> alone is a key", "a>b", {ch('a'), ch('>'), ch('b')}},
      {"dump is no key", "a<Dump>b<Dump>", {ch('a'), kDump, ch('b'), kDump}},
      {"UTF-8 letters as code page 437", "é à Ç", {ch('\x82'), ch(' '), ch('\x85'), ch(' '), ch('\x80')}},
      {"box drawing character", "═", {ch('\xCD')}},
      {"literal tab", "\t", {ch(9)}},
      {"empty script", "", {}},
      {"byte order mark skipped", "\xEF\xBB\xBF# note\nab", {ch('a'), ch('b')}},
      {"only comments", "# one\n# two\n", {}},
  };
  for (const ScriptCase& c : cases) {
    EXPECT_EQ(parseKeyScript(c.text), c.expected) << c.what;
  }
}

struct RefusedCase {
  std::string text;
  std::string messagePart;
};

TEST(key_script_test, refuses_bad_scripts_naming_the_fault) {
  const RefusedCase cases[] = {
      {"ab\n<Enterr>", "unknown key name <Enterr>"},
      {"ab\n<Enterr>", "line 2"},
      {"<enter>", "unknown key name <enter>"},  // names are written as listed
      {"<>", "unknown key name <>"},
      {"a<Up", "'<' without a closing '>'"},
      {"a<Up\n>", "'<' without a closing '>'"},
      {"\xC3", "not UTF-8"},
      {"\xC3(", "not UTF-8"},
      {"\xE0\x80\x80", "not UTF-8"},  // overlong form of NUL
      {"\xFF", "not UTF-8"},
      {"€", "U+20AC"},
  };
  for (const RefusedCase& c : cases) {
    try {
      parseKeyScript(c.text);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const KeyScriptError& e) {
      EXPECT_NE(std::string(e.what()).find(c.messagePart), std::string::npos) << e.what();
    }
  }
}

}  // namespace

// A script on one line reads as the same keys as one key per line (the
// one-line form used to be read in a time that grew with the square of its
// length; bench figures in the closing note).
TEST(KeyScriptOneLine, a_long_line_gives_the_keys_of_one_key_per_line) {
  std::string oneLine;
  std::string perLine;
  for (int i = 0; i < 20000; ++i) {
    oneLine += "<Down>a<lt>";
    perLine += "<Down>\na\n<lt>\n";
  }
  const KeyScript a = parseKeyScript(oneLine);
  const KeyScript b = parseKeyScript(perLine);
  ASSERT_EQ(a.size(), 60000u);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i].key, b[i].key) << i;
}
