/*
 * Computes a position fix from a log of sights and reports it as text, CSV or a plotting sheet.
 * runFixCommand parses the options, reads and parses the log, keeps the sights of the time window,
 * settles the dead reckoning and the run, and has checkFixFromSights do the reduction. The
 * resulting CheckedFix goes to printText or printCsv, or to the sheet renderer once a fix is
 * found. Warnings are gathered along the way in two forms, a text line and a finished CSV row, and
 * they decide between the exit statuses 0 and 3. The sights, their log line numbers and the
 * checked results are matched by index throughout.
 */
#include "almanac/fix_command.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <optional>
#include <ostream>
#include <filesystem>
#include <utility>

#include "almanac/almanac_pdf.h"
#include "almanac/command_output.h"
#include "almanac/command_words.h"
#include "almanac/csv_field.h"
#include "almanac/fix_words.h"
#include "almanac/position_words.h"
#include "almanac/output_file.h"
#include "almanac/plotting_sheet.h"
#include "almanac/sight_log.h"
#include "bodies/pluto.h"
#include "core/angles.h"
#include "core/calendar.h"
#include "core/failure.h"
#include "engine/computed_dates.h"
#include "engine/fix_assessment.h"
#include "engine/instant.h"
#include "engine/observer.h"
#include "engine/sight_window.h"
#include "engine/star_files.h"
#include "platform/sight_log_file.h"

