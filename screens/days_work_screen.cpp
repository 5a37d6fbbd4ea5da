#include "screens/days_work_screen.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/angles.h"
#include "engine/compass_check.h"
#include "engine/noon_sight.h"
#include "engine/polaris_latitude.h"
#include "engine/sailings.h"
#include "engine/sight_observation.h"
#include "engine/star_identification.h"
#include "ui/planet_pick.h"
#include "ui/ui_settings.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "screens/entry_form.h"
#include "screens/keep_sight_prompt.h"
#include "screens/kept_sights.h"
#include "screens/star_grid.h"
#include "ui/air_entry.h"
#include "ui/detail_header.h"
#include "ui/modal_loop.h"
#include "ui/number_entry.h"
#include "ui/pick_list.h"
#include "ui/question_sequence.h"
#include "ui/screen_text.h"
#include "ui/session.h"
#include "ui/sight_time.h"
#include "ui/status_rows.h"
#include "ui/windows.h"

namespace {

constexpr int kHeadingRow = 4;
constexpr int kLeft = 5;
constexpr int kFirstQuestionRow = 9;
constexpr double kMinutesPerRadian = 60.0 * kDegreesPerRadian;
constexpr double kLargestIndexError = 10.0;  // minutes of arc
constexpr double kLargestHeightOfEyeMetres = 1000.0;
constexpr int kPressureColumn = 38;  // of the air question, as the sight questions of the body screens

// Every text of these screens is a UI string, read in the language loaded.
constexpr UiString kTitle = UiString::DaysWorkTitle;
constexpr UiString kToolLabels[] = {
    UiString::DaysWorkNoonItem,
    UiString::DaysWorkPolarisItem,
    UiString::DaysWorkCompassItem,
    UiString::DaysWorkIdentifyItem,
    UiString::DaysWorkSailingsItem,
};
constexpr UiString kListStatus = UiString::DaysWorkListStatus;
constexpr UiString kBackStatus = UiString::DaysWorkBackStatus;
constexpr UiString kCancelled = UiString::DaysWorkCancelled;
constexpr UiString kNotANumber = UiString::DaysWorkNotANumber;
constexpr UiString kOutOfRange = UiString::DaysWorkOutOfRange;

// "48°23.5'N": |angle| in degrees and minutes to a tenth, with the letter
// of its sign (or none when both are blank).
std::string degreesMinutes(double angle, char positive, char negative) {
  const double tenths = std::round(std::fabs(angle) * kMinutesPerRadian * 10.0);
  const double degrees = std::floor(tenths / 600.0);
  char text[40];
  const char letter = tenths == 0.0 ? positive : angle < 0.0 ? negative : positive;
  std::snprintf(text, sizeof text, "%.0f\xF8%04.1f'%c", degrees, (tenths - degrees * 600.0) / 10.0, letter);
  std::string s = text;
  if (s.back() == ' ') s.pop_back();
  return s;
}
std::string latitudeText(double a) { return degreesMinutes(a, 'N', 'S'); }
std::string longitudeText(double eastPositive) { return degreesMinutes(eastPositive, 'E', 'W'); }
std::string altitudeText(double a) { return (a < 0.0 ? "-" : "") + degreesMinutes(a, ' ', ' '); }
std::string courseText(double a) {
  double degrees = std::round(reduceAngle(a) * kDegreesPerRadian * 10.0) / 10.0;
  if (degrees >= 360.0) degrees -= 360.0;
  char text[24];
  std::snprintf(text, sizeof text, "%05.1f\xF8", degrees);
  return text;
}
std::string eastWestText(double a) {
  const double degrees = std::round(std::fabs(a) * kDegreesPerRadian * 10.0) / 10.0;
  char text[24];
  std::snprintf(text, sizeof text, "%.1f\xF8%s", degrees, degrees == 0.0 ? "" : a < 0.0 ? "W" : "E");
  return text;
}
std::string minutesText(double radians) {
  char text[24];
  std::snprintf(text, sizeof text, "%+.1f'", radians * kMinutesPerRadian);
  return text;
}
// "12:19:42" of an instant's UT moved by hours.
std::string clockText(const Instant& instant, double hours) { return sightTimeText(instant.plusDays(hours / 24.0)); }


FieldAnswer refused(UiString w) { return refusedAnswer(uiText(w)); }

FieldQuestion questionAt(int row, int column, const std::string& prompt, FieldCheck check) {
  FieldQuestion question;
  question.prompt = prompt;
  question.row = row;
  question.column = column;
  question.check = std::move(check);
  return question;
}

// A number from low to high; Enter alone gives blankValue when there is one.
FieldQuestion numberQuestion(int row, const std::string& prompt, double low, double high,
                             std::optional<double> blankValue) {
  return questionAt(row, kLeft, prompt, [=](const std::string& text) {
    if (isBlankEntry(text) && blankValue) return takenAnswer(*blankValue);
    const ParsedNumber n = parseNumber(text, -kLargestTypedNumber, kLargestTypedNumber);
    if (n.verdict != NumberVerdict::Number) return refused(kNotANumber);
    if (n.value < low || n.value > high) return refused(kOutOfRange);
    return takenAnswer(n.value);
  });
}

// An angle typed DD.MM within largest degrees either way, in degrees. Enter
// alone, when blankAllowed, is no angle (NaN, angleOf) and the last question
// asked.
FieldQuestion angleQuestion(int row, const std::string& prompt, double largest, bool blankAllowed, bool signedAngle) {
  return questionAt(row, kLeft, prompt, [=](const std::string& text) {
    if (isBlankEntry(text) && blankAllowed) {
      FieldAnswer none = takenAnswer(std::nan(""));
      none.lastAsked = true;
      return none;
    }
    const ParsedNumber n = parseDegreesMinutes(text, largest);
    if (n.verdict != NumberVerdict::Number) {
      return refused(n.verdict == NumberVerdict::OutOfRange ? kOutOfRange : kNotANumber);
    }
    if (!signedAngle && n.value < 0.0) return refused(kOutOfRange);
    return takenAnswer(n.value);
  });
}

// The angle an angle question took, in radians; nothing for Enter alone.
std::optional<double> angleOf(double degrees) {
  if (std::isnan(degrees)) return std::nullopt;
  return degrees * kRadiansPerDegree;
}

// The time of the sight or bearing at a row, as every sight asks it:
// Enter takes the running clock's now or the instant set; the answer is the
// Julian day of its UT.
FieldQuestion timeQuestion(const Session& s, int row) {
  const Instant reference = sightReferenceInstant(s);
  const Instant screenInstant = instantOf(s);
  const double watchError = s.sights.watchErrorSeconds;
  return questionAt(row, kLeft, uiText(UiString::SightTimeQuestion), [=](const std::string& text) {
    return sightTimeAnswer(text, reference, false, screenInstant, watchError);
  });
}

// The sight's questions from a row: its time, Hs (nothing: no sight), the
// index correction, the height of eye (Enter: the observer's height), for a
// disc the limb, then the air (Enter: the usual air of the options). Rows
// row to row + 5 (row + 4 for a star); nextRow is the row after them.
std::optional<Sight> askSight(const Session& s, int row, const SightBody& body, int* nextRow = nullptr) {
  const bool disc = body.kind == SightBody::Kind::Sun || body.kind == SightBody::Kind::Moon;
  const bool metres = s.preferences.heightUnit == HeightUnit::Metres;
  const double factor = static_cast<double>(heightUnitFactor(s.preferences));
  const double shown = std::round(s.observer.height * factor);
  char height[24];
  std::snprintf(height, sizeof height, "%.0f", shown);
  const std::string eyePrompt = uiText(UiString::DaysWorkEyeQuestion) + (metres ? "m" : uiText(UiString::DaysWorkFeet)) +
                                uiText(UiString::DaysWorkEyeDefault) + height + uiText(UiString::DaysWorkEyeQuestionEnd);
  const std::string limbPrompt = uiText(UiString::DaysWorkLimbQuestion);
  const int airRow = row + (disc ? 5 : 4);
  const double usualTemperature = s.preferences.airTemperature;
  const double usualPressure = s.preferences.airPressure;

  std::vector<FieldQuestion> questions;
  questions.push_back(timeQuestion(s, row));
  questions.push_back(angleQuestion(row + 1, uiText(UiString::DaysWorkHsQuestion), 90.0, true, false));
  questions.push_back(numberQuestion(row + 2, uiText(UiString::DaysWorkIndexQuestion), -kLargestIndexError,
                                     kLargestIndexError, 0.0));
  questions.push_back(numberQuestion(row + 3, eyePrompt, 0.0, kLargestHeightOfEyeMetres * factor, shown));
  if (disc) {
    questions.push_back(questionAt(row + 4, kLeft, limbPrompt, [limbPrompt](const std::string& text) {
      return letterAnswer(limbPrompt, text);
    }));
  }
  questions.push_back(questionAt(airRow, kLeft, airTemperaturePrompt(usualTemperature),
                                 [usualTemperature](const std::string& text) {
                                   return airTemperatureAnswer(text, usualTemperature);
                                 }));
  questions.push_back(questionAt(airRow, kPressureColumn, airPressurePrompt(usualPressure),
                                 [usualPressure](const std::string& text) {
                                   return airPressureAnswer(text, usualPressure);
                                 }));
  const std::size_t asked = questions.size();
  const std::vector<double> answers = askQuestions(std::move(questions));
  if (answers.size() < asked) return std::nullopt;  // Enter alone to Hs

  Sight sight;
  std::size_t next = 0;
  sight.body = body;
  sight.instant = Instant::fromUT(answers[next++]);
  sight.sextantAltitude = answers[next++] * kRadiansPerDegree;
  sight.indexCorrection = answers[next++] / kMinutesPerRadian;
  sight.heightOfEyeMetres = answers[next++] / factor;
  sight.limb = Limb::Centre;
  if (disc) sight.limb = answers[next++] == 0.0 ? Limb::Upper : Limb::Lower;
  sight.temperatureC = answers[next++];
  sight.pressureHpa = answers[next++];
  if (nextRow) *nextRow = airRow + 1;
  return sight;
}

// One question asked on its own.
double askOne(FieldQuestion question) { return askQuestions({std::move(question)}).front(); }

// The label of a pick list without its hot-letter mark and blanks.
std::string plain(const std::string& label) {
  std::string name;
  for (char c : label)
    if (c != '^') name += c;
  const std::size_t first = name.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

// The heading and the instant and position set, rows 4 to 7; the status
// row says how to leave.
void drawHeader(const Session& s, UiString title, UiString escStatus = UiString::DaysWorkToolStatus) {
  setNormalColours();
  clearRows(3, 23);
  std::string heading = plain(uiText(title));
  showHeading(heading, kHeadingRow);
  std::string status = uiText(escStatus);
  showStatus(status);
  screen::locate(6, kLeft);
  printInstantLine(s);
  screen::locate(7, kLeft);
  printObserverLine(s);
}

void waitForKey(UiString status) {
  std::string text = uiText(status);
  showStatus(text);
  runKeyPrompt();
}

void noonSight(const Session& s) {
  drawHeader(s, kToolLabels[0]);
  const std::vector<double> run =
      askQuestions({numberQuestion(kFirstQuestionRow, uiText(UiString::NoonCourseQuestion), 0.0, 360.0, 0.0),
                    numberQuestion(kFirstQuestionRow + 1, uiText(UiString::NoonSpeedQuestion), 0.0, 100.0, 0.0)});
  const double course = run[0];
  const double speed = run[1];
  // The position set is the DR at 12:00 zone time of the date set.
  const Instant drTime = Instant::fromUT(s.instant.at0h.julianDayUT() + (12.0 - s.zoneHours) / 24.0);
  const NoonTime noon = localApparentNoon(drTime, s.observer, ShipMotion{course * kRadiansPerDegree, speed});
  printAt(12, kLeft, uiText(UiString::NoonTimeLabel) + clockText(noon.instant, 0.0) +
                         uiText(UiString::NoonUtAfter) + clockText(noon.instant, s.zoneHours) +
                         uiText(UiString::NoonZoneTimeAfter));
  if (speed > 0.0) {
    printAt(13, kLeft, uiText(UiString::NoonShipLabel) + latitudeText(noon.latitude) + " " +
                           longitudeText(noon.longitude));
  }
  printAt(14, kLeft, uiText(UiString::NoonDeclinationLabel) + latitudeText(noon.declination) +
                         uiText(UiString::NoonMeridianHcLabel) + altitudeText(noon.meridianAltitude) +
                         (noon.sunBearsNorth ? uiText(UiString::NoonBearsNorth) : uiText(UiString::NoonBearsSouth)));
  const std::optional<Sight> sight = askSight(s, 16, *findSightBody("Sun"));
  if (!sight) {
    waitForKey(kBackStatus);
    return;
  }
  clearRows(16, 21);
  const NoonLatitude found = latitudeFromMeridianAltitude(noon, *sight);
  printAt(16, kLeft, "Hs " + altitudeText(sight->sextantAltitude) + "   Ho " + altitudeText(found.observedAltitude) +
                         uiText(UiString::NoonZenithDistanceLabel) + altitudeText(found.zenithDistance) +
                         sightTimeSuffix(sight->instant));
  if (found.ambiguous) {
    printAt(18, kLeft, uiText(UiString::NoonSunInZenith));
    waitForKey(kBackStatus);
    return;
  }
  printAt(18, kLeft, uiText(UiString::DaysWorkLatitudeLabel) + latitudeText(found.latitude) +
                         (found.sunBearsNorth ? uiText(UiString::NoonSunNorthRule)
                                              : uiText(UiString::NoonSunSouthRule)));
  // The latitude line: the parallel through the latitude, as the line of
  // position of a body on the meridian (Zn 0 or 180, intercept Ho - Hc).
  KeptSight kept;
  kept.body = uiText(UiString::NoonKeptBody);
  kept.line.latitude = noon.latitude;
  kept.line.longitude = noon.longitude;
  kept.line.azimuth = noon.sunBearsNorth ? 0.0 : kPi;
  kept.line.interceptNm = (found.observedAltitude - noon.meridianAltitude) * kMinutesPerRadian;
  kept.line.instant = sight->instant;
  kept.sight = *sight;  // the noon sight at its time and air, as the sight log keeps it
  setPendingSight(kept);
  offerToKeepPendingSight(uiText(UiString::NoonKeepStatus));
}

void polaris(const Session& s) {
  drawHeader(s, kToolLabels[1]);
  const std::optional<SightBody> star = findSightBody("Polaris");
  if (!star) return;
  const std::optional<Sight> sight = askSight(s, kFirstQuestionRow, *star);
  if (!sight) {
    waitForKey(kBackStatus);
    return;
  }
  const PolarisLatitude found = latitudeByPolaris(*sight, s.observer.longitude, s.observer.latitude);
  clearRows(kFirstQuestionRow, 21);
  printAt(9, kLeft, "Hs " + altitudeText(sight->sextantAltitude) + "   Ho " + altitudeText(found.observedAltitude) +
                        sightTimeSuffix(sight->instant));
  if (!found.found) {
    printAt(11, kLeft, uiText(UiString::PolarisNoLatitude));
    waitForKey(kBackStatus);
    return;
  }
  printAt(10, kLeft, uiText(UiString::PolarisHourAngleLabel) + courseText(found.localHourAngle) +
                         uiText(UiString::PolarisDeclinationLabel) + latitudeText(found.declination));
  printAt(11, kLeft, uiText(UiString::PolarisCorrectionLabel) + minutesText(found.correction) +
                         uiText(UiString::PolarisCorrectionNote));
  printAt(13, kLeft, uiText(UiString::DaysWorkLatitudeLabel) + latitudeText(found.latitude));
  printAt(14, kLeft, uiText(UiString::PolarisAzimuthLabel) + courseText(found.azimuth) +
                         uiText(UiString::PolarisAzimuthAfter));
  waitForKey(kBackStatus);
}

void amplitudes(const Session& s) {
  drawHeader(s, UiString::AmplitudeHeading);
  const double factor = static_cast<double>(heightUnitFactor(s.preferences));
  const double eye = askOne(numberQuestion(kFirstQuestionRow, uiText(UiString::AmplitudeEyeQuestion), 0.0,
                                           kLargestHeightOfEyeMetres * factor, 0.0)) /
                     factor;
  const DayAmplitudes day = sunAmplitudes(localDayOf(s), s.observer, eye);
  clearRows(kFirstQuestionRow, 21);
  printAt(9, kLeft, uiText(UiString::AmplitudeHorizonsNote));
  printAt(10, kLeft, uiText(UiString::AmplitudeHorizonsNoteEnd));
  if (day.events.empty()) {
    printAt(12, kLeft, uiText(UiString::AmplitudeNoRising));
  }
  int row = 12;
  for (const SunAmplitude& a : day.events) {
    char amplitude[32];
    std::snprintf(amplitude, sizeof amplitude, "%s %.1f\xF8%c", a.rising ? "E" : uiText(UiString::AmplitudeWest).c_str(),
                  std::fabs(a.amplitude) * kDegreesPerRadian, a.amplitude < 0.0 ? 'S' : 'N');
    std::string line = std::string(a.rising ? uiText(UiString::AmplitudeRising) : uiText(UiString::AmplitudeSetting)) + " " +
                       (a.horizon == AmplitudeHorizon::Celestial ? uiText(UiString::AmplitudeCelestial)
                                                                 : uiText(UiString::AmplitudeVisible)) +
                       "  " + clockText(a.instant, 0.0) + uiText(UiString::AmplitudeUt) + "   Zn " + courseText(a.azimuth) +
                       uiText(UiString::AmplitudeLabel) + amplitude;
    printAt(row++, kLeft, line);
  }
  waitForKey(kBackStatus);
}

void compassCheck(const Session& s, const PlanetChoices& planetLabels) {
  drawHeader(s, kToolLabels[2]);
  const std::vector<std::string> labels = {uiText(UiString::CompassSunItem), uiText(UiString::CompassMoonItem),
                                           uiText(UiString::CompassPlanetItem), uiText(UiString::CompassStarItem),
                                           uiText(UiString::CompassAmplitudeItem)};
  const int choice = pickList(labels, 10, kFirstQuestionRow, "^");
  if (choice == 0) return;
  if (choice == 5) {
    amplitudes(s);
    return;
  }
  std::optional<SightBody> body;
  if (choice == 1) body = findSightBody("Sun");
  if (choice == 2) body = findSightBody("Moon");
  if (choice == 3) {
    const int index = pickPlanet(planetLabels);
    if (index < 1 || index == 2) return;
    SightBody planet;
    planet.kind = SightBody::Kind::Planet;
    planet.planet = planetOfPickItem(index).value_or(Body::Venus);
    planet.name = plain(planetLabels[static_cast<std::size_t>(index)]);
    body = planet;
  }
  if (choice == 4) {
    // The navigational stars on the catalogue's grid.
    const std::vector<SightBody> stars = navigationalStars();
    if (stars.empty()) return;
    std::vector<std::string> names;
    for (const SightBody& star : stars) names.push_back(star.name);
    const int chosen = selectFromGrid(names, kListGrid, uiText(UiString::CompassStarGridTitle));
    if (chosen == 0) return;
    body = stars[static_cast<std::size_t>(chosen - 1)];
  }
  drawHeader(s, kToolLabels[2]);
  if (!body) return;
  const std::vector<double> answers = askQuestions(
      {timeQuestion(s, kFirstQuestionRow),
       numberQuestion(kFirstQuestionRow + 1, uiText(UiString::CompassBearingQuestion), 0.0, 360.0, std::nullopt),
       angleQuestion(kFirstQuestionRow + 2, uiText(UiString::CompassVariationQuestion), 180.0, true, true)});
  const Instant bearingTime = Instant::fromUT(answers[0]);
  const double bearing = answers[1];
  const std::optional<double> variation = angleOf(answers[2]);
  // Typed west positive, as the longitude; the engine counts east positive.
  const std::optional<double> variationEast = variation ? std::optional<double>(-*variation) : std::nullopt;
  const CompassError e = checkCompass(*body, bearingTime, s.observer, bearing * kRadiansPerDegree,
                                      variationEast);
  clearRows(kFirstQuestionRow, 21);
  // The Sun and the Moon by their names in the language; planets and stars
  // by theirs.
  const std::string name = body->kind == SightBody::Kind::Sun    ? uiText(UiString::CompassSunName)
                           : body->kind == SightBody::Kind::Moon ? uiText(UiString::CompassMoonName)
                                                                 : body->name;
  printAt(9, kLeft, name + sightTimeSuffix(bearingTime));
  printAt(11, kLeft, uiText(UiString::CompassAzimuthLabel) + courseText(e.trueAzimuth) +
                         uiText(UiString::CompassAltitudeLabel) + altitudeText(e.altitude));
  printAt(12, kLeft, uiText(UiString::CompassBearingLabel) + courseText(bearing * kRadiansPerDegree));
  printAt(13, kLeft, uiText(UiString::CompassErrorLabel) + eastWestText(e.error) + "   (Zn - " +
                         uiText(UiString::CompassErrorRuleEnd));
  if (e.deviation) {
    printAt(14, kLeft, uiText(UiString::CompassVariationLabel) + eastWestText(*variationEast));
    printAt(15, kLeft, uiText(UiString::CompassDeviationLabel) + eastWestText(*e.deviation));
  }
  waitForKey(kBackStatus);
}

// The star observed without its name: the sextant's questions, its azimuth,
// then the candidates; escStatus and backStatus say where Esc and a key go
// back to.
void whichStar(const Session& s, UiString escStatus, UiString backStatus) {
  drawHeader(s, kToolLabels[3], escStatus);
  // A star not yet named: no limb, no disc.
  SightBody unnamed;
  unnamed.kind = SightBody::Kind::Star;
  int azimuthRow = kFirstQuestionRow;
  const std::optional<Sight> sight = askSight(s, kFirstQuestionRow, unnamed, &azimuthRow);
  if (!sight) {
    waitForKey(backStatus);
    return;
  }
  const double zn =
      askOne(numberQuestion(azimuthRow, uiText(UiString::IdentifyAzimuthQuestion), 0.0, 360.0, std::nullopt));
  clearRows(kFirstQuestionRow, 21);
  printAt(9, kLeft, "Hs " + altitudeText(sight->sextantAltitude) + "   Zn " + courseText(zn * kRadiansPerDegree) +
                        sightTimeSuffix(sight->instant));
  const std::vector<IdentifiedBody> found =
      identifyBody(*sight, zn * kRadiansPerDegree, s.observer, identificationCandidates());
  if (found.empty()) {
    printAt(11, kLeft, uiText(UiString::IdentifyNoBody));
    waitForKey(backStatus);
    return;
  }
  printAt(11, kLeft, uiText(UiString::IdentifyColumns));
  // The candidates, nearest first (rows 12 to 21); the one chosen is the
  // star observed, and its sight waits to be kept for the fix.
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < found.size() && i < 10; ++i) {
    const IdentifiedBody& b = found[i];
    char line[120];
    std::snprintf(line, sizeof line, "%2zu %-15s %+5.1f  %-9s  %s   %.1f\xF8", i + 1, b.body.name.c_str(), b.magnitude,
                  altitudeText(b.computedAltitude).c_str(), courseText(b.azimuth).c_str(),
                  b.separation * kDegreesPerRadian);
    lines.push_back(line);
  }
  std::string status = uiText(UiString::IdentifyStatus);
  showStatus(status);
  const int chosen = pickList(lines, kLeft, 12, "^");
  if (chosen == 0) return;
  const IdentifiedBody& b = found[static_cast<std::size_t>(chosen - 1)];
  KeptSight kept;
  kept.body = b.body.name;
  kept.line.latitude = s.observer.latitude;
  kept.line.longitude = s.observer.longitude;
  kept.line.azimuth = b.azimuth;
  kept.line.interceptNm = (b.observedAltitude - b.computedAltitude) * kMinutesPerRadian;
  kept.line.instant = sight->instant;
  kept.sight = *sight;
  kept.sight.body = b.body;
  kept.sight.limb = Limb::Centre;
  setPendingSight(kept);
  clearRows(12, 21);
  char intercept[24];
  std::snprintf(intercept, sizeof intercept, "%.1f", std::fabs(kept.line.interceptNm));
  printAt(12, kLeft, b.body.name + uiText(UiString::IdentifyIntercept) + intercept + uiText(UiString::IdentifyMiles) +
                         uiText(kept.line.interceptNm >= 0.0 ? UiString::IdentifyToward : UiString::IdentifyAway) + ", Zn " +
                         courseText(b.azimuth));
  offerToKeepPendingSight(uiText(UiString::IdentifyKeepStatus));
}

void deadReckoning(const Session& s) {
  drawHeader(s, kToolLabels[4]);
  const std::vector<double> run = askQuestions(
      {numberQuestion(kFirstQuestionRow, uiText(UiString::SailingCourseQuestion), 0.0, 360.0, std::nullopt),
       numberQuestion(kFirstQuestionRow + 1, uiText(UiString::SailingSpeedQuestion), 0.0, 100.0, std::nullopt),
       numberQuestion(kFirstQuestionRow + 2, uiText(UiString::SailingHoursQuestion), 0.0, 1000.0, std::nullopt)});
  const double course = run[0];
  const double speed = run[1];
  const double hours = run[2];
  const std::optional<SeaPosition> dr =
      ::deadReckoning(SeaPosition{s.observer.latitude, s.observer.longitude}, course * kRadiansPerDegree, speed * hours);
  clearRows(kFirstQuestionRow, 21);
  char knots[24], time[24], distance[24];
  std::snprintf(knots, sizeof knots, "%.1f", speed);
  std::snprintf(time, sizeof time, "%.2f", hours);
  std::snprintf(distance, sizeof distance, "%.1f", speed * hours);
  printAt(9, kLeft, uiText(UiString::SailingRunCourse) + courseText(course * kRadiansPerDegree) + ", " + knots +
                        uiText(UiString::SailingRunKnots) + time + uiText(UiString::SailingRunHours) + distance +
                        uiText(UiString::SailingRunMiles));
  if (!dr) {
    printAt(11, kLeft, uiText(UiString::SailingNoDr));
  } else {
    printAt(11, kLeft, uiText(UiString::SailingDrLabel) + latitudeText(dr->latitude) + " " +
                           longitudeText(dr->longitude));
  }
  waitForKey(kBackStatus);
}

void sailings(const Session& s) {
  drawHeader(s, kToolLabels[4]);
  // Enter alone to the latitude: a dead reckoning instead.
  const std::vector<double> destination = askQuestions(
      {angleQuestion(kFirstQuestionRow, uiText(UiString::SailingToLatitudeQuestion), 90.0, true, true),
       angleQuestion(kFirstQuestionRow + 1, uiText(UiString::SailingToLongitudeQuestion), 180.0, false, true)});
  const std::optional<double> lat = angleOf(destination[0]);
  if (!lat) {
    deadReckoning(s);
    return;
  }
  const std::optional<double> lonWest = angleOf(destination[1]);
  const SeaPosition from{s.observer.latitude, s.observer.longitude};
  const SeaPosition to{*lat, -*lonWest};
  const GreatCircle gc = greatCircle(from, to, 0);
  const std::optional<RhumbLine> rhumb = rhumbLine(from, to);
  clearRows(kFirstQuestionRow, 21);
  printAt(9, kLeft, uiText(UiString::SailingToLabel) + latitudeText(to.latitude) + " " + longitudeText(to.longitude) +
                        uiText(UiString::SailingSphereNote));
  char line[120];
  std::snprintf(line, sizeof line, "%.1f", gc.distanceNm);
  printAt(11, kLeft, uiText(UiString::SailingGreatCircleLabel) + line + uiText(UiString::SailingMilesAfter));
  printAt(12, kLeft, uiText(UiString::SailingInitialCourseLabel) + courseText(gc.initialCourse) +
                         uiText(UiString::SailingFinalCourseLabel) + courseText(gc.finalCourse));
  if (gc.vertex) {
    printAt(13, kLeft, uiText(UiString::SailingVertexLabel) + latitudeText(gc.vertex->latitude) + " " +
                           longitudeText(gc.vertex->longitude) +
                           (gc.vertexOnTrack ? uiText(UiString::SailingVertexOnTrack) : uiText(UiString::SailingVertexBeyond)));
  }
  if (rhumb) {
    std::snprintf(line, sizeof line, "%.1f", rhumb->distanceNm);
    printAt(15, kLeft, uiText(UiString::SailingRhumbLabel) + line + uiText(UiString::SailingRhumbCourseLabel) +
                           courseText(rhumb->course));
  }
  waitForKey(kBackStatus);
}

}  // namespace

void showDaysWorkScreen(const Session& s, const PlanetChoices& planetLabels) {
  for (;;) {
    drawHeader(s, kTitle);
    std::vector<std::string> labels;
    for (UiString w : kToolLabels) labels.push_back(uiText(w));
    std::string status = uiText(kListStatus);
    showStatus(status);
    const int choice = pickList(labels, 10, kFirstQuestionRow, "^");
    if (choice == 0) break;
    try {
      switch (choice) {
        case 1: noonSight(s); break;
        case 2: polaris(s); break;
        case 3: compassCheck(s, planetLabels); break;
        case 4: whichStar(s, UiString::DaysWorkToolStatus, kBackStatus); break;
        default: sailings(s); break;
      }
    } catch (const EntryCancelled&) {
      std::string text = uiText(kCancelled);
      showStatus(text);
    }
  }
  setNormalColours();
  clearRows(3, 23);
}

void identifyUnnamedStar(const Session& s) {
  try {
    whichStar(s, UiString::IdentifyEscStatus, UiString::IdentifyBackStatus);
  } catch (const EntryCancelled&) {
    std::string text = uiText(kCancelled);
    showStatus(text);
  }
  setNormalColours();
  clearRows(3, 23);
}
