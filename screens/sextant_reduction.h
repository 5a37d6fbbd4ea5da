// The reduction of a sextant sight of the body on the screen to an
// intercept: asks for the sextant altitude Hs (DD.MM), the index error, on or
// off the arc, the height of eye and the limb, then shows the corrections,
// the observed altitude Ho and the intercept with its azimuth and direction.
// Rows 17 to 21. Used by the navigation variants of the Sun, planet, Moon and
// star screens after their rise line.
#pragma once

#include <optional>
#include <string>

#include "bodies/star_catalogue.h"
#include "ui/session.h"

// What the sight is of: a star has no limb question, no semidiameter and no
// parallax; the Moon takes its topocentric semidiameter.
enum class SightOf { SunOrPlanet, Moon, Star };

// The body on the screen whose sight is taken; the engine places it.
struct SightTarget {
  SightOf of = SightOf::SunOrPlanet;
  // Which body it is, for its name in the questions and the sight log: the
  // planet's number in the planet pick list (1 and 3..9; 0 the Sun) and its
  // label there, and the star's name as it was chosen (the common name of a
  // navigational star, else the catalogue name).
  int planetIndex = 0;
  std::string planetLabel;
  std::string starName;
  // A star's catalogue record, as the screen reduces it: the place of a
  // star outside the navigational list (which the sight log cannot name).
  std::optional<StarRecord> star;
};


// The sight reduction of the target at the session's instant and observer
// (a sight at another time than the screen's is placed by the engine at
// that time). Reads no result of the shared state and writes none.
//
// Each question takes only what a sight can be and says what is wrong with
// anything else, on its own row: Hs as DD.MM from 0 to 90 degrees (Enter
// alone: no sight, the reduction ends without output); the size of the
// index error, 0 to 10 minutes of arc (Enter alone: none), whose sign the
// on/off question gives; the height of eye, 0 to 1000 m (3280 ft), Enter
// alone keeping the height the prompt shows; the limb and the arc by the
// letters their prompts show. Esc in any question ends the reduction: the
// question rows 17 to 21 are cleared and row 17 says that no sight was
// reduced.
void reduceSextantSight(const SightTarget& target, const Session& session);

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

// A correction to subtract, in minutes of arc, as "-0°05.3'": minus, the
// degrees, and the minutes to a tenth with two digits, 60 carried.
void printSubtractedMinutes(double minutes);
// A correction in minutes of arc with its sign, "+0°16.1'" or "-0°16.1'".
void printSignedMinutes(double minutes);
