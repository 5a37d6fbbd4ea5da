// `tolmera fix` against sights made with an independent ephemeris: the
// sight logs below were built by bench/peers/pyephem_sights.py (PyEphem
// 4.1.4) for a ship known to be at 45°12'N 30°36'W at the last sight, each
// Hs from PyEphem's apparent altitude there with the nautical almanac's
// corrections (limb, Bennett's refraction for 10 C and 1010 hPa, dip of 3 m,
// index correction +1.5'). The DR is 20 NM off on 210°; the expected
// intercepts are PyEphem's altitude at the known position less the one at
// the DR (each at the sight's time), in minutes of arc.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "almanac/fix_command.h"
#include "core/angles.h"
#include "engine/fix_from_sights.h"
#include "support/program_state.h"
#include "ui/ui_settings.h"
#include "support/command_output.h"
#include "support/temp_directory.h"

namespace {

constexpr double kNauticalMile = 1.0;
constexpr char kHeader[] = "utc,body,hs_deg,hs_min,limb,ic_min,eye_m,temperature_c,pressure_hpa\n";
constexpr double kKnownLatitude = 45.2;
constexpr double kKnownLongitude = -30.6;
const std::string kDeadReckoning = "44.911325,-30.835932";

struct Round {
  const char* name;
  std::string log;
  std::vector<double> intercepts;  // NM, PyEphem
  const char* course;
  const char* speed;
};

const Round kRounds[] = {
    {"four stars at evening twilight, running 10 kn on 300",
     std::string(kHeader) +
         "2027-03-15T20:50:00Z,Sirius,27,50.469,,1.5,3,10,1010\n"
         "2027-03-15T20:53:30Z,Regulus,31,50.992,,1.5,3,10,1010\n"
         "2027-03-15T20:57:10Z,Hamal,34,3.348,,1.5,3,10,1010\n"
         "2027-03-15T21:01:00Z,Kochab,34,54.895,,1.5,3,10,1010\n",
     {-15.95, +4.78, -9.90, +19.40}, "300", "10"},
    {"the Sun and the Moon, at anchor",
     std::string(kHeader) +
         "2027-03-15T15:00:00Z,Sun,41,17.293,lower,1.5,3,10,1010\n"
         "2027-03-15T15:02:00Z,Moon,28,0.897,lower,1.5,3,10,1010\n",
     {-19.42, +13.30}, "0", "0"},
    {"a running fix of the Sun, 12 kn on 060 for three and a half hours",
     std::string(kHeader) +
         "2027-03-15T11:00:00Z,Sun,25,58.701,lower,1.5,3,10,1010\n"
         "2027-03-15T14:30:00Z,Sun,42,19.162,lower,1.5,3,10,1010\n",
     {-1.17, -18.30}, "60", "12"},
    {"three stars at morning twilight, at anchor",
     std::string(kHeader) +
         "2027-03-16T07:05:00Z,Vega,66,52.609,,1.5,3,10,1010\n"
         "2027-03-16T07:07:00Z,Arcturus,50,41.105,,1.5,3,10,1010\n"
         "2027-03-16T07:09:00Z,Altair,35,23.796,,1.5,3,10,1010\n",
     {+8.49, -17.29, +1.34}, "0", "0"},
};

std::vector<std::string> fields(const std::string& line) {
  std::vector<std::string> out;
  std::string field;
  std::istringstream in(line);
  while (std::getline(in, field, ',')) out.push_back(field);
  if (!line.empty() && line.back() == ',') out.push_back("");
  return out;
}

class fix_peer_test : public ::testing::Test {
 protected:
  void SetUp() override { resetState(); resetUiSettings(); }
  int run(const std::string& log, const std::vector<std::string>& options) {
    dir_.write("sights.csv", log);
    std::vector<std::string> arguments = {dir_.file("sights.csv"), "--dr", kDeadReckoning};
    arguments.insert(arguments.end(), options.begin(), options.end());
    out_.str("");
    err_.str("");
    return runFixCommand(arguments, [] { return StoredPosition{0.0, 0.0, "no settings in this test"}; }, out_,
                         err_);
  }
  TempDirectory dir_;
  std::ostringstream out_, err_;
};

TEST_F(fix_peer_test, intercepts_from_the_dr_and_the_fix) {
  for (const Round& round : kRounds) {
    SCOPED_TRACE(round.name);
    ASSERT_EQ(run(round.log, {"--course", round.course, "--speed", round.speed, "--format", "csv"}), 0)
        << err_.str() << out_.str();
    std::istringstream lines(out_.str());
    std::string line;
    std::vector<double> intercepts;
    int fixes = 0;
    while (std::getline(lines, line)) {
      const std::vector<std::string> f = fields(line);
      ASSERT_EQ(f.size(), 14u) << line;
      if (f[0] == "sight") intercepts.push_back(std::stod(f[6]));
      if (f[0] == "fix") {
        ++fixes;
        const double latitude = std::stod(f[8]) * kRadiansPerDegree;
        const double longitude = std::stod(f[9]) * kRadiansPerDegree;
        EXPECT_LT(distanceNm(latitude, longitude, kKnownLatitude * kRadiansPerDegree,
                             kKnownLongitude * kRadiansPerDegree),
                  0.1 * kNauticalMile);
      }
      EXPECT_NE(f[0], "warning") << line;
    }
    EXPECT_EQ(fixes, 1);
    ASSERT_EQ(intercepts.size(), round.intercepts.size());
    for (std::size_t i = 0; i < intercepts.size(); ++i)
      EXPECT_NEAR(intercepts[i], round.intercepts[i], 0.2 * kNauticalMile) << "sight " << i;
  }
}

// Vega's sight written as Venus (the same Hs): thousands of miles of
// intercept. Whatever comes of it, never a latitude beyond 90 degrees, and
// never a status that says all is well.
TEST_F(fix_peer_test, venus_for_vega_is_never_a_good_fix) {
  std::string log = kRounds[3].log;
  log.replace(log.find("Vega"), 4, "Venus");
  for (const char* format : {"csv", "text"}) {
    SCOPED_TRACE(format);
    const int status = run(log, {"--format", format});
    EXPECT_TRUE(status == 1 || status == 3) << status << "\n" << out_.str() << err_.str();
    std::istringstream lines(out_.str());
    std::string line;
    while (std::getline(lines, line)) {
      if (line.rfind("fix,", 0) == 0) {
        EXPECT_LE(std::fabs(std::stod(fields(line)[8])), 90.0) << line;
      }
      if (line.rfind("Fix at", 0) == 0) {
        const double degrees = std::stod(line.substr(line.find(": ") + 2));
        EXPECT_LE(degrees, 90.0) << line;
      }
    }
    EXPECT_NE((out_.str() + err_.str()).find("Venus"), std::string::npos);
  }
}

// A wrong star (Mirfak written for Hamal) among four: status 3 and a
// warning that names it.
TEST_F(fix_peer_test, a_wrong_star_is_named) {
  std::string log = kRounds[0].log;
  log.replace(log.find("Hamal"), 5, "Mirfak");
  const int status = run(log, {"--course", "300", "--speed", "10"});
  EXPECT_EQ(status, 3) << out_.str() << err_.str();
  EXPECT_NE(err_.str().find("warning: line 4, Mirfak at 2027-03-15T20:57:10Z"), std::string::npos) << err_.str();
  ASSERT_EQ(run(log, {"--course", "300", "--speed", "10", "--format", "csv"}), 3);
  EXPECT_NE(out_.str().find("\nwarning,2027-03-15T20:57:10Z,Mirfak,"), std::string::npos) << out_.str();
}

// The checks of a good fix from poor sights: two Sun sights 40 minutes
// apart (Zn 123.8 and 133.3, PyEphem) cross at 9.5 degrees: a fix, still
// within 0.1 NM of the known position, with the poor cut said (status 3).
// A star below the horizon at its time (Sirius written for Arcturus at
// morning twilight) is named as such.
TEST_F(fix_peer_test, a_poor_cut_and_a_body_below_the_horizon_are_said) {
  const std::string poorCut = std::string(kHeader) +
                              "2027-03-15T11:00:00Z,Sun,26,17.304,lower,1.5,3,10,1010\n"
                              "2027-03-15T11:40:00Z,Sun,31,46.503,lower,1.5,3,10,1010\n";
  ASSERT_EQ(run(poorCut, {"--format", "csv"}), 3) << err_.str();
  EXPECT_NE(out_.str().find("poor cut: the lines cross at 9.5 degrees at most"), std::string::npos) << out_.str();
  std::istringstream lines(out_.str());
  std::string line;
  bool fixed = false;
  while (std::getline(lines, line)) {
    if (line.rfind("fix,", 0) != 0) continue;
    const std::vector<std::string> f = fields(line);
    EXPECT_LT(distanceNm(std::stod(f[8]) * kRadiansPerDegree, std::stod(f[9]) * kRadiansPerDegree,
                         kKnownLatitude * kRadiansPerDegree, kKnownLongitude * kRadiansPerDegree),
              0.1 * kNauticalMile);
    fixed = true;
  }
  EXPECT_TRUE(fixed);

  std::string below = kRounds[3].log;
  below.replace(below.find("Arcturus"), 8, "Sirius");
  const int status = run(below, {});
  EXPECT_TRUE(status == 1 || status == 3) << status;
  EXPECT_NE(err_.str().find("warning: line 3, Sirius at 2027-03-16T07:07:00Z: the body is below the horizon"),
            std::string::npos)
      << err_.str();
}

// The plotting sheet of the four stars: one A4 page that names every body,
// the DR and the fix; and the same sheet as SVG.
TEST_F(fix_peer_test, plotting_sheet_of_four_stars) {
  const std::string pdf = dir_.file("plot.pdf");
  ASSERT_EQ(run(kRounds[0].log, {"--course", "300", "--speed", "10", "--format", "pdf", "--output", pdf}), 0)
      << err_.str();
  EXPECT_EQ(out_.str(), "");
  const std::string info = commandOutput("pdfinfo '" + pdf + "'");
  EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
  EXPECT_NE(info.find("595.276 x 841.89 pts (A4)"), std::string::npos) << info;
  const std::string text = commandOutput("pdftotext -layout '" + pdf + "' -");
  for (const char* name : {"Sirius", "Regulus", "Hamal", "Kochab", "DR", "Fix", "NM"})
    EXPECT_NE(text.find(name), std::string::npos) << name << "\n" << text;

  const std::string svg = dir_.file("plot.svg");
  ASSERT_EQ(run(kRounds[0].log, {"--course", "300", "--speed", "10", "--format", "svg", "--output", svg}), 0);
  const std::string document = dir_.read("plot.svg");
  EXPECT_EQ(document.rfind("<?xml", 0), 0u);
  EXPECT_NE(document.find("width=\"595.276pt\""), std::string::npos);
  // A sheet needs a fix: none from Venus for Vega, and no file is written.
  std::string log = kRounds[3].log;
  log.replace(log.find("Vega"), 4, "Venus");
  EXPECT_EQ(run(log, {"--format", "pdf", "--output", dir_.file("none.pdf")}), 1);
  EXPECT_FALSE(std::filesystem::exists(dir_.file("none.pdf")));
}

}  // namespace
