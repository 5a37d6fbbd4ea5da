#include "shell/configuration.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <limits>
#include <cstring>
#include <filesystem>
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/ui_settings.h"
#include "ui/shell_state.h"
#include "platform/clock.h"
#include "core/failure.h"
#include "support/temp_directory.h"

namespace {

double recordDouble(const std::string& bytes, int record) {
  double value = 0.0;
  std::memcpy(&value, bytes.data() + (record - 1) * 8, 8);  // the test host is little-endian
  return value;
}

std::string recordBytes(double value) {
  std::string bytes(8, '\0');
  std::memcpy(bytes.data(), &value, 8);
  return bytes;
}

// Twelve records with the given numbers and flag characters.
std::string fileOf(double zone, double height, const std::string& flags, double latitude, double longitude) {
  std::string bytes = recordBytes(2.5) + recordBytes(3.5) + recordBytes(zone) + recordBytes(height) + flags;
  for (int r = 6; r <= 9; ++r) bytes += std::string(8, '\0');
  return bytes + recordBytes(latitude) + recordBytes(longitude) + recordBytes(4.5);
}

void expectEmptyFileValues(const Session& session) {
  EXPECT_EQ(session.zoneHours, 0.0);
  EXPECT_EQ(session.observer.height, 0.0);
  EXPECT_EQ(session.observer.latitude, 0.0);
  EXPECT_EQ(-session.observer.longitude, 0.0);
  EXPECT_FALSE(session.preferences.startupSummary);
  EXPECT_EQ(session.preferences.heightUnit, HeightUnit::Metres);
  EXPECT_EQ(uiSettings.language, Language::English);
  EXPECT_EQ(shellState.colourScheme, "COL");
  EXPECT_EQ(session.preferences.airTemperature, 10.0);
  EXPECT_EQ(session.preferences.airPressure, 1010.0);
}

class configuration_test : public ::testing::Test {
 protected:
  void SetUp() override {
    session = Session{};
    resetUiSettings();
    resetShellState();
    setConfigurationPath(dir.file(kConfigurationFileName));
    installFailureHandler([this](const RuntimeFailure& f) {
      failures.push_back(f.code());
      return FailureAction::Skip;
    });
  }
  void TearDown() override {
    installFailureHandler(FailureHandler{});
    setConfigurationPath(kConfigurationFileName);
    unpinClock();
  }
  void setSomeSettings() {
    session.zoneHours = -5.5;
    session.observer.height = 123.25;
    session.observer.latitude = 0.8984;
    session.observer.longitude = 0.0254;  // 0.0254 west in the file
    session.preferences.startupSummary = true;
    session.preferences.heightUnit = HeightUnit::Feet;
    uiSettings.language = Language::French;
    shellState.colourScheme = "COL";
    session.preferences.airTemperature = -3.5;
    session.preferences.airPressure = 1024.0;
    session.sights.deadReckoningKept = true;
    session.sights.deadReckoningLatitude = (45.0 + 12.34 / 60.0) * 0.017453292519943295;
    session.sights.deadReckoningLongitude = -(30.0 + 36.5 / 60.0) * 0.017453292519943295;
    session.sights.runCourse = 300.0 * 0.017453292519943295;
    session.sights.runSpeedKnots = 12.5;
    session.sights.watchErrorSeconds = -7.0;
  }
  std::vector<std::string> filesInDirectory() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) names.push_back(e.path().filename());
    return names;
  }

  TempDirectory dir;
  std::vector<int> failures;
  // What the file is read into and written from.
  Session session;
};

