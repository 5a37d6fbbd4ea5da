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
#include "engine/computed_dates.h"
#include "engine/sight_plan.h"
#include "platform/clock.h"
#include "platform/datafiles.h"

namespace {

constexpr int kStatusFailed = 1;
constexpr int kStatusUsage = 2;

struct PlanOptions {
  bool help = false;
  std::optional<double> at;  // Julian day UT
  std::optional<double> latitude, longitude;  // degrees
  bool csv = false;
  std::optional<std::string> dataDirectory;
};

std::string parseOptions(const std::vector<std::string>& arguments, PlanOptions& o) {
  std::string fault;
  const std::vector<CommandWord> words =
      splitCommandWords(arguments, {"--at", "--lat", "--lon", "--format", "--data"}, fault);
  if (!fault.empty()) return fault;
  for (const CommandWord& word : words) {
    const std::string& name = word.name;
    const std::string* value = &word.value;
    if (word.kind == CommandWord::Kind::Operand) return "unexpected argument \"" + name + "\"";
    if (word.kind == CommandWord::Kind::Flag) {
      o.help = true;
      continue;
    }
    if (name == "--at") {
      o.at = parseUtcInstant(*value);
      if (!o.at) return "--at takes a UTC instant like 2027-03-15T18:42:10Z";
      if (!computedDatesHold(*o.at)) return "--at " + *value + ": " + outsideComputedDatesText(*o.at);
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
    } else {
      o.dataDirectory = *value;
    }
  }
  if (o.latitude.has_value() != o.longitude.has_value()) return "--lat and --lon go together";
  return {};
}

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
  return (twilight.begins ? formatUtcInstant(twilight.begins->julianDayUT()) : std::string("none that day")) + " to " +
         (twilight.ends ? formatUtcInstant(twilight.ends->julianDayUT()) : std::string("none that day"));
}

bool isSuggested(const SightPlan& plan, std::size_t i) {
  for (std::size_t s : plan.suggested)
    if (s == i) return true;
  return false;
}

void printText(std::ostream& out, const SightPlan& plan, double at, double latitude, double longitude) {
  out << "Sights at " << formatUtcInstant(at) << " from " << degreesMinutes(latitude, 2, 'N', 'S') << " "
      << degreesMinutes(longitude, 3, 'E', 'W') << "\n";
  out << "Civil twilight     " << twilightText(plan.twilight.civil) << "\n";
  out << "Nautical twilight  " << twilightText(plan.twilight.nautical) << "\n\n";
  out << "  body            Hc         Zn      mag\n";
  char line[160];
  for (std::size_t i = 0; i < plan.usable.size(); ++i) {
    const PlanEntry& e = plan.usable[i];
    std::snprintf(line, sizeof line, "%c %-14s %s  %05.1f\xC2\xB0  %+5.1f\n", isSuggested(plan, i) ? '*' : ' ',
                  e.body.name.c_str(), degreesMinutes(e.altitude, 2, ' ', '-').c_str(), e.azimuth * kDegreesPerRadian,
                  e.magnitude);
    out << line;
  }
  out << "\n";
  if (plan.suggested.empty()) {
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

void printCsv(std::ostream& out, const SightPlan& plan) {
  out << "kind,name,hc_deg,zn_deg,magnitude,suggested,utc\n";
  const auto twilightRows = [&out](const char* kind, const Twilight& t) {
    if (t.state == TwilightState::AllNight || t.state == TwilightState::None) {
      out << "twilight," << kind << (t.state == TwilightState::AllNight ? "_all_night" : "_none") << ",,,,,\n";
      return;
    }
    if (t.begins) out << "twilight," << kind << "_begins,,,,," << formatUtcInstant(t.begins->julianDayUT()) << "\n";
    if (t.ends) out << "twilight," << kind << "_ends,,,,," << formatUtcInstant(t.ends->julianDayUT()) << "\n";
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

std::string planUsageText() {
  return "usage: tolmera plan [--at YYYY-MM-DDThh:mm:ssZ] [--lat DEG --lon DEG] [--format text|csv] [--data DIR]\n"
         "  --at      the instant, UTC (default: the PC clock)\n"
         "  --lat     latitude: decimal degrees, north positive, or 48d23.5N\n"
         "  --lon     longitude: decimal degrees, east positive, or 4d29.0W (default: the position\n"
         "            the program keeps)\n"
         "  --format  text (default) or csv\n";
}

int runPlanCommand(const std::vector<std::string>& arguments, const StoredPositionReader& storedPosition,
                   std::ostream& out, std::ostream& err) {
  PlanOptions o;
  const std::string fault = parseOptions(arguments, o);
  if (!fault.empty()) {
    err << "tolmera plan: " << fault << "\n" << planUsageText();
    return kStatusUsage;
  }
  if (o.help) {
    out << planUsageText();
    return outputWritten(out, err, "tolmera plan") ? 0 : kStatusFailed;
  }
  if (o.dataDirectory) {
    const std::string problem = dataDirectoryProblem(*o.dataDirectory);
    if (!problem.empty()) {
      err << "tolmera plan: " << problem << "\n";
      return kStatusUsage;
    }
    setDataDirectory(*o.dataDirectory);
  }
  double at = 0.0;
  if (o.at) {
    at = *o.at;
  } else {
    const ClockReading now = readClock();
    at = calendarToJulianDay(CalendarDate{static_cast<int16>(now.year), static_cast<int16>(now.month),
                                          now.day + (now.hour * 3600.0 + now.minute * 60.0 + now.second) / 86400.0});
    if (!computedDatesHold(at)) {
      err << "tolmera plan: the PC clock: " << outsideComputedDatesText(at) << "; give the instant with --at\n";
      return kStatusUsage;
    }
  }
  double latitude = 0.0;
  double longitude = 0.0;
  if (o.latitude) {
    latitude = *o.latitude * kRadiansPerDegree;
    longitude = *o.longitude * kRadiansPerDegree;
  } else {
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
  const double midnight = std::floor(at + offset - 0.5) + 0.5 - offset;
  try {
    const SightPlan plan = computeSightPlan(at, latitude, longitude, midnight);
    if (o.csv) {
      printCsv(out, plan);
    } else {
      printText(out, plan, at, latitude, longitude);
    }
    return outputWritten(out, err, "tolmera plan") ? 0 : kStatusFailed;
  } catch (const RuntimeFailure& failure) {
    err << "tolmera plan: " << dataFailureText(failure) << "\n";
    return kStatusFailed;
  }
}
