/*
 * Plans star, planet and daylight sights for one instant and place and prints them as text or CSV.
 * The options are parsed into a struct whose empty fields mean "not given"; the run then fills the
 * gaps from the PC clock and the stored position, finds the local midnight, and with --twilight
 * replaces the instant by that of the twilight. The engine's plan goes unchanged to one of the two
 * printers, which share the test for suggested bodies. Angles are in degrees in the options and in
 * radians from there to the printers, which turn them back.
 */
#include "almanac/plan_command.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <ostream>

#include "almanac/command_output.h"
#include "almanac/command_words.h"
#include "almanac/position_words.h"
#include "almanac/sight_log.h"
#include "core/angles.h"
#include "core/calendar.h"
#include "core/failure.h"
#include "engine/sight_observation.h"
#include "engine/computed_dates.h"
#include "engine/sight_plan.h"
#include "platform/clock.h"

namespace {

// What the command line said, before any default that needs the clock or the stored position. An
// empty morning means that --twilight was not given, so it must be tested for a value before its
// true or false is read.
struct PlanOptions {
  bool help = false;
  std::optional<Instant> at;  // --at
  std::optional<double> latitude, longitude;  // degrees
  bool csv = false;
  std::optional<std::string> dataDirectory;
  std::optional<bool> morning;      // --twilight morning (true) or evening (false)
  std::optional<Instant> date;      // --date: its 0h UT
  double temperature = kStandardTemperatureC;
  double pressure = kStandardPressureHpa;
};

// YYYY-MM-DD as the instant of its 0h UT.
std::optional<Instant> parseDate(const std::string& text) {
  // Text that does not form a valid instant once the time is added gives an empty result.
  return parseUtcInstant(text + "T00:00:00Z");
}

// Fills o and returns an empty string, or returns the first fault found, in which case o may be
// partly filled. Limits of single values are checked as each word is read; rules between options
// wait until the loop has ended, since the words may come in any order.
std::string parseOptions(const std::vector<std::string>& arguments, PlanOptions& o) {
  std::string fault;
  const std::vector<CommandWord> words =
      splitCommandWords(arguments,
                        {"--at", "--lat", "--lon", "--format", "--data", "--twilight", "--date", "--temperature",
                         "--pressure"},
                        fault);
  if (!fault.empty()) return fault;
  for (const CommandWord& word : words) {
    const std::string& name = word.name;
    const std::string* value = &word.value;
    if (word.kind == CommandWord::Kind::Operand) return "unexpected argument \"" + name + "\"";
    // A flag carries no value, and whichever it is, it asks for help. The loop goes on, so a fault
    // in a later word is still returned.
    if (word.kind == CommandWord::Kind::Flag) {
      o.help = true;
      continue;
    }
    if (name == "--at") {
      o.at = parseUtcInstant(*value);
      if (!o.at) return "--at takes a UTC instant like 2027-03-15T18:42:10Z";
      if (!computedDatesHold(*o.at))
        return "--at " + *value + ": " + outsideComputedDatesText(*o.at);
    } else if (name == "--lat") {
      const AngleReading r = readAngleWord(*value, AngleWord::Latitude);
      if (!r.degrees) return "--lat " + r.fault;
      o.latitude = r.degrees;
    } else if (name == "--lon") {
      const AngleReading r = readAngleWord(*value, AngleWord::Longitude);
      if (!r.degrees) return "--lon " + r.fault;
      o.longitude = r.degrees;
    } else if (name == "--format") {
      if (*value != "text" && *value != "csv") return "--format takes text or csv";
      o.csv = *value == "csv";
    } else if (name == "--twilight") {
      if (*value != "morning" && *value != "evening") return "--twilight takes morning or evening";
      o.morning = *value == "morning";
    } else if (name == "--date") {
      o.date = parseDate(*value);
      // The length test holds the word to the ten characters of YYYY-MM-DD, whatever other lengths
      // the instant parser might take. The range test after it may then dereference the date.
      if (!o.date || value->size() != 10) return "--date takes a date like 2027-03-15";
      if (!computedDatesHold(*o.date))
        return "--date " + *value + ": " + outsideComputedDatesText(*o.date);
    } else if (name == "--temperature") {
      const std::optional<double> t = decimalNumber(*value);
      // Both limits are themselves accepted, here and for the pressure.
      if (!t || *t < -50.0 || *t > 60.0) return "--temperature takes degrees C from -50 to 60";
      o.temperature = *t;
    } else if (name == "--pressure") {
      const std::optional<double> p = decimalNumber(*value);
      if (!p || *p < 850.0 || *p > 1100.0) return "--pressure takes hPa from 850 to 1100";
      o.pressure = *p;
    } else {
      // What is left is --data. A name added to the list given to splitCommandWords needs its own
      // branch above, or its value would land here as the data directory.
      o.dataDirectory = *value;
    }
  }
  // runPlanCommand tests the latitude alone and then dereferences both, which this check makes
  // possible.
  if (o.latitude.has_value() != o.longitude.has_value()) return "--lat and --lon go together";
  if (o.date && !o.morning) return "--date goes with --twilight";
  if (o.morning && o.at) return "--twilight plans for its own instant: give --date, not --at";
  return {};
}

// Rounds the whole angle to a tenth of a minute before splitting it, so that the minutes never
// print as 60.0. For 48.9995 degrees, 2939.97' becomes 2940.0' and prints as 49°00.0'; splitting
// first would give 48°60.0'. The sign shows only as the closing letter, and degreeDigits pads the
// degrees with spaces.
std::string degreesMinutes(double angle, int degreeDigits, char positive, char negative) {
  const double minutesTotal = std::round(std::fabs(angle) * kDegreesPerRadian * 60.0 * 10.0) / 10.0;
  const double degrees = std::floor(minutesTotal / 60.0);
  char text[40];
  std::snprintf(text, sizeof text, "%*.0f\xC2\xB0%04.1f'%c", degreeDigits, degrees, minutesTotal - degrees * 60.0,
                angle < 0.0 ? negative : positive);
  return text;
}

std::string twilightText(const Twilight& twilight) {
  switch (twilight.state) {
    case TwilightState::AllNight:
      return "all night";
    case TwilightState::None:
      return "none";
    case TwilightState::BeginsOrEnds:
      break;
  }
  // Either end may be missing on its own, for instance a twilight that begins within the day but
  // does not end in it, so each gets its own fallback.
  return (twilight.begins ? formatUtcInstant(*twilight.begins) : std::string("none that day")) + " to " +
         (twilight.ends ? formatUtcInstant(*twilight.ends) : std::string("none that day"));
}

// The plan's suggested entries are positions in its usable list, not bodies. The printers must
// therefore walk usable in the order the plan gives and not sort or filter it first.
bool isSuggested(const SightPlan& plan, std::size_t i) {
  for (std::size_t s : plan.suggested)
    if (s == i) return true;
  return false;
}

// What the sky of the instant lets a sextant take, in a line.
std::string skyText(const SightPlan& plan) {
  char line[200];
  const double sun = plan.sunAltitude * kDegreesPerRadian;
  // Tested before the sky state, because this line replaces the one for daylight; printCsv gives
  // the flag the same precedence.
  if (plan.sunUpAllDay) return "The Sun is up all day: no twilight, no stars.";
  switch (plan.sky) {
    case PlanSky::Daylight:
      std::snprintf(line, sizeof line,
                    "Daylight (the Sun's centre at %.1f\xC2\xB0): the Sun, the Moon and Venus; stars come at "
                    "twilight, with the Sun 3\xC2\xB0 to 12\xC2\xB0 down.",
                    sun);
      return line;
    case PlanSky::Stars:
      std::snprintf(line, sizeof line, "Twilight (the Sun's centre at %.1f\xC2\xB0): stars and planets.", sun);
      return line;
    case PlanSky::Dark:
      break;
  }
  std::snprintf(line, sizeof line,
                "Night (the Sun's centre at %.1f\xC2\xB0): the sea horizon may be too dark for a sight.", sun);
  return line;
}

void printText(std::ostream& out, const SightPlan& plan, const Instant& at, double latitude, double longitude) {
  out << "Sights at " << formatUtcInstant(at) << " from " << degreesMinutes(latitude, 2, 'N', 'S') << " "
      << degreesMinutes(longitude, 3, 'E', 'W') << "\n";
  const char* upAllDay = "none: the Sun is up all day";
  out << "Civil twilight     " << (plan.sunUpAllDay ? upAllDay : twilightText(plan.twilight.civil)) << "\n";
  out << "Nautical twilight  " << (plan.sunUpAllDay ? upAllDay : twilightText(plan.twilight.nautical)) << "\n";
  out << skyText(plan) << "\n\n";
  out << "  body            Ha         Zn      mag\n";
  char line[160];
  for (std::size_t i = 0; i < plan.usable.size(); ++i) {
    const PlanEntry& e = plan.usable[i];
    // The altitude's sign character follows the minutes, and a blank stands for positive so that
    // the columns stay aligned. Azimuths are padded with zeros to three whole digits: 7.3 prints
    // as 007.3.
    std::snprintf(line, sizeof line, "%c %-14s %s  %05.1f\xC2\xB0  %+5.1f\n", isSuggested(plan, i) ? '*' : ' ',
                  e.body.name.c_str(), degreesMinutes(e.altitude, 2, ' ', '-').c_str(), e.azimuth * kDegreesPerRadian,
                  e.magnitude);
    out << line;
  }
  if (plan.usable.empty()) out << "  (no body between 10 and 75 degrees that a sextant can take now)\n";
  out << "\n  Ha: the altitude the sextant will read, corrected for dip and index error\n"
         "  alone (topocentric, with the refraction of the air).\n\n";
  if (plan.suggested.empty()) {
    // By day, or with the Sun up all day, an empty suggestion is expected and passes in silence;
    // the note is for skies where stars could have been taken.
    if (plan.sky != PlanSky::Daylight && !plan.sunUpAllDay)
      out << "No three stars between 15 and 65 degrees high to suggest.\n";
    return;
  }
  out << "Suggested (*):";
  for (std::size_t s : plan.suggested) {
    std::snprintf(line, sizeof line, " %s %05.1f\xC2\xB0", plan.usable[s].body.name.c_str(),
                  plan.usable[s].azimuth * kDegreesPerRadian);
    out << line;
  }
  out << "\n  (stars 15 to 65 degrees high; of the sets of three whose azimuth gaps all lie\n"
         "  within 30 degrees of 120, the brightest; else the set with the smallest largest gap)\n";
}

// Writes rows of seven fields whatever their kind, leaving empty those that do not apply. The
// plan's own instant and position are not in the output: the utc column is filled for twilight
// rows alone.
void printCsv(std::ostream& out, const SightPlan& plan) {
  out << "kind,name,ha_deg,zn_deg,magnitude,suggested,utc\n";
  const char* sky = plan.sunUpAllDay               ? "sun_up_all_day"
                    : plan.sky == PlanSky::Daylight ? "daylight"
                    : plan.sky == PlanSky::Stars    ? "twilight"
                                                    : "night";
  char skyLine[120];
  // The ha_deg column holds the altitude of the Sun's centre in this row, and the sky state stands
  // in the name column.
  std::snprintf(skyLine, sizeof skyLine, "sky,%s,%.3f,,,,\n", sky, plan.sunAltitude * kDegreesPerRadian);
  out << skyLine;
  // The name joins the twilight and the event, as in "civil_begins". An end that does not occur
  // that day gets no row, so a reader has to find rows by name and not by their count or place.
  const auto twilightRows = [&out, &plan](const char* kind, const Twilight& t) {
    if (plan.sunUpAllDay) {
      out << "twilight," << kind << "_none,,,,,\n";
      return;
    }
    if (t.state == TwilightState::AllNight || t.state == TwilightState::None) {
      out << "twilight," << kind << (t.state == TwilightState::AllNight ? "_all_night" : "_none") << ",,,,,\n";
      return;
    }
    if (t.begins) out << "twilight," << kind << "_begins,,,,," << formatUtcInstant(*t.begins) << "\n";
    if (t.ends) out << "twilight," << kind << "_ends,,,,," << formatUtcInstant(*t.ends) << "\n";
  };
  twilightRows("nautical", plan.twilight.nautical);
  twilightRows("civil", plan.twilight.civil);
  char line[160];
  for (std::size_t i = 0; i < plan.usable.size(); ++i) {
    const PlanEntry& e = plan.usable[i];
    std::snprintf(line, sizeof line, "body,%s,%.3f,%.2f,%.2f,%s,\n", e.body.name.c_str(),
                  e.altitude * kDegreesPerRadian, e.azimuth * kDegreesPerRadian, e.magnitude,
                  isSuggested(plan, i) ? "yes" : "no");
    out << line;
  }
}

}  // namespace

