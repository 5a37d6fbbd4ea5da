// The real program inside tmux under each common terminal type: the keys
// as the type's terminfo entry gives them (and as tmux itself sends them) do
// what the same keys do in scripted mode, screen for screen, the 40-column
// title screen included; boxes draw as Unicode box drawing; a window made
// smaller than 80 x 25 shows the size message and the screen comes back
// whole; every way out gives the terminal back (its line modes, its cursor,
// its screen, no mode left changed); colours follow the type, and NO_COLOR
// leaves none.
//
// Both runs pin the clock to the same instant, so that every row can be
// compared, the clock's own rows included; the ends run on the real clock.
// Each tmux run starts in a fresh directory, as the scripted run does, so no
// configuration file of another test is read. TERM is set by env in the
// pane's command: tmux sets its own over a -e TERM=.
#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "run_script.h"
#include "support/temp_directory.h"
#include "tmux_session.h"

namespace {

const char kClock[] = "2026-03-20 12:00:00";

struct TerminalType {
  const char* name;
  int colours;           // colours of the terminfo entry (0: none)
  bool alternateScreen;  // the terminfo entry has smcup/rmcup
};

// The terminal types the program is checked under.
const TerminalType kTerminalTypes[] = {
    {"xterm-256color", 256, true},
    {"screen-256color", 256, true},
    {"linux", 8, false},
    {"vt100", 0, false},
};

// One key the program uses: its name in a key script, the terminfo
// capability of the string a terminal of the type sends for it (none for
// keys every terminal sends alike), and its name for tmux send-keys.
struct KeyCase {
  const char* scriptName;
  const char* capability;
  const char* tmuxName;
};

const KeyCase kKeyCases[] = {
    {"<Up>", "kcuu1", "Up"},      {"<Down>", "kcud1", "Down"},  {"<Left>", "kcub1", "Left"},
    {"<Right>", "kcuf1", "Right"}, {"<Home>", "khome", "Home"},  {"<End>", "kend", "End"},
    {"<PgUp>", "kpp", "PPage"},   {"<PgDn>", "knp", "NPage"},   {"<Del>", "kdch1", "DC"},
    {"<Bksp>", "kbs", "BSpace"},  {"<Enter>", nullptr, "Enter"}, {"<Esc>", nullptr, "Escape"},
};

// A walk through the program in which every key of the table shows its
// effect, at the latest with the key after it: each step is a run of keys
// in key-script form, and the screen after it is compared. Where the step
// leaves the program reading typed text, the cursor stands after the text
// given.
struct WalkStep {
  const char* keys;
  const char* cursorAfter;  // nullptr: the cursor is hidden
};

const WalkStep kWalk[] = {
    {" ", nullptr},                         // a key passes the title screen
    {"n", nullptr},                         // a lower-case hot letter opens Navigation
    {"<Esc>", nullptr},                     // and Esc closes it
    {"<Right><Enter>", nullptr},            // the bar's highlight moves, Enter opens
    {"<Left>", nullptr},                    // the neighbouring menu, Input
    {"<Esc><Home><Enter>", nullptr},        // closed, first menu, opened again
    {"<End><Up><Up><Up><Enter>", nullptr},  // last item, up to Date, its dialog
    {"<Del>", "YYYY.MMDD: "},               // the prompt for a new date
    {"1é", "YYYY.MMDD: 1é"},                // typed into the field, é as UTF-8
    {"<Bksp><Bksp>", "YYYY.MMDD: "},        // both taken back
    {"2026.0321<Enter>", nullptr},          // a new date
    {"<Enter>", nullptr},                   // the dialog is done
    {"H<Enter>", nullptr},                  // the help viewer
    {"<PgDn>", nullptr},                    // next page
    {"<Down>", nullptr},                    // a line on
    {"<Up>", nullptr},                      // a line back
    {"<PgUp>", nullptr},                    // the first page
    {"<Esc>", nullptr},                     // the viewer closes
    {"A<PgDn><Enter>", nullptr},            // Astronomy, last item: the planet list
    {"<PgDn><PgUp><Down><Down><Enter>", nullptr},  // last, first, down to Mars: its screen
    {"q", nullptr},                         // the Quit menu over the Mars screen
};

bool terminfoKnows(const std::string& type) {
  return runProcess({"tput", "-T", type, "longname"}).status == 0;
}

// The string the terminfo entry of the type gives for a capability (empty
// where it has none).
std::string terminfoString(const std::string& type, const char* capability) {
  ProcessResult r = runProcess({"tput", "-T", type, capability});
  return r.status == 0 ? r.out : std::string();
}

std::string hexOf(const std::string& bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned char b : bytes) {
    if (!hex.empty()) hex += ' ';
    hex += kDigits[b >> 4];
    hex += kDigits[b & 15];
  }
  return hex;
}