TEST_F(configuration_test, written_records_read_back) {
  setSomeSettings();
  writeConfiguration(session);
  const std::string bytes = dir.read(kConfigurationFileName);
  ASSERT_EQ(bytes.size(), 96u);
  EXPECT_EQ(recordDouble(bytes, 3), -5.5);
  EXPECT_EQ(recordDouble(bytes, 4), 123.25);
  EXPECT_EQ(bytes.substr(36, 4), "YPFC");
  // Records 6 and 7 the air, 8 the DR in hundredths of a minute (45°12.34'
  // = 271234, -30°36.50' = -183650), 9 the run (3000 tenths of a degree,
  // 125 tenths of a knot), the watch error (-7 s) and the mark 0x5201.
  EXPECT_EQ(recordDouble(bytes, 6), 1024.0);
  EXPECT_EQ(recordDouble(bytes, 7), -3.5);
  EXPECT_EQ(bytes.substr(56, 16), std::string("\x82\x23\x04\x00\x9E\x32\xFD\xFF"
                                              "\xB8\x0B\x7D\x00\xF9\xFF\x01\x52",
                                              16));
  EXPECT_EQ(recordDouble(bytes, 10), 0.8984);
  EXPECT_EQ(recordDouble(bytes, 11), -0.0254);
  for (int filler : {1, 2, 12}) {
    EXPECT_GE(recordDouble(bytes, filler), 1.0) << filler;
    EXPECT_LT(recordDouble(bytes, filler), 6.0) << filler;
    // Held in single precision before it is stored.
    EXPECT_EQ(recordDouble(bytes, filler), static_cast<double>(static_cast<float>(recordDouble(bytes, filler))));
  }
  session = Session{};
  resetUiSettings();
  resetShellState();
  readConfiguration(session);
  EXPECT_EQ(session.zoneHours, -5.5);
  EXPECT_EQ(session.observer.height, 123.25);
  EXPECT_EQ(session.observer.latitude, 0.8984);
  EXPECT_EQ(-session.observer.longitude, -0.0254);
  EXPECT_TRUE(session.preferences.startupSummary);
  EXPECT_EQ(session.preferences.heightUnit, HeightUnit::Feet);
  EXPECT_EQ(uiSettings.language, Language::French);
  EXPECT_EQ(shellState.colourScheme, "COL");
  EXPECT_EQ(session.preferences.airTemperature, -3.5);
  EXPECT_EQ(session.preferences.airPressure, 1024.0);
  EXPECT_TRUE(session.sights.deadReckoningKept);
  EXPECT_NEAR(session.sights.deadReckoningLatitude / 0.017453292519943295 * 60.0, 45.0 * 60.0 + 12.34, 1e-9);
  EXPECT_NEAR(session.sights.deadReckoningLongitude / 0.017453292519943295 * 60.0, -(30.0 * 60.0 + 36.5), 1e-9);
  EXPECT_NEAR(session.sights.runCourse / 0.017453292519943295, 300.0, 1e-9);
  EXPECT_EQ(session.sights.runSpeedKnots, 12.5);
  EXPECT_EQ(session.sights.watchErrorSeconds, -7.0);
  EXPECT_TRUE(failures.empty());
  // Nothing but the file itself is left in the directory.
  EXPECT_EQ(filesInDirectory(), std::vector<std::string>{kConfigurationFileName});
}

