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

constexpr int kEphemerisTitleString = 173;
constexpr int kAstronomyHeadingString = 196;
constexpr int kHeliocentricString = 70;
constexpr int kGeocentricString = 66;
constexpr int kLightTimeString = 80;
constexpr int kRefractedAltitudeString = 93;
constexpr int kBelowHorizonString = 260;
constexpr int kParallaxLineString = 82;
constexpr int kMagnitudeString = 171;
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
  printAt(9, 10, uiText(kAstronomyHeadingString));
  endLine();
  printText(uiText(kHeliocentricString));
  printEclipticPlace(state.heliocentricLongitude, state.heliocentricLatitude, state.heliocentricDistance,
                     ", r = ##.######");
  printText(uiText(kGeocentricString));
  printEclipticPlace(state.geocentricLongitude, state.geocentricLatitude, state.geocentricDistance,
                     ", \xEB = ##.######");
  printText(uiText(kLightTimeString));
  printEclipticPlace(state.lightTimeLongitude, state.lightTimeLatitude, state.lightTimeDistance,
                     ", \xEB = ##.######");
  drawEquatorialLines();
  printText(uiText(kRefractedAltitudeString));
  if (state.apparentAltitude < 0.0) {
    printText(uiText(kBelowHorizonString));
  } else {
    printText("                     h  =");
    printAngleDms(state.apparentAltitude, 4);
  }
  endLine();
  printApparentDiameter();
  endLine();
  printText(uiText(kParallaxLineString));
  printAngleDms(horizontalParallax(state.bodyDistance), 5);
}

}  // namespace

void showPlanetScreen() {
  startDetailScreen(uiText(kEphemerisTitleString) + planetName());
  if (state.activeMenu != 3) drawNavigationBlock(kPlanetNavigationLabels);
  drawRiseLine(RiseLabels::SunPlanetStar, dayEventsOf(false));
  printAt(22, 10, formatPicture(uiText(kMagnitudeString),
                                {PictureValue(static_cast<double>(state.magnitude)),
                                 PictureValue(state.illuminatedFraction)}));
  endLine();
  finishBodyScreen(drawPlanetAstronomyBlock);
}
