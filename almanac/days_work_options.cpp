/*
 * Reads the words of a command line into a DaysWorkOptions and turns those options into what the
 * engine takes. readDaysWorkOptions splits the words and passes each option to readOne, which
 * checks its value and stores it in the user's units. positionPairFault has to pass before
 * positionOrStored is called, since that one tests the latitude alone. The change to radians
 * happens in positionOrStored and sightOfOptions.
 */
#include "almanac/days_work_options.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "almanac/command_words.h"
#include "almanac/position_words.h"
#include "almanac/sight_log.h"
#include "core/angles.h"

namespace {

// Both limits are allowed values. Text that is no number and a number out of range give the same
// empty result, so the caller's message has to cover both.
std::optional<double> numberWithin(const std::string& text, double low, double high) {
  const std::optional<double> v = decimalNumber(trimmedWord(text));
  if (!v || *v < low || *v > high) return std::nullopt;
  return v;
}

// Returns the fault, or empty text once the value is stored. A name that matches no branch also
// ends in empty text, so refusing unknown options is left to splitCommandWords.
std::string readOne(const CommandWord& word, DaysWorkOptions& o) {
  const std::string& name = word.name;
  const std::string& value = word.value;
  // The target is overwritten even when the value is bad, and is then empty. That suits the
  // optional fields; rangeOver goes through a local so that a default survives.
  const auto range = [&](std::optional<double>& into, double low, double high, const std::string& what) {
    into = numberWithin(value, low, high);
    return into ? std::string() : name + " takes " + what;
  };
  // An option with a default: the value is kept only when it is good.
  const auto rangeOver = [&](double& into, double low, double high, const std::string& what) {
    std::optional<double> v;
    const std::string fault = range(v, low, high, what);
    if (v) into = *v;
    return fault;
  };
  if (name == "--format") {
    if (value != "text" && value != "csv") return std::string("--format takes text or csv");
    o.csv = value == "csv";
  } else if (name == "--data") {
    o.dataDirectory = value;
  } else if (name == "--at") {
    o.at = parseUtcInstant(value);
    if (!o.at) return std::string("--at takes a UTC instant like 2027-03-15T18:42:10Z");
  } else if (name == "--date") {
    // The time is added only to a value of ten characters: "2027-03-15" becomes
    // "2027-03-15T00:00:00Z", the 0 h UT that the date stands for.
    if (value.size() == 10) o.date = parseUtcInstant(value + "T00:00:00Z");
    if (!o.date) return std::string("--date takes a date like 2027-03-15");
  } else if (name == "--lat" || name == "--lon") {
    const bool lat = name == "--lat";
    const AngleReading r = readAngleWord(value, lat ? AngleWord::Latitude : AngleWord::Longitude);
    if (!r.degrees) return name + " " + r.fault;
    (lat ? o.latitude : o.longitude) = r.degrees;
  } else if (name == "--dr" || name == "--from" || name == "--to") {
    // --dr fills the same two fields as --lat and --lon, so the later of them on the line wins.
    // The latitude alone is tested, which relies on readPositionWord giving both coordinates or
    // neither.
    const PositionReading r = readPositionWord(value);
    if (!r.latitude) return name + ": " + r.fault;
    if (name == "--to") {
      o.toLatitude = r.latitude;
      o.toLongitude = r.longitude;
    } else if (name == "--from") {
      o.fromLatitude = r.latitude;
      o.fromLongitude = r.longitude;
    } else {
      o.latitude = r.latitude;
      o.longitude = r.longitude;
    }
  } else if (name == "--course") {
    return range(o.course, 0.0, 360.0, "degrees from 0 to 360");
  } else if (name == "--speed") {
    return range(o.speed, 0.0, 100.0, "knots from 0 to 100");
  } else if (name == "--hours") {
    return range(o.hours, 0.0, 1000.0, "hours from 0 to 1000");
  } else if (name == "--distance") {
    return range(o.distance, 0.0, 10800.0, "nautical miles from 0 to 10800");
  } else if (name == "--waypoints") {
    std::optional<double> n;
    const std::string fault = range(n, 0.0, 100.0, "a whole number from 0 to 100");
    // The first test keeps *n from being read when there is no number. The second refuses a
    // fraction: 2.5 differs from its floor 2, while "7." is 7 and passes.
    if (!fault.empty() || *n != std::floor(*n)) return name + " takes a whole number from 0 to 100";
    o.waypoints = static_cast<int>(*n);
  } else if (name == "--hs") {
    const AngleReading r = readSextantAltitude(value);
    if (!r.degrees) return "--hs " + r.fault;
    o.hs = r.degrees;
  } else if (name == "--limb") {
    if (value == "L" || value == "l" || value == "lower") {
      o.limb = Limb::Lower;
    } else if (value == "U" || value == "u" || value == "upper") {
      o.limb = Limb::Upper;
    } else {
      return std::string("--limb takes L (lower) or U (upper)");
    }
    // The limb starts as Lower, so this flag is what tells a typed "L" from the default.
    o.limbGiven = true;
  } else if (name == "--ic") {
    return rangeOver(o.indexCorrection, -60.0, 60.0, "minutes of arc from -60 to 60, added to Hs");
  } else if (name == "--eye") {
    return rangeOver(o.eye, 0.0, 1000.0, "metres from 0 to 1000");
  } else if (name == "--temperature") {
    return rangeOver(o.temperature, -50.0, 60.0, "degrees C from -50 to 60");
  } else if (name == "--pressure") {
    return rangeOver(o.pressure, 850.0, 1100.0, "hPa from 850 to 1100");
  } else if (name == "--body") {
    o.body = value;
  } else if (name == "--bearing" || name == "--zn") {
    return range(name == "--zn" ? o.zn : o.bearing, 0.0, 360.0, "degrees from 0 to 360");
  } else if (name == "--variation") {
    const AngleReading r = readAngleWord(value, AngleWord::EastOrWest);
    if (!r.degrees) return "--variation " + r.fault;
    o.variation = r.degrees;
  }
  return std::string();
}

}  // namespace

