#include "screens/help_viewer.h"

#include <algorithm>
#include <cstddef>

#include "core/failure.h"
#include "ui/ui_settings.h"
#include "platform/datafiles.h"
#include "platform/screen.h"
#include "ui/modal_loop.h"
#include "ui/screen_text.h"
#include "ui/status_rows.h"
#include "ui/windows.h"

namespace {

constexpr int kHeadingRow = 4;
constexpr int kFirstClearedRow = 5;
constexpr int kLastClearedRow = 23;
constexpr int kFirstTextRow = 6;
constexpr int kTextColumn = 5;
// Room from the text column to the right edge: 76 characters of a line.
constexpr std::size_t kVisibleWidth = kScreenColumns - kTextColumn + 1;
// The character of a line that marks a topic (the sixth).
constexpr std::size_t kTopicPosition = 5;

// Letters, and the digits 1 to 9 of the topics past the alphabet.
bool isTopicLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= '1' && c <= '9'); }

// The first line of the page that holds the page cursor: pages of 16 lines
// counted from the anchor (16 k + 1 from line 1), none before line 1.
int pageStart(int pageCursor, int anchor) {
  const int offset = pageCursor - anchor;
  const int page = offset >= 0 ? offset / kHelpPageStep : -((-offset + kHelpPageStep - 1) / kHelpPageStep);
  return std::max(anchor + kHelpPageStep * page, 1);
}

// Line number (from 1) of the first line of the topic, or 0 when the text has
// none.
int topicLine(const std::vector<std::string>& lines, char letter) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].size() <= kTopicPosition || lines[i][kTopicPosition] != letter) continue;
    // A digit marks a topic only on a heading line: text lines may hold
    // figures there.
    if (letter >= '1' && letter <= '9' && lines[i].rfind("---- ", 0) != 0) continue;
    return static_cast<int>(i) + 1;
  }
  return 0;
}


}  // namespace

void drawHelpView(const std::vector<std::string>& lines, const HelpView& view) {
  setNormalColours();
  clearRows(kFirstClearedRow, kLastClearedRow);
  const int last = std::min(view.lastLine, static_cast<int>(lines.size()));
  for (int line = view.topLine; line <= last; ++line) {
    screen::locate(kFirstTextRow + line - view.topLine, kTextColumn);
    screen::print(lines[static_cast<std::size_t>(line - 1)].substr(0, kVisibleWidth));
  }
  screen::showCursor(false);
}

std::string helpFileName(Language language) { return language == Language::French ? "TOLMERAF.HLP" : "TOLMERA.HLP"; }

std::vector<std::string> readHelpLines(std::string_view contents) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < contents.size()) {
    const std::size_t end = contents.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.emplace_back(contents.substr(start));
      break;
    }
    lines.emplace_back(contents.substr(start, end - start));
    start = end + 1;
    if (contents[end] == '\r' && start < contents.size() && contents[start] == '\n') ++start;
  }
  lines.emplace_back();
  return lines;
}

HelpView initialHelpView(int lineCount) {
  HelpView view;
  view.lastLine = std::min(kHelpPageStep, std::max(lineCount, 1));
  return view;
}

bool applyHelpKey(const std::vector<std::string>& lines, const Key& key, HelpView& view) {
  const int n = std::max(static_cast<int>(lines.size()), 1);
  if (key.size() == 2 && key[0] == '\0') {
    const int scanCode = static_cast<unsigned char>(key[1]);
    switch (scanCode) {
      case keys::kUp:
        view.topLine = std::max(view.topLine - 1, 1);
        break;
      case keys::kDown:
        view.topLine = std::min(view.topLine + 1, n);
        break;
      case keys::kPageUp:
        view.pageCursor = std::max(view.pageCursor - kHelpPageStep, 1);
        // Back at the top, pages count from the top again.
        if (view.pageCursor == 1) view.pageAnchor = 1;
        view.topLine = pageStart(view.pageCursor, view.pageAnchor);
        break;
      case keys::kPageDown:
        view.pageCursor = std::min(view.pageCursor + kHelpPageStep, n);
        view.topLine = pageStart(view.pageCursor, view.pageAnchor);
        break;
      default:
        break;
    }
  } else {
    const Key folded = foldKey(key);
    if (folded.size() == 1 && isTopicLetter(folded[0])) {
      const int line = topicLine(lines, folded[0]);
      if (line > 0) view.topLine = view.pageCursor = view.pageAnchor = line;
    }
    if (folded == Key(1, keys::kEscape)) return false;
    if (folded == "H") view.topLine = view.pageCursor = view.pageAnchor = 1;
  }
  // A full window from topLine, pulled back to end on the last line.
  view.lastLine = view.topLine + kHelpPageStep;
  if (view.lastLine > n) {
    view.lastLine = n;
    view.topLine = std::max(n - kHelpPageStep, 1);
  }
  return true;
}

void showHelp(HelpStart start) {
  // Row 4 is saved with the window so that the heading goes when the viewer
  // does.
  RegionBuffer saved;
  saveRegion(1, kScreenColumns, kHeadingRow, kLastClearedRow, saved, displaySegment());
  setNormalColours();
  clearRows(kFirstClearedRow, kLastClearedRow);
  std::string heading = uiText(UiString::HelpHeading);
  showHeading(heading, kHeadingRow);
  std::string status = "Hlp";
  showStatus(status);
  setNormalColours();

  std::string contents;
  guardedStep([&] { contents = readDataFile(helpFileName(uiSettings.language)); });
  const std::vector<std::string> lines = readHelpLines(contents);
  HelpView view = initialHelpView(static_cast<int>(lines.size()));
  if (start == HelpStart::SightReduction) applyHelpKey(lines, "S", view);
  runModal({[&] { drawHelpView(lines, view); },
            [&](const Key& key) { return applyHelpKey(lines, key, view) ? ModalAction::Stay : ModalAction::Close; }});
  restoreRegion(1, kScreenColumns, kHeadingRow, kLastClearedRow, saved, displaySegment());
}
