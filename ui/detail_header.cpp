/*
 * Draws rows 3 to 7 of a body screen and its rise line, printing text at the cursor, so the order
 * of the calls is the order on the row. openDetailHeader copies the session and computes the
 * equation of time once; startDetailScreen and drawDetailHeader then paint from that copy, so a
 * redraw repeats neither step. The instant and observer lines can also be printed on their own,
 * from a session. Angles and times are passed in radians, and the formatting calls turn them into
 * degrees or hours.
 */
#include "ui/detail_header.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "core/frames.h"
#include "engine/instant.h"
#include "engine/place.h"
#include "bodies/rise_set.h"
#include "platform/screen.h"
#include "ui/formatting.h"
#include "ui/text_output.h"
#include "ui/weekday_names.h"
#include "ui/windows.h"
#include "ui/screen_text.h"

namespace {

// UI strings of the instant and observer lines.

constexpr double kRadiansPerHour = kPi / 12.0;

// Labels of the rise line: before the rise, between rise and transit,
// between transit and set, and the leads of status 1 and 2.
struct RiseLineStrings {
  UiString rise;
  UiString transit;
  UiString set;
  UiString aboveAllDay;
  UiString belowAllDay;
};
// The entries are matched to the fields by position and all have the same type, so a swapped pair
// would compile and put the wrong label before a time.
const RiseLineStrings kSunPlanetStarRiseLine = {UiString::DetailZoneRise, UiString::SummaryTransitBetween,
                                                UiString::SummarySetBetween, UiString::DetailAboveAllDay,
                                                UiString::DetailBelowAllDay};
const RiseLineStrings kMoonRiseLine = {UiString::MoonZoneRise, UiString::MoonTransitBetween, UiString::MoonSetBetween,
                                       UiString::MoonZoneAboveAllDay, UiString::MoonZoneBelowAllDay};
constexpr int kRiseLineColumn = 10;

}  // namespace


void printObserverHeight(const Session& session) {
  if (session.preferences.heightUnit == HeightUnit::Metres) {
    printPicture("#####.#m.", session.observer.height);
  } else {
    // The stored height is printed unscaled in metres and multiplied by the unit's factor only
    // here, for display.
    printPicture("###### ft", session.observer.height * heightUnitFactor(session.preferences));
  }
}

void drawInstantRow(const Session& session) {
  screen::locate(6, 5);
  printInstantLine(session, UiString::DetailJulianDay);
  // The state text belongs to the same row, so it has to come before endLine.
  printInstantState(session);
  endLine();
}

void printZone(double zoneHours) {
  // The limit is 0.36 seconds: a zone of -0.00005 h counts as plus, and fabs then keeps
  // printTimeHms from adding a "-" after the "+". Below the limit the negative value goes through
  // and printTimeHms writes the only sign.
  const bool plus = zoneHours > -0.0001;
  if (plus) printText("+");
  printTimeHms((plus ? std::fabs(zoneHours) : zoneHours) * kRadiansPerHour, zoneLevel(zoneHours));
}

DetailHeader openDetailHeader(const std::string& title, const Session& session, BodyScreenVariant variant) {
  DetailHeader header;
  header.title = title;
  header.variant = variant;
  header.session = session;
  header.equationOfTime = equationOfTimeOf(session);
  return header;
}

void drawDetailHeader(const DetailHeader& header) {
  const std::string& word =
      uiText(header.variant == BodyScreenVariant::Astronomy ? UiString::VariantAstronomy : UiString::VariantNavigation);
  std::string heading = uiText(UiString::DetailHeadingDisplay) + word + uiText(UiString::DetailHeadingRiseSet);
  showHeading(heading, 4);

  // The zone alone is bright white; the normal colours must be back before the instant and
  // observer rows are printed.
  screen::setColours(colour::kBrightWhite, uiSettings.normalBackground);
  // The zone moves right with the length of the variant word: 10 letters give column 67. A word of
  // two letters gets 62, where the sum would give 59.
  const int zoneColumn = word.size() == 2 ? 62 : 57 + static_cast<int>(word.size());
  screen::locate(4, zoneColumn);
  printZone(header.session.zoneHours);
  setNormalColours();

  drawInstantRow(header.session);

  screen::locate(7, 5);
  printObserverLine(header.session, header.equationOfTime);
}

void startDetailScreen(const DetailHeader& header) {
  // The clearing covers the header rows too, so it has to come before anything is drawn.
  clearRows(3, 23);
  std::string heading = header.title;
  showHeading(heading, 3);
  drawDetailHeader(header);
}

double greenwichHourAngle(const Session& session, double rightAscension) {
  // The first argument is an Instant, not a Session, which selects the engine's overload instead
  // of calling this one again.
  return greenwichHourAngle(instantOf(session), rightAscension);
}