namespace {

// The status of a run that gave a fix but also at least one warning, so that a script can tell it
// from a fix that passes every check.
constexpr int kStatusWarnings = 3;
// The fault text in parseOptions spells this limit out as 100, so the two have to change together.
constexpr double kLargestSpeedKnots = 100.0;
// Radians to minutes of arc: 60 x 57.2958, about 3437.75. One minute of latitude is about a
// nautical mile.
constexpr double kMinutesPerRadian = 60.0 * kDegreesPerRadian;

enum class FixFormat { Text, Csv, Pdf, Svg };

// The round with the log's line number of each sight.
struct FixInput : RoundOfSights {
  // Entry i belongs to sights[i]. The window may leave out older sights, so this is the one way
  // back from a sight to its line in the log.
  std::vector<int> lineNumbers;
};

// An empty optional means that the user said nothing, which runFixCommand needs to know: it then
// takes the position and run kept by the program, or the standard air. An empty file stands for
// the kept sight log.
struct FixOptions {
  bool help = false;
  std::string file;
  std::optional<double> drLatitude, drLongitude;  // degrees
  std::optional<double> course, speed;
  std::optional<double> temperature, pressure;
  FixFormat format = FixFormat::Text;
  std::optional<std::string> output;
  std::optional<std::string> dataDirectory;
  double windowHours = kFixWindowHours;  // 0: every sight
};

// Hours as few digits as they need: "12", "1.5".
std::string hoursText(double hours) {
  char text[32];
  // %.4g keeps four significant digits and drops trailing zeros, so 12.0 is "12" and 1.50 is
  // "1.5".
  std::snprintf(text, sizeof text, "%.4g", hours);
  return text;
}

// Reads the options; empty text when they are good, else the fault.
std::string parseOptions(const std::vector<std::string>& arguments, FixOptions& o) {
  std::string fault;
  const std::vector<CommandWord> words = splitCommandWords(
      arguments, {"--dr", "--course", "--speed", "--format", "--output", "--data", "--temperature", "--pressure", "--window"}, fault);
  if (!fault.empty()) return fault;
  for (const CommandWord& word : words) {
    const std::string& name = word.name;
    const std::string* value = &word.value;
    // An operand is the log's name, and a second one is refused rather than replacing the first.
    if (word.kind == CommandWord::Kind::Operand) {
      if (!o.file.empty()) return "one sight log only, not also \"" + name + "\"";
      o.file = name;
      continue;
    }
    // Reading goes on after --help, so a faulty word further along is still reported.
    if (word.kind == CommandWord::Kind::Flag) {
      o.help = true;
      continue;
    }
    if (name == "--dr") {
      const PositionReading dr = readPositionWord(*value);
      // The latitude alone is tested; runFixCommand later reads the longitude on the strength of
      // it, so both must come from readPositionWord together.
      if (!dr.latitude) return "--dr: " + dr.fault;
      o.drLatitude = dr.latitude;
      o.drLongitude = dr.longitude;
    } else if (name == "--course") {
      // The option is stored before its range is checked. A bad value does no harm there, because
      // the fault returned ends the command before the options are used.
      o.course = decimalNumber(*value);
      if (!o.course || *o.course < 0.0 || *o.course > 360.0) return "--course takes degrees from 0 to 360";
    } else if (name == "--speed") {
      o.speed = decimalNumber(*value);
      if (!o.speed || *o.speed < 0.0 || *o.speed > kLargestSpeedKnots) return "--speed takes knots from 0 to 100";
    } else if (name == "--temperature") {
      const std::optional<double> t = decimalNumber(*value);
      if (!t || *t < -50.0 || *t > 60.0) return "--temperature takes degrees C from -50 to 60";
      o.temperature = t;
    } else if (name == "--pressure") {
      const std::optional<double> p = decimalNumber(*value);
      if (!p || *p < 850.0 || *p > 1100.0) return "--pressure takes hPa from 850 to 1100";
      o.pressure = p;
    } else if (name == "--format") {
      if (*value == "text") {
        o.format = FixFormat::Text;
      } else if (*value == "csv") {
        o.format = FixFormat::Csv;
      } else if (*value == "pdf") {
        o.format = FixFormat::Pdf;
      } else if (*value == "svg") {
        o.format = FixFormat::Svg;
      } else {
        return "--format takes text, csv, pdf or svg";
      }
    } else if (name == "--window") {
      // "all" and 0 mean the same: both store 0, which selects every sight.
      if (*value == "all") {
        o.windowHours = 0.0;
      } else {
        const std::optional<double> hours = decimalNumber(*value);
        if (!hours || *hours < 0.0 || *hours > kLongestFixWindowHours)
          return "--window takes hours from 0 to " + hoursText(kLongestFixWindowHours) + ", or all";
        o.windowHours = *hours;
      }
    } else if (name == "--output") {
      if (value->empty()) return "--output takes a file name";
      o.output = *value;
    } else {
      // --data is the one name of the list above that has no branch of its own. A new option added
      // to that list needs a branch before this one, or its value would be taken for the data
      // directory.
      o.dataDirectory = *value;
    }
  }
  // Help comes before the checks between options, so "--help --course 90" is not refused for its
  // missing speed.
  if (o.help) return {};
  // This waits until all words are read, as the two may come in either order. runFixCommand tests
  // only the speed and then reads the course too.
  if (o.course.has_value() != o.speed.has_value()) return "--course and --speed go together";
  // A sheet is written to a named file and not to the output stream, and the writing code reads
  // o.output without a further test.
  if ((o.format == FixFormat::Pdf || o.format == FixFormat::Svg) && !o.output)
    return "a plotting sheet needs --output FILE";
  return {};
}

// Degrees and decimal minutes with the hemisphere: " 45°00.02'N".
std::string degreesMinutes(double angle, int degreeDigits, char positive, char negative, int decimals = 2) {
  const double scale = std::pow(10.0, decimals);
  // The whole angle is rounded in minutes before it is split, so a round-up carries into the
  // degrees: 44.99995 degrees is 2699.997 minutes, rounded 2700.00, and prints as 45°00.00'
  // instead of 44°60.00'.
  const double minutesTotal = std::round(std::fabs(angle) * kMinutesPerRadian * scale) / scale;
  const double degrees = std::floor(minutesTotal / 60.0);
  char text[40];
  // The degrees are padded with blanks to degreeDigits, the minutes with zeros to two digits
  // before the point: the width is decimals + 3, so 5.2 is "05.20" with two decimals and "05.2"
  // with one.
  std::snprintf(text, sizeof text, "%*.0f\xC2\xB0%0*.*f'%c", degreeDigits, degrees, decimals + 3, decimals,
                minutesTotal - degrees * 60.0, angle < 0.0 ? negative : positive);
  std::string s = text;
  // A blank passed as the letter means no letter, as the altitudes have it for positive angles. A
  // negative altitude keeps its minus, which stands after the minutes.
  if (s.back() == ' ') s.pop_back();
  return s;
}

// Empty text lets the sight pass, and parseSightLog is given this check along with the body
// lookup. The kind is tested first because body.planet tells something only for a planet. The
// limits in the message come from the constants of the series.
std::string plutoCheck(const SightBody& body, const Instant& instant) {
  if (body.kind != SightBody::Kind::Planet || body.planet != Body::Pluto) return {};
  if (plutoSeriesCovers(instant.centuriesTT())) return {};
  return "Pluto is computed only for the years " + std::to_string(kPlutoFirstYear) + " to " +
         std::to_string(kPlutoLastYear);
}

std::string minutesText(double angle) {
  char text[24];
  // The sign is written for positive values too, in a field of at least six characters: 0.001 rad
  // is 3.44 minutes and prints as "  +3.4".
  std::snprintf(text, sizeof text, "%+6.1f", angle * kMinutesPerRadian);
  return text;
}

// Who a warning concerns: "line 3, Vega at 2027-03-15T18:42:10Z", or empty
// for the fix as a whole.
std::string subjectOf(const FixWarning& warning, const FixInput& input) {
  if (!warning.sight) return {};
  // The index counts the sights left in the window, not the lines of the log, so the line number
  // has to be looked up.
  const std::size_t i = *warning.sight;
  return "line " + std::to_string(input.lineNumbers[i]) + ", " + input.sights[i].body.name + " at " +
         formatUtcInstant(input.sights[i].instant);
}

// Prints the corrections, then the intercepts, then the fix. The first two tables come from the
// dead reckoning and are printed even when no fix was found, so the user can look for the sight
// that spoils it.
void printText(std::ostream& out, const FixInput& input, const CheckedFix& fix, const std::string& note) {
  char line[240];
  out << "DR " << degreesMinutes(input.deadReckoningLatitude, 2, 'N', 'S') << " "
      << degreesMinutes(input.deadReckoningLongitude, 3, 'E', 'W');
  // The speed alone decides: at 0 knots the course has no effect and the ship is shown as at
  // anchor.
  if (input.run.speedKnots > 0.0) {
    std::snprintf(line, sizeof line, " at the last sight, run %05.1f\xC2\xB0 at %.1f kn",
                  input.run.course * kDegreesPerRadian, input.run.speedKnots);
    out << line;
  } else {
    out << ", at anchor";
  }
  if (!note.empty()) out << "\n" << note;
  out << "\n\nCorrections of Hs, minutes of arc (+ added, - taken off):\n";
  out << "line  utc                   body            Hs          index    dip   refr     SD    par   Ho\n";
  for (std::size_t i = 0; i < fix.sights.size(); ++i) {
    const ReducedSight& r = fix.sights[i].fromDeadReckoning;
    const Sight& sight = input.sights[i];
    // The semidiameter is added for the lower limb and taken off for the upper: 16.0 minutes shows
    // as +16.0 or -16.0.
    const double sd = sight.limb == Limb::Upper ? -r.semidiameter : r.semidiameter;
    // Dip and refraction are held as amounts to take off, so they are negated here to match the
    // heading, where minus means taken off. Parallax and index correction already have the sign of
    // the table.
    std::snprintf(line, sizeof line, "%4d  %-20s  %-14s %s  %s %s %s %s %s   %s\n", input.lineNumbers[i],
                  formatUtcInstant(sight.instant).c_str(), sight.body.name.c_str(),
                  degreesMinutes(sight.sextantAltitude, 2, ' ', '-', 1).c_str(),
                  minutesText(sight.indexCorrection).c_str(), minutesText(-r.dip).c_str(),
                  minutesText(-r.refraction).c_str(), minutesText(sd).c_str(), minutesText(r.parallax).c_str(),
                  degreesMinutes(r.observedAltitude, 2, ' ', '-', 1).c_str());
    out << line;
  }
  out << "\nFrom the DR (of each sight's time) and at the fix; intercept toward + and away -:\n";
  out << "line  body            Hc          Zn       intercept   residual\n";
  for (std::size_t i = 0; i < fix.sights.size(); ++i) {
    const CheckedSight& c = fix.sights[i];
    const ReducedSight& r = c.fromDeadReckoning;
    std::snprintf(line, sizeof line, "%4d  %-14s %s  %05.1f\xC2\xB0  %+7.1f NM", input.lineNumbers[i],
                  input.sights[i].body.name.c_str(), degreesMinutes(r.computedAltitude, 2, ' ', '-', 1).c_str(),
                  r.azimuth * kDegreesPerRadian, r.interceptNm);
    out << line;
    // The residual is the intercept from the fix, so it may be absent; the column then stays blank
    // and the line still ends below.
    if (c.residualNm) {
      std::snprintf(line, sizeof line, "  %+6.2f NM", *c.residualNm);
      out << line;
    }
    out << "\n";
  }
  out << "\n";
  // The reason for a missing fix is not printed here: runFixCommand writes it to standard error.
  if (!fix.found) return;
  out << "Fix at " << formatUtcInstant(fix.instant) << ": " << degreesMinutes(fix.latitude, 2, 'N', 'S') << " "
      << degreesMinutes(fix.longitude, 3, 'E', 'W') << "\n";
  std::snprintf(line, sizeof line, "  %.1f NM from the DR, bearing %05.1f\xC2\xB0\n", fix.distanceFromDrNm,
                fix.bearingFromDr * kDegreesPerRadian);
  out << line;
  // Two lines meet in one point and leave no residuals, so there is nothing to estimate the size
  // of the errors from. The ellipse needs a third sight.
  if (fix.ellipse) {
    // An axis has two ends, so it is given by both bearings, 180 degrees apart: 035.0°-215.0°. The
    // doubled percent sign prints as one.
    std::snprintf(line, sizeof line,
                  "  95%% error ellipse: semi-axes %.2f NM and %.2f NM, major axis %05.1f\xC2\xB0-%05.1f\xC2\xB0\n",
                  fix.ellipse->semiMajorNm, fix.ellipse->semiMinorNm, fix.ellipse->majorBearing * kDegreesPerRadian,
                  fix.ellipse->majorBearing * kDegreesPerRadian + 180.0);
    out << line;
  } else {
    out << "  95% error ellipse: no estimate from two sights\n";
  }
  std::snprintf(line, sizeof line, "  the lines cross at %.0f\xC2\xB0 at the widest; %d rounds of reduction\n",
                fix.crossing.degrees, fix.iterations);
  out << line;
}

// Each row has the fourteen columns of the header, and so thirteen separators outside quoted text;
// a change to the columns must be made in the sight, fix and warning rows alike. The warning rows
// arrive complete from runFixCommand.
void printCsv(std::ostream& out, const FixInput& input, const CheckedFix& fix,
              const std::vector<std::pair<std::string, std::string>>& warnings) {
  char line[320];
  out << "kind,utc,body,ho_deg,hc_deg,zn_deg,intercept_nm,residual_nm,lat_deg,lon_deg,"
         "ellipse_major_nm,ellipse_minor_nm,ellipse_bearing_deg,message\n";
  for (std::size_t i = 0; i < fix.sights.size(); ++i) {
    const CheckedSight& c = fix.sights[i];
    const ReducedSight& r = c.fromDeadReckoning;
    std::snprintf(line, sizeof line, "sight,%s,%s,%.5f,%.5f,%.2f,%.2f,", formatUtcInstant(input.sights[i].instant).c_str(),
                  csvField(input.sights[i].body.name).c_str(), r.observedAltitude * kDegreesPerRadian,
                  r.computedAltitude * kDegreesPerRadian, r.azimuth * kDegreesPerRadian, r.interceptNm);
    out << line;
    if (c.residualNm) {
      std::snprintf(line, sizeof line, "%.2f", *c.residualNm);
      out << line;
    }
    // This is the dead reckoning at the sight's own time, which differs from the one at the last
    // sight when the ship has a run. The commas after it leave the ellipse and message columns
    // empty.
    std::snprintf(line, sizeof line, ",%.6f,%.6f,,,,\n", c.deadReckoningLatitude * kDegreesPerRadian,
                  c.deadReckoningLongitude * kDegreesPerRadian);
    out << line;
  }
  if (fix.found) {
    std::snprintf(line, sizeof line, "fix,%s,,,,,,,%.6f,%.6f,", formatUtcInstant(fix.instant).c_str(),
                  fix.latitude * kDegreesPerRadian, fix.longitude * kDegreesPerRadian);
    out << line;
    if (fix.ellipse) {
      std::snprintf(line, sizeof line, "%.3f,%.3f,%.1f,", fix.ellipse->semiMajorNm, fix.ellipse->semiMinorNm,
                    fix.ellipse->majorBearing * kDegreesPerRadian);
      out << line;
      std::snprintf(line, sizeof line, "%.1f NM from the DR bearing %.1f", fix.distanceFromDrNm,
                    fix.bearingFromDr * kDegreesPerRadian);
    } else {
      // These commas hold the places of the three ellipse columns, so that the message still falls
      // in the last one.
      out << ",,,";
      std::snprintf(line, sizeof line, "%.1f NM from the DR bearing %.1f; no estimate from two sights",
                    fix.distanceFromDrNm, fix.bearingFromDr * kDegreesPerRadian);
    }
    out << csvField(line) << "\n";
  }
  for (const auto& warning : warnings) out << warning.second << "\n";
}

}  // namespace

