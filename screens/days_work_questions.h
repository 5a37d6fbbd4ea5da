// The questions the day's-work tools ask, each with its place on the screen
// and its check: a number in a range, an angle typed DD.MM, the time of a
// sight or bearing, and the questions of a sextant sight (its time, Hs, the
// index correction, the height of eye, the limb of a disc and the air),
// with the sight those answers make.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/sight_observation.h"
#include "ui/field_question.h"
#include "ui/session.h"

// Column of the questions and of the results under them.
inline constexpr int kDaysWorkLeft = 5;

// A number from low to high; Enter alone gives blankValue when there is one.
FieldQuestion daysWorkNumberQuestion(int row, const std::string& prompt, double low, double high,
                                     std::optional<double> blankValue);

// An angle typed DD.MM within largest degrees either way, in degrees; a
// negative one refused unless signedAngle. Enter alone, when blankAllowed,
// is no angle (NaN, see daysWorkAngleOf) and the last question asked.
FieldQuestion daysWorkAngleQuestion(int row, const std::string& prompt, double largest, bool blankAllowed,
                                    bool signedAngle);

// The angle an angle question took, in radians; nothing for Enter alone.
std::optional<double> daysWorkAngleOf(double degrees);

// The time of a sight or bearing, as every sight asks it: Enter takes the
// running clock's now or the instant set, the watch error is taken off; the
// answer is the Julian day of its UT.
FieldQuestion daysWorkTimeQuestion(const Session& session, int row);

// The questions of a sight from a row: its time, Hs (Enter alone: no
// sight, the last asked), the index correction in minutes, the height of
// eye in the unit of the options (Enter: the observer's height), for a disc
// the limb, then the air's temperature and pressure on one row (Enter: the
// usual air of the options). Rows row to row + 5 (row + 4 without a disc).
std::vector<FieldQuestion> daysWorkSightQuestions(const Session& session, int row, bool disc);

// The row after the sight questions from a row.
int daysWorkRowAfterSight(int row, bool disc);

// The sight of a body the answers of its questions make; nothing when Hs
// was Enter alone (fewer answers than questions).
std::optional<Sight> daysWorkSightOfAnswers(const Session& session, const SightBody& body, bool disc,
                                            const std::vector<double>& answers);
