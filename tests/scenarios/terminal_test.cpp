// The terminal layer in a real terminal: tmux sends the byte sequences that
// xterm, tmux/screen, the Linux console and rxvt send, and reads back what
// the program drew; every way out must give the terminal back.
#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <string>

#include "tmux_session.h"

namespace {

// This executable in the role of the echo program (terminal_echo_program.cpp).
std::vector<std::string> echoCommand() {
  char path[4096];
  ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  path[n > 0 ? n : 0] = '\0';
  return {path};
}

const char kEchoEnv[] = "TOLMERA_TERMINAL_ECHO=1";

#define SKIP_WITHOUT_TMUX() \
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed"

// A terminal that cannot move the cursor is refused with a message before
// anything is drawn, as an unknown one is.
TEST(terminal_test, a_dumb_terminal_is_refused_at_the_start) {
  TmuxSession tmux(80, 25, {"env", "TERM=dumb", TOLMERA_BINARY});
  ASSERT_TRUE(tmux.waitForEnd());
  EXPECT_EQ(tmux.endStatus(), 2);
  EXPECT_NE(tmux.capture().find("tolmera: this terminal (TERM=dumb) cannot move the cursor"), std::string::npos)
      << tmux.capture();
}

// A terminal the system has no description of, or no TERM at all: status
// 2, as for a bad command line, and the way out (a wide pane, so that the
// message stands on one row).
TEST(terminal_test, an_unknown_or_empty_terminal_type_is_refused_with_the_way_out) {
  SKIP_WITHOUT_TMUX();
  const struct {
    const char* setting;
    const char* message;
  } cases[] = {
      {"TERM=unknown-term", "tolmera: cannot use this terminal (TERM=unknown-term): the system has no description of it"},
      {"TERM=", "tolmera: cannot use this terminal: TERM is empty"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting);
    TmuxSession tmux(240, 25, {"env", c.setting, TOLMERA_BINARY});
    ASSERT_TRUE(tmux.waitForEnd());
    EXPECT_EQ(tmux.endStatus(), 2);
    const std::string shown = tmux.capture();
    EXPECT_NE(shown.find(c.message), std::string::npos) << shown;
    EXPECT_NE(shown.find("TERM=xterm-256color tolmera), or without one with --keys FILE"), std::string::npos) << shown;
  }
}

TEST(terminal_test, escape_sequences_of_common_terminals_reach_the_program_as_pc_keys) {
  SKIP_WITHOUT_TMUX();
  struct Case {
    const char* terminal;
    const char* bytes;  // hexadecimal
    const char* key;    // as the echo program shows it
  };
  const Case cases[] = {
      {"xterm Up", "1b 5b 41", "0:72"},
      {"xterm Down", "1b 5b 42", "0:80"},
      {"xterm Right", "1b 5b 43", "0:77"},
      {"xterm Left", "1b 5b 44", "0:75"},
      {"vt100 application Up", "1b 4f 41", "0:72"},
      {"vt100 application Left", "1b 4f 44", "0:75"},
      {"xterm Home", "1b 5b 48", "0:71"},
      {"xterm End", "1b 5b 46", "0:79"},
      {"xterm application Home", "1b 4f 48", "0:71"},
      {"tmux/screen/Linux Home", "1b 5b 31 7e", "0:71"},
      {"tmux/screen/Linux End", "1b 5b 34 7e", "0:79"},
      {"rxvt Home", "1b 5b 37 7e", "0:71"},
      {"rxvt End", "1b 5b 38 7e", "0:79"},
      {"PgUp", "1b 5b 35 7e", "0:73"},
      {"PgDn", "1b 5b 36 7e", "0:81"},
      {"Delete", "1b 5b 33 7e", "0:83"},
      {"xterm Ctrl+Up", "1b 5b 31 3b 35 41", "0:72"},
      {"rxvt Shift+Delete", "1b 5b 33 24", "0:83"},
      {"é typed as UTF-8", "c3 a9", "130"},
      {"à typed as UTF-8", "c3 a0", "133"},
      {"Backspace as DEL", "7f", "8"},
      {"Backspace as BS", "08", "8"},
      {"Enter", "0d", "13"},
      {"Tab", "09", "9"},
      {"lone Esc", "1b", "27"},
      {"a letter", "61", "97"},
  };
  TmuxSession tmux(80, 25, echoCommand(), {kEchoEnv});
  ASSERT_TRUE(tmux.started());
  ASSERT_TRUE(tmux.waitForText("TERMINAL ECHO"));
  int count = 0;
  for (const Case& c : cases) {
    tmux.sendHex(c.bytes);
    std::string expected = std::string("last: ") + c.key + " #" + std::to_string(++count);
    EXPECT_TRUE(tmux.waitForText(expected)) << c.terminal << ": " << tmux.rows()[3];
  }
  // A function key means nothing to the program and leaves no stray keys.
  tmux.sendHex("1b 4f 50");  // F1
  tmux.sendHex("1b 5b 31 35 7e");  // F5
  tmux.sendHex("62");
  EXPECT_TRUE(tmux.waitForText("last: 98 #" + std::to_string(++count))) << tmux.rows()[3];
  // Keys by name, as tmux itself sends them for its terminal.
  const std::pair<const char*, const char*> named[] = {
      {"Up", "0:72"}, {"Down", "0:80"}, {"Left", "0:75"}, {"Right", "0:77"}, {"Home", "0:71"},
      {"End", "0:79"}, {"PPage", "0:73"}, {"NPage", "0:81"}, {"DC", "0:83"}, {"BSpace", "8"},
      {"Enter", "13"}, {"Escape", "27"},
  };
  for (const auto& [name, key] : named) {
    tmux.sendKeys({name});
    EXPECT_TRUE(tmux.waitForText(std::string("last: ") + key + " #" + std::to_string(++count)))
        << name << ": " << tmux.rows()[3];
  }
  tmux.sendText("q");
  ASSERT_TRUE(tmux.waitForEnd());
  EXPECT_EQ(tmux.endStatus(), 0);
}

TEST(terminal_test, cells_are_drawn_as_unicode_to_the_last_cell) {
  SKIP_WITHOUT_TMUX();
  TmuxSession tmux(80, 25, echoCommand(), {kEchoEnv});
  ASSERT_TRUE(tmux.waitForText("TERMINAL ECHO"));
  auto rows = tmux.rows();
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(rows[24], std::string(79, ' ') + "█");
}

TEST(terminal_test, forty_column_mode_draws_doubled_cells) {
  SKIP_WITHOUT_TMUX();
  TmuxSession tmux(80, 25, echoCommand(), {"TOLMERA_TERMINAL_ECHO=40"});
  ASSERT_TRUE(tmux.waitForText("T E R M I N A L")) << tmux.capture();
  auto rows = tmux.rows();
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[0], "T E R M I N A L   E C H O");
  EXPECT_EQ(rows[1].substr(0, 4 + 4 * 3), "A B ════");
}

