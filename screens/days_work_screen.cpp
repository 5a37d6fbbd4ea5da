#include "screens/days_work_screen.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/angles.h"
#include "core/calendar.h"
#include "engine/compass_check.h"
#include "engine/noon_sight.h"
#include "engine/polaris_latitude.h"
#include "engine/sailings.h"
#include "engine/sight_observation.h"
#include "engine/star_identification.h"
#include "engine/state.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "screens/kept_sights.h"
#include "screens/star_grid.h"
#include "ui/detail_header.h"
#include "ui/modal_loop.h"
#include "ui/number_entry.h"
#include "ui/pick_list.h"
#include "ui/screen_text.h"
#include "ui/session.h"
#include "ui/shell_state.h"
#include "ui/status_rows.h"
#include "ui/windows.h"

namespace {

constexpr int kHeadingRow = 4;
constexpr int kLeft = 5;
constexpr int kFirstQuestionRow = 9;
constexpr double kMinutesPerRadian = 60.0 * kDegreesPerRadian;
constexpr double kLargestIndexError = 10.0;  // minutes of arc
constexpr double kLargestHeightOfEyeMetres = 1000.0;

// A text of these screens in the two languages, code page 437.
struct Words {
  const char* english;
  const char* french;
};

bool isFrench() { return state.language == Language::French; }
std::string say(const Words& w) { return isFrench() ? w.french : w.english; }

const Words kTitle = {"The day's work", "Le travail du jour"};
const Words kToolLabels[] = {
    {"^Noon sight", "^M\x82ridienne"},
    {"^Latitude by Polaris", "^Latitude par la Polaire"},
    {"^Compass check, amplitude", "^Contr\x93le du compas, amplitude"},
    {"^Which star was that", "^Quelle \x82toile \x82tait-ce"},
    {"^Sailings and DR", "^Navigation et estime"},
};
const Words kListStatus = {"Up, Down or letter: choose   Enter: open   Esc: leave",
                           "Haut, Bas ou lettre : choisir   Entr\x82" "e : ouvrir   \x90" "chap : sortir"};
const Words kBackStatus = {"Any key: back to the list", "Une touche : retour \x85 la liste"};
const Words kCancelled = {"Esc: nothing computed", "\x90" "chap : rien de calcul\x82"};
const Words kNotANumber = {"? not a number", "? pas un nombre"};
const Words kOutOfRange = {"? out of range", "? hors limites"};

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
// "12:19:42" of a Julian day UT moved by hours.
std::string clockText(double julianDayUT, double hours) {
  const double day = julianDayUT + hours / 24.0 + 0.5;
  long seconds = std::lround((day - std::floor(day)) * 86400.0);
  if (seconds >= 86400) seconds -= 86400;
  char text[64];
  std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60, seconds % 60);
  return text;
}

