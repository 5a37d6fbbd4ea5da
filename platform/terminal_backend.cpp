#include "platform/terminal_backend.h"

#include <langinfo.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "platform/backend.h"
#include "platform/cp437.h"
#include "core/failure.h"
#include "platform/key_sequences.h"
#include "platform/terminal_description.h"
#include "platform/terminal_snapshot.h"
#include "platform/word_wrap.h"

// ncurses declares a beep() of its own; the program's bell is keyboard.h's.
#define NCURSES_NOMACROS
#define beep ncurses_beep_unused
#include <ncurses.h>
#undef beep

namespace {

constexpr int kScreenRows = TerminalSnapshot::kRows;
constexpr int kScreenColumns = TerminalSnapshot::kColumns;
constexpr int kIdleMilliseconds = 50;
constexpr int kStatusTerminalLost = 1;
// How long the rest of an escape sequence may take after its Esc.
constexpr int kEscapeWaitMilliseconds = 100;

// PC colour number (0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta,
// 6 brown, 7 light grey) to the curses colour of the same hue.
const short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE, COLOR_GREEN, COLOR_CYAN,
                                COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

const int kGivenBackSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// What a signal handler needs to give the terminal back without ncurses:
// kept ready while the terminal is taken.
struct GiveBack {
  volatile std::sig_atomic_t active = 0;
  termios saved{};
  bool haveSaved = false;
  char sequence[256] = {};  // leave the alternate screen, cursor on, colours off
  std::size_t length = 0;
  bool alternateScreen = false;  // the terminal restores its own screen at the end
  // Without an alternate screen: to the start of the terminal's last row.
  char lastRow[32] = {};
  volatile std::sig_atomic_t lastRowLength = 0;
  struct sigaction previous[4] = {};
  std::terminate_handler previousTerminate = nullptr;
};

GiveBack& giveBack() {
  static GiveBack g;
  return g;
}

bool hasCapability(const char* name) {
  char* value = tigetstr(const_cast<char*>(name));
  return value != nullptr && value != reinterpret_cast<char*>(-1) && value[0] != '\0';
}

// Copies a terminfo string without its padding ("$<2>", "$<5/>": delays
// that only ncurses' own output understands; written as they stand, they show
// as text). Returns the length copied, 0 (and nothing) when it does not fit.
std::size_t copyWithoutPadding(const char* value, char* out, std::size_t room) {
  std::size_t n = 0;
  for (const char* p = value; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* end = std::strchr(p, '>');
      if (end != nullptr) {
        p = end;
        continue;
      }
    }
    if (n + 1 >= room) return 0;
    out[n++] = *p;
  }
  return n;
}

void appendCapability(const char* name) {
  GiveBack& g = giveBack();
  if (!hasCapability(name)) return;
  g.length += copyWithoutPadding(tigetstr(const_cast<char*>(name)), g.sequence + g.length,
                                 sizeof g.sequence - g.length);
}

// Keeps ready the move to the start of the last of `rows` rows.
void noteLastRow(int rows) {
  GiveBack& g = giveBack();
  g.lastRowLength = 0;
  if (g.alternateScreen || rows < 1 || !hasCapability("cup")) return;
  const char* move = tiparm(tigetstr(const_cast<char*>("cup")), rows - 1, 0);
  if (move != nullptr) g.lastRowLength = static_cast<std::sig_atomic_t>(copyWithoutPadding(move, g.lastRow, sizeof g.lastRow));
}

// Async-signal-safe: only write and tcsetattr.
void giveBackFromSignal() {
  GiveBack& g = giveBack();
  if (!g.active) return;
  g.active = 0;
  if (g.lastRowLength > 0) {
    // The program's screen stays: the next lines go below it.
    ssize_t ignored = write(STDOUT_FILENO, g.lastRow, static_cast<std::size_t>(g.lastRowLength));
    (void)ignored;
  }
  if (g.length > 0) {
    ssize_t ignored = write(STDOUT_FILENO, g.sequence, g.length);
    (void)ignored;
  }
  if (!g.alternateScreen) {
    ssize_t ignored = write(STDOUT_FILENO, "\r\n", 2);
    (void)ignored;
  }
  if (g.haveSaved) tcsetattr(STDIN_FILENO, TCSANOW, &g.saved);
}

