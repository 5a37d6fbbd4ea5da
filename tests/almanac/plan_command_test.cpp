// `tolmera plan`: what a sextant can take by day, at twilight and under the
// midnight sun, the star-sight instant of --twilight, and the planets it
// never lists. The twilight instants are PyEphem's (4.1.4, next_setting of
// the Sun's centre with the horizon at -6, -9 and -12 degrees, pressure 0),
// which tolmera's own twilight matches to the second.
#include "almanac/plan_command.h"

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "almanac/sight_log.h"
#include "support/program_state.h"
#include "ui/ui_settings.h"

namespace {

struct Planned {
  int status = 0;
  std::string out, err;
  std::vector<std::vector<std::string>> rows;  // the CSV rows after the header
};

Planned plan(const std::vector<std::string>& arguments) {
  std::ostringstream out, err;
  Planned p;
  p.status = runPlanCommand(arguments, [] { return StoredPosition{0.0, 0.0, "no settings in this test"}; }, out,
                            err);
  p.out = out.str();
  p.err = err.str();
  std::istringstream lines(p.out);
  std::string line;
  std::getline(lines, line);
  while (std::getline(lines, line)) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, ',')) fields.push_back(field);
    if (!line.empty() && line.back() == ',') fields.push_back("");
    p.rows.push_back(fields);
  }
  return p;
}

std::set<std::string> bodies(const Planned& p) {
  std::set<std::string> names;
  for (const auto& row : p.rows)
    if (row[0] == "body") names.insert(row[1]);
  return names;
}

const std::set<std::string> kSolarSystem = {"Sun", "Moon", "Venus", "Mars", "Jupiter", "Saturn"};

class plan_command_test : public ::testing::Test {
 protected:
  void SetUp() override { resetState(); resetUiSettings(); }
};

