// The scripted backend and the keyboard on top of it: keys in order, dumps
// in the dump format, the end of the script, the bell count.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/backend.h"
#include "core/failure.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/scripted_backend.h"
#include "support/temp_directory.h"

namespace {

class ScriptedBackendTest : public ::testing::Test {
 protected:
  void SetUp() override { screen::reset(); }
  void TearDown() override {
    installScriptedKeys("");
    screen::reset();
  }
};

TEST_F(ScriptedBackendTest, keys_arrive_in_order_through_inkey_and_waitKey) {
  installScriptedKeys("a<Up>é<Enter>");
  EXPECT_EQ(inkey(), "a");
  EXPECT_TRUE(isExtendedKey(waitKey(), keys::kUp));
  EXPECT_EQ(inkey(), "\x82");
  EXPECT_EQ(waitKey(), "\r");
}

TEST_F(ScriptedBackendTest, running_out_dumps_once_more_and_ends_with_status_0) {
  installScriptedKeys("x");
  screen::print("HELLO");
  EXPECT_EQ(waitKey(), "x");
  try {
    waitKey();
    FAIL() << "no end";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.status, 0);
  }
  ASSERT_EQ(scriptedDumps().size(), 1u);
  EXPECT_EQ(scriptedDumps()[0].substr(0, 6), "HELLO\n");
  // A later shutdown adds no second final dump.
  shutdownBackend();
  EXPECT_EQ(scriptedDumps().size(), 1u);
}

TEST_F(ScriptedBackendTest, inkey_past_the_end_also_ends_the_program) {
  installScriptedKeys("");
  EXPECT_THROW(inkey(), ProgramEnd);
  EXPECT_EQ(scriptedDumps().size(), 1u);
}

TEST_F(ScriptedBackendTest, dump_is_taken_when_the_program_next_asks_for_a_key) {
  installScriptedKeys("a<Dump>b");
  screen::print("one");
  EXPECT_EQ(inkey(), "a");
  screen::locate(1, 1);
  screen::print("two");
  EXPECT_EQ(inkey(), "b");  // the dump before b shows "two"
  ASSERT_EQ(scriptedDumps().size(), 1u);
  EXPECT_EQ(scriptedDumps()[0].substr(0, 4), "two\n");
}

TEST_F(ScriptedBackendTest, program_end_by_its_own_exit_dumps_at_shutdown) {
  installScriptedKeys("abc");
  EXPECT_EQ(inkey(), "a");
  screen::print("BYE");
  shutdownBackend();
  ASSERT_EQ(scriptedDumps().size(), 1u);
  EXPECT_EQ(scriptedDumps()[0].substr(0, 4), "BYE\n");
}

TEST_F(ScriptedBackendTest, dumps_after_the_last_key_read_are_kept_at_the_end) {
  installScriptedKeys("a<Dump>b");
  EXPECT_EQ(inkey(), "a");
  screen::print("END");
  shutdownBackend();  // the program ended before reading b
  ASSERT_EQ(scriptedDumps().size(), 2u);
  EXPECT_EQ(scriptedDumps()[0], scriptedDumps()[1]);
  EXPECT_EQ(scriptedDumps()[0].substr(0, 4), "END\n");
}

TEST_F(ScriptedBackendTest, dump_format_is_25_utf8_rows_without_trailing_blanks) {
  installScriptedKeys("<Dump>k");
  screen::setColours(15, 1);
  screen::clear();
  screen::locate(3, 10);
  screen::print("\xC9\xCD\xBB caf\x82  ");  // ╔═╗ café and two blanks
  screen::locate(25, 80);
  screen::print("\xDB");  // █ in the last cell
  EXPECT_EQ(inkey(), "k");
  ASSERT_EQ(scriptedDumps().size(), 1u);
  std::string expected = "\n\n         ╔═╗ café\n";
  for (int row = 4; row <= 24; ++row) expected += "\n";
  expected += std::string(79, ' ') + "█\n";
  EXPECT_EQ(scriptedDumps()[0], expected);
  EXPECT_EQ(screenDumpText(), expected + "----\n");
}

TEST_F(ScriptedBackendTest, splitDumps_gives_the_screens_of_a_dump_file) {
  std::string one = std::string(25, '\n');
  std::string two = "A\n" + std::string(24, '\n');
  auto screens = splitDumps(one + "----\n" + two + "----\n");
  ASSERT_EQ(screens.size(), 2u);
  EXPECT_EQ(screens[0], one);
  EXPECT_EQ(screens[1], two);
  EXPECT_TRUE(splitDumps("").empty());
}

TEST_F(ScriptedBackendTest, beeps_are_counted_from_the_installation) {
  installScriptedKeys("a");
  beep();
  beep();
  EXPECT_EQ(beepCount(), 2);
  installScriptedKeys("a");
  EXPECT_EQ(beepCount(), 0);
}

// The key report of the random runs: keys read, and the slowest key, both
// for a script that runs out and for a program that ends by itself.
TEST_F(ScriptedBackendTest, key_report_counts_the_keys_read_once_at_shutdown) {
  TempDirectory dir;
  const std::string report = dir.file("report.txt");
  installScriptedKeys("ab<Up>");
  setenv("TOLMERA_KEY_REPORT", report.c_str(), 1);
  waitKey();
  waitKey();
  shutdownBackend();  // the program ended by itself after two keys
  installScriptedKeys("xy");
  waitKey();
  waitKey();
  EXPECT_THROW(waitKey(), ProgramEnd);
  installScriptedKeys("");  // ends the second backend
  unsetenv("TOLMERA_KEY_REPORT");
  const std::string text = dir.read("report.txt");
  ASSERT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << text;
  EXPECT_EQ(text.substr(0, 15), "keys 2 slowest ");
  EXPECT_NE(text.find("\nkeys 2 slowest "), std::string::npos);
}

TEST(keyboard_test, foldKey_folds_only_the_letters_a_to_z) {
  struct FoldCase {
    Key in, out;
  };
  const FoldCase cases[] = {
      {"a", "A"}, {"z", "Z"}, {"A", "A"}, {"1", "1"}, {"\x82", "\x82"},  // é stays
      {"{", "{"}, {"`", "`"}, {"", ""},
      {extendedKey(keys::kUp), extendedKey(keys::kUp)},
      {extendedKey('a'), extendedKey('a')},  // a scan code is never folded
  };
  for (const FoldCase& c : cases) EXPECT_EQ(foldKey(c.in), c.out);
}

TEST(keyboard_test, extended_keys_are_zero_and_the_scan_code) {
  Key up = extendedKey(keys::kUp);
  ASSERT_EQ(up.size(), 2u);
  EXPECT_EQ(up[0], '\0');
  EXPECT_EQ(up[1], 72);
  EXPECT_TRUE(isExtendedKey(up, 72));
  EXPECT_FALSE(isExtendedKey(up, 80));
  EXPECT_FALSE(isExtendedKey("H", 72));
}

}  // namespace
