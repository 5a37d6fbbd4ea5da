/*
 * Computes the Sun or a planet for the session and prints the blocks its screen is built from.
 * askSunOrPlanet fills one SunOrPlanetOnScreen; the drawing functions and sunOrPlanetSightOf only
 * read it, so they all show the same instant. Angles are held in radians except the semidiameter,
 * which is kept in arcseconds and turned back wherever it is printed.
 */
#include "screens/sun_planet_blocks.h"

#include "core/angles.h"
#include "core/frames.h"
#include "ui/planet_pick.h"
#include "ui/detail_header.h"
#include "ui/formatting.h"
#include "screens/sextant_reduction.h"
#include "ui/screen_text.h"

namespace {

const char* const kMinutes = "##.#";
// ", δ = " in code page 437.
const char* const kDeltaLabel = ", \xEB = ";

}  // namespace

SunOrPlanetOnScreen askSunOrPlanet(Body body, const Session& session) {
  const Instant instant = instantOf(session);
  SunOrPlanetOnScreen shown;
  shown.place = computeSeriesPlace(body, instant, session.observer);
  shown.events = dayEventsOf(computeSeriesRiseTransitSet(body, localDayOf(session), session.observer, instant));
  // The horizon is taken from the topocentric place, as seen by the observer, while the Greenwich
  // hour angle below takes the geocentric apparent right ascension.
  const HorizontalPosition horizon =
      equatorialToHorizontal(shown.place.topocentricRightAscension, shown.place.topocentricDeclination,
                             shown.place.localApparentSiderealTime, session.observer.latitude);
  shown.azimuthFromSouth = horizon.azimuth;
  shown.altitude = horizon.altitude;
  shown.azimuthFromNorth = azimuthCountedFromNorth(horizon.azimuth);
  shown.greenwichHourAngle = greenwichHourAngle(session, shown.place.apparentRightAscension);
  // The engine's parallax of the distance (core/frames.h).
  shown.horizontalParallax = horizontalParallax(shown.place.distanceAu);
  // Kept in single precision: 16 minutes of arc are held as 960. The places that print it multiply
  // by kRadiansPerArcsecond again.
  shown.semidiameterArcseconds = static_cast<float>(shown.place.semidiameter / kRadiansPerArcsecond);
  shown.planetIndex = planetPickItem(body);
  return shown;
}

const NavigationLabels kSunNavigationLabels = {UiString::SunHourAngleLabel, 31, UiString::SunApparentAltitudeLabel,
                                               UiString::BelowHorizonAfterAltitude};
const NavigationLabels kPlanetNavigationLabels = {UiString::PlanetHourAngleLabel, 32,
                                                  UiString::PlanetApparentAltitudeLabel, UiString::BelowHorizon};

void drawNavigationBlock(const NavigationLabels& labels, const SunOrPlanetOnScreen& body) {
  const Place& p = body.place;
  printAt(9, 10, uiText(UiString::NavigationHeading));

  printAt(11, 5, uiText(labels.hourAngleString));
  printDegreesMinutes(body.greenwichHourAngle, kMinutes, SignSlot::SouthLetter);
  printAt(11, 40, uiText(UiString::DeclinationLabel));
  printDeclination(p.apparentDeclination, kMinutes);

  printAt(12, 5, uiText(UiString::AzimuthLabel));
  printDegreesMinutes(body.azimuthFromNorth, kMinutes, SignSlot::SouthLetter);
  printAt(12, 40, uiText(UiString::SemidiameterLabel));
  printDegreesMinutes(body.semidiameterArcseconds * kRadiansPerArcsecond, kMinutes, SignSlot::SouthLetter);

  // The sum below matters in the last digit: the Sun's parallax near the horizon, some 8.8
  // arcseconds, is 0.15 of a minute, and the picture shows tenths.
  printAt(13, 5, uiText(UiString::ComputedAltitudeLabel));
  // Hc as the navigator's almanac and tables give it and as the sight
  // reduction takes it: the geocentric altitude at the position (the
  // topocentric one plus the parallax in altitude), as the Moon's screen
  // shows its own.
  printComputedAltitude(body.altitude + p.altitudeParallax, kMinutes);
  // Exactly 0 counts as not below and prints the altitude, while sunOrPlanetSightOf gives no sight
  // for it.
  if (p.apparentAltitude < 0.0) {
    printAt(13, labels.apparentAltitudeColumn, uiText(labels.belowHorizonString));
    endLine();
  } else {
    printAt(13, labels.apparentAltitudeColumn, uiText(labels.apparentAltitudeString));
    printDegreesMinutes(p.apparentAltitude, kMinutes, SignSlot::Blank);
  }

  printAt(14, 5, uiText(UiString::ParallaxLabel));
  printDegreesMinutes(body.horizontalParallax, kMinutes, SignSlot::Blank);
}

void drawEquatorialLines(const SunOrPlanetOnScreen& body) {
  const Place& p = body.place;
  printText(uiText(UiString::GeocentricApparentLabel));
  printTimeHms(p.apparentRightAscension, 6);
  printText(kDeltaLabel);
  printDeclinationDms(p.apparentDeclination, 5);
  endLine();
  printText(uiText(UiString::MeanEquatorLabel));
  printTimeHms(p.meanRightAscension, 6);
  printText(kDeltaLabel);
  printDeclinationDms(p.meanDeclination, 5);
  endLine();
  printText(uiText(UiString::TopocentricLabel));
  printTimeHms(p.topocentricRightAscension, 5);
  printText(",  \xEB = ");
  printDeclinationDms(p.topocentricDeclination, 4);
  endLine();
  // The azimuth here counts from the south and the altitude leaves out the parallax, so both
  // differ from the navigation block: a body due west reads 90 degrees here and 270 there.
  printText(uiText(UiString::HorizontalLabel));
  printAngleDms(body.azimuthFromSouth, 4);
  printText(",     h = ");
  printAngleDms(body.altitude, 4);
  endLine();
}

void printApparentDiameter(const SunOrPlanetOnScreen& body) {
  printText(uiText(UiString::ApparentDiameterLabel));
  // Twice the semidiameter: 960 arcseconds give 1920, or 32 minutes of arc.
  printAngleDms(2.0 * body.semidiameterArcseconds * kRadiansPerArcsecond, 5);
}

std::optional<SightTarget> sunOrPlanetSightOf(const SunOrPlanetOnScreen& body, BodyScreenVariant variant) {
  // The negated comparison also gives no sight for an altitude that is not a number, which a plain
  // <= would let through.
  if (variant != BodyScreenVariant::Navigation || !(body.place.apparentAltitude > 0.0)) return std::nullopt;
  SightTarget target;
  target.of = SightOf::SunOrPlanet;
  target.planetIndex = body.planetIndex;
  return target;
}
