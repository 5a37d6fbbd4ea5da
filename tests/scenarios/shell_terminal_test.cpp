// The real program in a real terminal (tmux, 80 x 25): past the title
// screen, a pull-down opened with the arrow keys' escape sequences and
// closed with Esc, the exit through menu 6, and the terminal given back.
#include <gtest/gtest.h>

#include <string>

#include "tmux_session.h"

namespace {

TEST(shell_terminal, pull_down_opens_and_closes_and_menu_6_gives_the_terminal_back) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  TmuxSession tmux(80, 25, {TOLMERA_BINARY, "--clock", "2026-03-20 12:00:00"});
  ASSERT_TRUE(tmux.started());
  // The title screen in 40 columns, each cell drawn twice as wide.
  ASSERT_TRUE(tmux.waitForText("P r e s s")) << tmux.capture();
  tmux.sendText(" ");
  ASSERT_TRUE(tmux.waitForText("Navigation   Astronomy")) << tmux.capture();

  tmux.sendHex("1b 5b 43");  // Right, as xterm sends it
  tmux.sendHex("0d");        // Enter
  ASSERT_TRUE(tmux.waitForText("Planets")) << tmux.capture();
  EXPECT_EQ(tmux.rows()[3].substr(0, 8), std::string(8, ' '));
  tmux.sendHex("1b");        // a lone Esc
  ASSERT_TRUE(tmux.waitUntilGone("Planets")) << tmux.capture();

  tmux.sendHex("1b 5b 46");  // End
  tmux.sendHex("0d");
  ASSERT_TRUE(tmux.waitForText("Continue")) << tmux.capture();
  tmux.sendHex("0d");
  ASSERT_TRUE(tmux.waitForEnd()) << tmux.capture();
  EXPECT_EQ(tmux.endStatus(), 0);
  EXPECT_TRUE(tmux.terminalGivenBack()) << tmux.terminalModes();
  EXPECT_EQ(tmux.capture().find("Navigation"), std::string::npos);
}

}  // namespace