// The keys of a step in key-script form, split into names ("<Up>") and
// single characters (UTF-8 sequences kept whole).
std::vector<std::string> splitStep(const std::string& step) {
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < step.size();) {
    std::size_t length = 1;
    if (step[i] == '<') {
      length = step.find('>', i) - i + 1;
    } else {
      unsigned char lead = static_cast<unsigned char>(step[i]);
      length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    }
    keys.push_back(step.substr(i, length));
    i += length;
  }
  return keys;
}

const KeyCase* keyCaseOf(const std::string& scriptName) {
  for (const KeyCase& k : kKeyCases) {
    if (scriptName == k.scriptName) return &k;
  }
  return nullptr;
}

std::string trimmedRight(std::string row) {
  while (!row.empty() && row.back() == ' ') row.pop_back();
  return row;
}

// The pane's 25 rows, trailing blanks removed, as a dump holds them.
// The pane's 25 rows, a box's shadow read back as the screen holds it: a
// terminal without colours draws the shadow's black full blocks as a light
// shade (░, which the screens walked here never show themselves).
std::vector<std::string> paneRows(TmuxSession& tmux) {
  std::vector<std::string> rows = tmux.rows();
  rows.resize(25);
  for (std::string& r : rows) {
    r = trimmedRight(r);
    for (std::size_t at = r.find("░"); at != std::string::npos; at = r.find("░", at)) r.replace(at, 3, "█");
  }
  return rows;
}

// A row of the 40-column mode with its doubled cells made single again: the
// characters at the even columns.
std::string undoubled(const std::string& row) {
  std::string single;
  int column = 0;
  for (std::size_t i = 0; i < row.size(); ++column) {
    unsigned char lead = static_cast<unsigned char>(row[i]);
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (column % 2 == 0) single += row.substr(i, length);
    i += length;
  }
  return trimmedRight(single);
}

std::vector<std::string> dumpRows(const DumpedScreen& screen) {
  std::vector<std::string> rows = screen.rows;
  rows.resize(25);
  return rows;
}

std::string joined(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& r : rows) text += r + "\n";
  return text;
}

// Number of characters (not bytes) of a UTF-8 text.
int characterCount(const std::string& text) {
  int count = 0;
  for (unsigned char c : text) count += (c & 0xC0) != 0x80;
  return count;
}

// "column,row" (from 0) of the cell just after the first place that shows
// the text.
std::string cellAfter(const std::vector<std::string>& rows, const std::string& text) {
  for (std::size_t r = 0; r < rows.size(); ++r) {
    std::size_t at = rows[r].find(text);
    if (at != std::string::npos) {
      return std::to_string(characterCount(rows[r].substr(0, at) + text)) + "," + std::to_string(r);
    }
  }
  return "not shown";
}

// A tmux format of the pane once it reads as expected (or after a few
// seconds): the cursor may follow the cells it was drawn after a moment later.
std::string settledDisplay(TmuxSession& tmux, const std::string& format, const std::string& expected) {
  std::string value = tmux.display(format);
  for (int i = 0; i < 100 && value != expected; ++i) {
    usleep(50 * 1000);
    value = tmux.display(format);
  }
  return value;
}

