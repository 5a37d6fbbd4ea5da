/*
 * Hands the screens four functions, in one SightLogAccess, for appending to, reading and replacing
 * the sight log and for plotting a fix. A read parses the file's text, looking up body names in
 * the navigation list and star records loaded for it; a replacement formats the sights back into
 * lines. Reading and plotting turn standard exceptions into returned text, and the start-up notice
 * uses the same read.
 */
#include "shell/sight_log_access.h"

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "almanac/almanac_pdf.h"
#include "almanac/output_file.h"
#include "almanac/plotting_sheet.h"
#include "almanac/sight_log.h"
#include "engine/star_files.h"
#include "platform/sight_log_file.h"
#include "screens/kept_sights.h"

namespace {

LoggedSights readLog() {
  LoggedSights logged;
  logged.path = sightLogPath();
  std::error_code ec;
  // Tests the link itself, so a dangling link goes on to the read instead of passing for an absent
  // log, which gives no sights and no problem.
  if (!std::filesystem::exists(std::filesystem::symlink_status(logged.path, ec))) return logged;
  std::string problem;
  const std::optional<std::string> text = readSightLogFile(logged.path, problem);
  if (!text) {
    logged.problem = problem;
    return logged;
  }
  try {
    const std::vector<NavigationListEntry> list = readNavigationList();
    const std::vector<StarRecord> records = readStarFile(kNavigationStarFile);
    const SightLog log = parseSightLog(
        *text, [&](std::string_view name) { return findSightBody(name, list, records); },
        [](const SightBody&, const Instant&) { return std::string(); });
    // Taken before the ok test, so the damaged line's number is kept even when the log is refused.
    logged.damagedLine = log.damagedLine;
    if (!log.ok) {
      logged.problem = logged.path + ": " + (log.errors.empty() ? std::string("cannot be read") : log.errors.front());
      return logged;
    }
    logged.sights = log.sights;
  } catch (const std::exception& failure) {
    logged.problem = failure.what();
  }
  return logged;
}

// Rebuilds the whole file, header first; an empty list leaves the header alone.
std::string replaceLog(const std::vector<Sight>& sights) {
  std::string text = std::string(kSightLogHeader) + "\n";
  for (const Sight& sight : sights) text += formatSightLogLine(sight) + "\n";
  return replaceSightLogFile(sightLogPath(), text);
}

// The sheet as a PDF in the current directory, named by the fix's time.
std::string plot(const RoundOfSights& round, const CheckedFix& fix, std::string& path) {
  std::string stamp = formatUtcInstant(fix.instant);  // 2027-03-15T21:01:00Z
  std::string compact;
  // Dropping dashes and colons turns 2027-03-15T21:01:00Z into 20270315T210100Z for the file name.
  for (char c : stamp)
    if (c != '-' && c != ':') compact += c;
  path = "tolmera-plot-" + compact + ".pdf";
  try {
    const std::string sheet = renderPlottingSheet(round, fix, SheetFormat::Pdf);
    releaseAlmanacPdfCaches();
    std::string error;
    if (!writeOutputFile(path, sheet, error)) return path + ": " + error;
  } catch (const std::exception& failure) {
    return failure.what();
  }
  return {};
}

}  // namespace

void installSightLogAccess() {
  SightLogAccess access;
  access.append = [](const Sight& sight) {
    return appendSightLogLine(sightLogPath(), kSightLogHeader, formatSightLogLine(sight));
  };
  access.read = readLog;
  access.replace = replaceLog;
  access.plot = plot;
  setSightLogAccess(access);
}

// A problem takes precedence over a damaged line; line number 0 means none was damaged.
std::string sightLogStartupNotice() {
  const LoggedSights logged = readLog();
  if (!logged.problem.empty()) return logged.problem;
  if (logged.damagedLine == 0) return {};
  return logged.path + ": line " + std::to_string(logged.damagedLine) +
         " was cut short (the program ended while writing it) and is left out";
}
