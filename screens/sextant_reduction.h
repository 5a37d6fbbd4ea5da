// The reduction of a sextant sight of the body on the screen to an
// intercept: asks for the sextant altitude Hs (DD.MM), the index error, on or
// off the arc, the height of eye and the limb, then shows the corrections,
// the observed altitude Ho and the intercept with its azimuth and direction.
// Rows 17 to 21. Used by the navigation variants of the Sun, planet, Moon and
// star screens after their rise line.
#pragma once

#include <string>

// The sight reduction. Reads state.modeWord ("Star": no limb question and no
// semidiameter; "Moon": the topocentric semidiameter and the parallax in
// altitude; anything else: the Sun or a planet), state.altitude,
// apparentAltitude, semidiameter, altitudeParallax, observerHeight,
// heightUnitFactor and azimuthFromNorth (screens/detail_header.h), which the
// calling screen has set. Writes state.semidiameter (0 for a star, the Moon's
// topocentric semidiameter in arcseconds for the Moon) and, for the Moon,
// adds the parallax in altitude to state.altitude. A sextant altitude that is
// not above 0.001 (0 and text that is not a number included) ends it after
// the first question without any output. Esc in any question ends it too:
// the question rows 17 to 21 are cleared and row 17 says that no sight was
// reduced.
void reduceSextantSight();

// While one lives, reduceSextantSight asks nothing and shows nothing: a
// screen drawn again after a restart shows its values without the questions.
class SightQuestionsHeld {
 public:
  SightQuestionsHeld();
  ~SightQuestionsHeld();
  SightQuestionsHeld(const SightQuestionsHeld&) = delete;
  SightQuestionsHeld& operator=(const SightQuestionsHeld&) = delete;

 private:
  bool previous_;
};

// The numeric value of a typed text: blanks, an optional sign, digits with
// at most one point, an optional exponent, read as far as they go; 0 when
// the text does not start with a number or the value is not finite.
double numericValue(const std::string& text);

// Typed DD.MM (degrees, point, minutes) to decimal degrees, single
// precision: 45.30 is 45.5.
float sextantDegrees(double typed);