// The normal way back, through ncurses.
void giveBackTerminal() {
  GiveBack& g = giveBack();
  if (!g.active) return;
  g.active = 0;
  endwin();
  if (!g.alternateScreen) {
    // The program's last screen stays (vt100, the Linux console): what comes
    // after it starts on a line of its own, not over the status row.
    ssize_t ignored = write(STDOUT_FILENO, "\r\n", 2);
    (void)ignored;
  }
  if (g.haveSaved) tcsetattr(STDIN_FILENO, TCSANOW, &g.saved);
}

void onFatalSignal(int signal) {
  giveBackFromSignal();
  // End the way the signal would have ended the program.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void onTerminate() {
  giveBackTerminal();
  std::terminate_handler previous = giveBack().previousTerminate;
  if (previous) previous();
  std::abort();
}

void onExit() { giveBackTerminal(); }

void installGiveBack() {
  GiveBack& g = giveBack();
  struct sigaction action {};
  action.sa_handler = onFatalSignal;
  sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < std::size(kGivenBackSignals); ++i) {
    sigaction(kGivenBackSignals[i], &action, &g.previous[i]);
    // A signal the program was started to ignore (nohup) stays ignored.
    if (g.previous[i].sa_handler == SIG_IGN) sigaction(kGivenBackSignals[i], &g.previous[i], nullptr);
  }
  g.previousTerminate = std::set_terminate(onTerminate);
  static bool atExitInstalled = false;
  if (!atExitInstalled) {
    std::atexit(onExit);
    atExitInstalled = true;
  }
}

void removeGiveBack() {
  GiveBack& g = giveBack();
  for (std::size_t i = 0; i < std::size(kGivenBackSignals); ++i) {
    sigaction(kGivenBackSignals[i], &g.previous[i], nullptr);
  }
  std::set_terminate(g.previousTerminate);
}

bool noColourWanted() {
  const char* value = std::getenv("NO_COLOR");
  return value != nullptr && value[0] != '\0';
}

bool localeIsUtf8() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

// What one half of a doubled cell of the 40-column mode shows: a line or
// block that runs on to the right continues, anything else is followed by a
// blank.
char32_t rightHalfOf(std::uint8_t c) {
  switch (c) {
    case 0xC0: case 0xC1: case 0xC2: case 0xC3: case 0xC4: case 0xC5: case 0xC7:
    case 0xD0: case 0xD2: case 0xD3: case 0xD6: case 0xD7: case 0xDA:
      return 0x2500;  // ─
    case 0xC6: case 0xC8: case 0xC9: case 0xCA: case 0xCB: case 0xCC: case 0xCD:
    case 0xCE: case 0xCF: case 0xD1: case 0xD4: case 0xD5: case 0xD8:
      return 0x2550;  // ═
    case 0xB0: case 0xB1: case 0xB2: case 0xDB: case 0xDC: case 0xDF:
      return cp437::toUnicode(c);
    case 0xDE:
      return 0x2588;  // ▐ doubled: blank left half, full right half
    default:
      return U' ';
  }
}

char32_t leftHalfOf(std::uint8_t c) {
  if (c == 0xDE) return U' ';
  if (c == 0xDD) return 0x2588;  // ▌ doubled: full left half, blank right
  return cp437::toUnicode(c);
}

