// The reduction of a sextant sight of the body on the screen to an
// intercept: asks for the sextant altitude Hs (DD.MM), the index error, on or
// off the arc, the height of eye and the limb, then shows the corrections,
// the observed altitude Ho and the intercept with its azimuth and direction.
// Rows 17 to 21. Used by the navigation variants of the Sun, planet, Moon and
// star screens after their rise line.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "bodies/star_catalogue.h"
#include "engine/instant.h"
#include "engine/sight_observation.h"
#include "engine/sight_reduction.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "ui/field_question.h"
#include "ui/modal_loop.h"
#include "ui/session.h"

// What a sextant sight can be, wherever its questions are asked: an
// altitude above the sea horizon up to the zenith, an index error that a
// sextant still in use has, and a height of eye from the waterline to a
// high cliff.
inline constexpr double kLargestSextantAltitude = 90.0;  // degrees
inline constexpr double kLargestIndexError = 10.0;       // minutes of arc
inline constexpr double kLargestHeightOfEyeMetres = 1000.0;

// The column of the air's pressure question, on the row of its temperature.
inline constexpr int kAirPressureColumn = 38;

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
// that time), as a form of questions on rows 17 to 21 under the body's
// screen: the sight's time, Hs, the index error and its side of the arc,
// the height of eye, the limb and the air. The engine places the body for
// the sight; nothing the screen computed is read.
//
// Each question takes only what a sight can be and says what is wrong with
// anything else, on its own row: Hs as DD.MM from 0 to 90 degrees (Enter
// alone: no sight, the reduction ends without output); the size of the
// index error, 0 to 10 minutes of arc (Enter alone: none), whose sign the
// on/off question gives (not asked for none); the height of eye, 0 to 1000
// m (3280 ft), Enter alone keeping the height the prompt shows; the limb
// (not asked for a star) and the arc by the letters their prompts show.
// Esc in any question ends the reduction: the question rows 17 to 21 are
// cleared and row 17 says that no sight was reduced. A reduced sight waits
// to be kept for the fix (screens/kept_sights.h).
void reduceSextantSight(const SightTarget& target, const Session& session);

// The questions of a sight, in the order they are asked.
enum class SightQuestion {
  Time,
  SextantAltitude,
  IndexError,
  OnOffArc,
  HeightOfEye,
  Limb,
  AirTemperature,
  AirPressure,
};
constexpr std::size_t kSightQuestionCount = 8;

enum class SightFormStage {
  Asking,     // a question is open
  NoSight,    // Hs was Enter alone or 0: nothing reduced, nothing more shown
  Cancelled,  // Esc in a question
  Reduced,    // the last question answered: the result is shown
};

// What the answered questions gave, in the units the reduction takes.
struct SightAnswers {
  Instant instant = Instant::fromUT(0.0);  // the sight's time (UT)
  float sextantAltitude = 0.0f;            // Hs, degrees
  float indexErrorSize = 0.0f;             // minutes of arc, without its sign
  bool onTheArc = false;
  float heightOfEyeMetres = 0.0f;
  bool upperLimb = false;
  double temperatureC = kStandardTemperatureC;
  double pressureHpa = kStandardPressureHpa;
};

// The sight form: what it was opened with, which question is open and what
// stands in each field, the answers so far and, once reduced, the result.
struct SightForm {
  SightTarget target;
  Session session;
  // Taken when the form opens: the instant the time question starts from,
  // the body as the engine and the log name it (none for a star outside the
  // navigational list, whose sight is of the screen's instant) and its name
  // as the screens show it. The watch's error, the unit of heights and the
  // usual air are the session's.
  Instant referenceInstant = Instant::fromUT(0.0);
  std::optional<SightBody> logBody;
  std::string shownName;
  // The screen beneath: the cells of rows 17 to 21 and the colours as the
  // body screen left them, which the questions are drawn over.
  std::array<std::array<Cell, kScreenColumns>, 5> rowsBeneath{};
  int foregroundBeneath = 0;
  int backgroundBeneath = 0;

  SightFormStage stage = SightFormStage::Asking;
  SightQuestion open = SightQuestion::Time;
  // Each question's field: the open one as it is being typed, an answered
  // one as it was left.
  std::array<FieldEntry, kSightQuestionCount> fields;
  SightAnswers answers;
  SightResult reduced;  // with SightFormStage::Reduced
};

// The form for the target at the session, its first question open, over
// the screen as it stands.
SightForm openSightForm(const SightTarget& target, const Session& session);

// A question of the form: its prompt, place and check, as the form's
// values make them.
FieldQuestion sightQuestion(const SightForm& form, SightQuestion which);

// One key into the open question. An answer taken opens the next question
// that applies (no side of the arc for no index error, no limb for a star);
// after the last the sight is reduced and waits to be kept for the fix.
// Close once the form is done (reduced, no sight, or Esc).
ModalAction applySightKey(SightForm& form, const Key& key);

// Rows 17 to 21 and the status rows 24 and 25 as the form stands: the
// questions asked so far with the open one's field and the editing keys on
// row 24, or the result, or the line that says no sight was reduced.
// Changes nothing but the screen.
void drawSightForm(const SightForm& form);

// A correction to subtract, in minutes of arc, as "-0°05.3'": minus, the
// degrees, and the minutes to a tenth with two digits, 60 carried.
void printSubtractedMinutes(double minutes);
// A correction in minutes of arc with its sign, "+0°16.1'" or "-0°16.1'".
void printSignedMinutes(double minutes);
