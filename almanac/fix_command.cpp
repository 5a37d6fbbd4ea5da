#include "almanac/fix_command.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <ostream>

#include "almanac/command_output.h"
#include "almanac/command_words.h"
#include "almanac/position_words.h"
#include "almanac/sight_log.h"
#include "bodies/pluto.h"
#include "core/angles.h"
#include "core/calendar.h"
#include "core/delta_t.h"
#include "core/failure.h"
#include "engine/fix_from_sights.h"
#include "engine/star_files.h"
#include "platform/datafiles.h"

namespace {

constexpr int kStatusFailed = 1;
constexpr int kStatusUsage = 2;
constexpr double kLargestSpeedKnots = 100.0;
constexpr double kMinutesPerRadian = 60.0 * kDegreesPerRadian;

struct FixOptions {
  bool help = false;
  std::string file;
  std::optional<double> drLatitude, drLongitude;  // degrees
  std::optional<double> course, speed;
  double temperature = kStandardTemperatureC;
  double pressure = kStandardPressureHpa;
  bool csv = false;
  std::optional<std::string> dataDirectory;
};

// Reads the options; empty text when they are good, else the fault.
std::string parseOptions(const std::vector<std::string>& arguments, FixOptions& o) {
  std::string fault;
  const std::vector<CommandWord> words = splitCommandWords(
      arguments, {"--dr", "--course", "--speed", "--format", "--data", "--temperature", "--pressure"}, fault);
  if (!fault.empty()) return fault;
  for (const CommandWord& word : words) {
    const std::string& name = word.name;
    const std::string* value = &word.value;
    if (word.kind == CommandWord::Kind::Operand) {
      if (!o.file.empty()) return "one sight log only, not also \"" + name + "\"";
      o.file = name;
      continue;
    }
    if (word.kind == CommandWord::Kind::Flag) {
      o.help = true;
      continue;
    }
    if (name == "--dr") {
      const PositionReading dr = readPositionWord(*value);
      if (!dr.latitude) return "--dr: " + dr.fault;
      o.drLatitude = dr.latitude;
      o.drLongitude = dr.longitude;
    } else if (name == "--course") {
      o.course = decimalNumber(*value);
      if (!o.course || *o.course < 0.0 || *o.course > 360.0) return "--course takes degrees from 0 to 360";
    } else if (name == "--speed") {
      o.speed = decimalNumber(*value);
      if (!o.speed || *o.speed < 0.0 || *o.speed > kLargestSpeedKnots) return "--speed takes knots from 0 to 100";
    } else if (name == "--temperature") {
      const std::optional<double> t = decimalNumber(*value);
      if (!t || *t < -50.0 || *t > 60.0) return "--temperature takes degrees C from -50 to 60";
      o.temperature = *t;
    } else if (name == "--pressure") {
      const std::optional<double> p = decimalNumber(*value);
      if (!p || *p < 850.0 || *p > 1100.0) return "--pressure takes hPa from 850 to 1100";
      o.pressure = *p;
    } else if (name == "--format") {
      if (*value != "text" && *value != "csv") return "--format takes text or csv";
      o.csv = *value == "csv";
    } else {
      o.dataDirectory = *value;
    }
  }
  if (o.help) return {};
  if (o.file.empty()) return "the sight log is missing (tolmera fix FILE ...)";
  if (o.course.has_value() != o.speed.has_value()) return "--course and --speed go together";
  return {};
}

// Degrees and decimal minutes with the hemisphere: " 45°00.02'N".
std::string degreesMinutes(double angle, int degreeDigits, char positive, char negative) {
  const double minutesTotal = std::round(std::fabs(angle) * kMinutesPerRadian * 100.0) / 100.0;
  const double degrees = std::floor(minutesTotal / 60.0);
  char text[40];
  std::snprintf(text, sizeof text, "%*.0f\xC2\xB0%05.2f'%c", degreeDigits, degrees, minutesTotal - degrees * 60.0,
                angle < 0.0 ? negative : positive);
  return text;
}

std::string plutoCheck(const SightBody& body, double julianDayUT) {
  if (body.kind != SightBody::Kind::Planet || body.planetIndex != 9) return {};
  const double T = toJulianCenturies(julianDayUT);
  if (plutoSeriesCovers(T + computeDeltaT(T) / kSecondsPerCentury)) return {};
  return "Pluto is computed only for the years " + std::to_string(kPlutoFirstYear) + " to " +
         std::to_string(kPlutoLastYear);
}

void printText(std::ostream& out, const SightLog& log, const FixFromSights& result, double drLatitude,
               double drLongitude, const RunBetweenSights& run) {
  char line[200];
  out << "DR " << degreesMinutes(drLatitude, 2, 'N', 'S') << " " << degreesMinutes(drLongitude, 3, 'E', 'W');
  if (run.speedKnots > 0.0) {
    std::snprintf(line, sizeof line, ", run %05.1f\xC2\xB0 at %.1f kn", run.course * kDegreesPerRadian,
                  run.speedKnots);
    out << line;
  } else {
    out << ", at anchor";
  }
  out << "\n\n";
  out << "line  utc                   body            Ho           Hc         intercept   Zn\n";
  for (std::size_t i = 0; i < result.reductions.size(); ++i) {
    const ReducedSight& r = result.reductions[i];
    std::snprintf(line, sizeof line, "%4d  %-20s  %-14s %s  %s  %5.1f NM %s  %05.1f\xC2\xB0\n", log.lineNumbers[i],
                  formatUtcInstant(log.sights[i].julianDayUT).c_str(), log.sights[i].body.name.c_str(),
                  degreesMinutes(r.observedAltitude, 2, ' ', '-').c_str(),
                  degreesMinutes(r.computedAltitude, 2, ' ', '-').c_str(), std::fabs(r.interceptNm),
                  r.interceptNm >= 0.0 ? "T" : "A", r.azimuth * kDegreesPerRadian);
    out << line;
  }
  out << "\n";
  out << "Fix at " << formatUtcInstant(result.fix.julianDayUT) << ": "
      << degreesMinutes(result.fix.latitude, 2, 'N', 'S') << " " << degreesMinutes(result.fix.longitude, 3, 'E', 'W');
  std::snprintf(line, sizeof line, "   (%.1f NM from the DR, %d rounds", 
                distanceNm(drLatitude, drLongitude, result.fix.latitude, result.fix.longitude), result.iterations);
  out << line;
  if (result.fix.errorNm) {
    std::snprintf(line, sizeof line, "; error %.2f NM", *result.fix.errorNm);
    out << line;
  }
  out << ")\n";
  if (!result.converged) out << "The fix still moved more than 0.01 NM in the last round.\n";
}

void printCsv(std::ostream& out, const SightLog& log, const FixFromSights& result) {
  char line[200];
  out << "kind,line,utc,body,ho_deg,hc_deg,intercept_nm,zn_deg,latitude_deg,longitude_deg,error_nm\n";
  for (std::size_t i = 0; i < result.reductions.size(); ++i) {
    const ReducedSight& r = result.reductions[i];
    std::snprintf(line, sizeof line, "sight,%d,%s,%s,%.5f,%.5f,%.2f,%.2f,,,\n", log.lineNumbers[i],
                  formatUtcInstant(log.sights[i].julianDayUT).c_str(), log.sights[i].body.name.c_str(),
                  r.observedAltitude * kDegreesPerRadian, r.computedAltitude * kDegreesPerRadian, r.interceptNm,
                  r.azimuth * kDegreesPerRadian);
    out << line;
  }
  std::snprintf(line, sizeof line, "fix,,%s,,,,,,%.6f,%.6f,", formatUtcInstant(result.fix.julianDayUT).c_str(),
                result.fix.latitude * kDegreesPerRadian, result.fix.longitude * kDegreesPerRadian);
  out << line;
  if (result.fix.errorNm) {
    std::snprintf(line, sizeof line, "%.3f", *result.fix.errorNm);
    out << line;
  }
  out << "\n";
}

}  // namespace