bool isBlank(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

FieldAnswer refused(const Words& w) {
  FieldAnswer a;
  a.refusal = say(w);
  return a;
}
FieldAnswer taken(double v) {
  FieldAnswer a;
  a.taken = true;
  a.value = v;
  return a;
}

// A number from low to high; Enter alone gives blankValue when there is one.
double askNumber(int row, const Words& prompt, double low, double high, std::optional<double> blankValue) {
  screen::locate(row, kLeft);
  return readField(say(prompt), [&](const std::string& text) {
    if (isBlank(text) && blankValue) return taken(*blankValue);
    const ParsedNumber n = parseNumber(text, -kLargestTypedNumber, kLargestTypedNumber);
    if (n.verdict != NumberVerdict::Number) return refused(kNotANumber);
    if (n.value < low || n.value > high) return refused(kOutOfRange);
    return taken(n.value);
  });
}

// An angle typed DD.MM within largest degrees either way (radians); Enter
// alone gives nothing when blankAllowed.
std::optional<double> askAngle(int row, const Words& prompt, double largest, bool blankAllowed, bool signedAngle) {
  screen::locate(row, kLeft);
  bool blank = false;
  const double degrees = readField(say(prompt), [&](const std::string& text) {
    blank = isBlank(text);
    if (blank && blankAllowed) return taken(0.0);
    const ParsedNumber n = parseDegreesMinutes(text, largest);
    if (n.verdict != NumberVerdict::Number) return refused(n.verdict == NumberVerdict::OutOfRange ? kOutOfRange : kNotANumber);
    if (!signedAngle && n.value < 0.0) return refused(kOutOfRange);
    return taken(n.value);
  });
  if (blank && blankAllowed) return std::nullopt;
  return degrees * kRadiansPerDegree;
}

// The sextant's questions from a row: Hs (nothing: no sight), the index
// correction, the height of eye (Enter: the observer's height) and, for a
// disc, the limb. Rows row to row + 3.
std::optional<Sight> askSight(const Session& s, int row, const SightBody& body, double julianDayUT) {
  const std::optional<double> hs =
      askAngle(row, {"Hs DD.MM (Enter: none): ", "Hs DD.MM (Entr\x82" "e : aucune) : "}, 90.0, true, false);
  if (!hs) return std::nullopt;
  Sight sight;
  sight.body = body;
  sight.julianDayUT = julianDayUT;
  sight.sextantAltitude = *hs;
  const double ic = askNumber(row + 1, {"Index correction, min. (+ off the arc, Enter 0): ",
                                        "Correction d'index, min. (+ hors de l'arc, Entr\x82" "e 0) : "},
                              -kLargestIndexError, kLargestIndexError, 0.0);
  sight.indexCorrection = ic / kMinutesPerRadian;
  const bool metres = state.heightUnitFactor == 1.0f || state.heightUnitFactor == 0.0f;
  const double factor = metres ? 1.0 : static_cast<double>(state.heightUnitFactor);
  const double shown = std::round(s.observer.height * factor);
  char prompt[96];
  std::snprintf(prompt, sizeof prompt, isFrench() ? "Hauteur d'oeil %s (Entr\x82" "e %.0f) : " : "Height of eye %s (Enter %.0f): ",
                metres ? "m" : (isFrench() ? "pieds" : "ft"), shown);
  const Words eyePrompt = {prompt, prompt};
  sight.heightOfEyeMetres =
      askNumber(row + 2, eyePrompt, 0.0, kLargestHeightOfEyeMetres * factor, shown) / factor;
  sight.temperatureC = state.airTemperature;
  sight.pressureHpa = state.airPressure;
  if (body.kind == SightBody::Kind::Sun || body.kind == SightBody::Kind::Moon) {
    screen::locate(row + 3, kLeft);
    const int letter = readLetter(say({"Limb: U upper, L lower: ", "Bord : S sup\x82rieur, I inf\x82rieur : "}));
    sight.limb = letter == 0 ? Limb::Upper : Limb::Lower;
  } else {
    sight.limb = Limb::Centre;
  }
  return sight;
}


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
void drawHeader(const Session& s, const Words& title) {
  setNormalColours();
  clearRows(3, 23);
  std::string heading = plain(say(title));
  showHeading(heading, kHeadingRow);
  std::string status = say({"Esc: back to the list", "\x90" "chap : retour \x85 la liste"});
  showStatus(status);
  screen::locate(6, kLeft);
  printInstantLine(s);
  screen::locate(7, kLeft);
  printObserverLine(s);
}

void waitForKey(const Words& status) {
  std::string text = say(status);
  showStatus(text);
  runKeyPrompt();
}

// The local day of the date set in the zone set.
LocalDay localDaySet(const Session& s) {
  LocalDay day;
  day.year = s.instant.date0h.year;
  day.month = s.instant.date0h.month;
  day.day = static_cast<int>(std::floor(s.instant.date0h.day));
  day.zoneHours = s.zoneHours;
  return day;
}

void noonSight(const Session& s) {
  drawHeader(s, kToolLabels[0]);
  const double course = askNumber(kFirstQuestionRow, {"Course, deg true (Enter 0): ", "Route, degr\x82s vrais (Entr\x82" "e 0) : "},
                                  0.0, 360.0, 0.0);
  const double speed = askNumber(kFirstQuestionRow + 1, {"Speed, knots (Enter 0: hove to): ",
                                                         "Vitesse, noeuds (Entr\x82" "e 0 : \x85 la cape) : "},
                                 0.0, 100.0, 0.0);
  // The position set is the DR at 12:00 zone time of the date set.
  const double midnight = calendarToJulianDay(s.instant.date0h);
  const double drTime = midnight + (12.0 - s.zoneHours) / 24.0;
  const NoonTime noon = localApparentNoon(drTime, s.observer.latitude, s.observer.longitude,
                                          ShipMotion{course * kRadiansPerDegree, speed});
  printAt(12, kLeft, say({"Local apparent noon  ", "Midi vrai            "}) + clockText(noon.julianDayUT, 0.0) +
                         say({" UT   ", " TU   "}) + clockText(noon.julianDayUT, s.zoneHours) +
                         say({" zone time", " heure du fuseau"}));
  if (speed > 0.0) {
    printAt(13, kLeft, say({"The ship then at     ", "Le navire alors \x85   "}) + latitudeText(noon.latitude) + " " +
                           longitudeText(noon.longitude));
  }
  printAt(14, kLeft, say({"Declination          ", "D\x82" "clinaison          "}) + latitudeText(noon.declination) +
                         say({"   on the meridian Hc ", "   au m\x82ridien Hc "}) + altitudeText(noon.meridianAltitude) +
                         (noon.sunBearsNorth ? say({" bearing N", " au N"}) : say({" bearing S", " au S"})));
  const std::optional<Sight> sight = askSight(s, 16, *findSightBody("Sun"), noon.julianDayUT);
  if (!sight) {
    waitForKey(kBackStatus);
    return;
  }
  clearRows(16, 19);
  const NoonLatitude found = latitudeFromMeridianAltitude(noon, *sight);
  printAt(16, kLeft, "Hs " + altitudeText(sight->sextantAltitude) + "   Ho " + altitudeText(found.observedAltitude) +
                         say({"   zenith distance ", "   distance z\x82nithale "}) + altitudeText(found.zenithDistance));
  if (found.ambiguous) {
    printAt(18, kLeft, say({"The Sun is in the zenith: no latitude.", "Le Soleil est au z\x82nith : pas de latitude."}));
    waitForKey(kBackStatus);
    return;
  }
  printAt(18, kLeft, say({"Latitude             ", "Latitude             "}) + latitudeText(found.latitude) +
                         (found.sunBearsNorth ? say({"   (dec - zd: the Sun north)", "   (d\x82" "c - dz : Soleil au nord)"})
                                              : say({"   (dec + zd: the Sun south)", "   (d\x82" "c + dz : Soleil au sud)"})));
  // The latitude line: the parallel through the latitude, as the line of
  // position of a body on the meridian (Zn 0 or 180, intercept Ho - Hc).
  KeptSight kept;
  kept.body = say({"Sun (noon)", "Soleil (midi)"});
  kept.line.latitude = noon.latitude;
  kept.line.longitude = noon.longitude;
  kept.line.azimuth = noon.sunBearsNorth ? 0.0 : kPi;
  kept.line.interceptNm = (found.observedAltitude - noon.meridianAltitude) * kMinutesPerRadian;
  kept.line.julianDayUT = noon.julianDayUT;
  kept.sight = *sight;  // the noon sight, as the sight log keeps it
  setPendingSight(kept);
  std::string status = say({"F: keep the latitude line for the fix   other key: back",
                            "F : garder la droite de latitude pour le point   autre touche : retour"});
  showStatus(status);
  const Key key = foldKey(runKeyPrompt());
  if (key == "F") {
    const std::string fault = keepPendingSight();
    if (!fault.empty()) {
      beep();
      std::string shown = fault;
      showStatus(shown);
      runKeyPrompt();
    }
  }
  markPendingSightSeen();
}

void polaris(const Session& s) {
  drawHeader(s, kToolLabels[1]);
  const std::optional<SightBody> star = findSightBody("Polaris");
  if (!star) return;
  const std::optional<Sight> sight = askSight(s, kFirstQuestionRow, *star, s.instant.julianDay);
  if (!sight) {
    waitForKey(kBackStatus);
    return;
  }
  const PolarisLatitude found = latitudeByPolaris(*sight, s.observer.longitude, s.observer.latitude);
  clearRows(kFirstQuestionRow, 21);
  printAt(9, kLeft, "Hs " + altitudeText(sight->sextantAltitude) + "   Ho " + altitudeText(found.observedAltitude));
  if (!found.found) {
    printAt(11, kLeft, say({"No latitude sees Polaris at that altitude.", "Aucune latitude ne voit la Polaire \x85 cette hauteur."}));
    waitForKey(kBackStatus);
    return;
  }
  printAt(10, kLeft, say({"Polaris  LHA ", "Polaire  AHL "}) + courseText(found.localHourAngle) +
                         say({"   Dec ", "   D\x82" "c "}) + latitudeText(found.declination));
  printAt(11, kLeft, say({"Latitude - Ho        ", "Latitude - Ho        "}) + minutesText(found.correction) +
                         say({"   (the almanac's a0 + a1 + a2 - 1\xF8)", "   (a0 + a1 + a2 - 1\xF8 de l'almanach)"}));
  printAt(13, kLeft, say({"Latitude             ", "Latitude             "}) + latitudeText(found.latitude));
  printAt(14, kLeft, say({"Polaris bears        ", "Rel\x8Avement vrai      "}) + courseText(found.azimuth) +
                         say({" true", ""}));
  waitForKey(kBackStatus);
}

void amplitudes(const Session& s) {
  drawHeader(s, {"The Sun's amplitudes", "Les amplitudes du Soleil"});
  const bool metres = state.heightUnitFactor == 1.0f || state.heightUnitFactor == 0.0f;
  const double factor = metres ? 1.0 : static_cast<double>(state.heightUnitFactor);
  const double eye = askNumber(kFirstQuestionRow,
                               {"Height of eye, in the unit set (Enter 0): ", "Hauteur d'oeil, dans l'unit\x82 choisie (Entr\x82" "e 0) : "},
                               0.0, kLargestHeightOfEyeMetres * factor, 0.0) / factor;
  const DayAmplitudes day = sunAmplitudes(localDaySet(s), s.observer.latitude, s.observer.longitude, eye);
  clearRows(kFirstQuestionRow, 21);
  printAt(9, kLeft, say({"Celestial: the centre on the celestial horizon; visible: the lower limb",
                         "C\x82leste : le centre sur l'horizon c\x82leste ; visible : le bord inf\x82rieur"}));
  printAt(10, kLeft, say({"half a diameter above the visible horizon.", "\x85 un demi-diam\x8Atre au-dessus de l'horizon visible."}));
  if (day.events.empty()) {
    printAt(12, kLeft, say({"The Sun neither rises nor sets that day.", "Le Soleil ne se l\x8Ave ni ne se couche ce jour-l\x85."}));
  }
  int row = 12;
  for (const SunAmplitude& a : day.events) {
    char amplitude[32];
    std::snprintf(amplitude, sizeof amplitude, "%s %.1f\xF8%c", a.rising ? "E" : (isFrench() ? "O" : "W"),
                  std::fabs(a.amplitude) * kDegreesPerRadian, a.amplitude < 0.0 ? 'S' : 'N');
    std::string line = std::string(a.rising ? say({"rising  ", "lever   "}) : say({"setting ", "coucher "})) + " " +
                       (a.horizon == AmplitudeHorizon::Celestial ? say({"celestial", "c\x82leste  "})
                                                                 : say({"visible  ", "visible  "})) +
                       "  " + clockText(a.julianDayUT, 0.0) + say({" UT", " TU"}) + "   Zn " + courseText(a.azimuth) +
                       say({"   amplitude ", "   amplitude "}) + amplitude;
    printAt(row++, kLeft, line);
  }
  waitForKey(kBackStatus);
}

void compassCheck(const Session& s) {
  drawHeader(s, kToolLabels[2]);
  const std::vector<std::string> labels = {say({"^Sun", "^Soleil"}), say({"^Moon", "^Lune"}),
                                           say({"^Planet", "^Plan\x8Ate"}), say({"S^tar", "\x90^toile"}),
                                           say({"^Amplitude of the Sun", "^Amplitude du Soleil"})};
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
    pickPlanet();
    if (state.bodyIndex < 1 || state.bodyIndex == 2) return;
    SightBody planet;
    planet.kind = SightBody::Kind::Planet;
    planet.planet = planetFromDesignIndex(state.bodyIndex).value_or(Body::Venus);
    planet.name = plain(shellState.planetChoices[static_cast<std::size_t>(state.bodyIndex)]);
    body = planet;
  }
  if (choice == 4) {
    // The navigational stars on the catalogue's grid.
    const std::vector<SightBody> stars = navigationalStars();
    if (stars.empty()) return;
    std::vector<std::string> names;
    for (const SightBody& star : stars) names.push_back(star.name);
    const int chosen = selectFromGrid(names, kListGrid, say({"Navigational stars", "\x90toiles de navigation"}));
    if (chosen == 0) return;
    body = stars[static_cast<std::size_t>(chosen - 1)];
  }
  drawHeader(s, kToolLabels[2]);
  if (!body) return;
  const double bearing = askNumber(kFirstQuestionRow + 1, {"Compass bearing, deg: ", "Rel\x8Avement au compas, degr\x82s : "},
                                   0.0, 360.0, std::nullopt);
  const std::optional<double> variation =
      askAngle(kFirstQuestionRow + 2, {"Variation DD.MM (W+ E-, Enter: none): ", "D\x82" "clinaison magn\x82tique DD.MM (O+ E-, Entr\x82" "e : aucune) : "},
               180.0, true, true);
  // Typed west positive, as the longitude; the engine counts east positive.
  const std::optional<double> variationEast = variation ? std::optional<double>(-*variation) : std::nullopt;
  const CompassError e = checkCompass(*body, s.instant.julianDay, s.observer.latitude, s.observer.longitude, bearing * kRadiansPerDegree,
                                      variationEast);
  clearRows(kFirstQuestionRow, 21);
  // The Sun and the Moon by their names in the language; planets and stars
  // by theirs.
  const std::string name = body->kind == SightBody::Kind::Sun    ? say({"Sun", "Soleil"})
                           : body->kind == SightBody::Kind::Moon ? say({"Moon", "Lune"})
                                                                 : body->name;
  printAt(9, kLeft, name);
  printAt(11, kLeft, say({"True azimuth Zn      ", "Azimut vrai Zn       "}) + courseText(e.trueAzimuth) +
                         say({"   altitude ", "   hauteur "}) + altitudeText(e.altitude));
  printAt(12, kLeft, say({"Compass bearing      ", "Rel\x8Avement compas    "}) + courseText(bearing * kRadiansPerDegree));
  printAt(13, kLeft, say({"Compass error        ", "Variation du compas  "}) + eastWestText(e.error) + "   (Zn - " +
                         say({"bearing)", "rel\x82vement)"}));
  if (e.deviation) {
    printAt(14, kLeft, say({"Variation            ", "D\x82" "clinaison magn.     "}) + eastWestText(*variationEast));
    printAt(15, kLeft, say({"Deviation            ", "D\x82viation            "}) + eastWestText(*e.deviation));
  }
  waitForKey(kBackStatus);
}