// The log's header and the span of computed dates are put in from their sources and follow them.
// The default window, the standard air and the warning limits are written out as plain numbers and
// have to be kept in step by hand.
std::string fixUsageText() {
  return "usage: tolmera fix [FILE] [--dr LAT,LON] [--course DEG --speed KN] [--temperature C] [--pressure HPA]\n"
         "                   [--window HOURS] [--format text|csv|pdf|svg] [--output FILE] [--data DIR]\n"
         "  FILE      sight log, CSV with the header\n"
         "            " + std::string(kSightLogHeader) + "\n"
         "            (or without the last two columns); utc as 2027-03-15T18:42:10Z\n"
         "            (from " + computedDatesText() + "), - for standard input;\n"
         "            limb lower, upper or empty; ic_min added to Hs, positive off the\n"
         "            arc; eye_m in metres; the air in degrees C and hPa.\n"
         "            Default: the sight log the program keeps,\n"
         "            $XDG_DATA_HOME/tolmera/sights.csv (~/.local/share/tolmera/sights.csv)\n"
         "  --dr      dead-reckoning position at the last sight, LAT,LON: decimal degrees,\n"
         "            north and east positive, or degrees and minutes with the hemisphere\n"
         "            letter, 48d23.5N,4d29.0W (default: the DR kept with the settings,\n"
         "            else the observer's position)\n"
         "  --course  course over the ground between the sights, degrees true\n"
         "  --speed   speed over the ground, knots (default: the run kept with the\n"
         "            settings, else 0 and 0: at anchor)\n"
         "  --temperature, --pressure  the air for the refraction of the sights that\n"
         "            give none, degrees C and hPa (default 10 and 1010)\n"
         "  --window  the hours of sights the fix uses, ending at the latest sight of\n"
         "            the log (the kept one or FILE alike): default 12, the latest\n"
         "            round with a running fix over a few hours; 0 or all: every\n"
         "            sight. The text says how many older sights were left out\n"
         "            (csv, pdf and svg: on standard error; not a warning)\n"
         "  --format  text (default), csv, or a plotting sheet: pdf or svg (A4)\n"
         "  --output  where the sheet goes (needed for pdf and svg)\n"
         "Each sight is reduced from the DR (run back to the sight's time): Ho with\n"
         "its corrections, Hc and Zn, and the intercept (toward +). The fix is where\n"
         "the lines meet by least squares, the sights reduced again from it until it\n"
         "moves less than 0.01 NM; its residuals are the intercepts from the fix.\n"
         "The 95% error ellipse (three sights or more) is the region that holds the\n"
         "true position with 95% probability if the sights' errors are random and\n"
         "alike, their size estimated from the residuals: semi-axes sqrt(k x the\n"
         "eigenvalues of the fix's covariance), k = 2 F(2, n-2; 0.95) (399 for three\n"
         "sights, 38 for four, 19 for five).\n"
         "Warnings (each names its sight): an intercept over 30 NM, a residual over\n"
         "3 NM (three sights or more), a body below the horizon, a fix over 200 NM\n"
         "from the DR, lines crossing at under 15 degrees. No fix is given for lines\n"
         "crossing at under 2 degrees, a reduction that does not settle, or a fix\n"
         "beyond a pole.\n"
         "Exit status: 0 a fix that passes every check; 3 a fix with warnings (on\n"
         "standard error, or as warning rows in csv); 1 no fix (the reason on\n"
         "standard error); 2 a bad command line or sight log.\n"
         "csv columns: kind,utc,body,ho_deg,hc_deg,zn_deg,intercept_nm,residual_nm,\n"
         "lat_deg,lon_deg,ellipse_major_nm,ellipse_minor_nm,ellipse_bearing_deg,message\n"
         "(kind sight: at the DR of its time; fix; warning).\n";
}

