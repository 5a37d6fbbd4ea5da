// `tolmera fix`: the sight log's reader (every line that cannot be read is
// named by its number and nothing is computed) and the command from a log
// of sights built with the engine for a known position, in text and CSV.
#include "almanac/fix_command.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/environment.h"
#include "support/temp_directory.h"
#include "almanac/sight_log.h"
#include "core/angles.h"
#include "support/program_state.h"
#include "ui/ui_settings.h"
#include "engine/fix_from_sights.h"

namespace {

const std::string kHeader = std::string(kSightLogHeaderWithoutAir) + "\n";

SightLog parse(const std::string& text) {
  return parseSightLog(
      text, [](std::string_view name) { return findSightBody(name); },
      [](const SightBody& body, const Instant& instant) {
        return body.kind == SightBody::Kind::Planet && body.planet == Body::Pluto && instant.julianDayUT() > 2488069.5
                   ? std::string("Pluto is computed only for the years 1885 to 2099")
                   : std::string();
      });
}

TEST(sight_log_test, good_lines) {
  const SightLog log = parse(kHeader +
                             "2027-03-15T18:42:10Z,Sun,12,30.5,lower,-1.5,3.2\r\n"
                             "\n"
                             "2027-03-15T18:50:00Z, rigil kent. ,40,0,,,10\n"
                             "2027-03-15T19:00:00Z,MOON,0,59.9,UPPER,10,0\n");
  ASSERT_TRUE(log.ok) << (log.errors.empty() ? "" : log.errors.front());
  ASSERT_EQ(log.sights.size(), 3u);
  EXPECT_EQ(log.lineNumbers, (std::vector<int>{2, 4, 5}));
  const Sight& sun = log.sights[0];
  EXPECT_EQ(sun.body.kind, SightBody::Kind::Sun);
  EXPECT_EQ(sun.limb, Limb::Lower);
  EXPECT_NEAR(sun.sextantAltitude, (12.0 + 30.5 / 60.0) * kRadiansPerDegree, 1e-12);
  EXPECT_NEAR(sun.indexCorrection, -1.5 / 60.0 * kRadiansPerDegree, 1e-12);
  EXPECT_EQ(sun.heightOfEyeMetres, 3.2);
  EXPECT_EQ(formatUtcInstant(sun.instant), "2027-03-15T18:42:10Z");
  EXPECT_EQ(log.sights[1].body.name, "Rigil Kent.");
  EXPECT_EQ(log.sights[1].limb, Limb::Centre);
  EXPECT_EQ(log.sights[1].indexCorrection, 0.0);
  EXPECT_EQ(log.sights[2].limb, Limb::Upper);
}

// The nine-column log: the air of each line, or the reader's when empty;
// a line the program writes reads back as the same sight.
TEST(sight_log_test, the_air_and_the_written_line) {
  const std::string header = std::string(kSightLogHeader) + "\n";
  const SightLog log = parseSightLog(
      header + "2027-03-15T18:42:10Z,Sun,12,30.5,lower,-1.5,3.2,-5,1030\n"
               "2027-03-15T18:50:00Z,Sirius,40,0,,,10,,\n",
      [](std::string_view name) { return findSightBody(name); }, [](const SightBody&, const Instant&) { return std::string(); },
      SightAir{20.0, 990.0});
  ASSERT_TRUE(log.ok) << (log.errors.empty() ? "" : log.errors.front());
  ASSERT_EQ(log.sights.size(), 2u);
  EXPECT_EQ(log.sights[0].temperatureC, -5.0);
  EXPECT_EQ(log.sights[0].pressureHpa, 1030.0);
  EXPECT_EQ(log.sights[1].temperatureC, 20.0);
  EXPECT_EQ(log.sights[1].pressureHpa, 990.0);
  EXPECT_EQ(formatSightLogLine(log.sights[0]), "2027-03-15T18:42:10Z,Sun,12,30.5,lower,-1.5,3.2,-5,1030");
  EXPECT_EQ(formatSightLogLine(log.sights[1]), "2027-03-15T18:50:00Z,Sirius,40,0,,0,10,20,990");
  // Hs of 29 degrees 59.999 minutes is written as the next whole degree.
  Sight s = log.sights[1];
  s.sextantAltitude = (30.0 - 0.001 / 60.0) * kRadiansPerDegree;
  EXPECT_EQ(formatSightLogLine(s), "2027-03-15T18:50:00Z,Sirius,30,0,,0,10,20,990");
  for (const char* bad : {"2027-03-15T18:50:00Z,Sirius,40,0,,,10,-60,1010", "2027-03-15T18:50:00Z,Sirius,40,0,,,10,10,800"}) {
    const SightLog refused = parse(header + bad + "\n");
    EXPECT_FALSE(refused.ok) << bad;
  }
}

// A last line cut short by a write that did not end (no line break after
// it) is left out and named apart; the other sights are kept. A last line
// that reads well without its line break is a sight like the others.
TEST(sight_log_test, a_damaged_last_line_is_left_out) {
  const std::string header = std::string(kSightLogHeader) + "\n";
  const std::string good = "2027-03-15T18:42:10Z,Sun,12,30.5,lower,-1.5,3.2,10,1010\n";
  const SightLog cut = parse(header + good + good + "2027-03-15T18:5");
  EXPECT_TRUE(cut.ok);
  EXPECT_EQ(cut.sights.size(), 2u);
  EXPECT_EQ(cut.damagedLine, 4);
  const SightLog whole = parse(header + good + good.substr(0, good.size() - 1));
  EXPECT_TRUE(whole.ok);
  EXPECT_EQ(whole.sights.size(), 2u);
  EXPECT_EQ(whole.damagedLine, 0);
  // The same text with its line break is a bad line like any other.
  const SightLog bad = parse(header + good + "2027-03-15T18:5\n");
  EXPECT_FALSE(bad.ok);
  EXPECT_EQ(bad.damagedLine, 0);
}

// Each bad line is reported with its number and what is wrong; the good
// lines around them give no sights then.
TEST(sight_log_test, bad_lines_are_named_and_nothing_is_kept) {
  struct Case {
    const char* line;
    const char* fault;  // a piece of the message
  };
  const Case cases[] = {
      {"2027-03-15 18:42:10,Sun,12,30,lower,0,3", "utc"},
      {"2027-02-29T18:42:10Z,Sun,12,30,lower,0,3", "utc"},     // not a leap year
      {"2027-03-15T24:00:00Z,Sun,12,30,lower,0,3", "utc"},
      {"2027-03-15T18:42:10Z,Earth,12,30,lower,0,3", "body"},
      {"2027-03-15T18:42:10Z,Vulcan,12,30,lower,0,3", "body"},
      {"2027-03-15T18:42:10Z,Sun,12.5,30,lower,0,3", "hs_deg"},
      {"2027-03-15T18:42:10Z,Sun,91,0,lower,0,3", "hs_deg"},
      {"2027-03-15T18:42:10Z,Sun,-1,0,lower,0,3", "hs_deg"},
      {"2027-03-15T18:42:10Z,Sun,12,60,lower,0,3", "hs_min"},
      {"2027-03-15T18:42:10Z,Sun,12,nan,lower,0,3", "hs_min"},
      {"2027-03-15T18:42:10Z,Sun,90,0.5,lower,0,3", "above 90"},
      {"2027-03-15T18:42:10Z,Sun,12,30,left,0,3", "limb"},
      {"2027-03-15T18:42:10Z,Sun,12,30,lower,11,3", "ic_min"},
      {"2027-03-15T18:42:10Z,Sun,12,30,lower,1e1,3", "ic_min"},
      {"2027-03-15T18:42:10Z,Sun,12,30,lower,0,", "eye_m"},
      {"2027-03-15T18:42:10Z,Sun,12,30,lower,0,-2", "eye_m"},
      {"2027-03-15T18:42:10Z,Sun,12,30,lower,0,3,extra", "8 fields"},
      {"2027-03-15T18:42:10Z,Sun,12,30", "4 fields"},
      {"2150-03-15T18:42:10Z,Pluto,12,30,,0,3", "1885 to 2099"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const SightLog log = parse(kHeader + "2027-03-15T18:00:00Z,Sun,10,0,lower,0,3\n" + c.line + "\n");
    EXPECT_FALSE(log.ok);
    EXPECT_TRUE(log.sights.empty());
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0].rfind("line 3: ", 0), 0u) << log.errors[0];
    EXPECT_NE(log.errors[0].find(c.fault), std::string::npos) << log.errors[0];
  }
  // Two bad lines: both named.
  const SightLog two = parse(kHeader + "x\n2027-03-15T18:00:00Z,Sun,10,0,lower,0,3\ny,1,2,3,4,5,6\n");
  ASSERT_EQ(two.errors.size(), 2u);
  EXPECT_EQ(two.errors[0].rfind("line 2: ", 0), 0u);
  EXPECT_EQ(two.errors[1].rfind("line 4: ", 0), 0u);
  // A wrong or missing header, and an empty file.
  for (const char* text : {"utc,body,hs_deg,hs_min,limb,ic_min\n", "2027-03-15T18:00:00Z,Sun,10,0,lower,0,3\n", ""}) {
    const SightLog bad = parse(text);
    EXPECT_FALSE(bad.ok);
    ASSERT_EQ(bad.errors.size(), 1u);
    EXPECT_EQ(bad.errors[0].rfind("line 1: ", 0), 0u) << bad.errors[0];
  }
}