// Whether the text on the pane's row (from 0) is drawn in reverse video:
// the SGR parameters in force where it starts, in tmux's capture with
// escape sequences.
bool reversedAt(const std::string& capture, int row, const std::string& text) {
  std::size_t at = 0;
  for (int i = 0; i < row; ++i) at = capture.find('\n', at) + 1;
  const std::string line = capture.substr(at, capture.find('\n', at) - at);
  bool reverse = false;
  for (std::size_t i = 0; i < line.size();) {
    if (line.compare(i, text.size(), text) == 0) return reverse;
    if (line.compare(i, 2, "\x1b[") == 0) {
      const std::size_t end = line.find('m', i);
      std::string parameters = ";" + line.substr(i + 2, end - i - 2) + ";";
      if (parameters == ";;" || parameters.find(";0;") != std::string::npos) reverse = false;
      if (parameters.find(";7;") != std::string::npos) reverse = true;
      if (parameters.find(";27;") != std::string::npos) reverse = false;
      i = end + 1;
    } else {
      ++i;
    }
  }
  return false;
}

TEST(terminal_test, colours_and_no_color) {
  SKIP_WITHOUT_TMUX();
  {
    TmuxSession tmux(80, 25, echoCommand(), {kEchoEnv});
    ASSERT_TRUE(tmux.waitForText("TERMINAL ECHO"));
    std::string first = tmux.capture(true).substr(0, 200);
    // White on cyan: some background colour is set.
    EXPECT_NE(first.find("\x1b["), std::string::npos);
    EXPECT_NE(first.find("46"), std::string::npos) << first;
  }
  {
    TmuxSession tmux(80, 25, echoCommand(), {kEchoEnv, "NO_COLOR=1"});
    ASSERT_TRUE(tmux.waitForText("TERMINAL ECHO"));
    std::string all = tmux.capture(true);
    const auto parametersOfRow = [&](int row) {
      std::size_t at = 0;
      for (int i = 0; i < row; ++i) at = all.find('\n', at) + 1;
      const std::string line = all.substr(at, all.find('\n', at) - at);
      const std::size_t m = line.find('m');
      return ";" + (line.rfind("\x1b[", 0) == 0 && m != std::string::npos ? line.substr(2, m - 2) : "") + ";";
    };
    // Bright white on cyan without colour: bold, and no bar of reverse
    // video for a light background.
    const std::string first = parametersOfRow(0);
    EXPECT_NE(first.find(";1;"), std::string::npos) << first;
    EXPECT_EQ(first.find(";7;"), std::string::npos) << first;
    // The chosen item alone is in reverse video: the yellow one, and a short
    // bar on a black background between cells of another (a star chosen
    // in the grid); not a long run such as a status row.
    const std::string chosen = parametersOfRow(2);
    EXPECT_NE(chosen.find(";7;"), std::string::npos) << chosen;
    EXPECT_TRUE(reversedAt(all, 2, "STAR")) << all;
    EXPECT_FALSE(reversedAt(all, 4, "STATUS")) << all;
    EXPECT_FALSE(reversedAt(all, 0, "TERMINAL")) << all;
    // A box's shadow is a light shade, not a solid bar.
    EXPECT_EQ(tmux.rows().at(2).substr(0, 9 + 2 * 3), std::string("CHOSEN   ") + "░░") << tmux.capture();
    for (const char* colour : {"[3", ";3", "[4", ";4"}) {
      for (std::size_t at = all.find(colour); at != std::string::npos; at = all.find(colour, at + 1)) {
        char next = at + 2 < all.size() ? all[at + 2] : 'm';
        EXPECT_TRUE(next < '0' || next > '7') << "colour code in: " << all.substr(at, 8);
      }
    }
  }
}

