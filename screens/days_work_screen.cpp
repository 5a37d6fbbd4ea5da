/*
 * Runs the navigator's day's work tools as a small state machine held in one DaysWorkScreen. A key
 * goes to applyDaysWorkKey, which hands it to the handler of the current stage; a chosen list
 * entry opens questions through ask, and a completed set goes through answered to the tool's own
 * function. That function converts the typed degrees and height units, calls the engine and stores
 * the result in w.page, whose variant type then decides what drawToolPage paints. The noon sight
 * and the star identification ask a second set in w.moreQuestions, and their functions tell the
 * two passes apart by whether it is set. A line worth logging is set as the pending sight before
 * the Offering stage, where offerKey keeps it or lets it go.
 */
#include "screens/days_work_screen.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "core/angles.h"
#include "engine/compass_check.h"
#include "engine/noon_sight.h"
#include "engine/polaris_latitude.h"
#include "engine/sailings.h"
#include "engine/sight_observation.h"
#include "engine/star_identification.h"
#include "platform/screen.h"
#include "screens/days_work_questions.h"
#include "screens/kept_sights.h"
#include "screens/sextant_reduction.h"
#include "screens/star_grid.h"
#include "ui/detail_header.h"
#include "ui/marked_text.h"
#include "ui/pick_list.h"
#include "ui/screen_text.h"
#include "ui/status_rows.h"
#include "ui/ui_settings.h"
#include "ui/windows.h"