// The span of dates comes from computedDatesText, but the other limits and defaults are plain
// words here, as are those in printText. A change to the engine's altitude limits or to the
// standard air has to be carried into these texts by hand.
std::string planUsageText() {
  return "usage: tolmera plan [--at YYYY-MM-DDThh:mm:ssZ | --twilight morning|evening [--date YYYY-MM-DD]]\n"
         "                    [--lat DEG --lon DEG] [--temperature C] [--pressure HPA] [--format text|csv]\n"
         "                    [--data DIR]\n"
         "  --at        the instant, UTC (default: the PC clock), from " + computedDatesText() + "\n"
         "  --twilight  plan for the star sights of the morning or evening twilight: the\n"
         "              instant the Sun's centre is 9 degrees below the horizon\n"
         "  --date      the day of that twilight (default: today's, the local day of the\n"
         "              position by its longitude)\n"
         "  --lat       latitude: decimal degrees, north positive, or 48d23.5N\n"
         "  --lon       longitude: decimal degrees, east positive, or 4d29.0W (default:\n"
         "              the position the program keeps)\n"
         "  --temperature, --pressure  the air of the refraction (default 10 C, 1010 hPa)\n"
         "  --format    text (default) or csv (kind,name,ha_deg,zn_deg,magnitude,\n"
         "              suggested,utc; kinds sky, twilight, body)\n"
         "Lists what a sextant can take, 10 to 75 degrees high: stars and the planets\n"
         "Venus, Mars, Jupiter and Saturn while the Sun's centre is more than 3 degrees\n"
         "down; by day the Sun, the Moon and Venus; nothing within 15 degrees of the\n"
         "Sun. Ha is the altitude the sextant will read once corrected for dip and\n"
         "index error (topocentric, with the refraction of the air).\n";
}

