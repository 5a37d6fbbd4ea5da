#include "report/sun_moon_report.h"

#include <cmath>

#include "engine/day_summary.h"
#include "ui/planet_pick.h"
#include "core/failure.h"
#include "platform/printer.h"
#include "platform/screen.h"
#include "ui/detail_header.h"
#include "ui/formatting.h"
#include "ui/summary_lines.h"
#include "ui/text_output.h"
#include "ui/twilight_line.h"
#include "ui/shell_state.h"
#include "ui/windows.h"
#include "ui/screen_text.h"

namespace {

constexpr double kRadiansPerHour = 0.2617993877991494;  // pi / 12
constexpr std::size_t kPlanetNameWidth = 7;
constexpr std::size_t kClosingBlanks = 60;

const char kLineEnd[] = "\r\n";
const char kLineFeed[] = "\n";
const char kFormFeed[] = "\f";

// The status rows and the rows the error handler writes on.
constexpr int kFirstHandlerRow = 19;
constexpr int kLastHandlerRow = 25;

// Collects the report: everything the formatting operations write goes to
// the current line; endLine hands it to the page.
class ReportPage {
 public:
  ReportPage() : output_([this](const std::string& text) { line_ += text; }) {}
  void endLine() {
    page_ += line_ + kLineEnd;
    line_.clear();
  }
  std::string text() const { return page_ + line_; }

 private:
  std::string line_;
  std::string page_;
  TextOutput output_;
};


}  // namespace

std::string composeSunMoonReport(const Session& session, const PlanetChoices& planetLabels) {
  const DaySummary summary = computeSeriesDaySummary(localDayOf(session), session.observer, instantOf(session));

  ReportPage page;
  writeOutput(std::string(9, ' ') + uiText(UiString::HeaderText));
  page.endLine();
  writeOutput(std::string(12, ' ') + shellState.titleLine);
  page.endLine();
  page.endLine();
  writeOutput(std::string(14, ' ') + uiText(UiString::SummaryZoneHeading));
  // As on the screen's zone heading: a zone a hair below 0 h gets the "+"
  // and no second sign.
  const double zone = session.zoneHours;
  const bool plus = zone > -0.0001;
  if (plus) writeOutput("+");
  printTimeHms((plus ? std::fabs(zone) : zone) * kRadiansPerHour, zoneLevel(zone));
  writeOutput(kLineFeed);
  page.endLine();

  printInstantLine(session);
  page.endLine();
  printObserverLine(session);
  writeOutput(kLineFeed);
  page.endLine();

  printRiseLine(RiseLineBody::Sun, summary.sunEvents);
  page.endLine();
  printTwilightLine(summary.twilight, session);
  writeOutput(kLineFeed);
  page.endLine();

  printRiseLine(RiseLineBody::Moon, summary.moonEvents);
  page.endLine();
  printMoonAgeLine(summary.moonAgeDays, summary.moonIlluminatedFraction);
  writeOutput(kLineFeed);
  page.endLine();

  for (const PhaseEvent& phase : summary.phases) {
    printPhaseLine(phase, session.zoneHours);
    page.endLine();
  }
  writeOutput(kLineFeed);
  page.endLine();

  for (std::size_t i = 0; i < DaySummary::kPlanets.size(); ++i) {
    std::string name = planetLabel(planetLabels, planetPickItem(DaySummary::kPlanets[i]));
    if (name.size() < kPlanetNameWidth) name.append(kPlanetNameWidth - name.size(), ' ');
    writeOutput(name);
    printPlanetLine(summary, i);
    page.endLine();
  }

  writeOutput(std::string(kClosingBlanks, ' '));
  page.endLine();
  writeOutput(kFormFeed);
  page.endLine();
  page.endLine();
  return page.text();
}

bool printSunMoonReport(const Session& session, const PlanetChoices& planetLabels) {
  const std::string report = composeSunMoonReport(session, planetLabels);
  RegionBuffer saved;
  saveRegion(1, kScreenColumns, kFirstHandlerRow, kLastHandlerRow, saved, displaySegment());
  // Two steps: a spooled job that the spooler refused is kept by the
  // printer, so a retry of the flush must not write the report again.
  const bool printed = guardedStep([&report] { printerWrite(report); }) && guardedStep(printerFlush);
  // Given up ("Report not printed."): the job is dropped, so that neither a
  // later report nor the end of the run waits for the spooler with it again.
  if (!printed) printerGiveUpJob();
  restoreRegion(1, kScreenColumns, kFirstHandlerRow, kLastHandlerRow, saved, displaySegment());
  return printed;
}
