/*
 * Reduces one star for the session's instant and observer, then prints the result. openStarScreen
 * does all the computing and returns a StarScreen; drawStarScreen only prints that state, so it
 * can run again without a new reduction. The reduction comes first because the horizon, the hour
 * angle and the differences printed as corrections are taken from its steps. The sight is settled
 * when the screen opens, not when it is drawn.
 */
#include "screens/star_screen.h"

#include <string>

#include "core/angles.h"
#include "core/frames.h"
#include "engine/star_reduction.h"
#include "ui/detail_header.h"
#include "ui/formatting.h"
#include "screens/sextant_reduction.h"
#include "ui/screen_text.h"

namespace {

// Code page 437: alpha and delta.
const std::string kAlpha = "\xE0";
const std::string kDelta = "\xEB";
// Joined from kDelta at start-up, so it must stay below it: strings of one source file are
// initialised in the order they are defined.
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
  // Two right ascensions on either side of 0h differ by almost a whole turn, about 1,296,000
  // arcseconds; the signed reduction brings that back to the small change it is. A declination has
  // no such jump and is not reduced.
  printPicture(uiText(picture), reduceAngleSigned(rightAscensionChange) / kRadiansPerArcsecond);
  printText(kSecondsSign);
  printPicture(kDeclinationPicture, declinationChange / kRadiansPerArcsecond);
  printText(kSecondsSign);
  endLine();
}

}  // namespace

StarScreen openStarScreen(const StarRecord& star, const std::string& chosenName, const Session& session,
                          BodyScreenVariant variant) {
  StarScreen shown;
  shown.star = star;
  const Instant instant = instantOf(session);
  shown.steps = reduceStar(star, instant, session.observer);
  const StarReductionSteps& s = shown.steps;
  // This altitude comes from the apparent place and is printed as the computed one; whether the
  // star is up is judged by s.apparentAltitude instead, both for the sight below and in
  // drawStarScreen.
  const HorizontalPosition horizon = equatorialToHorizontal(s.apparentRightAscension, s.apparentDeclination,
                                                            s.localApparentSiderealTime, session.observer.latitude);
  shown.azimuthFromNorth = azimuthCountedFromNorth(horizon.azimuth);
  shown.altitude = horizon.altitude;
  shown.greenwichHourAngle = greenwichHourAngle(session, s.apparentRightAscension);
  shown.events = dayEventsOf(computeStarRiseTransitSet(star, localDayOf(session), session.observer, instant));

  const std::string name = trimmed(star.name);
  const std::string chosen = trimmed(chosenName);
  std::string title = uiText(UiString::EphemerisTitle) + name;
  if (name != chosen) title += " - " + chosen;
  shown.header = openDetailHeader(title, session, variant);

  if (variant == BodyScreenVariant::Navigation && s.apparentAltitude > 0.0) {
    SightTarget target;
    target.of = SightOf::Star;
    target.starName = chosenName;
    target.star = star;
    shown.sight = target;
  }
  return shown;
}

void drawStarScreen(const StarScreen& shown) {
  const StarRecord& star = shown.star;
  const StarReductionSteps& s = shown.steps;
  startDetailScreen(shown.header);

  // Only sets the cursor: the lines that follow run down from row 9 to row 14, one endLine each,
  // up to the navigation values on row 15.
  printAt(9, 1, "");
  printPlaceLine(UiString::StarCataloguePlaceLabel, star.rightAscension, star.declination);
  printPlaceLine(UiString::StarMeanPlaceLabel, s.meanRightAscension, s.meanDeclination);
  // Each correction is the difference between two successive stages, so the mean place plus the
  // two lines gives the apparent place printed after them.
  printCorrectionLine(UiString::StarNutationPicture, s.nutatedRightAscension - s.meanRightAscension,
                      s.nutatedDeclination - s.meanDeclination);
  printCorrectionLine(UiString::StarAberrationPicture, s.apparentRightAscension - s.nutatedRightAscension,
                      s.apparentDeclination - s.nutatedDeclination);
  printPlaceLine(UiString::StarApparentPlaceLabel, s.apparentRightAscension, s.apparentDeclination);
  printPicture(uiText(UiString::StarMagnitudePicture), static_cast<double>(star.magnitude));
  // The sidereal hour angle of the apparent place, 360 degrees less its
  // right ascension, as the almanacs list the stars.
  printText(uiText(UiString::StarSiderealHourAngleLabel));
  printDegreesMinutes(reduceAngle(kTwoPi - s.apparentRightAscension), "##.#", SignSlot::SouthLetter);
  endLine();

  printAt(15, 1, uiText(UiString::StarNavigationLabel));
  printText(uiText(UiString::StarHourAngleLabel));
  printDegreesMinutes(shown.greenwichHourAngle, "##.#", SignSlot::SouthLetter);
  printText(uiText(UiString::StarDeclinationLabel));
  printDeclination(s.apparentDeclination, "##.#");
  printText(uiText(UiString::StarAzimuthLabel));
  printDegreesMinutes(shown.azimuthFromNorth, "##.#", SignSlot::SouthLetter);
  printText(uiText(UiString::StarComputedAltitudeLabel));
  printComputedAltitude(shown.altitude, "##.#");
  // At exactly 0 the altitude is printed here, though openStarScreen offers a sight only above 0.
  if (s.apparentAltitude < 0.0) {
    printText(uiText(UiString::BelowHorizonAfterAltitude));
    endLine();
  } else {
    printText(uiText(UiString::StarApparentAltitudeLabel));
    printDegreesMinutes(s.apparentAltitude, "##.#", SignSlot::Blank);
  }

  drawRiseLine(RiseLabels::SunPlanetStar, shown.events);
}
