// The options of the day's-work commands (tolmera noon, polaris, compass,
// identify, sail), read by one reader: each command names the options it
// takes, and every value is checked here, positions and angles in the
// forms of almanac/position_words.h. Degrees, knots, hours, nautical miles,
// minutes of arc and metres as the user gives them; instants as Instants
// of UT.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "almanac/fix_command.h"
#include "engine/instant.h"
#include "engine/sight_observation.h"

struct DaysWorkOptions {
  bool help = false;
  bool csv = false;
  bool amplitude = false;                 // --amplitude (a flag)
  std::optional<std::string> dataDirectory;
  std::optional<Instant> at;              // --at
  std::optional<Instant> date;            // --date, its 0 h UT
  std::optional<double> latitude, longitude;  // --lat, --lon (or --dr), degrees
  std::optional<double> fromLatitude, fromLongitude, toLatitude, toLongitude;  // --from, --to
  std::optional<double> course, speed, hours, distance;
  std::optional<int> waypoints;
  std::optional<double> hs;               // degrees
  Limb limb = Limb::Lower;
  bool limbGiven = false;
  double indexCorrection = 0.0;           // minutes, added to Hs
  double eye = 0.0;                       // metres
  double temperature = kStandardTemperatureC;
  double pressure = kStandardPressureHpa;
  std::optional<std::string> body;
  std::optional<double> bearing, variation, zn;
};

// Reads the arguments, taking only the options named in accepted (each
// with its value; "--amplitude" as a flag when named). Empty text when
// they are good, else the fault of the first that is not.
std::string readDaysWorkOptions(const std::vector<std::string>& arguments, const std::vector<std::string>& accepted,
                                DaysWorkOptions& options);

// "--lat and --lon go together" when only one of them is given, else
// empty: for the commands that take a whole position.
std::string positionPairFault(const DaysWorkOptions& options);

// The lines of the usage texts that say how a position, a longitude and an
// altitude are written.
std::string positionFormsUsage();

// The position of --lat and --lon, else the one the program keeps (radians,
// east positive). With neither, says so on err ("tolmera noon: <why>; give
// the position with --lat and --lon", what being "the position") and gives
// nothing.
std::optional<StoredPosition> positionOrStored(const DaysWorkOptions& options, const StoredPositionReader& stored,
                                               const std::string& command, const std::string& what,
                                               std::ostream& err);

// The sight of the options: the body, the instant, Hs and its corrections
// (radians), the limb for the Sun and the Moon.
Sight sightOfOptions(const DaysWorkOptions& options, const SightBody& body, const Instant& instant);
