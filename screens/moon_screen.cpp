#include "screens/moon_screen.h"

#include "core/angles.h"
#include "engine/state.h"
#include "ui/detail_header.h"
#include "ui/formatting.h"
#include "screens/sextant_reduction.h"
#include "ui/screen_text.h"

namespace {

const char* const kMinutes = "##.#";

void drawMoonNavigationBlock(const Session& session) {
  printAt(9, 10, uiText(UiString::NavigationHeading));

  printAt(11, 5, uiText(UiString::MoonHourAngleLabel));
  printDegreesMinutes(greenwichHourAngle(session, state.moonRightAscension), kMinutes);
  printAt(11, 36, uiText(UiString::MoonDeclinationLabel));
  printDeclination(state.moonDeclination, kMinutes);

  printAt(12, 5, uiText(UiString::MoonParallaxLabel));
  printDegreesMinutes(state.moonParallax, kMinutes);
  printAt(13, 5, uiText(UiString::MoonSemidiameterLabel));
  printDegreesMinutes(state.moonTopocentricSemidiameter, kMinutes);
  printAt(14, 5, uiText(UiString::MoonAzimuthLabel));
  printDegreesMinutes(computeAzimuthFromNorth(), kMinutes);

  showSouthLetter(false);
  printAt(15, 5, uiText(UiString::MoonGeocentricAltitudeLabel));
  printComputedAltitude(state.altitude + state.altitudeParallax, kMinutes);
  if (state.apparentAltitude < 0.0) {
    printAt(15, 45, uiText(UiString::BelowHorizon));
    endLine();
  } else {
    // What a sextant reads of the centre: the topocentric altitude with
    // refraction (the geocentric one beside it is some 55' higher at most).
    printAt(15, 45, uiText(UiString::MoonApparentAltitudeLabel));
    printDegreesMinutes(state.apparentAltitude, kMinutes);
  }
}

// Right ascension at level 5, then " δ = " and the declination N or S at level 6;
// the line is ended.
void printMoonPlace(UiString labelString, double rightAscension, double declination) {
  printText(uiText(labelString));
  printTimeHms(rightAscension, 5);
  printText(uiText(UiString::DeclinationAfterRightAscension));
  printDeclinationDms(declination, 6);
  endLine();
}

// A libration angle (radians) in degrees through a picture, at the cursor.
void printDegreesThrough(const std::string& picture, double angle) {
  printPicture(picture, angle * kDegreesPerRadian);
}

void drawMoonAstronomyBlock() {
  const MoonPhysicalEphemeris& moon = state.moonPhysicalEphemeris;
  const double geocentricAltitude = state.altitude + state.altitudeParallax;

  printAt(9, 5, uiText(UiString::MoonApparentEclipticLabel));
  printAngleDms(state.moonApparentLongitude, 6);
  printText(uiText(UiString::MoonLatitudeAfterLongitude));
  printAngleDms(state.moonLatitude, 6);
  endLine();

  printText(uiText(UiString::MoonHorizontalLabel));
  printAngleDms(state.azimuth, 6);
  printText(uiText(UiString::MoonAltitudeAfterAzimuth));
  printAngleDms(geocentricAltitude, 6);
  endLine();
  if (state.altitude > 0.0) {
    printText(uiText(UiString::MoonRefractedAltitudeLabel));
    printAngleDms(state.apparentAltitude, 4);
    endLine();
  }
  printMoonPlace(UiString::MoonMeanPlaceLabel, state.moonMeanRightAscension, state.moonMeanDeclination);
  printMoonPlace(UiString::MoonGeocentricApparentLabel, state.moonRightAscension, state.moonDeclination);
  printMoonPlace(UiString::MoonTopocentricLabel, state.moonTopocentricRightAscension, state.moonTopocentricDeclination);

  printText(uiText(UiString::MoonTopocentricDiameterLabel));
  printAngleDms(2.0 * state.moonTopocentricSemidiameter, 5);
  printText(uiText(UiString::MoonGeocentricDiameterLabel));
  printAngleDms(2.0 * state.moonSemidiameter, 5);
  endLine();

  printText(uiText(UiString::MoonHorizontalParallaxLabel));
  printAngleDms(state.moonParallax, 6);
  printText(uiText(UiString::MoonDistanceLabel));
  printPicture("######.#", state.moonDistance);
  endLine();

  printText(
      formatPicture(uiText(UiString::MoonPhasePicture), {PictureValue(static_cast<double>(moon.fractionIlluminated)),
                                                         PictureValue(moon.phaseAngle * kDegreesPerRadian)}));
  endLine();
  printDegreesThrough(uiText(UiString::MoonBrightLimbPicture), moon.brightLimbAngle);
  endLine();

  printText(uiText(UiString::MoonOpticalLibrationLabel) + "\" = ");
  printText(formatPicture("+##.###\xF8, b\" = +##.###\xF8",
                          {PictureValue(moon.opticalLibrationLongitude * kDegreesPerRadian),
                           PictureValue(moon.opticalLibrationLatitude * kDegreesPerRadian)}));
  endLine();
  printDegreesThrough(uiText(UiString::MoonPhysicalLibrationPicture), moon.physicalLibrationLongitude);
  printDegreesThrough(", b' = +##.###\xF8", moon.physicalLibrationLatitude);
  endLine();
  printDegreesThrough(uiText(UiString::MoonTotalLibrationPicture), moon.librationLongitude);
  printDegreesThrough(", b  = +##.###\xF8", moon.librationLatitude);
  endLine();
  printDegreesThrough(uiText(UiString::MoonAxisPicture), moon.axisPositionAngle);
}

}  // namespace

void showMoonScreen(const Session& session) {
  startDetailScreen(uiText(UiString::MoonTitle), session);
  if (state.activeMenu != 3) drawMoonNavigationBlock(session);
  drawRiseLine(RiseLabels::Moon, dayEventsOf(true));
  if (state.activeMenu == 2) {
    if (state.apparentAltitude > 0.0) {
      showSouthLetter(false);
      reduceSextantSight(sightTargetOfState(SightOf::Moon), session);
    }
    return;
  }
  drawMoonAstronomyBlock();
}
