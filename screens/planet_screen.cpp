#include "screens/planet_screen.h"

#include <string>

#include "core/frames.h"
#include "engine/state.h"
#include "ui/detail_header.h"
#include "ui/formatting.h"
#include "screens/sun_planet_blocks.h"
#include "ui/shell_state.h"
#include "ui/screen_text.h"

namespace {

// The hot-letter marker of the pick-list labels.
constexpr char kHotLetterMarker = '^';

// The planet's label in the pick list, leading blanks and the hot-letter
// marker removed.
std::string planetName() {
  const int index = state.bodyIndex;
  if (index < 1 || index > kPlanetChoiceCount) return {};
  std::string name;
  for (char c : shellState.planetChoices[index]) {
    if (c != kHotLetterMarker) name += c;
  }
  const std::size_t first = name.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : name.substr(first);
}

// Longitude at level 5, latitude at level 4, then the distance (AU) through
// the picture.
void printEclipticPlace(double longitude, double latitude, double distance, const char* distancePicture) {
  printAngleDms(longitude, 5);
  printText(", b = ");
  printAngleDms(latitude, 4);
  printPicture(distancePicture, distance);
  endLine();
}

void drawPlanetAstronomyBlock() {
  printAt(9, 10, uiText(UiString::AstronomyHeading));
  endLine();
  printText(uiText(UiString::HeliocentricLabel));
  printEclipticPlace(state.heliocentricLongitude, state.heliocentricLatitude, state.heliocentricDistance,
                     ", r = ##.######");
  printText(uiText(UiString::GeocentricEclipticLabel));
  printEclipticPlace(state.geocentricLongitude, state.geocentricLatitude, state.geocentricDistance,
                     ", \xEB = ##.######");
  printText(uiText(UiString::LightTimeLabel));
  printEclipticPlace(state.lightTimeLongitude, state.lightTimeLatitude, state.lightTimeDistance,
                     ", \xEB = ##.######");
  drawEquatorialLines();
  printText(uiText(UiString::PlanetRefractedAltitudeLabel));
  if (state.apparentAltitude < 0.0) {
    printText(uiText(UiString::BelowHorizon));
  } else {
    printText("                     h  =");
    printAngleDms(state.apparentAltitude, 4);
  }
  endLine();
  printApparentDiameter();
  endLine();
  printText(uiText(UiString::PlanetParallaxLabel));
  printAngleDms(horizontalParallax(state.bodyDistance), 5);
}

}  // namespace

void showPlanetScreen(const Session& session) {
  startDetailScreen(uiText(UiString::EphemerisTitle) + planetName(), session);
  if (state.activeMenu != 3) drawNavigationBlock(kPlanetNavigationLabels, session);
  drawRiseLine(RiseLabels::SunPlanetStar, dayEventsOf(false));
  printAt(22, 10,
          formatPicture(uiText(UiString::PlanetMagnitudePicture),
                        {PictureValue(static_cast<double>(state.magnitude)), PictureValue(state.illuminatedFraction)}));
  endLine();
  finishBodyScreen(drawPlanetAstronomyBlock, session);
}