// The typed record alone, with no shared state: every field through the
// 96 bytes and back, the longitude east positive in the record and west
// positive in record 11; an empty file's bytes give the defaults.
TEST_F(configuration_test, the_settings_record_round_trips_through_its_bytes) {
  Settings written;
  written.zoneHours = 9.5;
  written.observer = Observer{-0.5911, 2.6391, 40.0};  // Sydney: south, east
  written.heightUnit = HeightUnit::Feet;
  written.language = Language::French;
  written.startupSummary = true;
  written.colourScheme = "R";
  written.airTemperature = 31.0;
  written.airPressure = 995.0;
  written.deadReckoningKept = true;
  written.deadReckoningLatitude = -0.5;
  written.deadReckoningLongitude = 2.5;
  written.runCourse = 1.0;
  written.runSpeedKnots = 6.5;
  written.watchErrorSeconds = 12.0;
  written.keptFlags = {'a', 'b', 'c', 'd'};
  const std::string bytes = encodeSettings(written);
  ASSERT_EQ(bytes.size(), 96u);
  EXPECT_EQ(recordDouble(bytes, 11), -2.6391);  // west positive in the file
  EXPECT_EQ(bytes.substr(32, 8), "abcdYPFR");
  const Settings read = decodeSettings(bytes);
  EXPECT_EQ(read.zoneHours, 9.5);
  EXPECT_EQ(read.observer.latitude, -0.5911);
  EXPECT_EQ(read.observer.longitude, 2.6391);
  EXPECT_EQ(read.observer.height, 40.0);
  EXPECT_EQ(read.heightUnit, HeightUnit::Feet);
  EXPECT_EQ(read.language, Language::French);
  EXPECT_TRUE(read.startupSummary);
  EXPECT_EQ(read.colourScheme, "R");
  EXPECT_EQ(read.airTemperature, 31.0);
  EXPECT_EQ(read.airPressure, 995.0);
  EXPECT_TRUE(read.deadReckoningKept);
  // The DR to the hundredth of a minute, the course to the tenth of a degree.
  EXPECT_NEAR(read.deadReckoningLatitude, -0.5, 0.005 / 60.0 * 0.017453292519943295);
  EXPECT_NEAR(read.deadReckoningLongitude, 2.5, 0.005 / 60.0 * 0.017453292519943295);
  EXPECT_NEAR(read.runCourse, 1.0, 0.05 * 0.017453292519943295);
  EXPECT_EQ(read.runSpeedKnots, 6.5);
  EXPECT_EQ(read.watchErrorSeconds, 12.0);
  EXPECT_TRUE(read.flagsRead);
  EXPECT_EQ(read.keptFlags, written.keptFlags);

  const Settings empty = decodeSettings("");
  EXPECT_EQ(empty.zoneHours, 0.0);
  EXPECT_EQ(empty.observer.latitude, 0.0);
  EXPECT_EQ(empty.language, Language::English);
  EXPECT_FALSE(empty.startupSummary);
  EXPECT_EQ(empty.colourScheme, "COL");
  EXPECT_EQ(empty.airTemperature, 10.0);
  EXPECT_EQ(empty.airPressure, 1010.0);
  EXPECT_FALSE(empty.deadReckoningKept);
  EXPECT_FALSE(empty.flagsRead);
}