void whichStar(const Session& s) {
  drawHeader(s, kToolLabels[3]);
  // A star not yet named: no limb, no disc.
  SightBody unnamed;
  unnamed.kind = SightBody::Kind::Star;
  const std::optional<Sight> sight = askSight(s, kFirstQuestionRow, unnamed, s.instant.julianDay);
  if (!sight) {
    waitForKey(kBackStatus);
    return;
  }
  const double zn = askNumber(kFirstQuestionRow + 3, {"Its azimuth, deg true: ", "Son azimut, degr\x82s vrais : "}, 0.0,
                              360.0, std::nullopt);
  clearRows(kFirstQuestionRow, 21);
  printAt(9, kLeft, "Hs " + altitudeText(sight->sextantAltitude) + "   Zn " + courseText(zn * kRadiansPerDegree));
  const std::vector<IdentifiedBody> found =
      identifyBody(*sight, zn * kRadiansPerDegree, s.observer.latitude, s.observer.longitude, identificationCandidates());
  if (found.empty()) {
    printAt(11, kLeft, say({"No body near: no star nor planet within 2\xF8 in altitude and 5\xF8 in azimuth.",
                            "Aucun astre proche \x85 2\xF8 en hauteur et 5\xF8 en azimut."}));
    waitForKey(kBackStatus);
    return;
  }
  printAt(11, kLeft, say({"   body             mag    Hc         Zn        off", "   astre            mag    Hc         Zn        \x82" "cart"}));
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
  std::string status = say({"Up, Down: the star   Enter: that star was it   Esc: back",
                            "Haut, Bas : l'\x82toile   Entr\x82" "e : c'\x82tait elle   \x90" "chap : retour"});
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
  kept.line.julianDayUT = sight->julianDayUT;
  kept.sight = *sight;
  kept.sight.body = b.body;
  kept.sight.limb = Limb::Centre;
  setPendingSight(kept);
  clearRows(12, 21);
  char result[120];
  std::snprintf(result, sizeof result, isFrench() ? "%s : interception %.1f milles %s, Zn %s"
                                                  : "%s: intercept %.1f NM %s, Zn %s",
                b.body.name.c_str(), std::fabs(kept.line.interceptNm),
                kept.line.interceptNm >= 0.0 ? say({"toward", "vers"}).c_str() : say({"away", "oppos\x82"}).c_str(),
                courseText(b.azimuth).c_str());
  printAt(12, kLeft, result);
  std::string keep = say({"F: keep the sight for the fix   other key: back",
                          "F : garder la vis\x82" "e pour le point   autre touche : retour"});
  showStatus(keep);
  const Key key = foldKey(runKeyPrompt());
  if (key == "F") {
    const std::string fault = keepPendingSight();
    if (!fault.empty()) {
      beep();
      std::string shown = fault;
      showStatus(shown);
      runKeyPrompt();
    }
  }
  markPendingSightSeen();
}