// The command from a log written with the engine: three stars of evening
// twilight at 45 N 30 W (2026 March 21, 20h24m to 20h54m UT) while running
// 15 knots on 045, each Hs made from the altitude at the ship's position of
// its moment with index correction +1.5' and 3 m of eye; from a DR 17 NM
// off the fix comes back within 0.1 NM.
class fix_command_test : public ::testing::Test {
 protected:
  void SetUp() override {
    resetState();
    resetUiSettings();
    const double lat = 45.0 * kRadiansPerDegree;
    const double lon = -30.0 * kRadiansPerDegree;
    const double last = 2461120.5 + 20.9 / 24.0;
    struct Planned {
      const char* name;
      double minutesBefore;
    };
    std::string log = kHeader;
    for (const Planned& p : {Planned{"Sirius", 30.0}, Planned{"Procyon", 15.0}, Planned{"Regulus", 0.0}}) {
      double la = lat;
      double lo = lon;
      moveAlongCourse(la, lo, (45.0 + 180.0) * kRadiansPerDegree, 15.0 * p.minutesBefore / 60.0);
      const SightBody body = *findSightBody(p.name);
      const Instant at0 = Instant::fromUT(last - p.minutesBefore / 1440.0);
      const BodyAtPosition at = locateBody(body, at0, Observer{la, lo, 0.0});
      double apparent = at.altitude;
      for (int k = 0; k < 20; ++k) apparent = at.altitude + refractionForAir(apparent, 10.0, 1010.0);
      const double hs = (apparent + dipOfHorizon(3.0)) * kDegreesPerRadian - 1.5 / 60.0;
      char line[120];
      std::snprintf(line, sizeof line, "%s,%s,%d,%.3f,,1.5,3\n", formatUtcInstant(at0).c_str(), p.name,
                    static_cast<int>(hs), (hs - std::floor(hs)) * 60.0);
      log += line;
    }
    dir_.write("sights.csv", log);
  }
  // The line of a star's sight taken at a Julian day from a place (radians),
  // with the index correction and height of eye of the fixture's sights.
  static std::string sightLine(const char* name, double jd, double lat, double lon) {
    const Instant instant = Instant::fromUT(jd);
    const BodyAtPosition at = locateBody(*findSightBody(name), instant, Observer{lat, lon, 0.0});
    double apparent = at.altitude;
    for (int k = 0; k < 20; ++k) apparent = at.altitude + refractionForAir(apparent, 10.0, 1010.0);
    const double hs = (apparent + dipOfHorizon(3.0)) * kDegreesPerRadian - 1.5 / 60.0;
    char line[120];
    std::snprintf(line, sizeof line, "%s,%s,%d,%.3f,,1.5,3\n", formatUtcInstant(instant).c_str(), name,
                  static_cast<int>(hs), (hs - std::floor(hs)) * 60.0);
    return line;
  }
  int run(const std::vector<std::string>& arguments) {
    out_.str("");
    err_.str("");
    return runFixCommand(arguments, [] { return StoredPosition{45.2 * kRadiansPerDegree, -30.1 * kRadiansPerDegree, ""}; },
                         out_, err_);
  }
  TempDirectory dir_;
  std::ostringstream out_, err_;
};

