#include "screens/sun_planet_blocks.h"

#include "core/angles.h"
#include "core/frames.h"
#include "engine/state.h"
#include "ui/detail_header.h"
#include "ui/formatting.h"
#include "screens/sextant_reduction.h"
#include "ui/screen_text.h"

namespace {

const char* const kMinutes = "##.#";
// ", δ = " in code page 437.
const char* const kDeltaLabel = ", \xEB = ";

}  // namespace

const NavigationLabels kSunNavigationLabels = {UiString::SunHourAngleLabel, 31, UiString::SunApparentAltitudeLabel,
                                               UiString::BelowHorizonAfterAltitude};
const NavigationLabels kPlanetNavigationLabels = {UiString::PlanetHourAngleLabel, 32,
                                                  UiString::PlanetApparentAltitudeLabel, UiString::BelowHorizon};

void drawNavigationBlock(const NavigationLabels& labels, const Session& session) {
  printAt(9, 10, uiText(UiString::NavigationHeading));

  printAt(11, 5, uiText(labels.hourAngleString));
  printDegreesMinutes(greenwichHourAngle(session, state.apparentRightAscension), kMinutes);
  printAt(11, 40, uiText(UiString::DeclinationLabel));
  printDeclination(state.apparentDeclination, kMinutes);

  printAt(12, 5, uiText(UiString::AzimuthLabel));
  printDegreesMinutes(computeAzimuthFromNorth(), kMinutes);
  printAt(12, 40, uiText(UiString::SemidiameterLabel));
  printDegreesMinutes(state.semidiameter * kRadiansPerArcsecond, kMinutes);

  showSouthLetter(false);
  printAt(13, 5, uiText(UiString::ComputedAltitudeLabel));
  printComputedAltitude(state.altitude, kMinutes);
  if (state.apparentAltitude < 0.0) {
    printAt(13, labels.apparentAltitudeColumn, uiText(labels.belowHorizonString));
    endLine();
  } else {
    printAt(13, labels.apparentAltitudeColumn, uiText(labels.apparentAltitudeString));
    printDegreesMinutes(state.apparentAltitude, kMinutes);
  }

  printAt(14, 5, uiText(UiString::ParallaxLabel));
  // The engine's parallax of the distance (core/frames.h).
  printDegreesMinutes(horizontalParallax(state.bodyDistance), kMinutes);
}

void drawEquatorialLines() {
  printText(uiText(UiString::GeocentricApparentLabel));
  printTimeHms(state.apparentRightAscension, 6);
  printText(kDeltaLabel);
  printDeclinationDms(state.apparentDeclination, 5);
  endLine();
  printText(uiText(UiString::MeanEquatorLabel));
  printTimeHms(state.meanRightAscension, 6);
  printText(kDeltaLabel);
  printDeclinationDms(state.meanDeclination, 5);
  endLine();
  printText(uiText(UiString::TopocentricLabel));
  printTimeHms(state.topocentricRightAscension, 5);
  printText(",  \xEB = ");
  printDeclinationDms(state.topocentricDeclination, 4);
  endLine();
  printText(uiText(UiString::HorizontalLabel));
  printAngleDms(state.azimuth, 4);
  printText(",     h = ");
  printAngleDms(state.altitude, 4);
  endLine();
}

void printApparentDiameter() {
  printText(uiText(UiString::ApparentDiameterLabel));
  printAngleDms(2.0 * state.semidiameter * kRadiansPerArcsecond, 5);
}

void finishBodyScreen(void (*astronomyBlock)(), const Session& session) {
  if (state.activeMenu == 2) {
    if (state.apparentAltitude > 0.0) {
      showSouthLetter(false);
      reduceSextantSight(sightTargetOfState(SightOf::SunOrPlanet), session);
    }
    return;
  }
  astronomyBlock();
}
