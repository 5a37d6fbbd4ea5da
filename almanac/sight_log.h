// The sight log: the sights the program keeps and `tolmera fix` reads, as
// CSV text with the header
//
//   utc,body,hs_deg,hs_min,limb,ic_min,eye_m,temperature_c,pressure_hpa
//
// (the seven-column header without the air is read too) and one sight a
// line: utc as 2027-03-15T18:42:10Z (Universal Time, to the second; an
// Instant of UT in the program); body a name of the
// navigational list, Sun, Moon or a planet, matched without case and
// punctuation; hs_deg whole degrees and hs_min minutes of the sextant
// altitude (0 to 90 degrees); limb lower, upper or empty (the centre, for
// stars and planets); ic_min the index correction in minutes, added to Hs,
// positive off the arc (empty: none; at most 10'); eye_m the height of eye
// in metres (0 to 1000); temperature_c and pressure_hpa the air of the
// refraction (-50 to 60 degrees C, 850 to 1100 hPa; empty: the air the
// reader is given). Blank lines are passed over. Every line that cannot be
// read is reported with its number, and then no sight is given at all;
// except a last line that does not end with a line break and cannot be read:
// a write cut short (the program ended in the middle of appending it), which
// is reported apart, in damagedLine, and left out while every other sight is
// kept.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/instant.h"
#include "engine/sight_observation.h"

inline constexpr char kSightLogHeader[] = "utc,body,hs_deg,hs_min,limb,ic_min,eye_m,temperature_c,pressure_hpa";
inline constexpr char kSightLogHeaderWithoutAir[] = "utc,body,hs_deg,hs_min,limb,ic_min,eye_m";

// No real log comes near these: a sight takes one line of about 60
// characters. A longer line is refused with its number; a larger file is
// not read past this size.
inline constexpr std::size_t kLongestSightLogLine = 1000;
inline constexpr std::size_t kLargestSightLog = 10 * 1000 * 1000;  // bytes

struct SightLog {
  bool ok = false;
  std::vector<Sight> sights;
  std::vector<int> lineNumbers;      // of each sight, from 1
  std::vector<std::string> errors;   // "line 3: ...", one per line that cannot be read
  int damagedLine = 0;               // the number of a last line cut short, left out; 0 for none
};

// The air a log's line takes when its temperature_c and pressure_hpa are
// empty (and every line of a seven-column log).
struct SightAir {
  double temperatureC = kStandardTemperatureC;
  double pressureHpa = kStandardPressureHpa;
};

// The name resolver (findSightBody in the program) and whether a body can
// be computed at an instant (Pluto only within the years of its series;
// empty when it can, else the reason).
using BodyResolver = std::function<std::optional<SightBody>(std::string_view)>;
using BodyInstantCheck = std::function<std::string(const SightBody&, const Instant&)>;

// The text of a sight log file, "-" for standard input, read piece by
// piece up to kLargestSightLog bytes. Nothing when it cannot be read, and
// then problem says which file, why (the system's reason) and what to do
// ("cannot read the sight log x.csv: No such file or directory; give ...").
std::optional<std::string> readSightLogFile(const std::string& path, std::string& problem);

SightLog parseSightLog(std::string_view text, const BodyResolver& resolve, const BodyInstantCheck& check,
                       const SightAir& air = SightAir{});

// One sight as a line of the log (nine columns, no line break): the time to
// the second, the body's name, Hs in whole degrees and minutes to a
// hundredth, the limb ("lower", "upper", empty for the centre), the index
// correction in minutes, the height of eye in metres and the air.
std::string formatSightLogLine(const Sight& sight);

// "2027-03-15T18:42:10Z" as an instant of UT (Delta T from the engine's
// table); nothing for any other text or an impossible date or time.
std::optional<Instant> parseUtcInstant(std::string_view text);

// An instant as "2027-03-15T18:42:10Z", its UT to the nearest second.
std::string formatUtcInstant(const Instant& instant);