namespace {

constexpr int kHeadingRow = 4;
constexpr int kLeft = kDaysWorkLeft;
constexpr int kFirstQuestionRow = 9;
constexpr int kListColumn = 10;          // the tools' and the compass check's lists
constexpr int kNoonSightRow = 16;        // the noon sight's questions, under the noon
constexpr int kCandidateRow = 12;        // which star's candidates
const std::string kHotLetterMark = "^";

// Every text of these screens is a UI string, read in the language loaded.
constexpr UiString kToolLabels[] = {
    UiString::DaysWorkNoonItem,
    UiString::DaysWorkPolarisItem,
    UiString::DaysWorkCompassItem,
    UiString::DaysWorkIdentifyItem,
    UiString::DaysWorkSailingsItem,
};
// The order is tied to the numbers, counted from 1, that compassBody and chooseCompassEntry test:
// entry 5 must stay the amplitudes. The tools' labels above are tied to chooseTool in the same
// way.
constexpr UiString kCompassLabels[] = {
    UiString::CompassSunItem,    UiString::CompassMoonItem,      UiString::CompassPlanetItem,
    UiString::CompassStarItem,   UiString::CompassAmplitudeItem,
};

// Most of these are list entries that may carry a hot letter mark, so drawHeader strips it before
// showing the heading.
UiString titleOf(DaysWorkTool tool) {
  switch (tool) {
    case DaysWorkTool::None: return UiString::DaysWorkTitle;
    case DaysWorkTool::Noon: return UiString::DaysWorkNoonItem;
    case DaysWorkTool::Polaris: return UiString::DaysWorkPolarisItem;
    case DaysWorkTool::Compass: return UiString::DaysWorkCompassItem;
    case DaysWorkTool::Amplitudes: return UiString::AmplitudeHeading;
    case DaysWorkTool::WhichStar: return UiString::DaysWorkIdentifyItem;
    case DaysWorkTool::Sailings:
    case DaysWorkTool::DeadReckoning: return UiString::DaysWorkSailingsItem;
  }
  return UiString::DaysWorkTitle;
}

// The array's length is deduced, so a label table can grow without a count to keep. The texts are
// looked up on each call, when a list opens.
template <std::size_t N>
std::vector<std::string> labelsOf(const UiString (&strings)[N]) {
  std::vector<std::string> labels;
  for (UiString w : strings) labels.push_back(uiText(w));
  return labels;
}

// ---- The state's steps -----------------------------------------------------

void openList(DaysWorkScreen& w, std::vector<std::string> labels) {
  // The labels are stored first because the list is built from w.labels, and drawList later needs
  // both together. w.tool is left alone: listKey reads it to know which list is open, so the
  // caller must have set it.
  w.labels = std::move(labels);
  w.list = makeChoiceList(w.labels, kHotLetterMark);
  w.stage = DaysWorkStage::Choosing;
}

// Questions drawn in the screen's normal colours.
QuestionSequence sequenceOf(std::vector<FieldQuestion> questions) {
  QuestionSequence sequence = openQuestionSequence(std::move(questions));
  sequence.foreground = uiSettings.normalForeground;
  sequence.background = uiSettings.normalBackground;
  return sequence;
}

// Clearing moreQuestions matters because questionKey sends keys there whenever it is set, and
// clearing the page because drawToolPage would otherwise paint an older result instead of the
// questions.
void ask(DaysWorkScreen& w, DaysWorkTool tool, std::vector<FieldQuestion> questions) {
  w.tool = tool;
  w.stage = DaysWorkStage::Asking;
  w.questions = sequenceOf(std::move(questions));
  w.moreQuestions.reset();
  w.page = std::monostate{};
}

// After a tool: the list of tools afresh, its first entry highlighted; the
// screen opened for a star not named is done.
void backToTools(DaysWorkScreen& w) {
  w.page = std::monostate{};
  w.body.reset();
  w.moreQuestions.reset();
  w.told.clear();
  // With unnamedStar there is no list to return to, so this same step ends the screen; the next
  // check of the stage in applyDaysWorkKey turns Closed into ModalAction::Close.
  if (w.unnamedStar) {
    w.stage = DaysWorkStage::Closed;
    return;
  }
  w.tool = DaysWorkTool::None;
  openList(w, labelsOf(kToolLabels));
}

// noonAnswered reads these by position: answer 0 is the course in degrees, answer 1 the speed in
// knots.
void openNoonSight(DaysWorkScreen& w) {
  ask(w, DaysWorkTool::Noon,
      {daysWorkNumberQuestion(kFirstQuestionRow, uiText(UiString::NoonCourseQuestion), 0.0, 360.0, 0.0),
       daysWorkNumberQuestion(kFirstQuestionRow + 1, uiText(UiString::NoonSpeedQuestion), 0.0, 100.0, 0.0)});
}

// polarisAnswered dereferences w.body without a test, so the questions may open only once the star
// has been found. It also passes the same false flag when it turns the answers into a sight; the
// two must agree.
void openPolaris(DaysWorkScreen& w) {
  const std::optional<SightBody> star = findSightBody("Polaris");
  if (!star) {
    backToTools(w);
    return;
  }
  ask(w, DaysWorkTool::Polaris, daysWorkSightQuestions(w.session, kFirstQuestionRow, false));
  w.body = star;
}

void openWhichStar(DaysWorkScreen& w) {
  ask(w, DaysWorkTool::WhichStar, daysWorkSightQuestions(w.session, kFirstQuestionRow, false));
}

void openSailings(DaysWorkScreen& w) {
  // Enter alone to the latitude: a dead reckoning instead.
  ask(w, DaysWorkTool::Sailings,
      {daysWorkAngleQuestion(kFirstQuestionRow, uiText(UiString::SailingToLatitudeQuestion), 90.0, true, true),
       daysWorkAngleQuestion(kFirstQuestionRow + 1, uiText(UiString::SailingToLongitudeQuestion), 180.0, false,
                             true)});
}

// Called from sailingsAnswered while the sailings' answers are being handled. ask replaces both
// the questions and w.tool, so the next completed set goes to deadReckoningAnswered.
void openDeadReckoning(DaysWorkScreen& w) {
  ask(w, DaysWorkTool::DeadReckoning,
      {daysWorkNumberQuestion(kFirstQuestionRow, uiText(UiString::SailingCourseQuestion), 0.0, 360.0, std::nullopt),
       daysWorkNumberQuestion(kFirstQuestionRow + 1, uiText(UiString::SailingSpeedQuestion), 0.0, 100.0,
                              std::nullopt),
       daysWorkNumberQuestion(kFirstQuestionRow + 2, uiText(UiString::SailingHoursQuestion), 0.0, 1000.0,
                              std::nullopt)});
}

// The limit is in metres and the answer in the unit in use, so the limit is multiplied by the
// factor here and amplitudesAnswered divides by it. Were the factor 3.28, an answer of 32.8 would
// reach the engine as 10 metres.
void openAmplitudes(DaysWorkScreen& w) {
  const double factor = static_cast<double>(heightUnitFactor(w.session.preferences));
  ask(w, DaysWorkTool::Amplitudes,
      {daysWorkNumberQuestion(kFirstQuestionRow, uiText(UiString::AmplitudeEyeQuestion), 0.0,
                              kLargestHeightOfEyeMetres * factor, 0.0)});
}

// The compass check's body of the entry chosen (1 to 4): the Sun, the
// Moon, a planet from its pick box, a star from the catalogue's grid of
// navigational stars; nothing after Esc in the box or the grid.
std::optional<SightBody> compassBody(const DaysWorkScreen& w, int choice) {
  if (choice == 1) return findSightBody("Sun");
  if (choice == 2) return findSightBody("Moon");
  if (choice == 3) {
    // Esc (0) and the Earth's item name no planet.
    const int index = pickPlanet(w.planetLabels);
    // The number from the box also indexes the labels below, unshifted, so label 0 is not read
    // here.
    const std::optional<Body> picked = index >= 1 ? planetOfPickItem(index) : std::nullopt;
    if (!picked) return std::nullopt;
    SightBody planet;
    planet.kind = SightBody::Kind::Planet;
    planet.planet = *picked;
    planet.name = unmarkedLabel(w.planetLabels[static_cast<std::size_t>(index)]);
    return planet;
  }
  const std::vector<SightBody> stars = navigationalStars();
  if (stars.empty()) return std::nullopt;
  std::vector<std::string> names;
  for (const SightBody& star : stars) names.push_back(star.name);
  const int chosen = selectFromGrid(names, kListGrid, uiText(UiString::CompassStarGridTitle));
  if (chosen == 0) return std::nullopt;
  // The grid counts from 1 and gives 0 for Esc: a choice of 1 is stars[0].
  return stars[static_cast<std::size_t>(chosen - 1)];
}

// The planet box and the star grid run to their end inside this call. Leaving either without a
// choice goes back to the list of tools, not to the compass check's own list.
void chooseCompassEntry(DaysWorkScreen& w, int choice) {
  if (choice == 5) {
    openAmplitudes(w);
    return;
  }
  const std::optional<SightBody> body = compassBody(w, choice);
  if (!body) {
    backToTools(w);
    return;
  }
  ask(w, DaysWorkTool::Compass,
      {daysWorkTimeQuestion(w.session, kFirstQuestionRow),
       daysWorkNumberQuestion(kFirstQuestionRow + 1, uiText(UiString::CompassBearingQuestion), 0.0, 360.0,
                              std::nullopt),
       daysWorkAngleQuestion(kFirstQuestionRow + 2, uiText(UiString::CompassVariationQuestion), 180.0, true, true)});
  w.body = body;
}

// The compass check opens a second list instead of questions. The stage stays Choosing, and
// setting w.tool is what makes listKey send the next choice to chooseCompassEntry.
void chooseTool(DaysWorkScreen& w, int choice) {
  switch (choice) {
    case 1: openNoonSight(w); break;
    case 2: openPolaris(w); break;
    case 3:
      w.tool = DaysWorkTool::Compass;
      openList(w, labelsOf(kCompassLabels));
      break;
    case 4: openWhichStar(w); break;
    default: openSailings(w); break;
  }
}

// The candidate chosen is the star observed: its line waits to be kept.
void chooseCandidate(DaysWorkScreen& w, int choice) {
  // std::get throws if the page holds another type; whichStarAnswered stores the IdentifyPage
  // before it opens the candidates' list. The reference points into w.page, so the kept line is
  // drawn with it.
  IdentifyPage& page = std::get<IdentifyPage>(w.page);
  page.kept = identifiedLine(page, static_cast<std::size_t>(choice), w.session);
  setPendingSight(*page.kept);
  w.stage = DaysWorkStage::Offering;
}

// ---- The engine, once a tool's answers are complete ------------------------

void noonAnswered(DaysWorkScreen& w) {
  const Session& s = w.session;
  // First pass: course and speed give the time of noon, and the sextant questions open under it.
  // The second pass comes when those are answered.
  if (!w.moreQuestions) {
    NoonPage page;
    const double course = w.questions.answers[0];
    page.speedKnots = w.questions.answers[1];
    // The position set is the DR at 12:00 zone time of the date set.
    const Instant drTime = Instant::fromUT(s.instant.at0h.julianDayUT() + (12.0 - s.zoneHours) / 24.0);
    // With a zone of +2 h, drTime lies (12 - 2) / 24 of a day after at0h, 10:00 UT; with -5 h it
    // is 17:00 UT. The course is typed in degrees and the engine takes radians.
    page.noon = localApparentNoon(drTime, s.observer, ShipMotion{course * kRadiansPerDegree, page.speedKnots});
    // The page is stored before the sextant questions open, both to show the noon above them and
    // for the second pass to find it again.
    w.page = page;
    w.moreQuestions = sequenceOf(daysWorkSightQuestions(s, kNoonSightRow, true));
    return;
  }
  NoonPage& page = std::get<NoonPage>(w.page);
  const std::optional<SightBody> sun = findSightBody("Sun");
  const std::optional<Sight> sight =
      sun ? daysWorkSightOfAnswers(s, *sun, true, w.moreQuestions->answers) : std::nullopt;
  // Showing is set ahead of the early returns: without a sight, or with an ambiguous latitude, the
  // page waits for a key and no line is offered for the log.
  w.stage = DaysWorkStage::Showing;
  if (!sight) return;
  page.sight = sight;
  page.found = latitudeFromMeridianAltitude(page.noon, *sight);
  if (page.found->ambiguous) return;
  // The line is made from the page, so the sight and the latitude found must already be in it.
  setPendingSight(noonLatitudeLine(page));
  w.stage = DaysWorkStage::Offering;
}

void polarisAnswered(DaysWorkScreen& w) {
  const Session& s = w.session;
  w.stage = DaysWorkStage::Showing;
  const std::optional<Sight> sight = daysWorkSightOfAnswers(s, *w.body, false, w.questions.answers);
  // The page is then still empty, and drawToolPage falls back to the questions with their answers.
  if (!sight) return;
  w.page = PolarisPage{*sight, latitudeByPolaris(*sight, s.observer.longitude, s.observer.latitude)};
}

void compassAnswered(DaysWorkScreen& w) {
  const std::vector<double>& answers = w.questions.answers;
  CompassPage page;
  page.body = *w.body;
  // The answers follow the order of the questions in chooseCompassEntry: a Julian day in UT, the
  // bearing in degrees, the variation.
  page.bearingTime = Instant::fromUT(answers[0]);
  page.bearing = answers[1] * kRadiansPerDegree;
  // Typed west positive, as the longitude; the engine counts east positive.
  if (const std::optional<double> variation = daysWorkAngleOf(answers[2])) page.variationEast = -*variation;
  // A variation typed as 5 degrees west arrives here as 5 degrees negative, in radians. When none
  // was given, variationEast keeps the value CompassPage starts with.
  page.error = checkCompass(page.body, page.bearingTime, w.session.observer, page.bearing, page.variationEast);
  w.page = page;
  w.stage = DaysWorkStage::Showing;
}

void amplitudesAnswered(DaysWorkScreen& w) {
  const double factor = static_cast<double>(heightUnitFactor(w.session.preferences));
  const double eye = w.questions.answers[0] / factor;
  w.page = AmplitudePage{sunAmplitudes(localDayOf(w.session), w.session.observer, eye)};
  w.stage = DaysWorkStage::Showing;
}

void whichStarAnswered(DaysWorkScreen& w) {
  const Session& s = w.session;
  // First pass: the sextant's answers become a sight and the azimuth question opens below them.
  // The second pass matches altitude and azimuth against the candidates.
  if (!w.moreQuestions) {
    // A star not yet named: no limb, no disc.
    SightBody unnamed;
    unnamed.kind = SightBody::Kind::Star;
    const std::optional<Sight> sight = daysWorkSightOfAnswers(s, unnamed, false, w.questions.answers);
    if (!sight) {
      w.stage = DaysWorkStage::Showing;
      return;
    }
    IdentifyPage page;
    page.sight = *sight;
    w.page = page;
    // The row is worked out from the sight's questions, with the same first row and flag that
    // openWhichStar used, so that the azimuth stands below them.
    w.moreQuestions = sequenceOf({daysWorkNumberQuestion(daysWorkRowAfterSight(kFirstQuestionRow, false),
                                                         uiText(UiString::IdentifyAzimuthQuestion), 0.0, 360.0,
                                                         std::nullopt)});
    return;
  }
  IdentifyPage& page = std::get<IdentifyPage>(w.page);
  page.azimuth = w.moreQuestions->answers[0] * kRadiansPerDegree;
  page.found = identifyBody(page.sight, page.azimuth, s.observer, identificationCandidates());
  if (page.found.empty()) {
    w.stage = DaysWorkStage::Showing;
    return;
  }
  // w.tool is still WhichStar, which is how listKey knows to pass the choice to chooseCandidate.
  openList(w, identifyCandidateLabels(page));
}

void sailingsAnswered(DaysWorkScreen& w) {
  const std::optional<double> latitude = daysWorkAngleOf(w.questions.answers[0]);
  if (!latitude) {
    openDeadReckoning(w);
    return;
  }
  // The longitude question takes no Enter alone: its answer is an angle.
  const double longitudeWest = w.questions.answers[1] * kRadiansPerDegree;
  const SeaPosition from{w.session.observer.latitude, w.session.observer.longitude};
  SailingPage page;
  // Longitude is typed west positive but held east positive: 74 degrees west becomes -1.2915
  // radians. The latitude is already in radians from daysWorkAngleOf.
  page.to = SeaPosition{*latitude, -longitudeWest};
  page.greatCircle = greatCircle(from, page.to, 0);
  page.rhumb = rhumbLine(from, page.to);
  w.page = page;
  w.stage = DaysWorkStage::Showing;
}

void deadReckoningAnswered(DaysWorkScreen& w) {
  DeadReckoningPage page;
  // The course stays in degrees on the page and is converted only for the engine, unlike the
  // compass page's bearing, which is stored in radians.
  page.course = w.questions.answers[0];
  page.speedKnots = w.questions.answers[1];
  page.hours = w.questions.answers[2];
  // Speed in knots times hours gives the distance in nautical miles: 12 knots for 5 hours is 60
  // miles.
  page.position = deadReckoning(SeaPosition{w.session.observer.latitude, w.session.observer.longitude},
                                page.course * kRadiansPerDegree, page.speedKnots * page.hours);
  w.page = page;
  w.stage = DaysWorkStage::Showing;
}

// Being answered does not always mean a result: the noon sight and which star come through here
// twice, and the sailings may turn into a dead reckoning with fresh questions.
void answered(DaysWorkScreen& w) {
  switch (w.tool) {
    case DaysWorkTool::Noon: noonAnswered(w); break;
    case DaysWorkTool::Polaris: polarisAnswered(w); break;
    case DaysWorkTool::Compass: compassAnswered(w); break;
    case DaysWorkTool::Amplitudes: amplitudesAnswered(w); break;
    case DaysWorkTool::WhichStar: whichStarAnswered(w); break;
    case DaysWorkTool::Sailings: sailingsAnswered(w); break;
    case DaysWorkTool::DeadReckoning: deadReckoningAnswered(w); break;
    case DaysWorkTool::None: break;
  }
}

// ---- The keys of each stage -----------------------------------------------

ModalAction listKey(DaysWorkScreen& w, const Key& key) {
  const ChoiceStep step = choiceKey(w.list, foldKey(key));
  switch (step.outcome) {
    case ChoiceOutcome::Moved:
      w.list = step.list;
      return ModalAction::Stay;
    case ChoiceOutcome::Chosen:
      // The moved list is stored before its current entry is read. The entry is passed on by
      // value, which matters because the functions called may replace w.list.
      w.list = step.list;
      if (w.tool == DaysWorkTool::None) {
        chooseTool(w, w.list.current);
      } else if (w.tool == DaysWorkTool::Compass) {
        chooseCompassEntry(w, w.list.current);
      } else {
        chooseCandidate(w, w.list.current);
      }
      return ModalAction::Stay;
    case ChoiceOutcome::Escape:
      // Esc closes the screen only from the list of tools. From the other lists it goes through
      // backToTools, which closes it as well when a star not named was being identified.
      if (w.tool == DaysWorkTool::None) {
        w.stage = DaysWorkStage::Closed;
      } else {
        backToTools(w);
      }
      return ModalAction::Stay;
    default:
      return ModalAction::Beep;
  }
}

ModalAction questionKey(DaysWorkScreen& w, const Key& key) {
  // The second set takes the keys once it exists. Both answered and backToTools may replace or
  // destroy the set this reference names, so it must not be read after either call.
  QuestionSequence& open = w.moreQuestions ? *w.moreQuestions : w.questions;
  applySequenceKey(open, key);
  switch (open.stage) {
    case QuestionSequence::Stage::Asking:
      break;
    case QuestionSequence::Stage::Cancelled:
      // Esc: back to the list; which star opened from the grid ends.
      w.cancelled = w.unnamedStar;
      backToTools(w);
      break;
    case QuestionSequence::Stage::Answered:
      answered(w);
      break;
  }
  return ModalAction::Stay;
}

ModalAction offerKey(DaysWorkScreen& w, const Key& key) {
  if (foldKey(key) == "F") {
    // An empty text means the sight was kept. Otherwise the reason is shown in the Telling stage,
    // and the pending sight is marked seen only at the next key, in applyDaysWorkKey.
    const std::string fault = keepPendingSight();
    if (!fault.empty()) {
      beep();
      w.told = fault;
      w.stage = DaysWorkStage::Telling;
      return ModalAction::Stay;
    }
  }
  // Reached after a successful F and after any other key alike: declining the offer also settles
  // the pending sight.
  markPendingSightSeen();
  backToTools(w);
  return ModalAction::Stay;
}

// ---- The draw --------------------------------------------------------------

void showStatusText(UiString w) {
  std::string text = uiText(w);
  showStatus(text);
}

// The heading and the instant and position set, rows 4 to 7; the status
// row says how to leave.
void drawHeader(const DaysWorkScreen& w, UiString title, UiString escStatus) {
  setNormalColours();
  // Every draw starts from blank rows, so nothing of an earlier stage remains; whatever else
  // belongs in rows 3 to 23 must be drawn after this call.
  clearRows(3, 23);
  std::string heading = unmarkedLabel(uiText(title));
  showHeading(heading, kHeadingRow);
  showStatusText(escStatus);
  screen::locate(6, kLeft);
  printInstantLine(w.session);
  screen::locate(7, kLeft);
  printObserverLine(w.session, w.equationOfTime);
}

void drawList(const DaysWorkScreen& w, int left, int top) {
  // The length counts a hot letter mark as a character. A longest label of 12 gives a width of 13,
  // which is G + 2 with G = 11.
  std::size_t longest = 0;
  for (const std::string& label : w.labels) longest = std::max(longest, label.size());
  // G + 2 blanks, G being the greatest label length less one, as the pick lists draw them.
  const ChoiceLayout layout{top, left, static_cast<int>(longest) + 1};
  drawChoiceList(w.list, w.labels, layout, kHotLetterMark, currentMenuColours());
}

void drawQuestions(const DaysWorkScreen& w) {
  drawQuestionSequence(w.questions);
  if (w.moreQuestions) drawQuestionSequence(*w.moreQuestions);
}

// The open tool's questions or what they found; the candidates' list of
// which star is drawn after the status row.
void drawToolPage(const DaysWorkScreen& w) {
  if (const NoonPage* noon = std::get_if<NoonPage>(&w.page)) {
    drawQuestionSequence(w.questions);
    drawNoonTimeLines(*noon, w.session);
    // The latitude takes the place of the sextant questions once found. If the answers gave no
    // sight, found stays empty and the questions remain on view.
    if (noon->found) {
      drawNoonLatitudeLines(*noon);
    } else if (w.moreQuestions) {
      drawQuestionSequence(*w.moreQuestions);
    }
  } else if (const PolarisPage* polaris = std::get_if<PolarisPage>(&w.page)) {
    drawPolarisLines(*polaris);
  } else if (const CompassPage* compass = std::get_if<CompassPage>(&w.page)) {
    drawCompassLines(*compass);
  } else if (const AmplitudePage* amplitudes = std::get_if<AmplitudePage>(&w.page)) {
    drawAmplitudeLines(*amplitudes);
  } else if (const IdentifyPage* identify = std::get_if<IdentifyPage>(&w.page);
             identify && w.moreQuestions && w.moreQuestions->stage == QuestionSequence::Stage::Answered) {
    // The page exists as soon as the sight is taken, but these lines wait for the azimuth. Until
    // then the last branch draws both sets of questions.
    drawIdentifyLines(*identify);
    if (identify->kept) drawIdentifiedLine(*identify->kept);
  } else if (const SailingPage* sailing = std::get_if<SailingPage>(&w.page)) {
    drawSailingLines(*sailing);
  } else if (const DeadReckoningPage* dr = std::get_if<DeadReckoningPage>(&w.page)) {
    drawDeadReckoningLines(*dr);
  } else {
    // An empty page ends here: questions still open, or answers that gave no sight.
    drawQuestions(w);
  }
}

// Only the noon sight and which star reach the Offering stage, so two texts are enough.
UiString keepStatusOf(DaysWorkTool tool) {
  return tool == DaysWorkTool::Noon ? UiString::NoonKeepStatus : UiString::IdentifyKeepStatus;
}

}  // namespace