void deadReckoning(const Session& s) {
  drawHeader(s, kToolLabels[4]);
  const double course = askNumber(kFirstQuestionRow, {"Course, deg true: ", "Route, degr\x82s vrais : "}, 0.0, 360.0,
                                  std::nullopt);
  const double speed = askNumber(kFirstQuestionRow + 1, {"Speed, knots: ", "Vitesse, noeuds : "}, 0.0, 100.0, std::nullopt);
  const double hours = askNumber(kFirstQuestionRow + 2, {"Time, hours: ", "Dur\x82" "e, heures : "}, 0.0, 1000.0,
                                 std::nullopt);
  const std::optional<SeaPosition> dr =
      ::deadReckoning(SeaPosition{s.observer.latitude, s.observer.longitude}, course * kRadiansPerDegree, speed * hours);
  clearRows(kFirstQuestionRow, 21);
  char line[120];
  std::snprintf(line, sizeof line, isFrench() ? "Route %s, %.1f noeuds pendant %.2f h : %.1f milles (loxodromie)"
                                              : "Course %s, %.1f kn for %.2f h: %.1f NM on the rhumb line",
                courseText(course * kRadiansPerDegree).c_str(), speed, hours, speed * hours);
  printAt(9, kLeft, line);
  if (!dr) {
    printAt(11, kLeft, say({"No DR: the run passes a pole.", "Pas d'estime : la route passe un p\x93le."}));
  } else {
    printAt(11, kLeft, say({"DR                   ", "Position estim\x82" "e    "}) + latitudeText(dr->latitude) + " " +
                           longitudeText(dr->longitude));
  }
  waitForKey(kBackStatus);
}

