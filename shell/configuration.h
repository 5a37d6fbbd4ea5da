// The configuration file SDATA3.DAT: settings and the observer's position
// between runs, in twelve records of 8 bytes (little-endian doubles, and one
// record of eight flag characters).
//
//   1, 2, 12  filler: a random number between 1 and 6
//   3         time zone, hours            4   observer height, metres
//   5         flags: characters 1-4 kept as read, then Y/S (summary at
//             start-up), M/P (metres or feet), E/F (language), C/B (colours)
//   6, 7      the usual air of the sights: pressure, hPa, and temperature,
//             degrees C
//   8         the DR of the fix: latitude and longitude (east positive) as
//             two little-endian 32-bit integers in hundredths of a minute
//   9         the run and the watch: course (tenths of a degree) and speed
//             (tenths of a knot) as 16-bit integers, the watch error in
//             seconds (16-bit, fast positive), and a 16-bit mark: 0x5201
//             with the DR kept, 0x5200 without (zero bytes: nothing kept,
//             as files of the time before these were kept hold)
//   10, 11    observer latitude and longitude (west positive), radians
//
// A missing, short, empty or garbled file reads as the values of an empty
// file: zone 0 h, height 0 m, position 0/0, the Sun only at start-up, metres,
// English, the colour scheme "COL" (the monochrome "B" only from a 'B', the
// night's "R" only from an 'R'), the air 10 degrees C and 1010 hPa, no DR,
// no run, no watch error. Records 6 to 9 were zero bytes before the
// air was kept, and readers of that time pass over them: the air is read
// only when record 6 holds a pressure the sight questions take (so the zero
// bytes of such a file read as the standard air), and the temperature then
// only when record 7 holds one they take (else 10 degrees C).
#pragma once

#include <array>
#include <string>

#include "engine/language.h"
#include "engine/observer.h"
#include "ui/session.h"
#include "ui/sight_round_settings.h"

inline const char* const kConfigurationFileName = "SDATA3.DAT";
constexpr int kConfigurationRecordBytes = 8;
constexpr int kConfigurationRecordCount = 12;

// What the file keeps, as values; the values of an empty file by default.
// The round of sights (records 8 and 9) is the SightRoundSettings.
struct Settings : SightRoundSettings {
  double zoneHours = 0.0;  // east positive
  // Latitude north positive and longitude EAST positive (radians), height
  // in metres; the file keeps the longitude west positive.
  Observer observer;
  HeightUnit heightUnit = HeightUnit::Metres;
  Language language = Language::English;
  bool startupSummary = false;        // the summary screen at start-up
  std::string colourScheme = "COL";   // "COL", "B" or the night's "R"
  double airTemperature = 10.0;       // degrees C
  double airPressure = 1010.0;        // hPa
  // Characters 1 to 4 of record 5, written back as they were read; whether
  // the bytes read held record 5 at all.
  std::array<char, 4> keptFlags{' ', ' ', ' ', ' '};
  bool flagsRead = false;
};

// The twelve records of the settings (fillers drawn afresh), and the
// settings that bytes read from a file hold (any bytes: what cannot be read
// gives the values of an empty file, field by field).
std::string encodeSettings(const Settings& settings);
Settings decodeSettings(const std::string& bytes);

// The file read (a file that exists but cannot be read goes through the
// failure handler, failure 75; when that step is skipped the values of an
// empty file), and written whole as writeConfiguration says.
Settings readSettingsFile();
void writeSettingsFile(const Settings& settings);

// The settings as the program holds them and back: the session's observer,
// zone, preferences (but the printed report, which the file does not keep)
// and round of sights; the language and the colour scheme of the display's
// context (uiSettings, shellState). What readConfiguration and
// writeConfiguration go through.
Settings settingsOf(const Session& session);
void applySettings(const Settings& settings, Session& session);

// Reads the file into the session (as applySettings) and the display's
// language and colour scheme. A file that exists but cannot be read goes through the
// failure handler (failure 75); when that step is skipped the values of an
// empty file are set.
void readConfiguration(Session& session);

// Writes all twelve records from the session and the display's language
// and colour scheme, with fresh fillers. The
// records go to a new file beside the old one (SDATA3.DAT.<process>.tmp),
// which is then renamed over it, so a crash or a full disk never leaves a
// damaged or empty file; a symbolic link is followed and its target
// replaced. The signals that end the program wait until the rename is done.
// A writable file in a directory where no new file can be made is written
// in place. A file that cannot be written (a read-only file, a full disk)
// goes through the failure handler (failure 75, naming the file); the old
// file stays as it was and the settings stay in memory.
void writeConfiguration(const Session& session);

// The file's path: SDATA3.DAT in the current directory when there is one,
// else $XDG_CONFIG_HOME/tolmera/SDATA3.DAT ($XDG_CONFIG_HOME by default
// ~/.config), unless set (tests). Looked at afresh on every call.
std::string configurationPath();
void setConfigurationPath(const std::string& path);

// The path the rules above give for this environment (pure but for the
// look at the current directory).
std::string defaultConfigurationPath();

// Removes the new files that a run killed during a write left beside the
// settings file (those of processes that no longer run).
void removeStaleConfigurationFiles();

// The start-up check, before the screen is taken: empty when the settings
// file is missing or readable, else the text for standard error.
std::string configurationStartupProblem();

// The twelve records as written for the session and the display's context
// (fillers drawn afresh), and their reading into them (encodeSettings and
// decodeSettings); exposed for the tests.
std::string configurationRecords(const Session& session);
void applyConfigurationRecords(const std::string& bytes, Session& session);