// Waits (a few seconds at most) until the pane shows the rows.
bool waitForRows(TmuxSession& tmux, const std::vector<std::string>& rows) {
  for (int i = 0; i < 200; ++i) {
    if (paneRows(tmux) == rows) return true;
    usleep(50 * 1000);
  }
  return paneRows(tmux) == rows;
}

// The program under the terminal type, in the directory, with the clock
// pinned (or running, when `clock` is empty). With a gate, the program
// starts only once the file `gate` exists.
std::vector<std::string> programUnder(const std::string& type, const std::string& directory,
                                      const std::string& clock = kClock, const std::string& gate = "") {
  std::vector<std::string> command;
  if (!gate.empty()) command = {"sh", "-c", "while [ ! -e \"$0\" ]; do sleep 0.01; done; exec \"$@\"", gate};
  for (const std::string& part : {std::string("env"), std::string("-C"), directory, "TERM=" + type,
                                  std::string(TOLMERA_BINARY)}) {
    command.push_back(part);
  }
  if (!clock.empty()) {
    command.push_back("--clock");
    command.push_back(clock);
  }
  return command;
}

void PrintTo(const TerminalType& type, std::ostream* out) { *out << type.name; }

// How a walk sends its keys.
enum class KeySource {
  Terminfo,  // the type's own strings; tmux's where the entry has none
  TmuxName,  // as tmux sends them
};

void sendKey(TmuxSession& tmux, const std::string& type, const std::string& key, KeySource source) {
  const KeyCase* k = keyCaseOf(key);
  if (k == nullptr) {
    tmux.sendText(key);  // a letter, a digit, é
    return;
  }
  std::string bytes;
  if (source == KeySource::Terminfo && k->capability) bytes = terminfoString(type, k->capability);
  if (bytes.empty()) {
    tmux.sendKeys({k->tmuxName});
  } else {
    tmux.sendHex(hexOf(bytes));
  }
}

// The parameters of the SGR sequences of a text ("\x1b[0;7m" gives 0, 7).
std::vector<int> sgrParameters(const std::string& text) {
  std::vector<int> parameters;
  for (std::size_t at = text.find("\x1b["); at != std::string::npos; at = text.find("\x1b[", at + 1)) {
    std::size_t end = text.find_first_not_of("0123456789;", at + 2);
    if (end == std::string::npos || text[end] != 'm') continue;
    std::string list = text.substr(at + 2, end - at - 2) + ";";
    int value = 0;
    for (char c : list) {
      if (c == ';') {
        parameters.push_back(value);
        value = 0;
      } else {
        value = value * 10 + (c - '0');
      }
    }
  }
  return parameters;
}

// A colour of its own in SGR: 30-38, 40-48, 90-97, 100-107 (39 and 49, the
// default colours, are no colour).
bool isColourParameter(int p) {
  return (p >= 30 && p <= 38) || (p >= 40 && p <= 48) || (p >= 90 && p <= 97) || (p >= 100 && p <= 107);
}

// The one row of the pane that holds the wrapper's note of the end.
std::string endNoteRow(TmuxSession& tmux) {
  for (const std::string& row : tmux.rows()) {
    if (row.find("[program ended:") != std::string::npos) return trimmedRight(row);
  }
  return {};
}

// Rows of the pane in which a line written after the program (by the shell
// or the wrapper) shares its row with what the program left.
std::vector<std::string> mixedRows(TmuxSession& tmux) {
  static const char* const kAfterLines[] = {"interrupted", "Terminated", "Hangup", "[program ended:"};
  std::vector<std::string> mixed;
  for (const std::string& row : tmux.rows()) {
    std::string text = trimmedRight(row);
    for (const char* after : kAfterLines) {
      if (text.find(after) != std::string::npos && text.rfind(after, 0) != 0) mixed.push_back(text);
      else if (text.rfind(after, 0) == 0 && text.find("  ") != std::string::npos) mixed.push_back(text);
    }
  }
  return mixed;
}