// The usual air in records 6 (pressure) and 7 (temperature). A file of the
// version before the air was kept has zero bytes there and reads as the
// standard air, its other settings as they were; a pressure the sight
// questions do not take reads as the standard air whatever record 7 holds,
// and 0 degrees C is a temperature like any other.
TEST_F(configuration_test, the_air_reads_from_records_6_and_7_with_the_standard_air_for_an_older_file) {
  struct Case {
    const char* what;
    double pressureRecord, temperatureRecord;
    double pressure, temperature;  // as read
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {"older file: zero bytes", 0.0, 0.0, 1010.0, 10.0},
      {"kept air", 1013.5, -12.5, 1013.5, -12.5},
      {"freezing air is kept", 1000.0, 0.0, 1000.0, 0.0},
      {"limits", 850.0, 60.0, 850.0, 60.0},
      {"pressure too low", 849.9, 5.0, 1010.0, 10.0},
      {"pressure not a number", nan, 5.0, 1010.0, 10.0},
      {"temperature too high", 1020.0, 60.1, 1020.0, 10.0},
      {"temperature not a number", 1020.0, nan, 1020.0, 10.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    session = Session{};
    resetUiSettings();
    std::string bytes = fileOf(-5.5, 123.25, "    YPFB", 0.8984, -0.0254);
    bytes.replace(40, 8, recordBytes(c.pressureRecord));
    bytes.replace(48, 8, recordBytes(c.temperatureRecord));
    applyConfigurationRecords(bytes, session);
    EXPECT_EQ(session.preferences.airPressure, c.pressure);
    EXPECT_EQ(session.preferences.airTemperature, c.temperature);
    // The other settings whatever the air records hold.
    EXPECT_EQ(session.zoneHours, -5.5);
    EXPECT_EQ(session.observer.latitude, 0.8984);
    EXPECT_EQ(uiSettings.language, Language::French);
    EXPECT_EQ(shellState.colourScheme, "B");
  }
}

// A file written now, read by the rules of the older version (records 1,
// 2 and 6 to 9 passed over): every setting it knew reads as written.
TEST_F(configuration_test, a_file_written_now_reads_by_the_older_rules) {
  setSomeSettings();
  const std::string now = configurationRecords(session);
  std::string older = now;
  older.replace(40, 32, std::string(32, '\0'));  // what the older version wrote there
  session = Session{};
  resetUiSettings();
  resetShellState();
  applyConfigurationRecords(older, session);
  EXPECT_EQ(session.zoneHours, -5.5);
  EXPECT_EQ(session.observer.height, 123.25);
  EXPECT_EQ(session.observer.latitude, 0.8984);
  EXPECT_EQ(-session.observer.longitude, -0.0254);
  EXPECT_TRUE(session.preferences.startupSummary);
  EXPECT_EQ(session.preferences.heightUnit, HeightUnit::Feet);
  EXPECT_EQ(uiSettings.language, Language::French);
  EXPECT_EQ(session.preferences.airPressure, 1010.0);
  EXPECT_EQ(session.preferences.airTemperature, 10.0);
  // Records 1 to 5 and 10 to 12 are where they were, the size the same.
  ASSERT_EQ(now.size(), 96u);
  EXPECT_EQ(now.substr(16, 24), older.substr(16, 24));
  EXPECT_EQ(now.substr(72), older.substr(72));
}

TEST_F(configuration_test, flag_characters_follow_the_settings) {
  struct Case {
    bool startupSummary;
    HeightUnit unit;
    Language language;
    const char* scheme;
    const char* flags;
  };
  const Case cases[] = {
      {true, HeightUnit::Metres, Language::English, "COL", "YMEC"},
      {false, HeightUnit::Feet, Language::French, "B", "SPFB"},
      {false, HeightUnit::Metres, Language::English, "R", "SMER"},  // the night scheme
      {false, HeightUnit::Feet, static_cast<Language>(2), "", "SPEB"},  // language 2 is English
  };
  for (const auto& c : cases) {
    session.preferences.startupSummary = c.startupSummary;
    session.preferences.heightUnit = c.unit;
    uiSettings.language = c.language;
    shellState.colourScheme = c.scheme;
    EXPECT_EQ(configurationRecords(session).substr(36, 4), c.flags) << c.flags;
  }
}

// The night scheme, written as R, reads back as the night scheme.
TEST_F(configuration_test, the_night_scheme_reads_back) {
  dir.write(kConfigurationFileName, fileOf(0.0, 0.0, "    SMER", 0.1, 0.2));
  readConfiguration(session);
  EXPECT_EQ(shellState.colourScheme, "R");
  writeConfiguration(session);
  EXPECT_EQ(dir.read(kConfigurationFileName).substr(36, 4), "SMER");
}

TEST_F(configuration_test, first_flag_characters_are_kept_as_read) {
  dir.write(kConfigurationFileName, fileOf(1.0, 2.0, "ab\x01zYMEC", 0.1, 0.2));
  readConfiguration(session);
  uiSettings.language = Language::French;
  writeConfiguration(session);
  EXPECT_EQ(dir.read(kConfigurationFileName).substr(32, 8), "ab\x01zYMFC");
}

TEST_F(configuration_test, fillers_come_from_a_clock_seeded_draw) {
  ClockReading reading;
  ASSERT_TRUE(parseClockText("2024-06-01 12:00:00", reading));
  pinClock(reading);
  const std::string first = configurationRecords(session);
  const std::string second = configurationRecords(session);
  EXPECT_EQ(first.substr(0, 8), second.substr(0, 8));  // the same clock, the same draw
  ASSERT_TRUE(parseClockText("2024-06-01 12:00:01", reading));
  pinClock(reading);
  EXPECT_NE(configurationRecords(session).substr(0, 8), first.substr(0, 8));
}

TEST_F(configuration_test, lower_case_flags_read_as_the_defaults) {
  dir.write(kConfigurationFileName, fileOf(2.0, 10.0, "    ypfc", 0.5, 0.25));
  readConfiguration(session);
  EXPECT_FALSE(session.preferences.startupSummary);
  EXPECT_EQ(session.preferences.heightUnit, HeightUnit::Metres);
  EXPECT_EQ(uiSettings.language, Language::English);
  EXPECT_EQ(shellState.colourScheme, "COL");
  EXPECT_EQ(session.zoneHours, 2.0);
  EXPECT_EQ(session.observer.latitude, 0.5);
}

TEST_F(configuration_test, missing_short_empty_or_garbled_files_read_as_missing_records) {
  std::mt19937 generator(20240601);
  std::string randomBytes(96, '\0');
  for (char& c : randomBytes) c = static_cast<char>(generator() & 0xFF);
  const std::string cases[] = {
      "",
      "abc",  // 3 bytes
      std::string(96, '\xFF'),  // every number NaN
      randomBytes,
      fileOf(1e300, -1e300, std::string(8, '\0'), 1e10, -7.0),  // numbers out of every plausible range
  };
  int n = 0;
  for (const auto& contents : cases) {
    SCOPED_TRACE(n++);
    session.zoneHours = 9.0;
    session.preferences.heightUnit = HeightUnit::Feet;  // not what the file holds
    dir.write(kConfigurationFileName, contents);
    readConfiguration(session);
    expectEmptyFileValues(session);
  }
  std::filesystem::remove(dir.file(kConfigurationFileName));
  readConfiguration(session);
  expectEmptyFileValues(session);
  EXPECT_TRUE(failures.empty());
}

TEST_F(configuration_test, values_a_hair_beyond_a_limit_read_as_the_limit) {
  // Files of an older version, which moved every typed number 1e-14 away
  // from zero: the pole, the zone of 24 h and the antimeridian lie a few
  // units of the last digit past their limits and read as the limits.
  constexpr double kRadiansPerDegree = 0.017453292519943295;
  constexpr double kHalfPi = 1.5707963267948966;
  const double northPole = (90.0 + 1e-14) * kRadiansPerDegree;
  ASSERT_GT(northPole, kHalfPi);
  dir.write(kConfigurationFileName,
            fileOf(-24.0 - 1e-14, 10.0, "    SMEB", -northPole, (180.0 + 1e-14) * kRadiansPerDegree));
  readConfiguration(session);
  EXPECT_EQ(session.zoneHours, -24.0);
  EXPECT_EQ(session.observer.latitude, -kHalfPi);
  EXPECT_EQ(-session.observer.longitude, (180.0 + 1e-14) * kRadiansPerDegree);  // within the stored range of 2 pi
  // Beyond the hair the record is garbled, as before.
  dir.write(kConfigurationFileName, fileOf(24.001, 10.0, "    SMEB", 1.58, 0.0));
  readConfiguration(session);
  EXPECT_EQ(session.zoneHours, 0.0);
  EXPECT_EQ(session.observer.latitude, 0.0);
  EXPECT_TRUE(failures.empty());
}

TEST_F(configuration_test, a_short_file_keeps_the_records_it_has) {
  const std::string whole = fileOf(3.0, 50.0, "    YMEC", 0.5, 0.25);
  dir.write(kConfigurationFileName, whole.substr(0, 44));  // records 1 to 5, half of 6
  readConfiguration(session);
  EXPECT_EQ(session.zoneHours, 3.0);
  EXPECT_EQ(session.observer.height, 50.0);
  EXPECT_TRUE(session.preferences.startupSummary);
  EXPECT_EQ(shellState.colourScheme, "COL");
  EXPECT_EQ(session.observer.latitude, 0.0);
  dir.write(kConfigurationFileName, whole.substr(0, 84));  // half of record 11
  readConfiguration(session);
  EXPECT_EQ(session.observer.latitude, 0.5);
  EXPECT_EQ(-session.observer.longitude, 0.0);
}

TEST_F(configuration_test, an_unreadable_file_takes_the_handler_path) {
  std::filesystem::create_directory(dir.file(kConfigurationFileName));
  session.preferences.heightUnit = HeightUnit::Feet;  // not what the file holds
  readConfiguration(session);
  EXPECT_EQ(failures, std::vector<int>{failure::kPathFileAccess});
  expectEmptyFileValues(session);
}

TEST_F(configuration_test, a_read_only_file_is_left_as_it_was) {
  const std::string old = fileOf(1.0, 2.0, "    SMEB", 0.1, 0.2);
  dir.write(kConfigurationFileName, old);
  ::chmod(dir.file(kConfigurationFileName).c_str(), 0444);
  readConfiguration(session);
  EXPECT_EQ(session.zoneHours, 1.0);
  setSomeSettings();
  writeConfiguration(session);
  EXPECT_EQ(failures, std::vector<int>{failure::kPathFileAccess});
  EXPECT_EQ(dir.read(kConfigurationFileName), old);
  // The settings stay in memory.
  EXPECT_EQ(session.zoneHours, -5.5);
  EXPECT_EQ(uiSettings.language, Language::French);
  EXPECT_EQ(filesInDirectory(), std::vector<std::string>{kConfigurationFileName});
}

TEST_F(configuration_test, a_file_that_cannot_be_written_keeps_the_settings_in_memory) {
  // Places no one can write to, root included: below a plain file, and a
  // file system that refuses new files.
  dir.write("plain", "x");
  const std::string places[] = {dir.file("plain") + "/" + kConfigurationFileName,
                                std::string("/proc/") + kConfigurationFileName};
  for (const auto& place : places) {
    SCOPED_TRACE(place);
    failures.clear();
    setConfigurationPath(place);
    setSomeSettings();
    writeConfiguration(session);
    EXPECT_EQ(failures, std::vector<int>{failure::kPathFileAccess});
    EXPECT_EQ(session.observer.height, 123.25);
  }
  EXPECT_EQ(filesInDirectory(), std::vector<std::string>{"plain"});
}

TEST_F(configuration_test, a_read_only_directory_gets_no_file) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only directories";
  const std::string sub = dir.file("ro");
  std::filesystem::create_directory(sub);
  ::chmod(sub.c_str(), 0555);
  setConfigurationPath(sub + "/" + kConfigurationFileName);
  writeConfiguration(session);
  ::chmod(sub.c_str(), 0755);
  EXPECT_EQ(failures, std::vector<int>{failure::kPathFileAccess});
  EXPECT_TRUE(std::filesystem::is_empty(sub));
}