// A stand-in for a terminal that cannot show Unicode.
char32_t plainFallback(char32_t u) {
  if (u < 0x80) return u;
  if (u == 0x2500 || u == 0x2550) return U'-';
  if (u == 0x2502 || u == 0x2551) return U'|';
  if (u >= 0x2500 && u <= 0x257F) return U'+';
  if (u >= 0x2580 && u <= 0x259F) return U'#';
  return U'?';
}

// Foregrounds other than black, greys, white and yellow: the colour
// scheme's hot letters (blue on light grey) and marks.
bool isMarkingForeground(int foreground) {
  const int base = foreground & 7;
  return base != 0 && base != 7 && foreground != 14;
}

// The chosen item (the selected menu entry, an option's value): yellow on
// black in the colour scheme, black on dark red in the night scheme.
bool isSelection(int foreground, int background) {
  return (foreground == 14 && (background & 7) == 0) || (foreground == 0 && (background & 7) == 4);
}

// A full block in black: the shadow beside a box.
bool isShadow(std::uint8_t character, std::uint8_t attribute) {
  return character == 0xDB && (attribute & 0x0F) == 0;
}

// What a cell is drawn as without colour, beyond its attribute.
constexpr std::uint8_t kLoneLetter = 1;  // a hot letter among the letters of its label
constexpr std::uint8_t kChosenBar = 2;   // part of the bar of the chosen entry

// The longest bar of a chosen entry: a pull-down's item, a star of the grid.
constexpr int kLongestChosenBar = 30;

// Marks the chosen entries' bars: a short run of cells on a black
// background between cells of another background on the same row, with
// some text in it (the highlighted item of a pull-down on its light grey,
// the star chosen in the grid on the screen's blue); not a box's shadow,
// which is black on black.
void markChosenBars(const TerminalSnapshot& shot, int columns, std::uint8_t marks[][TerminalSnapshot::kColumns]) {
  for (int row = 0; row < TerminalSnapshot::kRows; ++row) {
    const auto background = [&](int column) { return (shot.attribute[row][column] >> 4) & 0x07; };
    int column = 0;
    while (column < columns) {
      if (background(column) != 0) {
        ++column;
        continue;
      }
      const int first = column;
      bool text = false;
      while (column < columns && background(column) == 0) {
        text = text || (shot.attribute[row][column] & 0x0F) != 0;
        ++column;
      }
      const int last = column - 1;
      const bool bounded = first > 0 && column < columns;
      if (bounded && text && last - first + 1 <= kLongestChosenBar) {
        for (int c = first; c <= last; ++c) marks[row][c] |= kChosenBar;
      }
    }
  }
}

// A letter or digit whose neighbours on its row have other attributes: a
// hot letter among the other letters of its label.
bool isLoneLetter(const TerminalSnapshot& shot, int row, int column, int columns) {
  const std::uint8_t c = shot.character[row][column];
  const bool letter = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                      (c >= 0x80 && c <= 0xA5);
  if (!letter) return false;
  const std::uint8_t attribute = shot.attribute[row][column];
  const bool sameLeft = column > 0 && shot.attribute[row][column - 1] == attribute;
  const bool sameRight = column + 1 < columns && shot.attribute[row][column + 1] == attribute;
  return !sameLeft && !sameRight;
}

}  // namespace