TEST_F(fix_command_test, csv_fix_within_a_tenth_of_a_mile) {
  ASSERT_EQ(run({dir_.file("sights.csv"), "--dr", "45.25,-30.2", "--course", "45", "--speed=15", "--format",
                 "csv"}),
            0)
      << err_.str();
  std::istringstream lines(out_.str());
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line,
            "kind,utc,body,ho_deg,hc_deg,zn_deg,intercept_nm,residual_nm,lat_deg,lon_deg,ellipse_major_nm,"
            "ellipse_minor_nm,ellipse_bearing_deg,message");
  int sights = 0;
  double latitude = 0.0, longitude = 0.0, error = -1.0;
  while (std::getline(lines, line)) {
    if (line.rfind("sight,", 0) == 0) ++sights;
    if (line.rfind("fix,", 0) == 0) {
      ASSERT_EQ(std::sscanf(line.c_str(), "fix,%*[^,],,,,,,,%lf,%lf,%lf", &latitude, &longitude, &error), 3) << line;
    }
  }
  EXPECT_EQ(sights, 3);
  EXPECT_LT(distanceNm(latitude * kRadiansPerDegree, longitude * kRadiansPerDegree, 45.0 * kRadiansPerDegree,
                       -30.0 * kRadiansPerDegree),
            0.1);
  EXPECT_LT(error, 0.1);
}

