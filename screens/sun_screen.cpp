#include "screens/sun_screen.h"

#include "core/angles.h"
#include "ui/ui_settings.h"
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

void drawSunAstronomyBlock(const SunOrPlanetOnScreen& sun, const Session& session) {
  const SunPhysical disc = sunPhysicalOf(sun.place, instantOf(session));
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

void showSunScreen(const Session& session) {
  const SunOrPlanetOnScreen sun = askSunOrPlanet(Body::Sun, session);
  startDetailScreen(uiText(UiString::SunTitle), session);
  if (uiSettings.activeMenu != 3) drawNavigationBlock(kSunNavigationLabels, sun, session);
  drawRiseLine(RiseLabels::SunPlanetStar, sun.events);
  const DayTwilight twilight = twilightOfTheDay(session);
  screen::locate(kTwilightRow, kTwilightColumn);
  printTwilightLine(twilight, session);
  finishBodyScreen(drawSunAstronomyBlock, sun, session);
}