// The terminal modes that an output leaves away from where a terminal
// starts: the DEC private modes ("ESC [ ? n h" sets, "l" resets) on for
// autowrap (7) and the visible cursor (25) and off for all others, and the
// keypad in numeric mode ("ESC >", not "ESC =").
std::vector<std::string> modesLeftChanged(const std::string& output) {
  std::map<int, bool> modes;
  bool applicationKeypad = false;
  for (std::size_t at = output.find('\x1b'); at != std::string::npos; at = output.find('\x1b', at + 1)) {
    if (output.compare(at, 2, "\x1b=") == 0) applicationKeypad = true;
    if (output.compare(at, 2, "\x1b>") == 0) applicationKeypad = false;
    if (output.compare(at, 3, "\x1b[?") != 0) continue;
    std::size_t end = output.find_first_not_of("0123456789;", at + 3);
    if (end == std::string::npos || (output[end] != 'h' && output[end] != 'l')) continue;
    std::string list = output.substr(at + 3, end - at - 3) + ";";
    int value = 0;
    for (char c : list) {
      if (c == ';') {
        modes[value] = output[end] == 'h';
        value = 0;
      } else {
        value = value * 10 + (c - '0');
      }
    }
  }
  std::vector<std::string> changed;
  for (const auto& [mode, on] : modes) {
    bool onAtStart = mode == 7 || mode == 25;
    if (on != onAtStart) changed.push_back("ESC [ ? " + std::to_string(mode) + (on ? " h" : " l"));
  }
  if (applicationKeypad) changed.push_back("ESC =");
  return changed;
}

std::string listed(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& i : items) text += (text.empty() ? "" : ", ") + i;
  return text;
}

class TerminalTypeTest : public testing::TestWithParam<TerminalType> {
 protected:
  void SetUp() override {
    if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
    if (!terminfoKnows(GetParam().name)) {
      GTEST_SKIP() << "no terminfo entry for " << GetParam().name
                   << " on this machine (tput -T " << GetParam().name << " finds none)";
    }
  }

  const std::string type() const { return GetParam().name; }

  // The walk in tmux, each step's screen compared with the scripted run's.
  void walk(KeySource source) {
    std::string script = "<Dump>";
    for (const WalkStep& step : kWalk) script += std::string(step.keys) + "<Dump>";
    bool hidesCursor = !terminfoString(type(), "civis").empty();
    ScriptRun expected = runScript(script);
    ASSERT_EQ(expected.status, 0) << expected.err;
    ASSERT_GE(expected.screens.size(), std::size(kWalk) + 1);

    const TempDirectory directory("tolmera-term");
    TmuxSession tmux(80, 25, programUnder(type(), directory.string()));
    ASSERT_TRUE(tmux.started());
    ASSERT_TRUE(tmux.waitForText("P r e s s")) << tmux.capture();
    // The title screen, in 40 columns: each cell drawn twice as wide.
    std::vector<std::string> title = paneRows(tmux);
    for (std::string& row : title) row = undoubled(row);
    EXPECT_EQ(joined(title), joined(dumpRows(expected.screens[0])));
    for (std::size_t s = 0; s < std::size(kWalk); ++s) {
      const WalkStep& step = kWalk[s];
      for (const std::string& key : splitStep(step.keys)) sendKey(tmux, type(), key, source);
      std::vector<std::string> rows = dumpRows(expected.screens[s + 1]);
      ASSERT_TRUE(waitForRows(tmux, rows)) << "after step " << s + 1 << " \"" << step.keys << "\"\nexpected:\n"
                                           << joined(rows) << "in the pane:\n"
                                           << joined(paneRows(tmux));
      if (step.cursorAfter) {
        std::string cell = cellAfter(rows, step.cursorAfter);
        EXPECT_EQ(settledDisplay(tmux, "#{cursor_x},#{cursor_y}", cell), cell) << "after step " << s + 1;
        EXPECT_EQ(settledDisplay(tmux, "#{cursor_flag}", "1"), "1") << "after step " << s + 1;
      } else if (hidesCursor) {
        EXPECT_EQ(settledDisplay(tmux, "#{cursor_flag}", "0"), "0") << "after step " << s + 1;
      }
    }
  }
};

