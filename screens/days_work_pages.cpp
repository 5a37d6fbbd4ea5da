/*
 * Turns the results of the day's-work tools into rows of text at fixed places, and makes the
 * position lines that two of them can keep. The small text helpers take radians and are shared by
 * the drawing functions, so an angle of one kind looks the same on each page. Results that may be
 * absent are tested before they are read, and their rows are then left out or replaced by a
 * message. The two functions that return a KeptSight draw nothing: they combine a position, an
 * azimuth and an intercept with the sight behind them.
 */
#include "screens/days_work_pages.h"

#include <cmath>
#include <cstdio>

#include "core/angles.h"
#include "screens/days_work_questions.h"
#include "ui/screen_text.h"
#include "ui/sight_time.h"
#include "ui/degree_text.h"

namespace {

constexpr int kLeft = kDaysWorkLeft;
// Converts an angle to minutes of arc; one minute of a great circle counts as one nautical mile,
// so the same factor gives intercepts in miles.
constexpr double kMinutesPerRadian = 60.0 * kDegreesPerRadian;

// "48°23.5'N": |angle| in degrees and minutes to a tenth, with the letter
// of its sign (or none when both are blank).
std::string degreesMinutes(double angle, char positive, char negative) {
  // Rounding to whole tenths of a minute comes before the split, so that the carry reaches the
  // degrees. 48 degrees 23.46' is 29034.6 tenths, rounded to 29035: 48 degrees and 235 tenths,
  // shown as 23.5'. 47 degrees 59.97' becomes 28800 tenths and shows as 48 degrees 00.0'; split
  // first, it would show 60.0' after the 47.
  const double tenths = std::round(std::fabs(angle) * kMinutesPerRadian * 10.0);
  const double degrees = std::floor(tenths / 600.0);
  char text[40];
  // An angle that rounds to zero takes the positive letter whatever its sign, so a hair south of
  // the equator reads N.
  const char letter = tenths == 0.0 ? positive : angle < 0.0 ? negative : positive;
  // F8 is the degree sign of code page 437, a single byte. The minutes are padded to four
  // characters, so 3.5 prints as 03.5.
  std::snprintf(text, sizeof text, "%.0f\xF8%04.1f'%c", degrees, (tenths - degrees * 600.0) / 10.0, letter);
  std::string s = text;
  // A blank letter means the caller wants none; the blank it left at the end is removed so that
  // text joined after it keeps its own spacing.
  if (s.back() == ' ') s.pop_back();
  return s;
}
std::string latitudeText(double a) { return degreesMinutes(a, 'N', 'S'); }
std::string longitudeText(double eastPositive) { return degreesMinutes(eastPositive, 'E', 'W'); }
// The letters are blank because an altitude has no hemisphere; a negative one, below the horizon,
// carries a minus sign in front instead.
std::string altitudeText(double a) { return (a < 0.0 ? "-" : "") + degreesMinutes(a, ' ', ' '); }
std::string courseText(double a) { return courseDegreesText(a, kScreenDegreeSign); }
std::string eastWestText(double a) { return eastWestDegreesText(a, kScreenDegreeSign); }
// The plus sign is printed too, since the direction of a correction matters as much as its size.
std::string minutesText(double radians) {
  char text[24];
  std::snprintf(text, sizeof text, "%+.1f'", radians * kMinutesPerRadian);
  return text;
}
// "12:19:42" of an instant's UT moved by hours.
std::string clockText(const Instant& instant, double hours) { return sightTimeText(instant.plusDays(hours / 24.0)); }

std::string hsHoLine(const Sight& sight, double observedAltitude) {
  return "Hs " + altitudeText(sight.sextantAltitude) + "   Ho " + altitudeText(observedAltitude);
}

}  // namespace