int runPlanCommand(const std::vector<std::string>& arguments, const StoredPositionReader& storedPosition,
                   std::ostream& out, std::ostream& err) {
  PlanOptions o;
  const std::string fault = parseOptions(arguments, o);
  if (const std::optional<int> status =
          startCommand("tolmera plan", fault, o.help, o.dataDirectory, planUsageText(), out, err)) {
    return *status;
  }
  // This value never reaches the plan: each branch below assigns another or returns.
  Instant at = Instant::fromUT(2451545.0);
  if (o.at) {
    at = *o.at;
  } else {
    const ClockReading now = readClock();
    // The time of day goes in as a fraction of the day number, so 18:00 on the 5th is day 5.75.
    // The range is checked here because the clock, unlike --at, has not passed through
    // parseOptions.
    at = Instant::fromUT(
        calendarToJulianDay(CalendarDate{static_cast<int16>(now.year), static_cast<int16>(now.month),
                                         now.day + (now.hour * 3600.0 + now.minute * 60.0 + now.second) / 86400.0}));
    if (!computedDatesHold(at)) {
      err << "tolmera plan: the PC clock: " << outsideComputedDatesText(at)
          << "; give the instant with --at\n";
      return kStatusUsage;
    }
  }
  double latitude = 0.0;
  double longitude = 0.0;
  if (o.latitude) {
    latitude = *o.latitude * kRadiansPerDegree;
    longitude = *o.longitude * kRadiansPerDegree;
  } else {
    // The reader is called only when no position was given. Its angles are used as they come,
    // already in radians, whereas the options' degrees are converted above.
    const StoredPosition stored = storedPosition();
    if (!stored.problem.empty()) {
      err << "tolmera plan: " << stored.problem << "; give the position with --lat and --lon\n";
      return kStatusFailed;
    }
    latitude = stored.latitude;
    longitude = stored.longitude;
  }
  // The local day by the longitude: its midnight in UT.
  const double offset = longitude / kTwoPi;  // days
  // Julian days turn at noon, so midnights fall on .5. At 90 degrees west the offset is -0.25: an
  // instant at 2460000.6 gives floor(2459999.85) + 0.5 + 0.25 = 2459999.75, which is 06:00 UT and
  // local midnight. A --date is moved to its noon first; from its 0h the same longitude would fall
  // in the local day before.
  const Instant midnight = Instant::fromUT(
      std::floor((o.date ? o.date->julianDayUT() + 0.5 : at.julianDayUT()) + offset - 0.5) + 0.5 - offset);
  try {
    if (o.morning) {
      // Without --date, the clock's instant has served only to choose the local day. That is why
      // midnight is computed before at is replaced by the twilight found here, and is not computed
      // again.
      const std::optional<Instant> twilight =
          starSightTwilight(midnight, Observer{latitude, longitude, 0.0}, *o.morning);
      if (!twilight) {
        err << "tolmera plan: no " << (*o.morning ? "morning" : "evening")
            << " twilight that day: the Sun's centre does not cross 9 degrees below the horizon "
            << (*o.morning ? "rising" : "setting") << " (local day from " << formatUtcInstant(midnight) << ")\n";
        // A day without this twilight is a failure of the run and not of the options, so the
        // status is not the one for bad usage.
        return kStatusFailed;
      }
      at = *twilight;
    }
    // The midnight goes along with the instant, as the twilight times in the plan belong to the
    // whole local day. The plan is complete before either printer starts, so a RuntimeFailure
    // while computing it leaves no partial listing.
    const SightPlan plan = computeSightPlan(at, Observer{latitude, longitude, 0.0}, midnight,
                                            o.temperature, o.pressure);
    if (o.csv) {
      printCsv(out, plan);
    } else {
      printText(out, plan, at, latitude, longitude);
    }
    return writtenStatus(out, err, "tolmera plan");
  } catch (const RuntimeFailure& failure) {
    return dataFailureStatus(failure, err, "tolmera plan");
  }
}
