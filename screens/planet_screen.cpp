/*
 * Builds and draws the detail screen of one planet in two separate steps. Opening turns a
 * pick-list number into a body, asks for its data once and stores header, planet and optional
 * sight in a PlanetScreen; a number without a screen gives nothing. Drawing takes that stored
 * state and lets the header's variant choose between the navigation block and the astronomy block,
 * with the rise line and the magnitude common to both.
 */
#include "screens/planet_screen.h"

#include <optional>
#include <string>

#include "core/frames.h"
#include "engine/body.h"
#include "ui/planet_pick.h"
#include "ui/detail_header.h"
#include "ui/formatting.h"
#include "screens/sun_planet_blocks.h"
#include "ui/screen_text.h"

namespace {

// The hot-letter marker of the pick-list labels.
constexpr char kHotLetterMarker = '^';

// The planet's label in the pick list, leading blanks and the hot-letter
// marker removed.
std::string planetName(const std::string& label) {
  std::string name;
  for (char c : label) {
    if (c != kHotLetterMarker) name += c;
  }
  // Blanks are sought after the markers are gone, so "^ Mars" and " ^Mars" both give "Mars". A
  // label of blanks alone finds no first letter, and substr from npos would throw, hence the empty
  // name.
  const std::size_t first = name.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : name.substr(first);
}

// Longitude at level 5, latitude at level 4, then the distance (AU) through
// the picture.
void printEclipticPlace(double longitude, double latitude, double distance, const char* distancePicture) {
  printAngleDms(longitude, 5);
  printText(", b = ");
  printAngleDms(latitude, 4);
  // The picture carries its own comma and distance symbol, so one helper serves both the
  // heliocentric and the geocentric lines.
  printPicture(distancePicture, distance);
  endLine();
}

void printEclipticPlace(const SphericalPosition& place, const char* distancePicture) {
  printEclipticPlace(place.longitude, place.latitude, place.distance, distancePicture);
}

// The heading alone is given a row here; what follows runs on from the cursor, so an added line
// pushes the rest down toward row 22, which drawPlanetScreen prints.
void drawPlanetAstronomyBlock(const SunOrPlanetOnScreen& planet) {
  const Place& p = planet.place;
  printAt(9, 10, uiText(UiString::AstronomyHeading));
  endLine();
  printText(uiText(UiString::HeliocentricLabel));
  printEclipticPlace(p.heliocentric, ", r = ##.######");
  printText(uiText(UiString::GeocentricEclipticLabel));
  printEclipticPlace(p.geocentric, ", \xEB = ##.######");
  printText(uiText(UiString::LightTimeLabel));
  printEclipticPlace(p.lightTimeCorrected, ", \xEB = ##.######");
  drawEquatorialLines(planet);
  printText(uiText(UiString::PlanetRefractedAltitudeLabel));
  // An altitude of exactly 0 counts as up and is printed as an angle.
  if (p.apparentAltitude < 0.0) {
    printText(uiText(UiString::BelowHorizon));
  } else {
    printText("                     h  =");
    printAngleDms(p.apparentAltitude, 4);
  }
  endLine();
  printApparentDiameter(planet);
  endLine();
  printText(uiText(UiString::PlanetParallaxLabel));
  printAngleDms(planet.horizontalParallax, 5);
}

}  // namespace

std::optional<PlanetScreen> openPlanetScreen(int planetIndex, const PlanetChoices& planetLabels, const Session& session,
                                             BodyScreenVariant variant) {
  // Item 0 of the pick-list numbering is the Sun, which has its own screen.
  const std::optional<Body> body = planetOfPickItem(planetIndex);
  // Must precede the label lookup: a negative number cast to size_t would become a huge index.
  if (!body || planetIndex == kSunPickItem) return std::nullopt;
  const std::string& label = planetLabels[static_cast<std::size_t>(planetIndex)];
  PlanetScreen shown;
  shown.planet = askSunOrPlanet(*body, session);
  shown.header = openDetailHeader(uiText(UiString::EphemerisTitle) + planetName(label), session, variant);
  shown.sight = sunOrPlanetSightOf(shown.planet, variant);
  // The label keeps its marker and blanks here, unlike in the title; sightBodyName passes it
  // through unmarkedLabel when the sight form opens.
  if (shown.sight) shown.sight->planetLabel = label;
  return shown;
}

void drawPlanetScreen(const PlanetScreen& shown) {
  const SunOrPlanetOnScreen& planet = shown.planet;
  startDetailScreen(shown.header);
  const bool astronomy = shown.header.variant == BodyScreenVariant::Astronomy;
  if (!astronomy) drawNavigationBlock(kPlanetNavigationLabels, planet);
  drawRiseLine(RiseLabels::SunPlanetStar, planet.events);
  // The magnitude as the screen holds it, in single precision.
  const auto magnitude = static_cast<float>(planet.place.magnitude);
  // Widening back to double does not restore lost digits: 1.05 arrives as about 1.04999995, which
  // can tip a rounding. The illuminated fraction stays in double.
  printAt(22, 10,
          formatPicture(uiText(UiString::PlanetMagnitudePicture),
                        {PictureValue(static_cast<double>(magnitude)), PictureValue(planet.place.illuminatedFraction)}));
  endLine();
  // Comes after row 22 although it starts higher; its first printAt moves the cursor back to row
  // 9.
  if (astronomy) drawPlanetAstronomyBlock(planet);
}