std::unique_ptr<TerminalBackend> TerminalBackend::open(std::string& error) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    error = "standard input and output must be a terminal (for a run without one, give --keys FILE)";
    return nullptr;
  }
  // Only the character type follows the user's locale (ncursesw draws
  // Unicode through it); numbers keep the C locale's decimal point.
  std::setlocale(LC_CTYPE, "");
  if (!localeIsUtf8()) std::setlocale(LC_CTYPE, "C.UTF-8");
  std::unique_ptr<TerminalBackend> t(new TerminalBackend());
  t->utf8_ = localeIsUtf8();

  GiveBack& g = giveBack();
  g.haveSaved = tcgetattr(STDIN_FILENO, &g.saved) == 0;
  // Our handlers go in first, so that ncurses keeps its hands off these.
  installGiveBack();
  SCREEN* terminal = terminalDescribed(STDOUT_FILENO) ? newterm(nullptr, stdout, stdin) : nullptr;
  if (terminal == nullptr) {
    removeGiveBack();
    const char* term = std::getenv("TERM");
    const std::string type = term ? term : "";
    error = type.empty() ? std::string("cannot use this terminal: TERM is ") + (term ? "empty" : "not set")
                         : "cannot use this terminal (TERM=" + type + "): the system has no description of it";
    error += "; run tolmera in a terminal it knows (such as xterm-256color or linux: TERM=xterm-256color tolmera), "
             "or without one with --keys FILE";
    return nullptr;
  }
  // The screen is drawn cell by cell at its places: a terminal that cannot
  // move the cursor (dumb, a printing terminal) is no use.
  if (!hasCapability("cup")) {
    endwin();
    delscreen(terminal);
    removeGiveBack();
    const char* term = std::getenv("TERM");
    error = std::string("this terminal (TERM=") + (term ? term : "") +
            ") cannot move the cursor; run tolmera in one that can (such as xterm or linux)";
    return nullptr;
  }
  g.length = 0;
  g.alternateScreen = hasCapability("rmcup");
  appendCapability("sgr0");
  appendCapability("cnorm");
  appendCapability("rmcup");
  g.active = 1;
  t->open_ = true;

  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, FALSE);  // sequences are read from our own table
  // No meta(): its meta_on string (xterm's ESC [ ? 1034 h) changes what the
  // terminal's Alt key sends, and nothing takes that back at the end. Input
  // keeps its eighth bit anyway on an 8-bit line (CS8), as UTF-8 needs.
  nodelay(stdscr, TRUE);
  leaveok(stdscr, FALSE);
  curs_set(0);
  if (has_colors() && !noColourWanted()) {
    start_color();
    t->colour_ = true;
    t->sixteenColours_ = COLORS >= 16;
  }
  return t;
}

TerminalBackend::TerminalBackend() : snapshot_(std::make_unique<TerminalSnapshot>()) {}

TerminalBackend::~TerminalBackend() { shutdown(); }

void TerminalBackend::shutdown() {
  if (!open_) return;
  open_ = false;
  const bool screenRestored = giveBack().alternateScreen;
  giveBackTerminal();
  removeGiveBack();
  if (screenRestored && !closingText().empty()) {
    // Line by line: the line ends are no glyphs of the code page.
    std::string text;
    for (unsigned char c : closingText()) {
      if (c == '\n') text += '\n';
      else cp437::appendUtf8(text, cp437::toUnicode(c));
    }
    ssize_t ignored = write(STDOUT_FILENO, text.data(), text.size());
    (void)ignored;
  }
}

bool TerminalBackend::sizeIsEnough(int rows, int columns) const {
  return rows >= kScreenRows && columns >= kScreenColumns;
}

int TerminalBackend::attributeFor(std::uint8_t attribute, std::uint8_t marks, short& pair) {
  int fg = attribute & 0x0F;
  int bg = (attribute >> 4) & 0x07;
  int a = A_NORMAL;
  if (attribute & 0x80) a |= A_BLINK;
  pair = 0;
  if (!colour_) {
    // Without colour only the chosen item is in reverse video; boxes and
    // menus stand out by their lines, not by bars of reverse video between
    // the fields. Bright letters are bold, and a coloured letter alone among
    // letters of other colours (a menu's hot letter) is underlined; a run of
    // them (the text of a box) is not.
    if (isSelection(fg, bg) || (marks & kChosenBar)) return a | A_REVERSE | A_BOLD;
    if (fg & 8) a |= A_BOLD;
    if ((marks & kLoneLetter) && isMarkingForeground(fg)) a |= A_UNDERLINE;
    return a;
  }
  if ((fg & 8) && !sixteenColours_) a |= A_BOLD;
  short& slot = pairs_[fg][bg];
  if (slot == 0 && nextPair_ < COLOR_PAIRS) {
    short f = static_cast<short>(kCursesColour[fg & 7] + ((fg & 8) && sixteenColours_ ? 8 : 0));
    init_pair(static_cast<short>(nextPair_), f, kCursesColour[bg]);
    slot = static_cast<short>(nextPair_++);
  }
  pair = slot;
  return a;
}