// On a terminal larger than the screen the 80 x 25 cells are drawn in its
// middle: 120 x 40 leaves 20 columns on each side and 7 rows above.
TEST(terminal_test, a_larger_terminal_shows_the_screen_in_its_middle) {
  SKIP_WITHOUT_TMUX();
  TmuxSession tmux(120, 40, echoCommand(), {kEchoEnv});
  ASSERT_TRUE(tmux.waitForText("TERMINAL ECHO"));
  auto rows = tmux.rows();
  ASSERT_EQ(rows.size(), 40u);
  for (int r = 0; r < 7; ++r) EXPECT_EQ(rows[r].find_first_not_of(' '), std::string::npos) << r;
  EXPECT_EQ(rows[7], std::string(20, ' ') + "TERMINAL ECHO") << tmux.capture();
  EXPECT_EQ(rows[31], std::string(20 + 79, ' ') + "█") << tmux.capture();
  // Keys reach the program as before, and its rows move with the screen.
  tmux.sendText("a");
  EXPECT_TRUE(tmux.waitForText(std::string(20, ' ') + "last: 97 #1")) << tmux.capture();
  tmux.sendText("q");
  ASSERT_TRUE(tmux.waitForEnd());
  EXPECT_EQ(tmux.endStatus(), 0);
}

TEST(terminal_test, normal_and_error_ends_give_the_terminal_back) {
  SKIP_WITHOUT_TMUX();
  {
    TmuxSession tmux(80, 25, echoCommand(), {kEchoEnv});
    ASSERT_TRUE(tmux.waitForText("TERMINAL ECHO"));
    EXPECT_EQ(tmux.display("#{alternate_on}"), "1");
    tmux.sendText("q");
    ASSERT_TRUE(tmux.waitForEnd());
    EXPECT_EQ(tmux.endStatus(), 0);
    EXPECT_TRUE(tmux.terminalGivenBack()) << tmux.terminalModes();
    EXPECT_EQ(tmux.capture().find("TERMINAL ECHO"), std::string::npos);
  }
  {
    TmuxSession tmux(80, 25, echoCommand(), {kEchoEnv});
    ASSERT_TRUE(tmux.waitForText("TERMINAL ECHO"));
    tmux.sendText("!");
    ASSERT_TRUE(tmux.waitForEnd());
    EXPECT_EQ(tmux.endStatus(), 1);
    EXPECT_TRUE(tmux.terminalGivenBack()) << tmux.terminalModes();
    // The message comes after the terminal is back, so it stays readable.
    EXPECT_TRUE(tmux.waitForText("tolmera: echo program failure"));
  }
}

TEST(terminal_test, terminate_gives_the_terminal_back) {
  SKIP_WITHOUT_TMUX();
  TmuxSession tmux(80, 25, echoCommand(), {kEchoEnv});
  ASSERT_TRUE(tmux.waitForText("TERMINAL ECHO"));
  tmux.sendText("~");
  ASSERT_TRUE(tmux.waitForEnd());
  EXPECT_EQ(tmux.endStatus(), 128 + SIGABRT);
  EXPECT_TRUE(tmux.terminalGivenBack()) << tmux.terminalModes();
}

TEST(terminal_test, signals_give_the_terminal_back_and_end_the_program) {
  SKIP_WITHOUT_TMUX();
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    TmuxSession tmux(80, 25, echoCommand(), {kEchoEnv});
    ASSERT_TRUE(tmux.waitForText("TERMINAL ECHO"));
    if (signal == SIGINT) {
      tmux.sendKeys({"C-c"});  // as the user gives it
    } else {
      pid_t pid = tmux.programPid();
      ASSERT_GT(pid, 0);
      kill(pid, signal);
    }
    ASSERT_TRUE(tmux.waitForEnd()) << "signal " << signal;
    EXPECT_EQ(tmux.endStatus(), 128 + signal);
    EXPECT_TRUE(tmux.terminalGivenBack()) << "signal " << signal << "\n" << tmux.terminalModes();
  }
}