void drawNoonTimeLines(const NoonPage& page, const Session& s) {
  const NoonTime& noon = page.noon;
  // One instant is shown twice: moved by 0 hours for UT, then by the session's zone for zone time.
  printAt(12, kLeft, uiText(UiString::NoonTimeLabel) + clockText(noon.instant, 0.0) + uiText(UiString::NoonUtAfter) +
                         clockText(noon.instant, s.zoneHours) + uiText(UiString::NoonZoneTimeAfter));
  // The position at noon is shown only for a ship under way, whose run has carried it from where
  // it started.
  if (page.speedKnots > 0.0) {
    printAt(13, kLeft, uiText(UiString::NoonShipLabel) + latitudeText(noon.latitude) + " " +
                           longitudeText(noon.longitude));
  }
  // The altitude here is the computed one on the meridian, which noonLatitudeLine later compares
  // with the observed altitude.
  printAt(14, kLeft, uiText(UiString::NoonDeclinationLabel) + latitudeText(noon.declination) +
                         uiText(UiString::NoonMeridianHcLabel) + altitudeText(noon.meridianAltitude) +
                         (noon.sunBearsNorth ? uiText(UiString::NoonBearsNorth) : uiText(UiString::NoonBearsSouth)));
}

void drawNoonLatitudeLines(const NoonPage& page) {
  // The page is drawn before the sight is reduced as well as after; until both parts are there,
  // these rows stay as they are.
  if (!page.sight || !page.found) return;
  const NoonLatitude& found = *page.found;
  printAt(16, kLeft, hsHoLine(*page.sight, found.observedAltitude) + uiText(UiString::NoonZenithDistanceLabel) +
                         altitudeText(found.zenithDistance) + sightTimeSuffix(page.sight->instant));
  // With the Sun in the zenith there is no north or south bearing to choose the latitude rule by,
  // so the message takes the latitude's row and drawing ends.
  if (found.ambiguous) {
    printAt(18, kLeft, uiText(UiString::NoonSunInZenith));
    return;
  }
  printAt(18, kLeft, uiText(UiString::DaysWorkLatitudeLabel) + latitudeText(found.latitude) +
                         (found.sunBearsNorth ? uiText(UiString::NoonSunNorthRule)
                                              : uiText(UiString::NoonSunSouthRule)));
}

// Reads page.found as well as page.sight without a test, so both must be filled before the call.
KeptSight noonLatitudeLine(const NoonPage& page) {
  KeptSight kept;
  kept.body = uiText(UiString::NoonKeptBody);
  // The line starts from the computed noon position, not from the latitude found; the intercept
  // carries the difference between them.
  kept.line.latitude = page.noon.latitude;
  kept.line.longitude = page.noon.longitude;
  kept.line.azimuth = page.noon.sunBearsNorth ? 0.0 : kPi;
  // Positive means toward the Sun. An observed altitude of 40 degrees 10.0' against a computed 40
  // degrees 05.0' gives 5.0 miles, laid off north or south by the azimuth above.
  kept.line.interceptNm = (page.found->observedAltitude - page.noon.meridianAltitude) * kMinutesPerRadian;
  kept.line.instant = page.sight->instant;
  kept.sight = *page.sight;  // the noon sight at its time and air, as the sight log keeps it
  return kept;
}

void drawPolarisLines(const PolarisPage& page) {
  const PolarisLatitude& found = page.found;
  printAt(9, kLeft, hsHoLine(page.sight, found.observedAltitude) + sightTimeSuffix(page.sight.instant));
  // The observed altitude on row 9 stands even when no latitude came of it; the values below
  // belong to a latitude found, so they are skipped.
  if (!found.found) {
    printAt(11, kLeft, uiText(UiString::PolarisNoLatitude));
    return;
  }
  printAt(10, kLeft, uiText(UiString::PolarisHourAngleLabel) + courseText(found.localHourAngle) +
                         uiText(UiString::PolarisDeclinationLabel) + latitudeText(found.declination));
  // The correction is an angle in radians, shown in signed minutes.
  printAt(11, kLeft, uiText(UiString::PolarisCorrectionLabel) + minutesText(found.correction) +
                         uiText(UiString::PolarisCorrectionNote));
  printAt(13, kLeft, uiText(UiString::DaysWorkLatitudeLabel) + latitudeText(found.latitude));
  printAt(14, kLeft, uiText(UiString::PolarisAzimuthLabel) + courseText(found.azimuth) +
                         uiText(UiString::PolarisAzimuthAfter));
}

