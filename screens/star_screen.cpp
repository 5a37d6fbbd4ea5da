#include "screens/star_screen.h"

#include <string>

#include "core/angles.h"
#include "engine/state.h"
#include "ui/detail_header.h"
#include "ui/formatting.h"
#include "screens/sextant_reduction.h"
#include "ui/screen_text.h"

namespace {

constexpr int kNavigationMenu = 2;

// Code page 437: alpha and delta.
const std::string kAlpha = "\xE0";
const std::string kDelta = "\xEB";
const std::string kDeclinationPicture = "      D" + kDelta + " = +##.###";

// One place: label, " α = ", hours at level 7, ": δ = ", the declination N or S
// at level 6.
// The right ascension is shown within one turn.
void printPlaceLine(UiString label, double rightAscension, double declination) {
  printText(uiText(label));
  printText(" " + kAlpha + " = ");
  printTimeHms(reduceAngle(rightAscension), 7);
  printText(": " + kDelta + " = ");
  printDeclinationDms(declination, 6);
  endLine();
}

// A correction in arcseconds in both coordinates, through the label's picture.
void printCorrectionLine(UiString picture, double rightAscensionChange, double declinationChange) {
  printPicture(uiText(picture), reduceAngleSigned(rightAscensionChange) / kRadiansPerArcsecond);
  printText(kSecondsSign);
  printPicture(kDeclinationPicture, declinationChange / kRadiansPerArcsecond);
  printText(kSecondsSign);
  endLine();
}

}  // namespace

void showStarScreen(const StarRecord& star, double meanRightAscension, double meanDeclination,
                    double nutatedRightAscension, double nutatedDeclination, double apparentRightAscension,
                    double apparentDeclination, const Session& session) {
  const std::string name = trimmed(star.name);
  const std::string chosen = trimmed(state.selectedStarName);
  std::string title = uiText(UiString::EphemerisTitle) + name;
  if (name != chosen) title += " - " + chosen;
  startDetailScreen(title, session);

  printAt(9, 1, "");
  printPlaceLine(UiString::StarCataloguePlaceLabel, star.rightAscension, star.declination);
  printPlaceLine(UiString::StarMeanPlaceLabel, meanRightAscension, meanDeclination);
  printCorrectionLine(UiString::StarNutationPicture, nutatedRightAscension - meanRightAscension,
                      nutatedDeclination - meanDeclination);
  printCorrectionLine(UiString::StarAberrationPicture, apparentRightAscension - nutatedRightAscension,
                      apparentDeclination - nutatedDeclination);
  printPlaceLine(UiString::StarApparentPlaceLabel, apparentRightAscension, apparentDeclination);
  printPicture(uiText(UiString::StarMagnitudePicture), static_cast<double>(star.magnitude));
  // The sidereal hour angle of the apparent place, 360 degrees less its
  // right ascension, as the almanacs list the stars.
  printText(uiText(UiString::StarSiderealHourAngleLabel));
  printDegreesMinutes(reduceAngle(kTwoPi - apparentRightAscension), "##.#");
  endLine();

  printAt(15, 1, uiText(UiString::StarNavigationLabel));
  printText(uiText(UiString::StarHourAngleLabel));
  printDegreesMinutes(greenwichHourAngle(session, apparentRightAscension), "##.#");
  printText(uiText(UiString::StarDeclinationLabel));
  printDeclination(apparentDeclination, "##.#");
  printText(uiText(UiString::StarAzimuthLabel));
  printDegreesMinutes(computeAzimuthFromNorth(), "##.#");
  showSouthLetter(false);
  printText(uiText(UiString::StarComputedAltitudeLabel));
  printComputedAltitude(state.altitude, "##.#");
  if (state.apparentAltitude < 0.0) {
    printText(uiText(UiString::BelowHorizonAfterAltitude));
    endLine();
  } else {
    printText(uiText(UiString::StarApparentAltitudeLabel));
    printDegreesMinutes(state.apparentAltitude, "##.#");
  }

  drawRiseLine(RiseLabels::SunPlanetStar, dayEventsOf(false));

  if (state.activeMenu == kNavigationMenu && state.apparentAltitude > 0.0) reduceSextantSight(sightTargetOfState(SightOf::Star), session);
}

void showStarScreen(const StarReduction& r, const Session& session) {
  showStarScreen(r.star, r.places.meanRightAscension, r.places.meanDeclination, r.places.nutatedRightAscension,
                 r.places.nutatedDeclination, r.places.apparentRightAscension, r.places.apparentDeclination,
                 session);
}
