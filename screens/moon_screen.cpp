/*
 * Gathers the Moon's figures into a MoonScreen once, then draws them from that state alone.
 * openMoonScreen fills the place, the physical ephemeris, the header and, where a sight is
 * possible, a sight target. drawMoonScreen starts the detail screen and prints the block of the
 * header's variant together with the rise line. Angles are held in radians and become degrees only
 * when printed.
 */
#include "screens/moon_screen.h"

#include "core/angles.h"
#include "core/frames.h"
#include "engine/moon_physical.h"
#include "ui/detail_header.h"
#include "ui/formatting.h"
#include "screens/sextant_reduction.h"
#include "screens/sun_planet_blocks.h"
#include "ui/screen_text.h"

namespace {

const char* const kMinutes = "##.#";

// Each label is placed by row and column and its value follows at the cursor, so a label and its
// print call must stay together.
void drawMoonNavigationBlock(const MoonScreen& moon) {
  const Place& m = moon.body.place;
  printAt(9, 10, uiText(UiString::NavigationHeading));

  printAt(11, 5, uiText(UiString::MoonHourAngleLabel));
  printDegreesMinutes(moon.body.greenwichHourAngle, kMinutes, SignSlot::SouthLetter);
  printAt(11, 36, uiText(UiString::MoonDeclinationLabel));
  printDeclination(m.apparentDeclination, kMinutes);

  printAt(12, 5, uiText(UiString::MoonParallaxLabel));
  printDegreesMinutes(m.horizontalParallax, kMinutes, SignSlot::SouthLetter);
  printAt(13, 5, uiText(UiString::MoonSemidiameterLabel));
  printDegreesMinutes(m.topocentricSemidiameter, kMinutes, SignSlot::SouthLetter);
  printAt(14, 5, uiText(UiString::MoonAzimuthLabel));
  printDegreesMinutes(moon.body.azimuthFromNorth, kMinutes, SignSlot::SouthLetter);

  printAt(15, 5, uiText(UiString::MoonGeocentricAltitudeLabel));
  // Adding the parallax in altitude to the topocentric altitude gives the altitude seen from the
  // Earth's centre.
  printComputedAltitude(moon.body.altitude + m.altitudeParallax, kMinutes);
  // The test uses the altitude with refraction. Exactly 0 counts as up here and is printed, while
  // openMoonScreen offers a sight only above 0.
  if (m.apparentAltitude < 0.0) {
    printAt(15, 45, uiText(UiString::BelowHorizon));
    endLine();
  } else {
    // What a sextant reads of the centre: the topocentric altitude with
    // refraction (the geocentric one beside it is some 55' higher at most).
    printAt(15, 45, uiText(UiString::MoonApparentAltitudeLabel));
    printDegreesMinutes(m.apparentAltitude, kMinutes, SignSlot::Blank);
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
  // For example, 0.1 radian goes through the picture "+##.###" as 5.730 degrees.
  printPicture(picture, angle * kDegreesPerRadian);
}

// Only the first line is placed by row; the others follow the cursor from one endLine to the next.
// A line added or removed here therefore moves everything below it.
void drawMoonAstronomyBlock(const MoonScreen& shown) {
  const MoonPhysical& moon = shown.physical;
  const Place& m = shown.body.place;
  const double geocentricAltitude = shown.body.altitude + m.altitudeParallax;

  printAt(9, 5, uiText(UiString::MoonApparentEclipticLabel));
  printAngleDms(m.apparentLongitude, 6);
  printText(uiText(UiString::MoonLatitudeAfterLongitude));
  printAngleDms(m.eclipticLatitude, 6);
  endLine();

  printText(uiText(UiString::MoonHorizontalLabel));
  printAngleDms(shown.body.azimuthFromSouth, 6);
  printText(uiText(UiString::MoonAltitudeAfterAzimuth));
  printAngleDms(geocentricAltitude, 6);
  endLine();
  // This tests the altitude before refraction, unlike the navigation block. When the line is left
  // out, the places below move up by one row.
  if (shown.body.altitude > 0.0) {
    printText(uiText(UiString::MoonRefractedAltitudeLabel));
    printAngleDms(m.apparentAltitude, 4);
    endLine();
  }
  // Three places in the same layout: the mean one, the apparent one from the Earth's centre, and
  // the one from the observer's position.
  printMoonPlace(UiString::MoonMeanPlaceLabel, m.meanRightAscension, m.meanDeclination);
  printMoonPlace(UiString::MoonGeocentricApparentLabel, m.apparentRightAscension, m.apparentDeclination);
  printMoonPlace(UiString::MoonTopocentricLabel, m.topocentricRightAscension, m.topocentricDeclination);

  printText(uiText(UiString::MoonTopocentricDiameterLabel));
  // The place holds semidiameters, so both are doubled: 0.25 degrees is shown as a diameter of
  // 30'.
  printAngleDms(2.0 * m.topocentricSemidiameter, 5);
  printText(uiText(UiString::MoonGeocentricDiameterLabel));
  printAngleDms(2.0 * m.semidiameter, 5);
  endLine();

  printText(uiText(UiString::MoonHorizontalParallaxLabel));
  printAngleDms(m.horizontalParallax, 6);
  printText(uiText(UiString::MoonDistanceLabel));
  printPicture("######.#", m.distanceKm);
  endLine();

  // One picture takes both values in this order, the illuminated fraction and then the phase angle
  // in degrees; a changed text must keep that order.
  printText(
      formatPicture(uiText(UiString::MoonPhasePicture), {PictureValue(static_cast<double>(moon.fractionIlluminated)),
                                                         PictureValue(moon.phaseAngle * kDegreesPerRadian)}));
  endLine();
  printDegreesThrough(uiText(UiString::MoonBrightLimbPicture), moon.brightLimbAngle);
  endLine();

  printText(uiText(UiString::MoonOpticalLibrationLabel) + "\" = ");
  // \xF8 is the degree sign in code page 437.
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

MoonScreen openMoonScreen(const Session& session, BodyScreenVariant variant) {
  MoonScreen shown;
  shown.body = askSunOrPlanet(Body::Moon, session);
  shown.physical = computeSeriesMoonPhysical(instantOf(session));
  shown.header = openDetailHeader(uiText(UiString::MoonTitle), session, variant);
  const Place& m = shown.body.place;
  // Navigation with the Moon up is the one case that sets a sight; otherwise the optional stays
  // empty, which tells the caller that there is nothing to ask.
  if (variant == BodyScreenVariant::Navigation && m.apparentAltitude > 0.0) {
    SightTarget target;
    target.of = SightOf::Moon;
    shown.sight = target;
  }
  return shown;
}

void drawMoonScreen(const MoonScreen& moon) {
  startDetailScreen(moon.header);
  const bool astronomy = moon.header.variant == BodyScreenVariant::Astronomy;
  // The navigation block goes before the rise line and the astronomy block after it, so the cursor
  // is left at the end of a different part in each variant.
  if (!astronomy) drawMoonNavigationBlock(moon);
  drawRiseLine(RiseLabels::Moon, moon.body.events);
  if (astronomy) drawMoonAstronomyBlock(moon);
}
