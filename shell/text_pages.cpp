/*
 * Shows a text file page by page in a modal loop. showTextPages reads the file and splits it into
 * lines once; after that the only state is the number of the top line, counted from 1, which
 * textPageKey moves and drawPage uses to print a page.
 */
#include "shell/text_pages.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

#include "core/failure.h"
#include "platform/datafiles.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "ui/modal_loop.h"
#include "ui/screen_text.h"
#include "ui/status_rows.h"
#include "ui/windows.h"

namespace {

constexpr int kTextColumn = 5;
// Room from the text column to the right edge; longer lines are cut rather
// than run on into the next row.
constexpr std::size_t kTextWidth = kScreenColumns - kTextColumn + 1;

// Introductory pages ("INT...") start one row lower than other texts.
int firstRowFor(const std::string& fileName) {
  // Only the first three letters count, in either case. From row 5, a full page of 19 lines ends
  // at row 23, the last one drawPage clears.
  std::string prefix = fileName.substr(0, 3);
  for (char& c : prefix) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return prefix == "INT" ? 5 : 4;
}

void drawPage(const std::vector<std::string>& lines, int& top, int perPage, int firstRow) {
  top = std::max(top, 1);
  setNormalColours();
  clearRows(3, 23);
  // The keys of the pages (not those of the help viewer).
  std::string status = uiText(UiString::PagesStatus);
  showStatus(status);
  setNormalColours();
  const int count = static_cast<int>(lines.size());
  // Stops at the last line, so a short or empty text leaves the remaining rows blank.
  for (int i = 0; i < perPage && top + i <= count; ++i) {
    screen::locate(firstRow + i, kTextColumn);
    screen::print(lines[static_cast<std::size_t>(top + i - 1)].substr(0, kTextWidth));
  }
  screen::showCursor(false);
}

}  // namespace

std::vector<std::string> splitTextLines(const std::string& contents) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < contents.size()) {
    std::size_t end = contents.find('\n', start);
    if (end == std::string::npos) end = contents.size();
    std::string line = contents.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    // Skips the line break, so one at the very end adds no empty line, while an empty line in the
    // middle is kept.
    start = end + 1;
  }
  return lines;
}

TextPageStep textPageKey(int top, int lineCount, const Key& rawKey) {
  const Key key = foldKey(rawKey);
  if (key == Key(1, keys::kEnter) || key == Key(1, keys::kEscape)) return {top, true};
  if (isExtendedKey(key, keys::kPageUp)) top -= kPageStep;
  if (isExtendedKey(key, keys::kPageDown)) top = std::min(top + kPageStep, lineCount - kPageStep);
  return {std::max(top, 1), false};
}

void showTextPages(const std::string& fileName) {
  std::string contents;
  // If reading fails and the handler returns, contents stays empty and the pager opens on a blank
  // page.
  guardedStep([&] { contents = readDataFile(fileName); });
  const std::vector<std::string> lines = splitTextLines(contents);
  const int count = static_cast<int>(lines.size());
  const int perPage = count >= kLinesPerPage ? kLinesPerPage : count;
  const int firstRow = firstRowFor(fileName);
  int top = 1;
  runModal({[&] { drawPage(lines, top, perPage, firstRow); },
            [&](const Key& key) {
              const TextPageStep step = textPageKey(top, count, key);
              top = step.top;
              return step.closes ? ModalAction::Close : ModalAction::Stay;
            }});
}