TEST_P(TerminalTypeTest, keys_of_the_terminfo_entry_do_what_they_do_in_scripted_mode) { walk(KeySource::Terminfo); }

TEST_P(TerminalTypeTest, keys_as_tmux_sends_them_do_what_they_do_in_scripted_mode) { walk(KeySource::TmuxName); }

TEST_P(TerminalTypeTest, boxes_draw_as_unicode_box_drawing) {
  const TempDirectory directory("tolmera-term");
  TmuxSession tmux(80, 25, programUnder(type(), directory.string()));
  ASSERT_TRUE(tmux.waitForText("P r e s s")) << tmux.capture();
  tmux.sendText(" ");
  tmux.sendText("a");
  ASSERT_TRUE(tmux.waitForText("Planets")) << tmux.capture();
  std::vector<std::string> rows = paneRows(tmux);
  EXPECT_EQ(rows[2], "                     ╔═════════╗");
  EXPECT_EQ(rows[3], "                     ║ Sun     ║██");
  EXPECT_EQ(rows[8], "                     ╚═════════╝██");
  EXPECT_EQ(rows[9], "                       ███████████");
}

TEST_P(TerminalTypeTest, the_last_cell_is_drawn_without_scrolling_the_screen) {
  // The echo program of terminal_test.cpp (this executable) draws a block in
  // the bottom-right cell, which scrolls a terminal with automatic margins
  // when it is written the plain way.
  char self[4096];
  ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  ASSERT_GT(n, 0);
  self[n] = '\0';
  TmuxSession tmux(80, 25, {"env", "TERM=" + type(), "TOLMERA_TERMINAL_ECHO=1", self});
  ASSERT_TRUE(tmux.waitForText("TERMINAL ECHO")) << tmux.capture();
  std::vector<std::string> rows = paneRows(tmux);
  EXPECT_EQ(rows[0], "TERMINAL ECHO");
  EXPECT_EQ(rows[24], std::string(79, ' ') + "█");
  tmux.sendText("q");
  EXPECT_TRUE(tmux.waitForEnd());
}