std::string fixUsageText() {
  return "usage: tolmera fix FILE [--dr LAT,LON] [--course DEG --speed KN] [--temperature C] [--pressure HPA]\n"
         "                   [--format text|csv] [--data DIR]\n"
         "  FILE      sight log, CSV with the header " +
         std::string(kSightLogHeader) +
         "\n"
         "            (utc as 2027-03-15T18:42:10Z; limb lower, upper or empty;\n"
         "            ic_min added to Hs, positive off the arc; eye_m in metres)\n"
         "  --dr      dead-reckoning position at the last sight, LAT,LON: decimal degrees,\n"
         "            north and east positive, or degrees and minutes with the hemisphere\n"
         "            letter, 48d23.5N,4d29.0W (default: the position the program keeps)\n"
         "  --course  course over the ground between the sights, degrees true\n"
         "  --speed   speed over the ground, knots (default 0 and 0: at anchor)\n"
         "  --temperature, --pressure  the air for the refraction, degrees C and hPa\n"
         "            (default 10 and 1010)\n"
         "  --format  text (default) or csv\n";
}

int runFixCommand(const std::vector<std::string>& arguments, const StoredPositionReader& storedPosition,
                  std::ostream& out, std::ostream& err) {
  FixOptions o;
  const std::string fault = parseOptions(arguments, o);
  if (!fault.empty()) {
    err << "tolmera fix: " << fault << "\n" << fixUsageText();
    return kStatusUsage;
  }
  if (o.help) {
    out << fixUsageText();
    return outputWritten(out, err, "tolmera fix") ? 0 : kStatusFailed;
  }
  if (o.dataDirectory) {
    const std::string problem = dataDirectoryProblem(*o.dataDirectory);
    if (!problem.empty()) {
      err << "tolmera fix: " << problem << "\n";
      return kStatusUsage;
    }
    setDataDirectory(*o.dataDirectory);
  }
  std::string problem;
  const std::optional<std::string> contents = readSightLogFile(o.file, problem);
  if (!contents) {
    err << "tolmera fix: " << problem << "\n";
    return kStatusFailed;
  }

  try {
    const std::vector<NavigationListEntry> list = readNavigationList();
    const std::vector<StarRecord> records = readStarFile(kNavigationStarFile);
    const SightLog log = parseSightLog(
        *contents, [&](std::string_view name) { return findSightBody(name, list, records); }, plutoCheck);
    if (!log.ok) {
      for (const std::string& error : log.errors) err << o.file << ": " << error << "\n";
      err << "tolmera fix: nothing computed\n";
      return kStatusFailed;
    }
    if (log.sights.size() < 2) {
      err << "tolmera fix: " << o.file << " holds " << log.sights.size() << " sight"
          << (log.sights.size() == 1 ? "" : "s") << "; a fix needs two or more\n";
      return kStatusFailed;
    }
    double drLatitude = 0.0;
    double drLongitude = 0.0;
    if (o.drLatitude) {
      drLatitude = *o.drLatitude * kRadiansPerDegree;
      drLongitude = *o.drLongitude * kRadiansPerDegree;
    } else {
      const StoredPosition stored = storedPosition();
      if (!stored.problem.empty()) {
        err << "tolmera fix: " << stored.problem << "; give the DR with --dr LAT,LON\n";
        return kStatusFailed;
      }
      drLatitude = stored.latitude;
      drLongitude = stored.longitude;
    }
    const RunBetweenSights run{o.course.value_or(0.0) * kRadiansPerDegree, o.speed.value_or(0.0)};
    std::vector<Sight> sights = log.sights;
    for (Sight& sight : sights) {
      sight.temperatureC = o.temperature;
      sight.pressureHpa = o.pressure;
    }
    const FixFromSights result = computeFixFromSights(sights, drLatitude, drLongitude, run);
    if (!result.fix.found) {
      err << "tolmera fix: no fix: " << result.fix.problem << "\n";
      return kStatusFailed;
    }
    if (o.csv) {
      printCsv(out, log, result);
    } else {
      printText(out, log, result, drLatitude, drLongitude, run);
    }
    return outputWritten(out, err, "tolmera fix") ? 0 : kStatusFailed;
  } catch (const RuntimeFailure& failure) {
    err << "tolmera fix: " << dataFailureText(failure) << "\n";
    return kStatusFailed;
  }
}
