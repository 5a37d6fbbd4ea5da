// The day's work of the Navigation menu: the noon sight, the latitude by
// Polaris, the compass check (and the Sun's amplitudes), which star was
// that, and the sailings with the dead reckoning. A list opens them; each
// asks its questions under the instant and the position set and shows what
// the engine gives (engine/noon_sight.h, polaris_latitude.h,
// compass_check.h, star_identification.h, sailings.h). Esc in a question
// comes back to the list; Esc in the list leaves.
//
// The screen is a state, a key handler and a draw under the one loop
// (ui/modal_loop.h): the state says which tool is open and where it
// stands, the handler asks the engine once a tool's answers are complete,
// and the draw paints the state and changes nothing else.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/keyboard.h"
#include "screens/days_work_pages.h"
#include "ui/choice_list.h"
#include "ui/modal_loop.h"
#include "ui/planet_pick.h"
#include "ui/question_sequence.h"
#include "ui/session.h"
#include "ui/ui_string_names.h"

enum class DaysWorkTool {
  None,           // the list of tools is open
  Noon,
  Polaris,
  Compass,
  Amplitudes,     // opened from the compass check's list
  WhichStar,
  Sailings,
  DeadReckoning,  // the sailings with Enter alone to the latitude
};

enum class DaysWorkStage {
  Choosing,      // a list is open: the tools, the compass check's bodies, or which star's candidates
  Asking,        // the tool's questions are open
  Showing,       // the tool's result until a key
  Offering,      // the line found waits: F keeps it in the sight log
  Telling,       // why the log did not keep it, until a key
  Closed,        // the screen is done
};

struct DaysWorkScreen {
  Session session;
  PlanetChoices planetLabels;
  // Opened from the star catalogue's grid for a star not named: which star
  // alone, its own status texts, the screen closing after it.
  bool unnamedStar = false;
  UiString escStatus = UiString::DaysWorkToolStatus;
  UiString backStatus = UiString::DaysWorkBackStatus;
  // The cursor as it was when the screen opened, given back when it closes.
  bool cursorWasVisible = false;
  // The equation of time of the session's instant (radians of time), asked
  // of the engine when the screen opens, for the position line.
  double equationOfTime = 0.0;

  DaysWorkTool tool = DaysWorkTool::None;
  DaysWorkStage stage = DaysWorkStage::Choosing;
  // The list open while choosing, and its labels.
  std::vector<std::string> labels;
  ChoiceList list;
  // The questions: the first set a tool asks, then those it asks after the
  // engine answered the first (the noon sight's sextant questions under the
  // noon, which star's azimuth under its sight).
  QuestionSequence questions;
  std::optional<QuestionSequence> moreQuestions;
  // The compass check's body, once chosen.
  std::optional<SightBody> body;
  // What the open tool found.
  std::variant<std::monostate, NoonPage, PolarisPage, CompassPage, AmplitudePage, IdentifyPage, SailingPage,
               DeadReckoningPage>
      page;
  std::string told;     // the log's fault, while telling
  bool cancelled = false;  // Esc in a question ended which star opened from the grid
};

// The screen over the session, its list of tools open; with unnamedStar,
// which star's questions open at once.
DaysWorkScreen openDaysWorkScreen(const Session& session, const PlanetChoices& planetLabels,
                                  bool unnamedStar = false);

// One key. In a list: the keys of the list, Enter or a hot letter opening
// what it names, Esc going back (the tools' list: closing). In a question:
// the keys of the field; the last answer taken asks the engine and shows
// what it found; Esc goes back to the list. On a result page any key goes
// back; where a line was found F keeps it. The planet pick box and the
// grid of stars of the compass check open over the screen from here.
ModalAction applyDaysWorkKey(DaysWorkScreen& screen, const Key& key);

// Rows 3 to 25 as the state stands: the heading, the instant and position
// set, the open list or questions, the result, the status row. Changes
// nothing but the screen.
void drawDaysWorkScreen(const DaysWorkScreen& screen);

// The instant, the position, the zone, the height unit, the usual air and
// the watch error are the session's; the planet pick list of the compass
// check shows the labels given.
void showDaysWorkScreen(const Session& session, const PlanetChoices& planetLabels);

// The sight of a star observed but not named, as the star catalogue's grid
// offers it: the sextant's questions and the azimuth observed, then the
// stars and planets near that altitude and azimuth, nearest first; Enter
// takes one as the star observed, its sight reduced as that star's, and F
// keeps it in the sight log. Esc in a question ends it; the work area is
// cleared after.
void identifyUnnamedStar(const Session& session);