void sailings(const Session& s) {
  drawHeader(s, kToolLabels[4]);
  const std::optional<double> lat =
      askAngle(kFirstQuestionRow, {"To: latitude DD.MM (N+ S-; Enter: a DR instead): ",
                                   "Vers : latitude DD.MM (N+ S- ; Entr\x82" "e : une estime) : "},
               90.0, true, true);
  if (!lat) {
    deadReckoning(s);
    return;
  }
  const std::optional<double> lonWest =
      askAngle(kFirstQuestionRow + 1, {"     longitude DD.MM (W+ E-): ", "       longitude DD.MM (O+ E-) : "}, 180.0, false,
               true);
  const SeaPosition from{s.observer.latitude, s.observer.longitude};
  const SeaPosition to{*lat, -*lonWest};
  const GreatCircle gc = greatCircle(from, to, 0);
  const std::optional<RhumbLine> rhumb = rhumbLine(from, to);
  clearRows(kFirstQuestionRow, 21);
  printAt(9, kLeft, say({"To ", "Vers "}) + latitudeText(to.latitude) + " " + longitudeText(to.longitude) +
                        say({"   (a sphere: 1' is 1 NM)", "   (sph\x8Are : 1' = 1 mille)"}));
  char line[120];
  std::snprintf(line, sizeof line, "%.1f", gc.distanceNm);
  printAt(11, kLeft, say({"Great circle         ", "Orthodromie          "}) + line + say({" NM", " milles"}));
  printAt(12, kLeft, say({"  initial course     ", "  route initiale     "}) + courseText(gc.initialCourse) +
                         say({"   final ", "   finale "}) + courseText(gc.finalCourse));
  if (gc.vertex) {
    printAt(13, kLeft, say({"  vertex             ", "  vertex             "}) + latitudeText(gc.vertex->latitude) + " " +
                           longitudeText(gc.vertex->longitude) +
                           (gc.vertexOnTrack ? say({" (on the track)", " (sur la route)"}) : say({" (beyond)", " (au-del\x85)"})));
  }
  if (rhumb) {
    std::snprintf(line, sizeof line, "%.1f", rhumb->distanceNm);
    printAt(15, kLeft, say({"Rhumb line           ", "Loxodromie           "}) + line + say({" NM   course ", " milles   route "}) +
                           courseText(rhumb->course));
  }
  waitForKey(kBackStatus);
}

}  // namespace

void showDaysWorkScreen(const Session& s) {
  for (;;) {
    drawHeader(s, kTitle);
    std::vector<std::string> labels;
    for (const Words& w : kToolLabels) labels.push_back(say(w));
    std::string status = say(kListStatus);
    showStatus(status);
    const int choice = pickList(labels, 10, kFirstQuestionRow, "^");
    if (choice == 0) break;
    try {
      switch (choice) {
        case 1: noonSight(s); break;
        case 2: polaris(s); break;
        case 3: compassCheck(s); break;
        case 4: whichStar(s); break;
        default: sailings(s); break;
      }
    } catch (const EntryCancelled&) {
      std::string text = say(kCancelled);
      showStatus(text);
    }
  }
  setNormalColours();
  clearRows(3, 23);
}
