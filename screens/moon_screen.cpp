#include "screens/moon_screen.h"

#include "core/angles.h"
#include "engine/state.h"
#include "ui/detail_header.h"
#include "ui/formatting.h"
#include "screens/sextant_reduction.h"
#include "ui/screen_text.h"

namespace {

constexpr int kMoonTitleString = 175;
constexpr int kNavigationHeadingString = 198;
constexpr int kHourAngleString = 202;
constexpr int kDeclinationString = 193;
constexpr int kParallaxString = 208;
constexpr int kSemidiameterString = 236;
constexpr int kAzimuthString = 248;
constexpr int kGeocentricAltitudeString = 247;
constexpr int kApparentAltitudeString = 157;
constexpr int kBelowHorizonString = 260;

constexpr int kApparentEclipticString = 250;
constexpr int kLatitudeString = 147;
constexpr int kHorizontalString = 71;
constexpr int kAltitudeString = 146;
constexpr int kRefractedAltitudeString = 55;
constexpr int kMeanPlaceString = 78;
constexpr int kDeclinationLabelString = 148;
constexpr int kGeocentricApparentString = 91;
constexpr int kTopocentricString = 88;
constexpr int kTopocentricDiameterString = 64;
constexpr int kGeocentricDiameterString = 97;
constexpr int kHorizontalParallaxString = 83;
constexpr int kDistanceString = 90;
constexpr int kPhaseString = 84;
constexpr int kBrightLimbString = 87;
constexpr int kOpticalLibrationString = 73;
constexpr int kPhysicalLibrationString = 74;
constexpr int kTotalLibrationString = 75;
constexpr int kAxisString = 86;

const char* const kMinutes = "##.#";

void drawMoonNavigationBlock() {
  printAt(9, 10, uiText(kNavigationHeadingString));

  printAt(11, 5, uiText(kHourAngleString));
  printDegreesMinutes(greenwichHourAngle(state.moonRightAscension), kMinutes);
  printAt(11, 36, uiText(kDeclinationString));
  printDegreesMinutes(state.moonDeclination, kMinutes);

  printAt(12, 5, uiText(kParallaxString));
  printDegreesMinutes(state.moonParallax, kMinutes);
  printAt(13, 5, uiText(kSemidiameterString));
  printDegreesMinutes(state.moonTopocentricSemidiameter, kMinutes);
  printAt(14, 5, uiText(kAzimuthString));
  printDegreesMinutes(computeAzimuthFromNorth(), kMinutes);

  state.modeWord.clear();
  printAt(15, 5, uiText(kGeocentricAltitudeString));
  printComputedAltitude(state.altitude + state.altitudeParallax, kMinutes);
  if (state.apparentAltitude < 0.0) {
    printAt(15, 45, uiText(kBelowHorizonString));
    endLine();
  } else {
    // What a sextant reads of the centre: the topocentric altitude with
    // refraction (the geocentric one beside it is some 55' higher at most).
    printAt(15, 45, uiText(kApparentAltitudeString));
    printDegreesMinutes(state.apparentAltitude, kMinutes);
  }
}

// Right ascension at level 5, then " δ = " and the declination at level 6;
// the line is ended.
void printMoonPlace(int labelString, double rightAscension, double declination) {
  printText(uiText(labelString));
  printTimeHms(rightAscension, 5);
  printText(uiText(kDeclinationLabelString));
  printAngleDms(declination, 6);
  endLine();
}

// A libration angle (radians) in degrees through a picture, at the cursor.
void printDegreesThrough(const std::string& picture, double angle) {
  printPicture(picture, angle * kDegreesPerRadian);
}

void drawMoonAstronomyBlock() {
  const MoonPhysicalEphemeris& moon = state.moonPhysicalEphemeris;
  const double geocentricAltitude = state.altitude + state.altitudeParallax;

  printAt(9, 5, uiText(kApparentEclipticString));
  printAngleDms(state.moonApparentLongitude, 6);
  printText(uiText(kLatitudeString));
  printAngleDms(state.moonLatitude, 6);
  endLine();

  printText(uiText(kHorizontalString));
  printAngleDms(state.azimuth, 6);
  printText(uiText(kAltitudeString));
  printAngleDms(geocentricAltitude, 6);
  endLine();
  if (state.altitude > 0.0) {
    printText(uiText(kRefractedAltitudeString));
    printAngleDms(state.apparentAltitude, 4);
    endLine();
  }
  printMoonPlace(kMeanPlaceString, state.moonMeanRightAscension, state.moonMeanDeclination);
  printMoonPlace(kGeocentricApparentString, state.moonRightAscension, state.moonDeclination);
  printMoonPlace(kTopocentricString, state.moonTopocentricRightAscension, state.moonTopocentricDeclination);

  printText(uiText(kTopocentricDiameterString));
  printAngleDms(2.0 * state.moonTopocentricSemidiameter, 5);
  printText(uiText(kGeocentricDiameterString));
  printAngleDms(2.0 * state.moonSemidiameter, 5);
  endLine();

  printText(uiText(kHorizontalParallaxString));
  printAngleDms(state.moonParallax, 6);
  printText(uiText(kDistanceString));
  printPicture("######.#", state.moonDistance);
  endLine();

  printText(formatPicture(uiText(kPhaseString), {PictureValue(static_cast<double>(moon.fractionIlluminated)),
                                                 PictureValue(moon.phaseAngle * kDegreesPerRadian)}));
  endLine();
  printDegreesThrough(uiText(kBrightLimbString), moon.brightLimbAngle);
  endLine();

  printText(uiText(kOpticalLibrationString) + "\" = ");
  printText(formatPicture("+##.###\xF8, b\" = +##.###\xF8",
                          {PictureValue(moon.opticalLibrationLongitude * kDegreesPerRadian),
                           PictureValue(moon.opticalLibrationLatitude * kDegreesPerRadian)}));
  endLine();
  printDegreesThrough(uiText(kPhysicalLibrationString), moon.physicalLibrationLongitude);
  printDegreesThrough(", b' = +##.###\xF8", moon.physicalLibrationLatitude);
  endLine();
  printDegreesThrough(uiText(kTotalLibrationString), moon.librationLongitude);
  printDegreesThrough(", b  = +##.###\xF8", moon.librationLatitude);
  endLine();
  printDegreesThrough(uiText(kAxisString), moon.axisPositionAngle);
}

}  // namespace

void showMoonScreen() {
  startDetailScreen(uiText(kMoonTitleString));
  if (state.activeMenu != 3) drawMoonNavigationBlock();
  drawRiseLine(RiseLabels::Moon, dayEventsOf(true));
  if (state.activeMenu == 2) {
    if (state.apparentAltitude > 0.0) {
      state.modeWord = "Moon";
      reduceSextantSight();
      state.modeWord.clear();
    }
    return;
  }
  drawMoonAstronomyBlock();
}