void drawRiseLine(RiseLabels labels, const DayEvents& e) {
  const RiseLineStrings& s = labels == RiseLabels::Moon ? kMoonRiseLine : kSunPlanetStarRiseLine;
  // The line starts in column 10; a day with a second rise or set moves it
  // left as far as it needs to end within the row.
  int column = kRiseLineColumn;
  if (e.status == kRisesAndSets) {
    // Each time counts 6 cells, or 13 for a pair with its blank; the labels count one cell per
    // byte. With 80 columns, labels of 50 characters and two rises, the width is 50 + 13 + 6 + 6 =
    // 75, so the line starts at 81 - 75 = 6 and ends in column 80. A shorter line stays at column
    // 10, and the start is never less than 1.
    const auto width = static_cast<int>(uiText(s.rise).size() + uiText(s.transit).size() + uiText(s.set).size()) +
                       riseSetTimesWidth(e.twoRises) + riseSetTimesWidth(false) + riseSetTimesWidth(e.twoSets);
    column = std::max(1, std::min(column, kScreenColumns + 1 - width));
  }
  screen::locate(23, column);
  switch (e.status) {
    case kRisesAndSets:
      printText(uiText(s.rise));
      printRiseSetTimes(e.rise, e.noRise, e.twoRises, e.secondRise);
      printText(uiText(s.transit));
      printRiseSetTime(e.transit, e.noTransit);
      printText(uiText(s.set));
      printRiseSetTimes(e.set, e.noSet, e.twoSets, e.secondSet);
      break;
    case kAboveHorizonAllDay:
      printText(uiText(s.aboveAllDay));
      printRiseSetTime(e.transit, e.noTransit);
      break;
    default:
      printText(uiText(s.belowAllDay));
      if (labels != RiseLabels::Moon) printRiseSetTime(e.transit, e.noTransit);
      break;
  }
  endLine();
}

// The altitude is printed first, without a sign, and the minus is then written over a blank
// already on the screen. For -16 degrees the sign slot and one padding blank precede the "16", and
// the minus goes into the second of them.
void printComputedAltitude(double altitude, const std::string& minutesPicture) {
  const int row = screen::cursorRow();
  const int column = screen::cursorColumn();
  printDegreesMinutes(altitude, minutesPicture, SignSlot::Blank);
  if (altitude < 0.0) {
    // The sign stands with the number: in the last blank before the
    // degrees, the sign letter's cell when they fill their three places.
    int signColumn = column;
    // The search stays within the cells just printed and within the row, and stops before the
    // first digit.
    while (signColumn + 1 < screen::cursorColumn() && signColumn + 1 <= kScreenColumns &&
           screen::cellAt(row, signColumn + 1).character == ' ') {
      ++signColumn;
    }
    // The cell is read back and only its character changed, so its other contents are kept.
    Cell sign = screen::cellAt(row, signColumn);
    sign.character = '-';
    screen::setCell(row, signColumn, sign);
  }
}

void printInstantLine(const Session& session, UiString julianDayLabel) {
  // "Friday, Jun 21, 2024" but "Vendredi 21 juin 2024".
  writeOutput(std::string(weekdayName(session.instant.weekday, uiSettings.language)) +
              (uiSettings.language == Language::French ? " " : ", "));
  printDate(session.instant.date);
  writeOutput(uiText(UiString::SummaryAt));
  const double day = session.instant.date.day;
  // A time within half a second of the day's end would round up to 24 h on
  // the same date: it shows as the day's last second.
  constexpr double kLastSecond = kTwoPi * (1.0 - 1.0 / 86400.0);
  // Day 21.75 gives 0.75 of a turn, shown as 18h 00m 00s. Level 4 adds half a second and cuts, so
  // the capped time of 23h 59m 59s reaches 59.5 s and still shows 59.
  printTimeHms(std::min((day - std::floor(day)) * kTwoPi, kLastSecond), 4);
  writeOutput(uiText(julianDayLabel));
  printPicture("#######.#####", instantOf(session).julianDayUT());
}

void printObserverLine(const Session& session, double equationOfTime) {
  // Longitude is held east positive, so 7.5 degrees east becomes -7.5 here and prints as 7 degrees
  // 30 minutes with "E". Zero gets "W", as a latitude of zero gets "N".
  const double west = -session.observer.longitude;
  writeOutput(uiText(UiString::SummaryPosition));
  // The letters after the values give their sense.
  printDegreesMinutes(session.observer.latitude, "##.###", SignSlot::Blank);
  writeOutput(session.observer.latitude < 0.0 ? "S" : "N");
  printDegreesMinutes(west, "##.###", SignSlot::Blank);
  writeOutput(west < 0.0 ? "E. " : "W. ");
  writeOutput(uiText(UiString::SummaryHeight));
  printObserverHeight(session);
  writeOutput(uiText(UiString::EquationOfTimeAfterHeight));
  printTimeHms(equationOfTime, 4);
}

double equationOfTimeOf(const Session& session) {
  return computeSeriesPlace(Body::Sun, instantOf(session), session.observer).equationOfTime;
}

// This computes the Sun's place on each call; drawDetailHeader passes its stored value to the
// other overload instead.
void printObserverLine(const Session& session) { printObserverLine(session, equationOfTimeOf(session)); }

void printInstantState(const Session& session) {
  writeOutput(uiText(session.instantSet ? UiString::InstantSetByUser : UiString::InstantRunningClock));
}
