// The configuration reader over arbitrary file contents: the settings read
// lie in their ranges, and writing them and reading the records back gives
// the same settings. The file path is exercised too, through a file in a
// private directory.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "ui/ui_settings.h"
#include "fuzz/fuzz_support.h"
#include "shell/configuration.h"
#include "ui/shell_state.h"

namespace {

// A snapshot of the settings one read produced, gathered so that two reads can be compared as a
// whole.
struct SettingsRead {
  double timeZone, observerHeight, observerLatitude, observerLongitude;
  HeightUnit heightUnit;
  Language language;
  bool startupSummary;
  std::string colourScheme;
  double airTemperature, airPressure, watchErrorSeconds;
  // Doubles compare exactly here, with no tolerance, and a NaN would not even equal itself;
  // checkRanges refuses NaN in each double before any comparison is made.
  bool operator==(const SettingsRead&) const = default;
};

// The values fill SettingsRead by position, so their order must match its fields. Language and
// colour scheme come from the globals uiSettings and shellState, not from the session, so a
// snapshot has to be taken before the next read can change them.
SettingsRead currentSettings(const Session& session) {
  return {session.zoneHours, session.observer.height, session.observer.latitude, session.observer.longitude,
          session.preferences.heightUnit, uiSettings.language, session.preferences.startupSummary,
          shellState.colourScheme, session.preferences.airTemperature, session.preferences.airPressure,
          session.sights.watchErrorSeconds};
}

void checkRanges(const SettingsRead& s) {
  FUZZ_CHECK(std::isfinite(s.timeZone) && std::fabs(s.timeZone) <= 24.0);
  FUZZ_CHECK(std::isfinite(s.observerHeight));
  // The bound is pi/2, a quarter turn in radians; the longitude below may reach a full turn, 2 pi,
  // either way.
  FUZZ_CHECK(std::isfinite(s.observerLatitude) && std::fabs(s.observerLatitude) <= 1.5707963267948966);
  FUZZ_CHECK(std::isfinite(s.observerLongitude) && std::fabs(s.observerLongitude) <= 6.283185307179586);
  FUZZ_CHECK(s.heightUnit == HeightUnit::Metres || s.heightUnit == HeightUnit::Feet);
  FUZZ_CHECK(s.language == Language::English || s.language == Language::French);
  FUZZ_CHECK(s.colourScheme == "COL" || s.colourScheme == "B" || s.colourScheme == "R");
  // No isfinite is needed from here on: a NaN fails every comparison, and an infinity falls
  // outside the bounds.
  FUZZ_CHECK(s.airTemperature >= -50.0 && s.airTemperature <= 60.0);
  FUZZ_CHECK(s.airPressure >= 850.0 && s.airPressure <= 1100.0);
  FUZZ_CHECK(std::fabs(s.watchErrorSeconds) <= 3600.0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(bytesOf(data, size));
  Session session;
  applyConfigurationRecords(bytes, session);
  const SettingsRead read = currentSettings(session);
  checkRanges(read);

  const std::string records = configurationRecords(session);
  // The size is the same whatever the settings are, so a value that outgrew its record would show
  // here.
  FUZZ_CHECK(records.size() == static_cast<std::size_t>(kConfigurationRecordCount * kConfigurationRecordBytes));
  Session again;
  applyConfigurationRecords(records, again);
  FUZZ_CHECK(currentSettings(again) == read);

  // The same through the file the program reads.
  fuzzDirectory();
  setConfigurationPath(kConfigurationFileName);
  // The raw input is written, not the records made above, so the file reader meets the same
  // malformed bytes as the first read.
  writeFuzzFile(kConfigurationFileName, bytes);
  Session fromFile;
  readConfiguration(fromFile);
  FUZZ_CHECK(currentSettings(fromFile) == read);
  return 0;
}