// The air of the sights: the log was made for 10 degrees C and 1010 hPa, so
// the same log read as taken in a cold, heavy air lowers every Ho by the
// added refraction (about 0.1' to 0.3' at 15 to 45 degrees) and the fix moves.
TEST_F(fix_command_test, the_air_enters_the_refraction) {
  ASSERT_EQ(run({dir_.file("sights.csv"), "--dr=45,-30", "--course", "45", "--speed", "15", "--temperature", "10",
                 "--pressure", "1010", "--format", "csv"}),
            0);
  const std::string standard = out_.str();
  ASSERT_EQ(run({dir_.file("sights.csv"), "--dr=45,-30", "--course", "45", "--speed", "15", "--temperature=-20",
                 "--pressure=1040", "--format", "csv"}),
            0);
  const std::string cold = out_.str();
  EXPECT_NE(standard, cold);
  EXPECT_NE(standard.find("\nfix,2026-03-21T20:54:00Z,"), std::string::npos);
}

TEST_F(fix_command_test, text_from_the_stored_position) {
  ASSERT_EQ(run({dir_.file("sights.csv"), "--course=45", "--speed", "15"}), 0) << err_.str();
  const std::string text = out_.str();
  EXPECT_NE(text.find("DR 45\xC2\xB0" "12.00'N  30\xC2\xB0" "06.00'W at the last sight, run 045.0\xC2\xB0 at 15.0 kn"), std::string::npos)
      << text;
  EXPECT_NE(text.find("Fix at 2026-03-21T20:54:00Z: 45\xC2\xB0" "00.0"), std::string::npos) << text;
  EXPECT_NE(text.find("Procyon"), std::string::npos);
}

TEST_F(fix_command_test, faults_of_the_command_line_and_of_the_log) {
  struct Case {
    std::vector<std::string> arguments;
    int status;
    const char* message;
  };
  dir_.write("bad.csv", kHeader + "2026-03-21T20:30:00Z,Sirius,20,0,,0,3\n2026-03-21T20:40:00Z,Nowhere,20,0,,0,3\n");
  dir_.write("one.csv", kHeader + "2026-03-21T20:30:00Z,Sirius,20,0,,0,3\n");
  const Case cases[] = {
      {{}, 1, "no sight kept yet"},
      {{dir_.file("sights.csv"), "--dr", "95,10"}, 2, "--dr"},
      {{dir_.file("sights.csv"), "--dr", "45"}, 2, "--dr"},
      {{dir_.file("sights.csv"), "--course", "45"}, 2, "go together"},
      {{dir_.file("sights.csv"), "--speed", "-3", "--course", "10"}, 2, "--speed"},
      {{dir_.file("sights.csv"), "--format", "ps"}, 2, "--format"},
      {{dir_.file("sights.csv"), "--format", "pdf"}, 2, "needs --output"},
      {{dir_.file("sights.csv"), "--temperature", "80"}, 2, "--temperature"},
      {{dir_.file("sights.csv"), "--pressure=500"}, 2, "--pressure"},
      {{dir_.file("sights.csv"), "--colour"}, 2, "unknown option"},
      {{dir_.file("sights.csv"), "other.csv"}, 2, "one sight log only"},
      {{dir_.file("missing.csv")}, 2, "cannot read"},
      {{dir_.file("bad.csv")}, 2, "line 3: body \"Nowhere\""},
      {{dir_.file("one.csv")}, 1, "a fix needs two or more"},
  };
  // No FILE: the kept log, here not written yet.
  ScopedEnvironment dataHome("XDG_DATA_HOME", dir_.file("data"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(run(c.arguments), c.status);
    EXPECT_NE(err_.str().find(c.message), std::string::npos) << err_.str();
    EXPECT_EQ(out_.str(), "");
  }
}

}  // namespace