TEST_F(plan_command_test, what_the_sky_lets_a_sextant_take) {
  struct Case {
    const char* what;
    std::vector<std::string> arguments;
    std::string sky;
    std::set<std::string> allowed;  // every listed body among these (stars: any)
    bool stars;                     // whether stars may be listed
    const char* text;               // a piece of the text output
  };
  const Case cases[] = {
      {"local noon at Brest: no star, no Mars or Jupiter",
       {"--at", "2027-01-03T12:00:00Z", "--lat", "48.383333", "--lon", "-4.483333"}, "daylight",
       {"Sun", "Moon", "Venus"}, false, "stars come at twilight"},
      {"the midnight sun at 80 N", {"--at", "2027-06-21T00:00:00Z", "--lat", "80", "--lon", "0"}, "sun_up_all_day",
       {"Sun", "Moon", "Venus"}, false, "The Sun is up all day: no twilight, no stars."},
      // Venus 6 degrees from the Sun (PyEphem: 6.2), both 65 degrees high.
      {"Venus in the Sun's glare", {"--at", "2027-07-20T14:24:00Z", "--lat", "45.2", "--lon", "-30.6"}, "daylight",
       {"Sun", "Moon"}, false, "Daylight"},
      {"evening twilight", {"--twilight", "evening", "--date", "2027-03-15", "--lat", "45.2", "--lon", "-30.6"},
       "twilight", kSolarSystem, true, "Twilight (the Sun's centre at -9.0"},
      {"the middle of the night", {"--at", "2027-03-16T02:00:00Z", "--lat", "45.2", "--lon", "-30.6"}, "night",
       kSolarSystem, true, "too dark"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> csv = c.arguments;
    csv.insert(csv.end(), {"--format", "csv"});
    const Planned p = plan(csv);
    ASSERT_EQ(p.status, 0) << p.err;
    ASSERT_FALSE(p.rows.empty());
    EXPECT_EQ(p.rows[0][0], "sky");
    EXPECT_EQ(p.rows[0][1], c.sky);
    for (const auto& row : p.rows) {
      if (row[0] != "body") continue;
      const bool solar = kSolarSystem.count(row[1]) > 0;
      if (solar) {
        EXPECT_TRUE(c.allowed.count(row[1]) > 0) << row[1];
      } else {
        EXPECT_TRUE(c.stars) << "a star: " << row[1];
      }
      EXPECT_EQ(row[5] == "yes", c.stars && !solar && row[5] == "yes");
      const double ha = std::stod(row[2]);
      EXPECT_GE(ha, 10.0);
      EXPECT_LE(ha, 75.0);
    }
    const Planned text = plan(c.arguments);
    EXPECT_NE(text.out.find(c.text), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("  body            Ha "), std::string::npos);
    EXPECT_EQ(text.out.find(" Hc "), std::string::npos);
    for (const char* never : {"Mercury", "Uranus", "Neptune", "Pluto"})
      EXPECT_EQ(text.out.find(never), std::string::npos) << never;
  }
  // By day the Sun is there; in the glare case it is and Venus is not.
  EXPECT_TRUE(bodies(plan({"--at", "2027-07-20T14:24:00Z", "--lat", "45.2", "--lon", "-30.6", "--format", "csv"}))
                  .count("Sun"));
}

// --twilight evening plans for the Sun's centre at -9 degrees: PyEphem
// 20:54:29 UT, between the end of civil twilight (20:37:23) and of nautical
// twilight (21:11:42).
TEST_F(plan_command_test, the_evening_star_sights) {
  const Planned p =
      plan({"--twilight", "evening", "--date", "2027-03-15", "--lat", "45.2", "--lon", "-30.6", "--format", "csv"});
  ASSERT_EQ(p.status, 0) << p.err;
  const Planned text = plan({"--twilight", "evening", "--date", "2027-03-15", "--lat", "45.2", "--lon", "-30.6"});
  const std::size_t at = text.out.find("Sights at ");
  ASSERT_NE(at, std::string::npos);
  // Julian days of UT of the times written.
  const auto read = [](const std::string& utc) {
    const std::optional<Instant> instant = parseUtcInstant(utc);
    return instant ? std::optional<double>(instant->julianDayUT()) : std::nullopt;
  };
  const std::optional<double> instant = read(text.out.substr(at + 10, 20));
  ASSERT_TRUE(instant.has_value());
  EXPECT_NEAR(*instant, *read("2027-03-15T20:54:29Z"), 2.0 / 86400.0);
  std::optional<double> civilEnds, nauticalEnds;
  for (const auto& row : p.rows) {
    if (row[0] == "twilight" && row[1] == "civil_ends") civilEnds = read(row[6]);
    if (row[0] == "twilight" && row[1] == "nautical_ends") nauticalEnds = read(row[6]);
  }
  ASSERT_TRUE(civilEnds && nauticalEnds);
  EXPECT_NEAR(*civilEnds, *read("2027-03-15T20:37:23Z"), 2.0 / 86400.0);
  EXPECT_NEAR(*nauticalEnds, *read("2027-03-15T21:11:42Z"), 2.0 / 86400.0);
  EXPECT_GT(*instant, *civilEnds);
  EXPECT_LT(*instant, *nauticalEnds);
  int suggested = 0;
  for (const auto& row : p.rows) suggested += row[0] == "body" && row[5] == "yes";
  EXPECT_EQ(suggested, 3);
}

TEST_F(plan_command_test, twilight_faults) {
  struct Case {
    std::vector<std::string> arguments;
    int status;
    const char* message;
  };
  const Case cases[] = {
      {{"--twilight", "noon", "--lat", "45", "--lon", "0"}, 2, "--twilight takes morning or evening"},
      {{"--date", "2027-03-15", "--lat", "45", "--lon", "0"}, 2, "--date goes with --twilight"},
      {{"--twilight", "evening", "--date", "2027-3-15", "--lat", "45", "--lon", "0"}, 2, "--date takes"},
      {{"--twilight", "evening", "--at", "2027-03-15T20:00:00Z", "--lat", "45", "--lon", "0"}, 2, "not --at"},
      // Under the midnight sun there is no evening twilight.
      {{"--twilight", "evening", "--date", "2027-06-21", "--lat", "80", "--lon", "0"}, 1, "no evening twilight"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const Planned p = plan(c.arguments);
    EXPECT_EQ(p.status, c.status);
    EXPECT_NE(p.err.find(c.message), std::string::npos) << p.err;
  }
}

}  // namespace