TEST_P(TerminalTypeTest, a_window_below_80_by_25_shows_the_size_message_and_back_redraws_the_screen) {
  ScriptRun expected = runScript(" n<Dump><Esc><Dump>id<Del>12<Dump>3<Dump>");
  ASSERT_EQ(expected.status, 0) << expected.err;
  ASSERT_GE(expected.screens.size(), 4u);
  const TempDirectory directory("tolmera-term");
  TmuxSession tmux(80, 25, programUnder(type(), directory.string()));
  ASSERT_TRUE(tmux.waitForText("P r e s s")) << tmux.capture();
  struct Size {
    int columns, rows;
  };
  const std::vector<Size> narrower = {{79, 25}, {80, 24}, {60, 20}};
  auto smallerAndBack = [&](const DumpedScreen& screen, const std::vector<Size>& sizes) {
    for (const Size& size : sizes) {
      tmux.resize(size.columns, size.rows);
      std::string message = "This one has " + std::to_string(size.columns) + " x " + std::to_string(size.rows) + ".";
      EXPECT_TRUE(tmux.waitForText(message)) << tmux.capture();
      EXPECT_NE(tmux.capture().find("needs a terminal of at least 80 x 25"), std::string::npos);
      tmux.resize(80, 25);
      EXPECT_TRUE(waitForRows(tmux, dumpRows(screen))) << "back from " << message << "\n" << joined(paneRows(tmux));
    }
  };
  // With a menu open.
  tmux.sendText(" ");
  tmux.sendText("n");
  ASSERT_TRUE(waitForRows(tmux, dumpRows(expected.screens[0]))) << tmux.capture();
  smallerAndBack(expected.screens[0], narrower);
  sendKey(tmux, type(), "<Esc>", KeySource::Terminfo);
  EXPECT_TRUE(waitForRows(tmux, dumpRows(expected.screens[1]))) << joined(paneRows(tmux));
  // Halfway through typing a value: the text, the cursor after it, and the
  // typing goes on.
  tmux.sendText("id");
  ASSERT_TRUE(tmux.waitForText("PC clock")) << tmux.capture();
  sendKey(tmux, type(), "<Del>", KeySource::Terminfo);
  tmux.sendText("12");
  ASSERT_TRUE(waitForRows(tmux, dumpRows(expected.screens[2]))) << tmux.capture();
  smallerAndBack(expected.screens[2], {{80, 24}});
  std::string cell = cellAfter(dumpRows(expected.screens[2]), "YYYY.MMDD: 12");
  EXPECT_EQ(settledDisplay(tmux, "#{cursor_x},#{cursor_y}", cell), cell);
  EXPECT_EQ(settledDisplay(tmux, "#{cursor_flag}", "1"), "1");
  tmux.sendText("3");
  EXPECT_TRUE(waitForRows(tmux, dumpRows(expected.screens[3]))) << joined(paneRows(tmux));
}

TEST_P(TerminalTypeTest, every_way_out_gives_the_terminal_back) {
  enum class Way { Menu6, Interrupt, Terminate, HangUp };
  struct Case {
    const char* name;
    Way way;
    int status;
  };
  const Case cases[] = {
      {"menu 6", Way::Menu6, 0},
      {"SIGINT by Ctrl+C", Way::Interrupt, 128 + SIGINT},
      {"SIGTERM", Way::Terminate, 128 + SIGTERM},
      {"SIGHUP", Way::HangUp, 128 + SIGHUP},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TempDirectory directory("tolmera-term");
    // The running clock, as a user has it; all the program writes is kept.
    std::string gate = directory.string() + "/gate", output = directory.string() + "/output";
    TmuxSession tmux(80, 25, programUnder(type(), directory.string(), "", gate));
    tmux.recordOutput(output);
    std::ofstream{gate};
    ASSERT_TRUE(tmux.waitForText("P r e s s")) << tmux.capture();
    tmux.sendText(" ");
    if (c.way == Way::Menu6) {
      tmux.sendText("q");
      ASSERT_TRUE(tmux.waitForText("Quit TOLMERA")) << tmux.capture();
      sendKey(tmux, type(), "<Enter>", KeySource::Terminfo);
    } else {
      // In a dialog that shows the running clock, a value half typed.
      tmux.sendText("it");
      ASSERT_TRUE(tmux.waitForText("PC clock")) << tmux.capture();
      sendKey(tmux, type(), "<Del>", KeySource::Terminfo);
      tmux.sendText("12");
      ASSERT_TRUE(tmux.waitForText(": 12")) << tmux.capture();
      if (c.way == Way::Interrupt) {
        tmux.sendKeys({"C-c"});
      } else {
        pid_t pid = tmux.programPid();
        ASSERT_GT(pid, 0);
        kill(pid, c.way == Way::Terminate ? SIGTERM : SIGHUP);
      }
    }
    ASSERT_TRUE(tmux.waitForEnd()) << tmux.capture();
    EXPECT_EQ(tmux.endStatus(), c.status);
    EXPECT_TRUE(tmux.terminalGivenBack()) << tmux.terminalModes();
    EXPECT_EQ(tmux.terminalModes(), tmux.terminalModesBefore());
    EXPECT_EQ(tmux.display("#{cursor_flag}"), "1");
    // No mode of the terminal left changed, also those tmux does not keep
    // (xterm's eight-bit input, 1034).
    ASSERT_FALSE(readFileText(output).empty());
    EXPECT_EQ(listed(modesLeftChanged(readFileText(output))), "");
    // What comes after the program starts on a line of its own.
    ASSERT_TRUE(tmux.waitForText("[program ended:"));
    EXPECT_EQ(endNoteRow(tmux), "[program ended: " + std::to_string(c.status) + "]") << tmux.capture();
    EXPECT_TRUE(mixedRows(tmux).empty()) << tmux.capture();
    // No terminfo padding ("$<2>") written out as text.
    EXPECT_EQ(tmux.capture().find("$<"), std::string::npos) << tmux.capture();
    if (GetParam().alternateScreen) {
      // The screen from before is back, and the cursor where it stood: at
      // the top of the fresh pane, where the wrapper's lines now begin.
      EXPECT_EQ(tmux.capture().find("Navigation"), std::string::npos) << tmux.capture();
      EXPECT_FALSE(tmux.rows().at(0).empty()) << tmux.capture();
      // The program's own exit leaves its farewell (the shipped English
      // lines) on the screen that came back, each on a row of its own.
      if (c.way == Way::Menu6) {
        EXPECT_EQ(trimmedRight(tmux.rows().at(0)), "Thank you for using TOLMERA.") << tmux.capture();
        EXPECT_EQ(trimmedRight(tmux.rows().at(2)), "Goodbye.") << tmux.capture();
      }
    }
  }
}

