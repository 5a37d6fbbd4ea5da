#include "screens/sun_screen.h"

#include "core/angles.h"
#include "platform/screen.h"
#include "ui/detail_header.h"
#include "ui/formatting.h"
#include "ui/twilight_line.h"
#include "screens/sun_planet_blocks.h"
#include "ui/screen_text.h"

namespace {

constexpr int kTwilightRow = 22;
constexpr int kTwilightColumn = 10;

// Geocentric longitude (level 5), latitude (level 4) and distance (AU).
void printGeocentricPlace(const SphericalPosition& geocentric) {
  printAngleDms(geocentric.longitude, 5);
  printText(", b = ");
  printAngleDms(geocentric.latitude, 4);
  printPicture(", \xEB = ##.######", geocentric.distance);
  endLine();
}

void drawSunAstronomyBlock(const SunOrPlanetOnScreen& sun, const SunPhysical& disc) {
  printAt(9, 10, uiText(UiString::AstronomyHeading));
  endLine();
  printText(uiText(UiString::SunPhysicalEphemerisLabel));
  printPicture("   L0 = ###.##", disc.heliographicLongitude * kDegreesPerRadian);
  printPicture("       B0 = ##.##", disc.heliographicLatitude * kDegreesPerRadian);
  // One digit position more than the positive values need, so that the
  // negative half of the year shows its sign and not the overflow mark.
  printPicture("       P = ###.###", disc.axisAngle * kDegreesPerRadian);
  endLine();
  // The Sun has no light-time place of its own: both lines show the
  // geocentric one.
  printText(uiText(UiString::GeocentricEclipticLabel));
  printGeocentricPlace(sun.place.geocentric);
  printText(uiText(UiString::LightTimeLabel));
  printGeocentricPlace(sun.place.geocentric);
  drawEquatorialLines(sun);
  printApparentDiameter(sun);
}

}  // namespace

SunScreen openSunScreen(const Session& session, BodyScreenVariant variant) {
  SunScreen shown;
  shown.sun = askSunOrPlanet(Body::Sun, session);
  shown.header = openDetailHeader(uiText(UiString::SunTitle), session, variant);
  shown.disc = sunPhysicalOf(shown.sun.place, instantOf(session));
  shown.twilight = twilightOfTheDay(session);
  shown.localMidnight = localMidnightOf(session);
  shown.sight = sunOrPlanetSightOf(shown.sun, variant);
  return shown;
}

void drawSunScreen(const SunScreen& shown) {
  startDetailScreen(shown.header);
  const bool astronomy = shown.header.variant == BodyScreenVariant::Astronomy;
  if (!astronomy) drawNavigationBlock(kSunNavigationLabels, shown.sun);
  drawRiseLine(RiseLabels::SunPlanetStar, shown.sun.events);
  screen::locate(kTwilightRow, kTwilightColumn);
  printTwilightLine(shown.twilight, shown.localMidnight);
  if (astronomy) drawSunAstronomyBlock(shown.sun, shown.disc);
}