DaysWorkScreen openDaysWorkScreen(const Session& session, const PlanetChoices& planetLabels, bool unnamedStar) {
  DaysWorkScreen w;
  w.session = session;
  w.planetLabels = planetLabels;
  // Read before the first draw, since drawDaysWorkScreen changes the cursor.
  w.cursorWasVisible = screen::cursorVisible();
  // The equation of time of the session's instant, on the position line.
  w.equationOfTime = equationOfTimeOf(session);
  w.unnamedStar = unnamedStar;
  if (unnamedStar) {
    w.escStatus = UiString::IdentifyEscStatus;
    w.backStatus = UiString::IdentifyBackStatus;
    openWhichStar(w);
  } else {
    openList(w, labelsOf(kToolLabels));
  }
  return w;
}

ModalAction applyDaysWorkKey(DaysWorkScreen& w, const Key& key) {
  ModalAction action = ModalAction::Stay;
  switch (w.stage) {
    case DaysWorkStage::Choosing: action = listKey(w, key); break;
    case DaysWorkStage::Asking: action = questionKey(w, key); break;
    case DaysWorkStage::Offering: action = offerKey(w, key); break;
    // The pending sight was left unsettled while the log's reason was on view; any key settles it
    // now.
    case DaysWorkStage::Telling:
      markPendingSightSeen();
      backToTools(w);
      break;
    case DaysWorkStage::Showing: backToTools(w); break;
    case DaysWorkStage::Closed: break;
  }
  // The handlers only set the stage. Testing it here, after they have run, lets any of them end
  // the screen, whatever action it returned.
  return w.stage == DaysWorkStage::Closed ? ModalAction::Close : action;
}