// A symbolic link is followed: its target gets the records, the link stays
// a link; a link that leads nowhere yet makes its target.
TEST_F(configuration_test, a_symbolic_link_is_followed_to_its_target) {
  namespace fs = std::filesystem;
  fs::create_directory(dir.file("real"));
  struct Case {
    const char* name;
    const char* target;
    bool targetExists;
  };
  const Case cases[] = {{"existing target", "real/SDATA3.DAT", true}, {"dangling link", "real/new.DAT", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    failures.clear();
    std::error_code ec;
    fs::remove(dir.file(kConfigurationFileName), ec);
    if (c.targetExists) dir.write(c.target, fileOf(1.0, 2.0, "    SMEB", 0.1, 0.2));
    fs::create_symlink(c.target, dir.file(kConfigurationFileName));
    setSomeSettings();
    writeConfiguration(session);
    EXPECT_TRUE(failures.empty());
    EXPECT_TRUE(fs::is_symlink(dir.file(kConfigurationFileName)));
    EXPECT_EQ(recordDouble(dir.read(c.target), 4), 123.25);
    for (const auto& e : fs::directory_iterator(dir.file("real"))) {
      EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
    }
  }
}

// The new file a killed run left is removed at the next start; one of a run
// still going, and files of other names, stay.
TEST_F(configuration_test, stale_new_files_of_killed_runs_are_removed) {
  const std::string stale = std::string(kConfigurationFileName) + ".999999999.tmp";  // no such process
  const std::string living = std::string(kConfigurationFileName) + "." + std::to_string(::getppid()) + ".tmp";
  const std::string other = std::string(kConfigurationFileName) + ".bak";
  for (const std::string& name : {stale, living, other}) dir.write(name, "x");
  removeStaleConfigurationFiles();
  std::vector<std::string> names = filesInDirectory();
  std::sort(names.begin(), names.end());
  std::vector<std::string> expected = {living, other};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names, expected);
}