void TerminalBackend::drawCells(bool everything) {
  TerminalSnapshot& shot = *snapshot_;
  takeTerminalSnapshot(shot);
  int columns = shot.columns;
  if (columns != drawnColumns_) {
    everything = true;
    drawnColumns_ = columns;
  }
  // A terminal larger than the screen shows it in its middle.
  const int top = rows_ > kScreenRows ? (rows_ - kScreenRows) / 2 : 0;
  const int left = columns_ > kScreenColumns ? (columns_ - kScreenColumns) / 2 : 0;
  if (top != drawnTop_ || left != drawnLeft_) {
    everything = true;
    drawnTop_ = top;
    drawnLeft_ = left;
  }
  if (everything) erase();
  std::uint8_t marks[kScreenRows][kScreenColumns] = {};
  if (!colour_ && columns == kScreenColumns) markChosenBars(shot, columns, marks);
  for (int r = 0; r < kScreenRows && r < rows_; ++r) {
    for (int c = 0; c < columns; ++c) {
      std::uint8_t character = shot.character[r][c], attribute = shot.attribute[r][c];
      if (!colour_ && isLoneLetter(shot, r, c, columns)) marks[r][c] |= kLoneLetter;
      DrawnCell& d = drawn_[r][c];
      if (!everything && d.valid && d.character == character && d.attribute == attribute && d.marks == marks[r][c]) {
        continue;
      }
      d = DrawnCell{character, attribute, marks[r][c], true};
      short pair = 0;
      attr_t a = static_cast<attr_t>(attributeFor(attribute, marks[r][c], pair));
      auto put = [&](int x, char32_t u) {
        if (left + x >= columns_) return;
        if (!utf8_) u = plainFallback(u);
        wchar_t text[2] = {static_cast<wchar_t>(u), L'\0'};
        cchar_t cc;
        setcchar(&cc, text, a, pair, nullptr);
        mvwadd_wch(stdscr, top + r, left + x, &cc);
      };
      if (columns == 40) {
        put(2 * c, leftHalfOf(character));
        put(2 * c + 1, rightHalfOf(character));
      } else if (!colour_ && isShadow(character, attribute)) {
        put(c, 0x2591);  // ░: a shadow without colour is a light shade, not a solid bar
      } else {
        put(c, cp437::toUnicode(character));
      }
    }
  }
  int row = shot.cursorRow, column = shot.cursorColumn;
  bool show = shot.cursorVisible && row >= 1 && row <= kScreenRows && column >= 1 && column <= columns &&
              row <= rows_;
  if (show) {
    int x = left + (columns == 40 ? 2 * (column - 1) : column - 1);
    if (x >= columns_) show = false;
    else wmove(stdscr, top + row - 1, x);
  }
  if (show != cursorShown_ || !drawnOnce_) {
    curs_set(show ? 1 : 0);
    cursorShown_ = show;
  }
  drawnOnce_ = true;
  wrefresh(stdscr);
}