namespace {

// A log of three days: two earlier evenings' rounds taken at anchor off
// 46 N 32 W (a day and two days before), then this evening's round under
// way. The fix is this evening's alone: by default the older six sights are
// left out (and said so), and the fix is the fixture's within 0.1 NM with
// no warning; taking every sight runs last week's sights back along
// today's course and speed and spoils the fix.
TEST_F(fix_command_test, the_fix_uses_the_last_hours_of_the_log) {
  const double anchorLat = 46.0 * kRadiansPerDegree;
  const double anchorLon = -32.0 * kRadiansPerDegree;
  const double last = 2461120.5 + 20.9 / 24.0;
  std::string older = kHeader;
  for (const double daysBefore : {2.0, 1.0}) {
    const std::pair<const char*, double> round[] = {{"Sirius", 30.0}, {"Procyon", 15.0}, {"Regulus", 0.0}};
    for (const auto& [name, minutes] : round)
      older += sightLine(name, last - daysBefore - minutes / 1440.0, anchorLat, anchorLon);
  }
  const std::string today = dir_.read("sights.csv").substr(kHeader.size());
  dir_.write("days.csv", older + today);
  const std::vector<std::string> common = {dir_.file("days.csv"), "--dr", "45.25,-30.2", "--course", "45",
                                           "--speed", "15"};
  auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> all = common;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  auto fixOf = [](const std::string& csv, double& lat, double& lon) {
    const std::size_t at = csv.find("\nfix,");
    if (at == std::string::npos) return false;
    return std::sscanf(csv.c_str() + at + 1, "fix,%*[^,],,,,,,,%lf,%lf", &lat, &lon) == 2;
  };
  auto rowsOf = [](const std::string& csv, const std::string& kind) {
    int n = 0;
    for (std::size_t at = csv.find("\n" + kind + ","); at != std::string::npos; at = csv.find("\n" + kind + ",", at + 1))
      ++n;
    return n;
  };
  const std::string note = "6 sights older than 12 h before the last one left out; --window to change";

  // Text: the note under the DR, the three sights of this evening only.
  ASSERT_EQ(run(common), 0) << err_.str();
  EXPECT_NE(out_.str().find("at 15.0 kn\n" + note + "\n"), std::string::npos) << out_.str();
  EXPECT_EQ(out_.str().find("2026-03-20T"), std::string::npos) << out_.str();
  EXPECT_EQ(err_.str(), "");

  // CSV: the same header, no note row, the note on standard error (not a
  // warning: status 0); the fix is this evening's.
  ASSERT_EQ(run(with({"--format", "csv"})), 0) << err_.str();
  const std::string csv = out_.str();
  EXPECT_EQ(csv.rfind("kind,utc,body,ho_deg,hc_deg,zn_deg,intercept_nm,residual_nm,lat_deg,lon_deg,", 0), 0u);
  EXPECT_EQ(csv.find("note"), std::string::npos) << csv;
  EXPECT_EQ(rowsOf(csv, "sight"), 3);
  EXPECT_EQ(rowsOf(csv, "warning"), 0);
  EXPECT_EQ(err_.str(), "tolmera fix: note: " + note + "\n");
  double lat = 0.0, lon = 0.0;
  ASSERT_TRUE(fixOf(csv, lat, lon)) << csv;
  EXPECT_LT(distanceNm(lat * kRadiansPerDegree, lon * kRadiansPerDegree, 45.0 * kRadiansPerDegree,
                       -30.0 * kRadiansPerDegree),
            0.1);

  // Every sight (all, or 0): nine sights mixed, warnings, the fix spoilt;
  // nothing left out, so no note.
  for (const char* every : {"all", "0"}) {
    SCOPED_TRACE(every);
    EXPECT_EQ(run(with({"--window", every, "--format", "csv"})), 3);
    EXPECT_EQ(rowsOf(out_.str(), "sight"), 9);
    EXPECT_GT(rowsOf(out_.str(), "warning"), 0);
    EXPECT_EQ(out_.str().find("older than"), std::string::npos);
    if (fixOf(out_.str(), lat, lon)) {
      EXPECT_GT(distanceNm(lat * kRadiansPerDegree, lon * kRadiansPerDegree, 45.0 * kRadiansPerDegree,
                           -30.0 * kRadiansPerDegree),
                1.0);
    }
  }
  // A window of 25 hours takes yesterday's round too, and says the three
  // left out; of half an hour, this evening's three (20h24m to 20h54m).
  EXPECT_EQ(run(with({"--window=25", "--format", "csv"})), 3);
  EXPECT_EQ(rowsOf(out_.str(), "sight"), 6);
  EXPECT_NE(err_.str().find("3 sights older than 25 h before the last one left out"), std::string::npos) << err_.str();
  EXPECT_EQ(run(with({"--window", "0.5", "--format", "csv"})), 0) << err_.str();
  EXPECT_EQ(rowsOf(out_.str(), "sight"), 3);
  // A window that holds one sight: no fix, and why.
  EXPECT_EQ(run(with({"--window", "0.1"})), 1);
  EXPECT_NE(err_.str().find("holds 1 sight in the 0.1 h up to its last one; a fix needs two or more (8 sights older"),
            std::string::npos)
      << err_.str();

  // A bad window is refused before anything is read.
  for (const char* bad : {"-1", "x", "8761", "nan", "", "12h"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(run(with({"--window", bad})), 2);
    EXPECT_NE(err_.str().find("--window takes hours from 0 to 8760, or all"), std::string::npos) << err_.str();
    EXPECT_EQ(out_.str(), "");
  }
}

// A log of many evenings: the bench's round of three stars written again
// each evening before this one for years, all taken (--window all) with
// this evening's run of 15 knots: the older sights run back thousands of
// miles, below their horizons, and the reduction cannot settle. The command
// ends, after the bound on the rounds, with that reason; the reasons and
// counts here are those of the program that measured every pair of lines
// (which took 24 s for the larger log), unchanged.
TEST_F(fix_command_test, a_log_of_many_evenings_ends_with_its_reason) {
  const char* const round[] = {"20:24:00Z,Sirius,28,7.258,,1.5,3\n", "20:39:00Z,Procyon,47,49.509,,1.5,3\n",
                               "20:54:00Z,Regulus,36,29.175,,1.5,3\n"};
  struct Case {
    int evenings;  // before this one
    int warnings;
    const char* moved;
  };
  const Case cases[] = {{1000, 4456, "88.7"}, {6666, 29888, "16.3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.evenings);
    std::string log = kHeader;
    const double evening = 2461120.5;  // 2026-03-21 0h UT
    for (int k = c.evenings; k >= 0; --k) {
      const std::string date = formatUtcInstant(Instant::fromUT(evening - k + 0.5)).substr(0, 11);
      for (const char* sight : round) log += date + sight;
    }
    dir_.write("evenings.csv", log);
    EXPECT_EQ(run({dir_.file("evenings.csv"), "--dr", "45.25,-30.2", "--course", "45", "--speed", "15", "--window",
                   "all", "--format", "csv"}),
              1);
    EXPECT_EQ(err_.str(), std::string("tolmera fix: no fix: the reduction did not settle: after 20 rounds the fix "
                                      "still moved ") + c.moved + " NM in the last\n");
    const std::string csv = out_.str();
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1 + 3 * (c.evenings + 1) + c.warnings);
    EXPECT_EQ(csv.find("\nfix,"), std::string::npos);
  }
}

}  // namespace