std::string readDaysWorkOptions(const std::vector<std::string>& arguments, const std::vector<std::string>& accepted,
                                DaysWorkOptions& o) {
  const bool takesAmplitude = std::find(accepted.begin(), accepted.end(), "--amplitude") != accepted.end();
  std::vector<std::string> rest;
  for (const std::string& a : arguments) {
    // splitCommandWords would want a value after any accepted name, so the flag is taken out
    // first, wherever it stands among the arguments.
    if (takesAmplitude && a == "--amplitude") {
      o.amplitude = true;
    } else {
      rest.push_back(a);
    }
  }
  std::string fault;
  const std::vector<CommandWord> words = splitCommandWords(rest, accepted, fault);
  if (!fault.empty()) return fault;
  for (const CommandWord& word : words) {
    if (word.kind == CommandWord::Kind::Operand) return "unexpected argument \"" + word.name + "\"";
    // Reading goes on after --help, so a bad word later on the line is still returned as a fault,
    // with help already set.
    if (word.kind == CommandWord::Kind::Flag) {
      o.help = true;
      continue;
    }
    fault = readOne(word, o);
    if (!fault.empty()) return fault;
  }
  return {};
}

std::string positionPairFault(const DaysWorkOptions& o) {
  return o.latitude.has_value() != o.longitude.has_value() ? "--lat and --lon go together" : "";
}

std::string positionFormsUsage() {
  // The literals are broken after \xB0 because a hex escape takes in all the hex digits that
  // follow it: joined, "\xB0" and "23.5" would be read as one escape too large for a char.
  return "  Positions: decimal degrees, north and east positive (48.3917, -4.4833), or\n"
         "  degrees and minutes with the hemisphere letter (48d23.5N, 48\xC2\xB0"
         "23.5'N, \"48 23.5 N\",\n"
         "  004\xC2\xB0"
         "29.0'W, 4d29W); a pair as LAT,LON. A letter overrides the sign; a letter and\n"
         "  a minus sign together are refused. Hs as D.MM (41.30 is 41\xC2\xB0"
         "30') or 41d30.0.\n";
}

std::optional<StoredPosition> positionOrStored(const DaysWorkOptions& o, const StoredPositionReader& stored,
                                               const std::string& command, const std::string& what,
                                               std::ostream& err) {
  // The longitude is read without a test, hence the need for positionPairFault beforehand. The
  // stored position is not asked for at all when the options give one.
  if (o.latitude) return StoredPosition{*o.latitude * kRadiansPerDegree, *o.longitude * kRadiansPerDegree, ""};
  const StoredPosition kept = stored();
  if (kept.problem.empty()) return kept;
  err << command << ": " << kept.problem << "; give " << what << " with --lat and --lon\n";
  return std::nullopt;
}

Sight sightOfOptions(const DaysWorkOptions& o, const SightBody& body, const Instant& instant) {
  Sight sight;
  sight.body = body;
  sight.instant = instant;
  sight.sextantAltitude = o.hs.value_or(0.0) * kRadiansPerDegree;
  // For a body other than the Sun and the Moon the sight is of the centre, whatever --limb said.
  const bool disc = body.kind == SightBody::Kind::Sun || body.kind == SightBody::Kind::Moon;
  sight.limb = disc ? o.limb : Limb::Centre;
  sight.indexCorrection = o.indexCorrection / 60.0 * kRadiansPerDegree;
  sight.heightOfEyeMetres = o.eye;
  sight.temperatureC = o.temperature;
  sight.pressureHpa = o.pressure;
  return sight;
}