void drawCompassLines(const CompassPage& page) {
  const CompassError& e = page.error;
  // The Sun and the Moon by their names in the language; planets and stars
  // by theirs.
  const std::string name = page.body.kind == SightBody::Kind::Sun    ? uiText(UiString::CompassSunName)
                           : page.body.kind == SightBody::Kind::Moon ? uiText(UiString::CompassMoonName)
                                                                     : page.body.name;
  printAt(9, kLeft, name + sightTimeSuffix(page.bearingTime));
  printAt(11, kLeft, uiText(UiString::CompassAzimuthLabel) + courseText(e.trueAzimuth) +
                         uiText(UiString::CompassAltitudeLabel) + altitudeText(e.altitude));
  printAt(12, kLeft, uiText(UiString::CompassBearingLabel) + courseText(page.bearing));
  printAt(13, kLeft, uiText(UiString::CompassErrorLabel) + eastWestText(e.error) + "   (Zn - " +
                         uiText(UiString::CompassErrorRuleEnd));
  // Deviation is what remains of the error once the variation is taken out, so both rows need a
  // variation; without one, only the whole error on row 13 is shown.
  if (e.deviation && page.variationEast) {
    printAt(14, kLeft, uiText(UiString::CompassVariationLabel) + eastWestText(*page.variationEast));
    printAt(15, kLeft, uiText(UiString::CompassDeviationLabel) + eastWestText(*e.deviation));
  }
}

void drawAmplitudeLines(const AmplitudePage& page) {
  printAt(9, kLeft, uiText(UiString::AmplitudeHorizonsNote));
  printAt(10, kLeft, uiText(UiString::AmplitudeHorizonsNoteEnd));
  // The message takes the row where the first event would stand; with no events the loop below
  // draws nothing over it.
  if (page.day.events.empty()) printAt(12, kLeft, uiText(UiString::AmplitudeNoRising));
  int row = 12;
  for (const SunAmplitude& a : page.day.events) {
    char amplitude[32];
    // The amplitude is counted from east at rising and from west at setting, and its sign becomes
    // the last letter: -0.2 radians at a rising reads E 11.5 degrees S. The text behind c_str()
    // lives until the call ends, which is long enough.
    std::snprintf(amplitude, sizeof amplitude, "%s %.1f\xF8%c",
                  a.rising ? "E" : uiText(UiString::AmplitudeWest).c_str(),
                  std::fabs(a.amplitude) * kDegreesPerRadian, a.amplitude < 0.0 ? 'S' : 'N');
    const std::string line =
        std::string(a.rising ? uiText(UiString::AmplitudeRising) : uiText(UiString::AmplitudeSetting)) + " " +
        (a.horizon == AmplitudeHorizon::Celestial ? uiText(UiString::AmplitudeCelestial)
                                                  : uiText(UiString::AmplitudeVisible)) +
        "  " + clockText(a.instant, 0.0) + uiText(UiString::AmplitudeUt) + "   Zn " + courseText(a.azimuth) +
        uiText(UiString::AmplitudeLabel) + amplitude;
    // Each event takes the next row in the order of the list, so the number of events decides how
    // far down the page goes.
    printAt(row++, kLeft, line);
  }
}

void drawIdentifyLines(const IdentifyPage& page) {
  printAt(9, kLeft, "Hs " + altitudeText(page.sight.sextantAltitude) + "   Zn " + courseText(page.azimuth) +
                        sightTimeSuffix(page.sight.instant));
  // The column heading is drawn only when candidates will follow it.
  printAt(11, kLeft, uiText(page.found.empty() ? UiString::IdentifyNoBody : UiString::IdentifyColumns));
}

std::vector<std::string> identifyCandidateLabels(const IdentifyPage& page) {
  std::vector<std::string> lines;
  // The cap only shortens the list shown; page.found keeps its order, so label n still stands for
  // entry n - 1.
  for (std::size_t i = 0; i < page.found.size() && i < 10; ++i) {
    const IdentifiedBody& b = page.found[i];
    char line[120];
    // The fixed widths line up with the heading on row 11. The altitude's nine places hold a sign,
    // two digits of degrees, the one-byte degree sign and the minutes. A line too long for the
    // buffer is cut, not overrun.
    std::snprintf(line, sizeof line, "%2zu %-15s %+5.1f  %-9s  %s   %.1f\xF8", i + 1, b.body.name.c_str(), b.magnitude,
                  altitudeText(b.computedAltitude).c_str(), courseText(b.azimuth).c_str(),
                  b.separation * kDegreesPerRadian);
    lines.push_back(line);
  }
  return lines;
}