// The order of the steps decides the status: a bad command line or log gives the usage status,
// while a missing kept log, too few sights, no position, no fix or a failed write gives the
// failure status. The tables are printed before a missing fix is reported.
int runFixCommand(const std::vector<std::string>& arguments, const StoredPositionReader& storedPosition,
                  std::ostream& out, std::ostream& err) {
  FixOptions o;
  const std::string fault = parseOptions(arguments, o);
  if (const std::optional<int> status =
          startCommand("tolmera fix", fault, o.help, o.dataDirectory, fixUsageText(), out, err)) {
    return *status;
  }
  const bool keptLog = o.file.empty();
  const std::string path = keptLog ? sightLogPath() : o.file;
  std::error_code noFile;
  // symlink_status does not follow a link, so a link to a file that is gone counts as present and
  // goes on to readSightLogFile, which reports why it cannot be read. The error_code form keeps
  // the status query from throwing, as this stands outside the try block.
  if (keptLog && !std::filesystem::exists(std::filesystem::symlink_status(path, noFile))) {
    err << "tolmera fix: no sight kept yet (" << path << " does not exist); give a sight log FILE\n";
    return kStatusFailed;
  }
  std::string readProblem;
  const std::optional<std::string> contents = readSightLogFile(path, readProblem);
  if (!contents) {
    err << "tolmera fix: " << readProblem << "\n";
    return kStatusUsage;
  }

  try {
    // The star list and the star records are read once here and lent to the lookup below, so a log
    // of many sights does not read the files again for each name.
    const std::vector<NavigationListEntry> list = readNavigationList();
    const std::vector<StarRecord> records = readStarFile(kNavigationStarFile);
    // This air serves the sights whose log line gives none. Temperature and pressure fall back
    // separately, so one option may be given without the other.
    const SightAir air{o.temperature.value_or(kStandardTemperatureC), o.pressure.value_or(kStandardPressureHpa)};
    const SightLog log = parseSightLog(
        *contents, [&](std::string_view name) { return findSightBody(name, list, records); }, plutoCheck, air);
    if (!log.ok) {
      // All the faults of the log are listed, not just the first, and nothing is computed from the
      // sights that could be read.
      for (const std::string& error : log.errors) err << path << ": " << error << "\n";
      err << "tolmera fix: nothing computed\n";
      return kStatusUsage;
    }
    std::vector<std::pair<std::string, std::string>> warnings;  // the text's line and the CSV row of each
    if (log.damagedLine != 0) {
      const std::string message = "line " + std::to_string(log.damagedLine) +
                                  " of the log is cut short (a write that did not end) and is left out";
      // The row has no instant and no body: two commas after "warning" and its empty instant, then
      // eleven more up to the message, make the thirteen of a fourteen-column row.
      warnings.emplace_back(message, "warning,," + std::string(11, ',') + csvField(message));
    }
    // The window is chosen before anything is reduced: a log of years
    // costs only its reading.
    const SightWindow window = selectSightWindow(log.sights, o.windowHours);
    std::string note;
    if (window.leftOut > 0) {
      note = std::to_string(window.leftOut) + " sight" + (window.leftOut == 1 ? "" : "s") + " older than " +
             hoursText(o.windowHours) + " h before the last one left out; --window to change";
    }
    // The count is taken after the window is applied, so a long log can fail here too. The message
    // then adds how many older sights were left out and that --window changes it.
    if (window.sights.size() < 2) {
      err << "tolmera fix: " << path << " holds " << window.sights.size() << " sight"
          << (window.sights.size() == 1 ? "" : "s");
      if (window.leftOut > 0) err << " in the " << hoursText(o.windowHours) << " h up to its last one";
      err << "; a fix needs two or more";
      if (window.leftOut > 0) err << " (" << note << ")";
      err << "\n";
      return kStatusFailed;
    }
    FixInput input;
    input.sights = window.sights;
    // window.indices point into the whole log. Taking the line numbers in that order keeps them
    // level with window.sights, copied just above.
    for (const std::size_t i : window.indices) input.lineNumbers.push_back(log.lineNumbers[i]);
    // The kept settings are asked for unless the options give both the position and the run. With
    // only one of them given, the other still comes from the settings.
    const StoredPosition stored = o.drLatitude && o.speed ? StoredPosition{} : storedPosition();
    if (o.drLatitude) {
      input.deadReckoningLatitude = *o.drLatitude * kRadiansPerDegree;
      input.deadReckoningLongitude = *o.drLongitude * kRadiansPerDegree;
    } else {
      // A problem with the kept settings ends the command only here, where the position is needed
      // from them. With --dr given it costs just the kept run.
      if (!stored.problem.empty()) {
        err << "tolmera fix: " << stored.problem << "; give the DR with --dr LAT,LON\n";
        return kStatusFailed;
      }
      input.deadReckoningLatitude = stored.latitude;
      input.deadReckoningLongitude = stored.longitude;
    }
    // The option's course is changed to radians, while the stored one is already in them. With
    // neither at hand the run keeps its initial value.
    if (o.speed) {
      input.run = RunBetweenSights{*o.course * kRadiansPerDegree, *o.speed};
    } else if (stored.problem.empty()) {
      input.run = RunBetweenSights{stored.course, stored.speedKnots};
    }
    const CheckedFix fix =
        checkFixFromSights(input.sights, Observer{input.deadReckoningLatitude, input.deadReckoningLongitude, 0.0}, input.run);
    // Both forms are built for each warning, whatever the format: the text with its subject in
    // front for standard error, and the CSV row with instant and body in their own columns, or
    // both empty for the fix as a whole.
    for (const FixWarning& warning : fix.warnings) {
      const std::string subject = subjectOf(warning, input);
      const std::string text = (subject.empty() ? std::string() : subject + ": ") + fixWarningWords(warning);
      std::string row = "warning,";
      if (warning.sight) {
        row += formatUtcInstant(input.sights[*warning.sight].instant) + "," +
               csvField(input.sights[*warning.sight].body.name);
      } else {
        row += ",";
      }
      row += std::string(11, ',') + csvField(text);
      warnings.emplace_back(text, row);
    }
    if (o.format == FixFormat::Csv) {
      printCsv(out, input, fix, warnings);
    } else if (o.format == FixFormat::Text) {
      printText(out, input, fix, note);
    }
    // The note is no warning (the status stays); the CSV table keeps its
    // one header, so the note goes to standard error there, as for a sheet.
    if (!note.empty() && o.format != FixFormat::Text) err << "tolmera fix: note: " << note << "\n";
    // The CSV table already holds the warnings as rows, so they are not repeated on standard
    // error.
    if (o.format != FixFormat::Csv) {
      for (const auto& warning : warnings) err << "tolmera fix: warning: " << warning.first << "\n";
    }
    // This comes before the missing fix is reported and before a sheet is drawn, so a failed write
    // of the tables ends the command first.
    if (!outputWritten(out, err, "tolmera fix")) return kStatusFailed;
    if (!fix.found) {
      err << "tolmera fix: no fix: " << (fix.noFixReason ? noFixWords(*fix.noFixReason) : std::string()) << "\n";
      return kStatusFailed;
    }
    // Reached only with a fix found, so no sheet is drawn without one and the output file is left
    // untouched. The sheet is built whole in memory before the file is written.
    if (o.format == FixFormat::Pdf || o.format == FixFormat::Svg) {
      const std::string sheet =
          renderPlottingSheet(input, fix, o.format == FixFormat::Pdf ? SheetFormat::Pdf : SheetFormat::Svg);
      releaseAlmanacPdfCaches();
      std::string error;
      if (!writeOutputFile(*o.output, sheet, error)) {
        err << "tolmera fix: cannot write " << *o.output << ": " << error << "\n";
        return kStatusFailed;
      }
    }
    // The list includes the warning for a cut line. The note on sights left out of the window is
    // kept apart and does not change the status.
    return warnings.empty() ? 0 : kStatusWarnings;
  } catch (const RuntimeFailure& failure) {
    // RuntimeFailure is caught ahead of the general handler so that it gets its status from
    // dataFailureStatus; other standard exceptions end as a plain failure with their own text.
    return dataFailureStatus(failure, err, "tolmera fix");
  } catch (const std::exception& failure) {
    err << "tolmera fix: " << failure.what() << "\n";
    return kStatusFailed;
  }
}