// Where the settings live: the current directory's file when there is one,
// else under XDG_CONFIG_HOME (absolute only), else under ~/.config.
TEST_F(configuration_test, the_settings_file_is_the_current_directorys_else_the_users) {
  TempDirectory here(true);
  struct Case {
    const char* name;
    const char* configHome;  // nullptr: unset
    const char* home;
    bool fileHere;
    std::string expected;
  };
  const Case cases[] = {
      {"xdg", "/xdg", "/home/u", false, "/xdg/tolmera/SDATA3.DAT"},
      {"relative xdg ignored", "rel", "/home/u", false, "/home/u/.config/tolmera/SDATA3.DAT"},
      {"no xdg", nullptr, "/home/u", false, "/home/u/.config/tolmera/SDATA3.DAT"},
      {"no home", nullptr, "", false, "SDATA3.DAT"},
      {"a file here wins", "/xdg", "/home/u", true, "SDATA3.DAT"},
  };
  const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.configHome) ::setenv("XDG_CONFIG_HOME", c.configHome, 1); else ::unsetenv("XDG_CONFIG_HOME");
    ::setenv("HOME", c.home, 1);
    std::error_code ec;
    std::filesystem::remove(kConfigurationFileName, ec);
    if (c.fileHere) here.write(kConfigurationFileName, "");
    EXPECT_EQ(defaultConfigurationPath(), c.expected);
  }
  ::setenv("HOME", savedHome.c_str(), 1);
  ::unsetenv("XDG_CONFIG_HOME");
}