void drawDaysWorkScreen(const DaysWorkScreen& w) {
  if (w.stage == DaysWorkStage::Closed) return;
  // The cursor is shown while questions are open; at other stages it is as it was when the screen
  // opened.
  screen::showCursor(w.stage == DaysWorkStage::Asking || w.cursorWasVisible);
  if (w.tool == DaysWorkTool::None) {
    drawHeader(w, UiString::DaysWorkTitle, UiString::DaysWorkToolStatus);
    showStatusText(UiString::DaysWorkListStatus);
    drawList(w, kListColumn, kFirstQuestionRow);
    return;
  }
  drawHeader(w, titleOf(w.tool), w.escStatus);
  // This list must return before drawToolPage: the page is empty here, so that function would draw
  // w.questions, which may still hold an earlier tool's set.
  if (w.tool == DaysWorkTool::Compass && w.stage == DaysWorkStage::Choosing) {
    drawList(w, kListColumn, kFirstQuestionRow);
    return;
  }
  drawToolPage(w);
  // drawHeader has already written the Esc status. These stages replace it, while Asking leaves it
  // standing.
  switch (w.stage) {
    case DaysWorkStage::Choosing:  // which star's candidates
      showStatusText(UiString::IdentifyStatus);
      drawList(w, kLeft, kCandidateRow);
      break;
    case DaysWorkStage::Showing: showStatusText(w.backStatus); break;
    case DaysWorkStage::Offering: showStatusText(keepStatusOf(w.tool)); break;
    case DaysWorkStage::Telling: {
      std::string why = w.told;
      showStatus(why);
      break;
    }
    case DaysWorkStage::Asking:
    case DaysWorkStage::Closed: break;
  }
}

namespace {

void runDaysWorkScreen(DaysWorkScreen& w) {
  if (w.stage != DaysWorkStage::Closed) {
    runModal({[&w] { drawDaysWorkScreen(w); }, [&w](const Key& key) { return applyDaysWorkKey(w, key); }});
  }
  // The message for a cancelled identification survives the clearing below because the status row
  // lies outside rows 3 to 23.
  screen::showCursor(w.cursorWasVisible);
  if (w.cancelled) showStatusText(UiString::DaysWorkCancelled);
  setNormalColours();
  clearRows(3, 23);
}

}  // namespace

void showDaysWorkScreen(const Session& session, const PlanetChoices& planetLabels) {
  DaysWorkScreen w = openDaysWorkScreen(session, planetLabels);
  runDaysWorkScreen(w);
}

void identifyUnnamedStar(const Session& session) {
  // Empty planet labels are enough: this mode never opens the compass check, the one user of the
  // planet box.
  DaysWorkScreen w = openDaysWorkScreen(session, PlanetChoices{}, true);
  runDaysWorkScreen(w);
}
