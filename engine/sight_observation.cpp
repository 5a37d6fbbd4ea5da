/*
 * Turns a typed name into a body, finds that body in the sky and reduces a sextant sight of it to
 * an intercept. The kind set by the name lookup steers what follows: a star goes to the star
 * reduction with its catalogue record, the Sun, the Moon and the planets to the place computation
 * as a Body. The astronomy is left to those engine calls; the code here picks the route and
 * converts signs and units. The small correction formulas can be called alone, and no state is
 * kept here between calls.
 */
#include "engine/sight_observation.h"

#include <cctype>
#include <cmath>

#include "core/angles.h"
#include "engine/body.h"
#include "engine/instant.h"
#include "engine/observer.h"
#include "engine/place.h"
#include "engine/sight_reduction.h"
#include "engine/star_files.h"
#include "engine/star_reduction.h"

namespace {

constexpr double kRadiansPerMinute = kRadiansPerArcsecond * 60.0;
constexpr double kDipMinutesPerRootMetre = 1.776;
constexpr double kSunMagnitude = -26.7;
constexpr double kFullMoonMagnitude = -12.7;

// Letters and digits only, in lower case.
std::string matchKey(std::string_view name) {
  std::string key;
  for (char c : name) {
    // std::isalnum and std::tolower are undefined for negative values other than EOF, so a char
    // that may be signed is made unsigned first.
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

const Body kSightPlanets[] = {Body::Mercury, Body::Venus,  Body::Mars,    Body::Jupiter,
                              Body::Saturn,  Body::Uranus, Body::Neptune, Body::Pluto};

}  // namespace

std::optional<SightBody> findSightBody(std::string_view name, const std::vector<NavigationListEntry>& list,
                                       const std::vector<StarRecord>& records) {
  const std::string key = matchKey(name);
  // A name of blanks or punctuation alone leaves an empty key, which would otherwise match a list
  // entry whose own key is empty.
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
  for (const Body planet : kSightPlanets) {
    if (key == matchKey(bodyName(planet))) {
      body.kind = SightBody::Kind::Planet;
      body.planet = planet;
      body.name = bodyName(planet);
      return body;
    }
  }
  for (const NavigationListEntry& entry : list) {
    if (key != matchKey(entry.commonName)) continue;
    const std::optional<StarRecord> record = findStarRecord(records, entry.catalogueName);
    // The first entry whose name matches decides: without a record for it the search ends here,
    // and later entries of the same name are not tried.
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
    // A star without a record is left out, so the result can be shorter than the list and its
    // indices need not match it.
    if (!record) continue;
    SightBody body;
    body.kind = SightBody::Kind::Star;
    body.star = *record;
    body.name = trimmed(entry.commonName);
    stars.push_back(body);
  }
  return stars;
}

BodyAtPosition locateBody(const SightBody& body, const Instant& instant, const Observer& observer) {
  BodyAtPosition at;
  if (body.kind == SightBody::Kind::Star) {
    const StarReductionSteps star = reduceStar(body.star, instant, observer);
    at.altitude = star.altitude;
    at.azimuth = star.azimuth;
    at.magnitude = body.star.magnitude;
    return at;
  }
  Body which = Body::Sun;
  if (body.kind == SightBody::Kind::Moon) which = Body::Moon;
  if (body.kind == SightBody::Kind::Planet) which = body.planet;
  const Place place = computePlace(which, instant, observer);
  at.altitude = place.altitude;
  at.azimuth = place.azimuth;
  at.parallaxInAltitude = place.altitudeParallax;
  at.semidiameter = place.topocentricSemidiameter;
  at.magnitude = body.kind == SightBody::Kind::Sun    ? kSunMagnitude
                 : body.kind == SightBody::Kind::Moon ? kFullMoonMagnitude
                                                      : place.magnitude;
  return at;
}

double dipOfHorizon(double heightOfEyeMetres) {
  // fmax turns a negative height into 0, and a NaN as well, so the root is defined. An eye at 9 m
  // gives 1.776 x 3 = 5.33'.
  return kDipMinutesPerRootMetre * std::sqrt(std::fmax(heightOfEyeMetres, 0.0)) * kRadiansPerMinute;
}

double refractionForAir(double apparentAltitude, double temperatureC, double pressureHpa) {
  const double h = apparentAltitude * kDegreesPerRadian;
  // The cut-off also keeps h well away from -4.4, where the inner division fails. At h = 0 the
  // formula gives 1/tan(1.66 degrees), about 34.5' in standard air.
  if (h < -1.0) return 0.0;
  const double minutes = 1.0 / std::tan((h + 7.31 / (h + 4.4)) * kRadiansPerDegree);
  return minutes * airRefractionFactor(temperatureC, pressureHpa) * kRadiansPerMinute;
}

double airRefractionFactor(double temperatureC, double pressureHpa) {
  // Air at 20 degrees C and 1010 hPa gives 283/293 = 0.966. The temperature must stay above -273,
  // where the divisor reaches zero.
  return (pressureHpa / kStandardPressureHpa) * (283.0 / (273.0 + temperatureC));
}

ReducedSight reduceSightAt(const Sight& sight, const Observer& assumed) {
  SightInput input;
  input.sextantAltitude = sight.sextantAltitude;
  input.indexCorrection = sight.indexCorrection;
  input.heightOfEyeMetres = sight.heightOfEyeMetres;
  input.limb = sight.limb == Limb::Centre  ? SightInput::Centre
               : sight.limb == Limb::Upper ? SightInput::Upper
                                           : SightInput::Lower;
  input.temperatureC = sight.temperatureC;
  input.pressureHpa = sight.pressureHpa;
  // The one reduction, the screens' own.
  Body which = Body::Sun;
  if (sight.body.kind == SightBody::Kind::Moon) which = Body::Moon;
  if (sight.body.kind == SightBody::Kind::Planet) which = sight.body.planet;
  const std::optional<StarRecord> star =
      sight.body.kind == SightBody::Kind::Star ? std::optional<StarRecord>(sight.body.star) : std::nullopt;
  const SightResult reduced =
      reduceSight(which, sight.instant, Observer{assumed.latitude, assumed.longitude, 0.0}, input, star);
  ReducedSight r;
  // reduceSight gives the dip as a signed correction to add, hence the plain sum for Ha below;
  // ReducedSight holds it as an amount to subtract, so the sign is turned.
  r.dip = -reduced.dip;
  r.apparentAltitude = sight.sextantAltitude + sight.indexCorrection + reduced.dip;
  r.refraction = reduced.refraction;
  r.semidiameter = std::fabs(reduced.semidiameter);
  r.parallax = reduced.parallax;
  r.observedAltitude = reduced.observedAltitude;
  r.computedAltitude = reduced.computedAltitude;
  r.interceptNm = reduced.interceptNm;
  r.azimuth = reduced.azimuth;
  return r;
}

Instant nearestInstantOfTime(const Instant& reference, double secondsOfDay) {
  const double referenceJulianDayUT = reference.julianDayUT();
  // Julian days begin at noon, so half a day is taken off before the floor and put back after it
  // to land on 0 h UT.
  const double midnight = std::floor(referenceJulianDayUT - 0.5) + 0.5;
  double best = midnight + secondsOfDay / 86400.0;
  for (double day : {-1.0, 1.0}) {
    const double candidate = midnight + day + secondsOfDay / 86400.0;
    // For 23h59m against a reference of 00h01m, the same day lies 23h58m off and the day before
    // only 2 minutes, so the day before wins. A tie at 12 hours keeps the reference's own day.
    if (std::fabs(candidate - referenceJulianDayUT) < std::fabs(best - referenceJulianDayUT)) best = candidate;
  }
  return Instant::fromUT(best);
}