TEST(terminal_test, program_that_ignores_hangups_ends_when_its_terminal_goes) {
  SKIP_WITHOUT_TMUX();
  // Started as under nohup: SIGHUP ignored, so only the closed terminal tells.
  std::vector<std::string> command = {"/bin/sh", "-c", "trap '' HUP; exec \"$0\"", echoCommand()[0]};
  pid_t pid = 0;
  {
    // No leak check at its end under AddressSanitizer: its stop-the-world
    // tracer can hang when the hang-up orphans the process group while it
    // has the program stopped, and the program would then seem to poll on.
    TmuxSession tmux(80, 25, command, {kEchoEnv, "ASAN_OPTIONS=detect_leaks=0"});
    ASSERT_TRUE(tmux.waitForText("TERMINAL ECHO"));
    pid = tmux.programPid();
    ASSERT_GT(pid, 0);
  }  // the session and its terminal are closed here
  bool ended = false;
  for (int i = 0; i < 200 && !ended; ++i) {
    ended = kill(pid, 0) != 0 || readFileText("/proc/" + std::to_string(pid) + "/stat").find(" Z ") !=
                                     std::string::npos;
    if (!ended) usleep(50 * 1000);
  }
  EXPECT_TRUE(ended) << "still polling a terminal that has gone";
  if (!ended) kill(pid, SIGKILL);
}

TEST(terminal_test, small_terminal_shows_the_size_message_until_enlarged) {
  SKIP_WITHOUT_TMUX();
  TmuxSession tmux(79, 24, echoCommand(), {kEchoEnv});
  ASSERT_TRUE(tmux.waitForText("80 x 25"));
  EXPECT_TRUE(tmux.waitForText("This one has 79 x 24."));
  tmux.resize(80, 25);
  ASSERT_TRUE(tmux.waitForText("TERMINAL ECHO"));
  EXPECT_EQ(tmux.capture().find("80 x 25"), std::string::npos);
  tmux.sendHex("61");
  EXPECT_TRUE(tmux.waitForText("last: 97 #1"));
}

TEST(terminal_test, a_key_lets_a_small_terminal_pass_and_is_not_read_as_input) {
  SKIP_WITHOUT_TMUX();
  TmuxSession tmux(79, 24, echoCommand(), {kEchoEnv});
  ASSERT_TRUE(tmux.waitForText("This one has 79 x 24."));
  tmux.sendHex("1b 5b 41");  // an arrow: its whole sequence is taken
  ASSERT_TRUE(tmux.waitForText("TERMINAL ECHO"));
  tmux.sendHex("62");
  EXPECT_TRUE(tmux.waitForText("last: 98 #1")) << tmux.capture();
}

TEST(terminal_test, real_program_on_a_79_by_24_terminal_shows_the_size_message) {
  SKIP_WITHOUT_TMUX();
  TmuxSession tmux(79, 24, {TOLMERA_BINARY});
  ASSERT_TRUE(tmux.started());
  EXPECT_TRUE(tmux.waitForText("needs a terminal of at least 80 x 25")) << tmux.capture();
  EXPECT_TRUE(tmux.waitForText("This one has 79 x 24."));
  tmux.resize(80, 25);
  EXPECT_TRUE(tmux.waitUntilGone("80 x 25"));
  kill(tmux.programPid(), SIGTERM);
  ASSERT_TRUE(tmux.waitForEnd());
  EXPECT_EQ(tmux.endStatus(), 128 + SIGTERM);
  EXPECT_TRUE(tmux.terminalGivenBack()) << tmux.terminalModes();
}

// At 40 x 12 the size message is wrapped to the width, not cut.
TEST(terminal_test, the_size_message_wraps_to_a_narrow_terminal) {
  SKIP_WITHOUT_TMUX();
  TmuxSession tmux(40, 12, {TOLMERA_BINARY});
  ASSERT_TRUE(tmux.started());
  ASSERT_TRUE(tmux.waitForText("This one has 40 x 12.")) << tmux.capture();
  const std::string shown = tmux.capture();
  for (const char* piece : {"tolmera needs a terminal of at least 80", "x 25 characters.",
                            "Please enlarge the window, or press a", "key to go on."}) {
    EXPECT_NE(shown.find(piece), std::string::npos) << piece << "\n" << shown;
  }
  kill(tmux.programPid(), SIGTERM);
  ASSERT_TRUE(tmux.waitForEnd());
}

}  // namespace
