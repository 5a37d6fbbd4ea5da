// The day's-work commands as a user runs them: what each prints for a case
// whose answer is known, and what each says to a command line it cannot
// take. The figures are the engine's tests' (tests/engine/days_work_peer_test.cpp,
// PyEphem; tests/engine/sailings_test.cpp, the sailing formulas); here they
// check that the options reach the engine in the right units and signs.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "almanac/compass_command.h"
#include "almanac/identify_command.h"
#include "almanac/noon_command.h"
#include "almanac/polaris_command.h"
#include "almanac/sail_command.h"

namespace {

StoredPosition kept() { return StoredPosition{0.1, -0.2, ""}; }
// The third field is the reason no position is kept. A command quotes it in its refusal: noon
// prints "no settings file; give the position with --lat and --lon".
StoredPosition none() { return StoredPosition{0.0, 0.0, "no settings file"}; }

struct CommandRun {
  int status = 0;
  std::string out, err;
};

using Command = int (*)(const std::vector<std::string>&, const StoredPositionReader&, std::ostream&, std::ostream&);

// The stored position defaults to kept, so a test that expects success need not care about it; the
// refusals pass none instead. Both streams are local, so nothing carries over from one run to the
// next.
CommandRun run(Command command, const std::vector<std::string>& arguments, StoredPositionReader stored = kept) {
  std::ostringstream out, err;
  CommandRun r;
  r.status = command(arguments, stored, out, err);
  r.out = out.str();
  r.err = err.str();
  return r;
}

// The unnamed reader is ignored. It is there only so that this function fits the Command pointer
// type and can stand in the table of cases beside the others.
int polaris(const std::vector<std::string>& arguments, const StoredPositionReader&, std::ostream& out,
            std::ostream& err) {
  return runPolarisCommand(arguments, out, err);
}

// Without a line break find returns npos and substr gives the whole text, so empty or one-line
// output needs no special case.
std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// The CSV's second line, split at the commas.
std::vector<std::string> csvRow(const std::string& text, int row = 1) {
  // Row 0 is the header, so the default of 1 is the first row of data. Quotes are not understood:
  // a comma inside a quoted field would split it.
  std::istringstream lines(text);
  std::string line;
  for (int i = 0; i <= row; ++i) std::getline(lines, line);
  std::vector<std::string> fields;
  std::string field;
  std::istringstream cells(line);
  while (std::getline(cells, field, ',')) fields.push_back(field);
  // An empty field in the middle is kept but one after a last comma is not: "a,,b" gives three
  // fields, "a,b," gives two.
  return fields;
}

TEST(days_work_commands_test, noon_latitude_from_the_command_line) {
  // Brest at midsummer: PyEphem's Sun gives Hs 64.7899835 degrees (lower
  // limb, no IC or dip) at 48.3917 N; 64d47.4 is that Hs to 0.001'.
  const CommandRun r = run(runNoonCommand, {"--date", "2027-06-21", "--lat", "48d03.5N", "--lon", "004\xC2\xB0"
                                     "29.0'W", "--hs", "64d47.4", "--format", "csv"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(firstLine(r.out),
            "noon_utc,zone,zone_time,lat_deg,lon_deg,dec_deg,hc_deg,sun_bears,ho_deg,zd_deg,latitude_deg");
  const std::vector<std::string> row = csvRow(r.out);
  // An ASSERT, not an EXPECT: the test must stop here if the row is short, since the lines below
  // index it up to 10.
  ASSERT_EQ(row.size(), 11u);
  EXPECT_EQ(row[0], "2027-06-21T12:19:42Z");  // PyEphem: JD 2461578.01368257, 12:19:42.2
  EXPECT_EQ(row[1], "0");
  EXPECT_EQ(row[7], "south");
  // The tolerance is 0.2 minutes of latitude, in degrees. The DR given is 48d03.5, some 20' to the
  // south, so a command that merely echoed its DR would fail.
  EXPECT_NEAR(std::stod(row[10]), 48.3917, 0.2 / 60.0);
  // The same in D.MM and as text: the position with its letters.
  const CommandRun text = run(runNoonCommand, {"--date", "2027-06-21", "--lat", "48.05833", "--lon", "-4.48333", "--hs",
                                        "64.474"});
  ASSERT_EQ(text.status, 0) << text.err;
  // The decimals mean different things by option: --lat 48.05833 is decimal degrees, 0.05833 x 60
  // = 3.5', while --hs 64.474 is 64 degrees 47.4 minutes. The literals are split after \xB0
  // because a hex escape takes in every hex digit that follows it, here the 0 of 03.5.
  EXPECT_NE(text.out.find("from the DR 48\xC2\xB0"
                          "03.5'N 004\xC2\xB0"
                          "29.0'W"),
            std::string::npos)
      << text.out;
  EXPECT_NE(text.out.find("Sun's declination      23\xC2\xB0"
                          "26.2'N"),
            std::string::npos);
  // 48.3917 is 48d23.5', so the 23.4' printed is within the tolerance used for the CSV above.
  EXPECT_NE(text.out.find("Latitude               48\xC2\xB0"
                          "23.4'N"),
            std::string::npos)
      << text.out;
}

TEST(days_work_commands_test, polaris_compass_identify_and_sail_from_the_command_line) {
  // Polaris from 30 N, 140 E (PyEphem: Hs 29.4100730 degrees = 29d24.604).
  const CommandRun p = run(polaris, {"--at", "2027-07-04T11:30:00Z", "--lon", "140E", "--hs", "29d24.604", "--format", "csv"});
  ASSERT_EQ(p.status, 0) << p.err;
  EXPECT_NEAR(std::stod(csvRow(p.out)[7]), 30.0, 0.3 / 60.0);

  // The Sun from Brest: Zn 70.548 (PyEphem); a compass bearing of 68 with
  // 5 W of variation: 2.5 E of error, 7.5 E of deviation.
  const CommandRun c = run(runCompassCommand, {"--at", "2027-06-21T06:00:00Z", "--lat", "48.3917", "--lon", "4.4833W",
                                        "--body", "sun", "--bearing", "68", "--variation", "5W"});
  ASSERT_EQ(c.status, 0) << c.err;
  EXPECT_NE(c.out.find("true azimuth Zn      070.5\xC2\xB0"), std::string::npos) << c.out;
  // Error is true less compass, east positive: 70.548 - 68 = 2.5 E. Deviation is error less
  // variation, and 5 W counts as -5, so 2.5 + 5 = 7.5 E. The split literal matters here too, E
  // being a hex digit.
  EXPECT_NE(c.out.find("compass error        2.5\xC2\xB0"
                       "E"),
            std::string::npos);
  EXPECT_NE(c.out.find("deviation            7.5\xC2\xB0"
                       "E"),
            std::string::npos);
  const CommandRun a = run(runCompassCommand, {"--amplitude", "--date", "2027-06-21", "--lat", "48.3917", "--lon",
                                        "-4.4833", "--format", "csv"});
  ASSERT_EQ(a.status, 0) << a.err;
  EXPECT_EQ(csvRow(a.out)[0], "rising");
  EXPECT_EQ(csvRow(a.out, 4)[0], "setting");

  // Vega at 45.34 degrees on 288.4 (PyEphem), the DR 30' off.
  const CommandRun i = run(runIdentifyCommand, {"--at", "2027-08-15T05:00:00Z", "--lat", "40.5", "--lon", "60d30W", "--hs",
                                         "45.20", "--zn", "288.4", "--format", "csv"});
  ASSERT_EQ(i.status, 0) << i.err;
  // The altitude 45.20 is read as 45 degrees 20 minutes, or 45.33, close to Vega's 45.34. Vega has
  // to be in the first row of data, in spite of the DR's error.
  EXPECT_EQ(csvRow(i.out)[1], "Vega");
  const CommandRun nothing = run(runIdentifyCommand, {"--at", "2027-08-15T05:00:00Z", "--lat", "40.5", "--lon", "60d30W",
                                               "--hs", "3.20", "--zn", "1"});
  // Finding no body is an answer, not a failure: the status stays 0 and the message goes to
  // standard output.
  EXPECT_EQ(nothing.status, 0);
  EXPECT_NE(nothing.out.find("No body near"), std::string::npos);

  // LAX to JFK (the Aviation Formulary): 2143.7 NM on 065.9, rhumb 2164.6 on 079.3.
  const CommandRun s = run(runSailCommand, {"--from", "33d57N,118d24W", "--to", "40d38N,73d47W"});
  ASSERT_EQ(s.status, 0) << s.err;
  EXPECT_NE(s.out.find("distance             2143.7 NM"), std::string::npos) << s.out;
  EXPECT_NE(s.out.find("initial course       065.9\xC2\xB0"), std::string::npos);
  // The rhumb line is the longer of the two, by 20.9 NM. Labels are padded to 21 columns, so a
  // change in the layout breaks these searches even when the figures are right.
  EXPECT_NE(s.out.find("course               079.3\xC2\xB0"), std::string::npos);
  // 12 knots for 15 hours on 245 from Brest: 180 NM, the DR of the formulas
  // 47.123845 N 8.527996 W.
  const CommandRun dr = run(runSailCommand, {"--from", "48.3917,-4.4833", "--course", "245", "--speed", "12", "--hours",
                                      "15", "--format", "csv"});
  ASSERT_EQ(dr.status, 0) << dr.err;
  // By hand: 180 x cos 245 = -76.07', or -1.2679 degrees, and 48.3917 - 1.2679 = 47.1238. The CSV
  // gives signed degrees, west negative, hence the minus sign on the longitude below.
  EXPECT_NEAR(std::stod(csvRow(dr.out)[4]), 47.123845, 1e-5);
  EXPECT_NEAR(std::stod(csvRow(dr.out)[5]), -8.527996, 1e-5);
}

TEST(days_work_commands_test, refusals_say_what_is_wrong) {
  // Status 2 goes with a command line that is wrong in itself. Status 1 goes with one that reads
  // well but has no answer: no position to be had, or a run of 120 NM north from 89 N, which would
  // end 2 degrees on, past the pole.
  struct Case {
    Command command;
    std::vector<std::string> arguments;
    int status;
    std::string firstErrorLine;
  };
  const Case cases[] = {
      {runNoonCommand, {"--lat", "48N", "--lon", "4W"}, 2, "tolmera noon: --date is needed"},
      {runNoonCommand, {"--date", "2027-06-21", "--lat", "48N"}, 2, "tolmera noon: --lat and --lon go together"},
      {runNoonCommand,
       {"--date", "2027-06-21", "--lat", "-48d23.5N", "--lon", "4W"},
       2,
       "tolmera noon: --lat \"-48d23.5N\": a hemisphere letter and a sign together; a latitude is written 48.3917 "
       "(decimal degrees, north +), 48d23.5N, 48\xC2\xB0"
       "23.5'N or \"48 23.5 N\""},
      {runNoonCommand, {"--date", "2027-06-21", "--course", "90"}, 2, "tolmera noon: --course and --speed go together"},
      {runNoonCommand, {"--date", "2027-6-21"}, 2, "tolmera noon: --date takes a date like 2027-03-15"},
      {runNoonCommand, {"--date", "2027-06-21"}, 1,
       "tolmera noon: no settings file; give the position with --lat and --lon"},
      {polaris, {"--at", "2027-07-04T23:30:00Z", "--hs", "29.24"}, 2, "tolmera polaris: --lon is needed"},
      {polaris, {"--at", "2027-07-04T23:30:00Z", "--lon", "140E", "--hs", "29.75"}, 2,
       "tolmera polaris: --hs \"29.75\": minutes of 60 or more; a sextant altitude is written D.MM (41.30 is "
       "41\xC2\xB0"
       "30'), 41d30.0 or 41\xC2\xB0"
       "30.0', from 0 to 90 degrees"},
      {runCompassCommand, {"--at", "2027-06-21T06:00:00Z", "--body", "sun"}, 2, "tolmera compass: --bearing is needed"},
      {runCompassCommand, {"--at", "2027-06-21T06:00:00Z", "--lat", "1", "--lon", "1", "--body", "vulcan", "--bearing", "1"}, 2,
       "tolmera compass: --body \"vulcan\" is not the Sun, the Moon, a planet or a star of the navigational list"},
      {runCompassCommand, {"--amplitude"}, 2, "tolmera compass: --amplitude needs --date"},
      {runIdentifyCommand, {"--at", "2027-06-21T06:00:00Z", "--hs", "20"}, 2, "tolmera identify: --zn is needed"},
      {runSailCommand, {"--to", "10N,20W", "--course", "90"}, 2, "tolmera sail: --to, or --course with a run; not both"},
      {runSailCommand, {"--course", "90", "--speed", "10"}, 2, "tolmera sail: --speed and --hours go together"},
      {runSailCommand, {"--to", "10N"}, 2,
       "tolmera sail: --to: \"10N\": a position is LAT,LON (one comma); a latitude is written 48.3917 (decimal "
       "degrees, north +), 48d23.5N, 48\xC2\xB0"
       "23.5'N or \"48 23.5 N\"; a longitude is written -4.4833 (decimal degrees, east +), 4d29.0W, 004\xC2\xB0"
       "29.0'W or \"4 29.0 W\""},
      {runSailCommand, {"--from", "89N,0", "--course", "0", "--distance", "120"}, 1,
       "tolmera sail: no DR: the run passes a pole"},
      {runSailCommand, {"--to", "10N,20W", "--lat", "3"}, 2, "unknown option --lat"},
  };
  for (const Case& c : cases) {
    // With no stored position, the cases also fix the order of the checks: compass without --lat,
    // --lon or --bearing must complain of the bearing, not of the missing position.
    const CommandRun r = run(c.command, c.arguments, none);
    EXPECT_EQ(r.status, c.status) << c.firstErrorLine;
    const std::string first = firstLine(r.err);
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // expected text begins with "unknown". Such a text may stand anywhere in the first error line;
    // the others must equal it in full.
    if (c.firstErrorLine.rfind("unknown", 0) == 0) {
      EXPECT_NE(first.find(c.firstErrorLine), std::string::npos) << first;
    } else {
      EXPECT_EQ(first, c.firstErrorLine);
    }
  }
}

}  // namespace
