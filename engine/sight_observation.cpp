#include "engine/sight_observation.h"

#include <cctype>
#include <cmath>

#include "bodies/star_place.h"
#include "core/angles.h"
#include "core/calendar.h"
#include "core/frames.h"
#include "engine/driver.h"

namespace {

constexpr double kRadiansPerMinute = kRadiansPerArcsecond * 60.0;
constexpr double kDipMinutesPerRootMetre = 1.776;
constexpr double kSunMagnitude = -26.7;
constexpr double kFullMoonMagnitude = -12.7;

// Runs the driver for the instant and position with the shared results put
// back afterwards, so that a screen that asks keeps what it shows.
class SavedResults {
 public:
  SavedResults() : state_(state), engine_(engine) {}
  ~SavedResults() {
    state = state_;
    engine = engine_;
  }
  SavedResults(const SavedResults&) = delete;
  SavedResults& operator=(const SavedResults&) = delete;

 private:
  ProgramState state_;
  EngineState engine_;
};

void setInstantAndPlace(double julianDayUT, double latitude, double longitude, double heightMetres) {
  state.julianDay = julianDayUT;
  state.instantDate = julianDayToCalendar(julianDayUT);
  state.instantDate0 = state.instantDate;
  state.instantDate0.day = std::floor(state.instantDate.day);
  state.observerLatitude = latitude;
  state.observerLongitude = -longitude;  // the driver counts west positive
  state.observerHeight = heightMetres;
}

double fromNorth(double azimuthFromSouth) { return reduceAngle(azimuthFromSouth + kPi); }

// Letters and digits only, in lower case.
std::string matchKey(std::string_view name) {
  std::string key;
  for (char c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u)) key += static_cast<char>(std::tolower(u));
  }
  return key;
}

std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

struct PlanetName {
  const char* name;
  int16 index;
};
const PlanetName kPlanetNames[] = {{"Mercury", 6}, {"Venus", 1}, {"Mars", 3},    {"Jupiter", 4},
                                   {"Saturn", 5},  {"Uranus", 7}, {"Neptune", 8}, {"Pluto", 9}};

}  // namespace

std::optional<SightBody> findSightBody(std::string_view name, const std::vector<NavigationListEntry>& list,
                                       const std::vector<StarRecord>& records) {
  const std::string key = matchKey(name);
  if (key.empty()) return std::nullopt;
  SightBody body;
  if (key == "sun") {
    body.kind = SightBody::Kind::Sun;
    body.name = "Sun";
    return body;
  }
  if (key == "moon") {
    body.kind = SightBody::Kind::Moon;
    body.name = "Moon";
    return body;
  }
  for (const PlanetName& planet : kPlanetNames) {
    if (key == matchKey(planet.name)) {
      body.kind = SightBody::Kind::Planet;
      body.planetIndex = planet.index;
      body.name = planet.name;
      return body;
    }
  }
  for (const NavigationListEntry& entry : list) {
    if (key != matchKey(entry.commonName)) continue;
    const std::optional<StarRecord> record = findStarRecord(records, entry.catalogueName);
    if (!record) return std::nullopt;
    body.kind = SightBody::Kind::Star;
    body.star = *record;
    body.name = trimmed(entry.commonName);
    return body;
  }
  return std::nullopt;
}

std::optional<SightBody> findSightBody(std::string_view name) {
  return findSightBody(name, readNavigationList(), readStarFile(kNavigationStarFile));
}

std::vector<SightBody> navigationalStars() {
  const std::vector<StarRecord> records = readStarFile(kNavigationStarFile);
  std::vector<SightBody> stars;
  for (const NavigationListEntry& entry : readNavigationList()) {
    const std::optional<StarRecord> record = findStarRecord(records, entry.catalogueName);
    if (!record) continue;
    SightBody body;
    body.kind = SightBody::Kind::Star;
    body.star = *record;
    body.name = trimmed(entry.commonName);
    stars.push_back(body);
  }
  return stars;
}

BodyAtPosition locateBody(const SightBody& body, double julianDayUT, double latitude, double longitude,
                          double heightMetres) {
  SavedResults saved;
  setInstantAndPlace(julianDayUT, latitude, longitude, heightMetres);
  BodyAtPosition at;
  switch (body.kind) {
    case SightBody::Kind::Star: {
      state.bodyIndex = 0;
      state.modeWord = "StarNew";
      computeEphemeris();
      const StarPlaces places = computeStarPlaces(body.star, toJulianCenturies(julianDayUT));
      const HorizontalPosition h = equatorialToHorizontal(places.apparentRightAscension, places.apparentDeclination,
                                                          engine.localSiderealTime, latitude);
      at.altitude = h.altitude;
      at.azimuth = fromNorth(h.azimuth);
      at.magnitude = body.star.magnitude;
      return at;
    }
    case SightBody::Kind::Moon:
      state.bodyIndex = 0;
      state.modeWord = "Moon";
      computeEphemeris();
      at.semidiameter = state.moonTopocentricSemidiameter;
      at.magnitude = kFullMoonMagnitude;
      break;
    case SightBody::Kind::Sun:
      state.bodyIndex = 0;
      state.modeWord = "Alm";
      computeEphemeris();
      at.semidiameter = static_cast<double>(state.semidiameter) * kRadiansPerArcsecond;
      at.magnitude = kSunMagnitude;
      break;
    case SightBody::Kind::Planet:
      state.bodyIndex = body.planetIndex;
      state.modeWord = "Alm";
      computeEphemeris();
      at.magnitude = state.magnitude;
      break;
  }
  at.altitude = state.altitude;
  at.azimuth = fromNorth(state.azimuth);
  at.parallaxInAltitude = state.altitudeParallax;
  return at;
}

double dipOfHorizon(double heightOfEyeMetres) {
  return kDipMinutesPerRootMetre * std::sqrt(std::fmax(heightOfEyeMetres, 0.0)) * kRadiansPerMinute;
}

double refractionForAir(double apparentAltitude, double temperatureC, double pressureHpa) {
  const double h = apparentAltitude * kDegreesPerRadian;
  if (h < -1.0) return 0.0;
  const double minutes = 1.0 / std::tan((h + 7.31 / (h + 4.4)) * kRadiansPerDegree);
  const double air = (pressureHpa / kStandardPressureHpa) * (283.0 / (273.0 + temperatureC));
  return minutes * air * kRadiansPerMinute;
}

ReducedSight reduceSightAt(const Sight& sight, double latitude, double longitude) {
  const BodyAtPosition body = locateBody(sight.body, sight.julianDayUT, latitude, longitude, 0.0);
  ReducedSight r;
  r.dip = dipOfHorizon(sight.heightOfEyeMetres);
  r.apparentAltitude = sight.sextantAltitude + sight.indexCorrection - r.dip;
  r.refraction = refractionForAir(r.apparentAltitude, sight.temperatureC, sight.pressureHpa);
  r.semidiameter = sight.limb == Limb::Centre ? 0.0 : body.semidiameter;
  const double limbSign = sight.limb == Limb::Upper ? -1.0 : 1.0;
  r.parallax = body.parallaxInAltitude;
  r.observedAltitude = r.apparentAltitude - r.refraction + limbSign * r.semidiameter + r.parallax;
  r.computedAltitude = body.altitude + body.parallaxInAltitude;
  r.interceptNm = (r.observedAltitude - r.computedAltitude) / kRadiansPerMinute;
  r.azimuth = body.azimuth;
  return r;
}