// The first save under the user's configuration directory makes it.
TEST_F(configuration_test, the_first_save_makes_the_settings_directory) {
  setConfigurationPath(dir.file("config/tolmera/") + kConfigurationFileName);
  setSomeSettings();
  writeConfiguration(session);
  EXPECT_TRUE(failures.empty());
  EXPECT_EQ(recordDouble(dir.read(std::string("config/tolmera/") + kConfigurationFileName), 4), 123.25);
}

}  // namespace

// The new file beside the settings has a name nobody can plant beforehand:
// a link or a file at the name a run of this process would once have used
// is neither followed nor in the way.
TEST_F(configuration_test, a_planted_file_at_the_new_files_name_is_not_followed) {
  namespace fs = std::filesystem;
  dir.write("victim", "keep");
  const std::string oldName = std::string(kConfigurationFileName) + "." + std::to_string(::getpid()) + ".tmp";
  fs::create_symlink(dir.file("victim"), dir.file(oldName));
  setSomeSettings();
  writeConfiguration(session);
  EXPECT_TRUE(failures.empty());
  EXPECT_EQ(dir.read("victim"), "keep");
  EXPECT_EQ(recordDouble(dir.read(kConfigurationFileName), 4), 123.25);
  EXPECT_TRUE(fs::is_symlink(dir.file(oldName)));
}

// In a shared sticky directory (as /tmp), a link to the settings that
// another user planted is refused, as the kernel refuses to follow it, and
// the file it names is left alone; the directory owner's own link is
// followed.
TEST_F(configuration_test, a_link_planted_in_a_shared_directory_is_refused) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a link to another user needs root";
  namespace fs = std::filesystem;
  const std::string shared = dir.file("shared");
  fs::create_directory(shared);
  ::chmod(shared.c_str(), 01777);
  dir.write("victim", "keep");
  const std::string link = shared + "/" + kConfigurationFileName;
  fs::create_symlink(dir.file("victim"), link);
  ASSERT_EQ(::lchown(link.c_str(), 65534, 65534), 0);
  std::string message;
  installFailureHandler([&](const RuntimeFailure& f) {
    failures.push_back(f.code());
    message = f.what();
    return FailureAction::Skip;
  });
  setConfigurationPath(link);
  setSomeSettings();
  writeConfiguration(session);
  EXPECT_EQ(failures, std::vector<int>{failure::kPathFileAccess});
  EXPECT_NE(message.find("symbolic link of another user in a shared directory"), std::string::npos) << message;
  EXPECT_EQ(dir.read("victim"), "keep");
  // The same link of this user is followed.
  failures.clear();
  ASSERT_EQ(::lchown(link.c_str(), 0, 0), 0);
  writeConfiguration(session);
  EXPECT_TRUE(failures.empty());
  EXPECT_EQ(recordDouble(dir.read("victim"), 4), 123.25);
}