void TerminalBackend::waitWhileTooSmall(int rows, int columns) {
  const char* lines[] = {
      "tolmera needs a terminal of at least 80 x 25 characters.",
      nullptr,
      "Please enlarge the window, or press a key to go on.",
  };
  std::string sizeLine = "This one has " + std::to_string(columns) + " x " + std::to_string(rows) + ".";
  lines[1] = sizeLine.c_str();
  // Each sentence wrapped to the width there is, the whole centred.
  std::vector<std::string> shown;
  for (const char* line : lines) {
    for (const std::string& piece : wrapWords(line, columns)) shown.push_back(piece);
  }
  attrset(A_NORMAL);
  erase();
  int top = (rows - static_cast<int>(shown.size())) / 2;
  if (top < 0) top = 0;
  for (std::size_t i = 0; i < shown.size() && top + static_cast<int>(i) < rows; ++i) {
    const int length = static_cast<int>(shown[i].size());
    int x = (columns - length) / 2;
    if (x < 0) x = 0;
    mvaddnstr(top + static_cast<int>(i), x, shown[i].c_str(), columns - x);
  }
  curs_set(0);
  cursorShown_ = false;
  wrefresh(stdscr);
  for (;;) {
    int ch = getch();
    int nowRows = 0, nowColumns = 0;
    getmaxyx(stdscr, nowRows, nowColumns);
    if (nowRows != rows || nowColumns != columns) return;  // resized: check again
    if (ch != ERR && ch != KEY_RESIZE) {
      // A key lets the small terminal pass; the rest of its sequence goes too.
      napms(kEscapeWaitMilliseconds);
      while (getch() != ERR) {
      }
      acceptedRows_ = rows;
      acceptedColumns_ = columns;
      return;
    }
    idle();
  }
}

void TerminalBackend::present() {
  if (!open_) return;
  for (;;) {
    int rows = 0, columns = 0;
    getmaxyx(stdscr, rows, columns);
    bool changed = rows != rows_ || columns != columns_;
    if (changed) noteLastRow(rows);
    if (!sizeIsEnough(rows, columns) && !(rows == acceptedRows_ && columns == acceptedColumns_)) {
      waitWhileTooSmall(rows, columns);
      rows_ = -1;  // whatever comes next is drawn in full
      continue;
    }
    rows_ = rows;
    columns_ = columns;
    drawCells(changed || !drawnOnce_);
    return;
  }
}

void TerminalBackend::readAvailableBytes() {
  for (;;) {
    int ch = getch();
    if (ch == ERR) return;
    if (ch >= 0 && ch <= 0xFF) pending_ += static_cast<char>(ch);
    // KEY_RESIZE and other codes: the next present() looks at the size.
  }
}

std::optional<Key> TerminalBackend::pollKey() {
  if (!open_) return std::nullopt;
  readAvailableBytes();
  for (;;) {
    KeyDecode d = decodeKeyBytes(pending_, true);
    if (d.status == KeyDecode::Status::NeedMore) {
      // The rest of a sequence is on its way, or this is a lone Esc.
      for (int waited = 0; waited < kEscapeWaitMilliseconds && d.status == KeyDecode::Status::NeedMore;
           waited += 10) {
        napms(10);
        readAvailableBytes();
        d = decodeKeyBytes(pending_, true);
      }
      if (d.status == KeyDecode::Status::NeedMore) d = decodeKeyBytes(pending_, false);
    }
    switch (d.status) {
      case KeyDecode::Status::Empty:
      case KeyDecode::Status::NeedMore:
        return std::nullopt;
      case KeyDecode::Status::Dropped:
        pending_.erase(0, d.consumed);
        continue;
      case KeyDecode::Status::Decoded:
        pending_.erase(0, d.consumed);
        return d.key;
    }
  }
}

void TerminalBackend::idle() {
  // Sleeps until a key arrives or the time is up, whichever comes first.
  pollfd input{STDIN_FILENO, POLLIN, 0};
  int ready = poll(&input, 1, kIdleMilliseconds);
  if (ready > 0 && (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
    // The terminal has gone (its window closed while hang-ups are ignored):
    // no key can come any more, so the program ends instead of polling on.
    throw ProgramEnd{kStatusTerminalLost};
  }
}

void TerminalBackend::bell() {
  ssize_t ignored = write(STDOUT_FILENO, "\a", 1);
  (void)ignored;
}