TEST_P(TerminalTypeTest, colours_follow_the_terminal_and_no_color) {
  for (bool noColour : {false, true}) {
    SCOPED_TRACE(noColour ? "NO_COLOR=1" : "colours");
    const TempDirectory directory("tolmera-term");
    std::vector<std::string> command = programUnder(type(), directory.string());
    if (noColour) command.insert(command.begin() + 3, "NO_COLOR=1");
    TmuxSession tmux(80, 25, command);
    ASSERT_TRUE(tmux.waitForText("P r e s s")) << tmux.capture();
    tmux.sendText(" ");
    tmux.sendText("n");
    ASSERT_TRUE(tmux.waitForText("Planets")) << tmux.capture();
    std::string pane = tmux.capture(true);
    std::vector<int> parameters = sgrParameters(pane);
    int colours = 0;
    bool reverse = false;
    for (int p : parameters) {
      if (isColourParameter(p)) ++colours;
      if (p == 7) reverse = true;
    }
    bool bold = false, brightColour = false, underline = false;
    for (int p : parameters) {
      if (p == 1) bold = true;
      if (p == 4) underline = true;
      if (p >= 90) brightColour = true;
    }
    if (noColour || GetParam().colours == 0) {
      EXPECT_EQ(colours, 0) << pane;
      // The light bars still stand out, in reverse video, and bright
      // letters in bold.
      EXPECT_TRUE(reverse) << pane;
      EXPECT_TRUE(bold) << pane;
      // The menus' hot letters underlined, where the terminal underlines.
      if (!terminfoString(type(), "smul").empty()) {
        EXPECT_TRUE(underline) << pane;
      }
    } else if (GetParam().colours < 16) {
      // Eight colours: the bright foregrounds in bold.
      EXPECT_GT(colours, 0) << pane;
      EXPECT_FALSE(brightColour) << pane;
      EXPECT_TRUE(bold) << pane;
    } else {
      EXPECT_GT(colours, 0) << pane;
      EXPECT_TRUE(brightColour) << pane;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(terminal_types_test, TerminalTypeTest, testing::ValuesIn(kTerminalTypes),
                         [](const testing::TestParamInfo<TerminalType>& param) {
                           std::string name = param.param.name;
                           for (char& c : name) {
                             if (c == '-') c = '_';
                           }
                           return name;
                         });

}  // namespace