KeptSight identifiedLine(const IdentifyPage& page, std::size_t chosen, const Session& s) {
  // The number chosen counts from 1, as the labels do; 0 or a number past the count would read
  // outside the list.
  const IdentifiedBody& b = page.found[chosen - 1];
  KeptSight kept;
  kept.body = b.body.name;
  kept.line.latitude = s.observer.latitude;
  kept.line.longitude = s.observer.longitude;
  kept.line.azimuth = b.azimuth;
  // The observed altitude is the candidate's own, paired with the altitude computed for that same
  // body.
  kept.line.interceptNm = (b.observedAltitude - b.computedAltitude) * kMinutesPerRadian;
  kept.line.instant = page.sight.instant;
  kept.sight = page.sight;
  // The copied sight now names the body identified, and its limb is set to the centre, so that the
  // log agrees with the line drawn from it.
  kept.sight.body = b.body;
  kept.sight.limb = Limb::Centre;
  return kept;
}

void drawIdentifiedLine(const KeptSight& kept) {
  char intercept[24];
  // The size is printed without its sign; the word toward or away carries it, and a zero intercept
  // counts as toward.
  std::snprintf(intercept, sizeof intercept, "%.1f", std::fabs(kept.line.interceptNm));
  printAt(12, kLeft, kept.body + uiText(UiString::IdentifyIntercept) + intercept + uiText(UiString::IdentifyMiles) +
                         uiText(kept.line.interceptNm >= 0.0 ? UiString::IdentifyToward : UiString::IdentifyAway) +
                         ", Zn " + courseText(kept.line.azimuth));
}

void drawSailingLines(const SailingPage& page) {
  const GreatCircle& gc = page.greatCircle;
  printAt(9, kLeft, uiText(UiString::SailingToLabel) + latitudeText(page.to.latitude) + " " +
                        longitudeText(page.to.longitude) + uiText(UiString::SailingSphereNote));
  char line[120];
  std::snprintf(line, sizeof line, "%.1f", gc.distanceNm);
  printAt(11, kLeft, uiText(UiString::SailingGreatCircleLabel) + line + uiText(UiString::SailingMilesAfter));
  printAt(12, kLeft, uiText(UiString::SailingInitialCourseLabel) + courseText(gc.initialCourse) +
                         uiText(UiString::SailingFinalCourseLabel) + courseText(gc.finalCourse));
  // The vertex is optional, and when given it may lie beyond the track; the closing words tell
  // which.
  if (gc.vertex) {
    printAt(13, kLeft, uiText(UiString::SailingVertexLabel) + latitudeText(gc.vertex->latitude) + " " +
                           longitudeText(gc.vertex->longitude) +
                           (gc.vertexOnTrack ? uiText(UiString::SailingVertexOnTrack)
                                             : uiText(UiString::SailingVertexBeyond)));
  }
  if (page.rhumb) {
    // The buffer can be used again because the great-circle distance has already been printed from
    // it.
    std::snprintf(line, sizeof line, "%.1f", page.rhumb->distanceNm);
    printAt(15, kLeft, uiText(UiString::SailingRhumbLabel) + line + uiText(UiString::SailingRhumbCourseLabel) +
                           courseText(page.rhumb->course));
  }
}

void drawDeadReckoningLines(const DeadReckoningPage& page) {
  char knots[24], time[24], distance[24];
  std::snprintf(knots, sizeof knots, "%.1f", page.speedKnots);
  std::snprintf(time, sizeof time, "%.2f", page.hours);
  // The distance is worked out for display from speed and time: 12.0 knots for 2.50 hours gives
  // 30.0 miles.
  std::snprintf(distance, sizeof distance, "%.1f", page.speedKnots * page.hours);
  // This page keeps its course in degrees as typed, unlike the other pages, so it is converted for
  // courseText, which takes radians.
  printAt(9, kLeft, uiText(UiString::SailingRunCourse) + courseText(page.course * kRadiansPerDegree) + ", " + knots +
                        uiText(UiString::SailingRunKnots) + time + uiText(UiString::SailingRunHours) + distance +
                        uiText(UiString::SailingRunMiles));
  if (!page.position) {
    printAt(11, kLeft, uiText(UiString::SailingNoDr));
  } else {
    printAt(11, kLeft, uiText(UiString::SailingDrLabel) + latitudeText(page.position->latitude) + " " +
                           longitudeText(page.position->longitude));
  }
}
