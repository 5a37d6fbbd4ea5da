/*
 * Computes a plan of the bodies usable for sights at one instant and runs a scrolling list over
 * it. The modal loop has two halves that share the plan, the highlighted index, the first visible
 * index and a notice: one draws from them, the other changes them by key. M and E replace the plan
 * with one for the morning or evening twilight of the same local day. Enter opens the body's own
 * screen, offers to keep the sight reduced there, and returns to the list.
 */
#include "screens/plan_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "bodies/star_place.h"
#include "core/angles.h"
#include "engine/sight_plan.h"
#include "ui/planet_pick.h"
#include "ui/ui_settings.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "screens/keep_sight_prompt.h"
#include "screens/body_sight.h"
#include "screens/kept_sights.h"
#include "screens/moon_screen.h"
#include "screens/planet_screen.h"
#include "screens/star_screen.h"
#include "screens/sun_screen.h"
#include "ui/detail_header.h"
#include "ui/formatting.h"
#include "ui/modal_loop.h"
#include "ui/screen_text.h"
#include "ui/sight_time.h"
#include "ui/status_rows.h"
#include "ui/twilight_line.h"
#include "ui/windows.h"

namespace {

constexpr int kHeadingRow = 4;
constexpr int kInstantRow = 6;
constexpr int kObserverRow = 7;
constexpr int kTwilightRow = 8;
constexpr int kSuggestedRow = 9;
constexpr int kColumnsRow = 10;
constexpr int kFirstListRow = 11;
constexpr int kListRows = 12;
// The list fills rows 11 to 22, which puts this one on row 23, the last row that draw clears.
constexpr int kMoreRow = kFirstListRow + kListRows;
constexpr int kLeftColumn = 5;
constexpr std::size_t kNameWidth = 14;

// The plan names its suggestions by their index in plan.usable, so i must be an index in that list
// and not a screen row.
bool suggested(const SightPlan& plan, std::size_t i) {
  return std::find(plan.suggested.begin(), plan.suggested.end(), i) != plan.suggested.end();
}

// Cuts or fills a name to exactly 14 characters so that the figures after it line up: "Sun" gets
// 11 blanks.
std::string padded(const std::string& name) {
  std::string text = name.substr(0, kNameWidth);
  text.resize(kNameWidth, ' ');
  return text;
}

void drawEntry(const SightPlan& plan, std::size_t i, int row, bool highlighted) {
  const PlanEntry& e = plan.usable[i];
  if (highlighted) {
    screen::setColours(uiSettings.alertForeground, uiSettings.selectionBackground);
  } else {
    setNormalColours();
  }
  screen::locate(row, kLeftColumn);
  // Both marks are three characters wide, which keeps starred and plain lines in the same columns.
  printText(std::string(suggested(plan, i) ? "*  " : "   ") + padded(e.body.name) + " ");
  printDegreesMinutes(e.altitude, "##.#", SignSlot::Blank);
  printText("   ");
  printPicture("###.#\xF8", e.azimuth * kDegreesPerRadian);
  printText("   ");
  printPicture("+##.#", e.magnitude);
  printText(" ");
  // Ends the highlight here, or whatever is printed next would take its colours.
  setNormalColours();
}

// Which instant the plan is of: the session's, or a twilight's star sights.
enum class PlanInstant { Session, Morning, Evening };

// What the sky lets a sextant take, when no star is suggested.
UiString skyLine(const SightPlan& plan) {
  // Tested before the sky, so a day without sunset gets its own line and not the plain daylight
  // one.
  if (plan.sunUpAllDay) return UiString::PlanMidnightSunLine;
  if (plan.sky == PlanSky::Daylight) return UiString::PlanDaylightLine;
  return UiString::PlanDarkLine;
}

// Repaints rows 3 to 23 from its arguments alone. The caller must already have moved top so that
// current is in the window, and current must be a valid index unless the list is empty.
void draw(const SightPlan& plan, std::size_t current, std::size_t top, const Session& session, PlanInstant which,
          const Instant& at, const std::string& keptNotice) {
  setNormalColours();
  clearRows(3, 23);
  std::string heading = uiText(UiString::PlanHeading);
  showHeading(heading, kHeadingRow);
  screen::locate(kInstantRow, kLeftColumn);
  if (which == PlanInstant::Session) {
    printInstantLine(session);
    printInstantState(session);
  } else {
    printText(uiText(which == PlanInstant::Morning ? UiString::PlanMorningHeading : UiString::PlanEveningHeading) +
              dateTimeText(at) + (uiSettings.language == Language::French ? " TU" : " UT"));
  }
  screen::locate(kObserverRow, kLeftColumn);
  printObserverLine(session);
  screen::locate(kTwilightRow, kLeftColumn);
  printTwilightLine(plan.twilight, session);
  // This line and the suggested stars share row 9; asking for an empty suggestion list keeps one
  // from overwriting the other. A starry sky without suggestions leaves the row blank, unless the
  // Sun is up all day.
  if (plan.suggested.empty() && (plan.sunUpAllDay || plan.sky != PlanSky::Stars)) {
    printAt(kSuggestedRow, kLeftColumn, uiText(skyLine(plan)));
  }
  if (plan.usable.empty()) {
    printAt(kFirstListRow + 1, kLeftColumn, uiText(UiString::PlanNothing));
  } else {
    if (!plan.suggested.empty()) {
      screen::locate(kSuggestedRow, kLeftColumn);
      printText(uiText(UiString::PlanSuggested));
      for (std::size_t s : plan.suggested) {
        printText(plan.usable[s].body.name + " ");
        printPicture("###\xF8", plan.usable[s].azimuth * kDegreesPerRadian);
        printText("  ");
      }
    }
    printAt(kColumnsRow, kLeftColumn, uiText(UiString::PlanColumns));
    for (int r = 0; r < kListRows && top + static_cast<std::size_t>(r) < plan.usable.size(); ++r) {
      const std::size_t i = top + static_cast<std::size_t>(r);
      drawEntry(plan, i, kFirstListRow + r, i == current);
    }
    screen::locate(kMoreRow, kLeftColumn);
    const bool above = top > 0;
    const bool below = top + kListRows < plan.usable.size();
    printText(std::string(above ? "\x18 " : "  ") + (below ? "\x19" : " "));
    // Which line of how many.
    printText("  " + std::to_string(current + 1) + "/" + std::to_string(plan.usable.size()));
  }
  // Just after F kept a sight, the status row says what was kept, until
  // the next key.
  std::string keysText = keptNotice.empty() ? uiText(UiString::PlanKeysStatus) : keptNotice;
  showStatus(keysText);
}

// The body's navigation screen at the entered instant, as its menu item
// would open it, and its sight.
void openBody(const PlanEntry& entry, const Session& session, const PlanetChoices& planetLabels) {
  constexpr BodyScreenVariant kNavigation = BodyScreenVariant::Navigation;
  switch (entry.body.kind) {
    case SightBody::Kind::Sun:
      drawAndAskSight(openSunScreen(session, kNavigation), drawSunScreen, session);
      break;
    case SightBody::Kind::Moon:
      drawAndAskSight(openMoonScreen(session, kNavigation), drawMoonScreen, session);
      break;
    case SightBody::Kind::Planet:
      // An empty result means there is no planet screen to draw, and the function returns without
      // asking for a sight.
      if (const std::optional<PlanetScreen> planet =
              openPlanetScreen(planetPickItem(entry.body.planet), planetLabels, session, kNavigation)) {
        drawAndAskSight(*planet, drawPlanetScreen, session);
      }
      break;
    case SightBody::Kind::Star:
      drawAndAskSight(openStarScreen(entry.body.star, entry.body.name, session, kNavigation), drawStarScreen, session);
      break;
  }
}

}  // namespace

void showSightPlanScreen(const Session& session, const PlanetChoices& planetLabels) {
  setNormalColours();
  clearRows(3, 23);
  printAt(12, 25, uiText(UiString::SummaryComputing));
  // Taken once from the session and used for every plan and both twilight keys, so M and E stay on
  // the session's local day whichever plan is shown.
  const Instant midnight = localMidnightOf(session);
  const auto planAt = [&](const Instant& at) {
    return computeSightPlan(at, session.observer, midnight, session.preferences.airTemperature,
                            session.preferences.airPressure);
  };
  Instant at = instantOf(session);
  PlanInstant which = PlanInstant::Session;
  SightPlan plan = planAt(at);
  std::size_t current = 0;
  std::size_t top = 0;
  std::size_t count = plan.usable.size();
  std::string keptNotice;
  runModal({[&] {
              if (current < top) top = current;
              if (current >= top + kListRows) top = current + 1 - kListRows;
              draw(plan, current, top, session, which, at, keptNotice);
            },
            [&](const Key& rawKey) {
              // Cleared before the key is looked at, so any key ends the notice, even one that
              // does nothing else.
              keptNotice.clear();
              const Key key = foldKey(rawKey);
              if (key == Key(1, keys::kEscape)) return ModalAction::Close;
              if (key == "M" || key == "E") {
                // The star sights of the local day's twilight: the Sun's
                // centre 9 degrees down, rising or setting.
                const bool morning = key == "M";
                const std::optional<Instant> twilight =
                    starSightTwilight(midnight, session.observer, morning);
                // Without such a twilight on that day the reason is shown until a key is pressed,
                // and the plan, instant and highlight stay as they were.
                if (!twilight) {
                  beep();
                  std::string none = uiText(UiString::PlanNoTwilight);
                  showStatus(none);
                  runKeyPrompt();
                  return ModalAction::Stay;
                }
                at = *twilight;
                which = morning ? PlanInstant::Morning : PlanInstant::Evening;
                plan = planAt(at);
                // The new plan may be shorter than the old one, so the count is taken again and
                // the highlight and window go back to the start; an old index could lie past the
                // end.
                count = plan.usable.size();
                current = 0;
                top = 0;
                return ModalAction::Stay;
              }
              // Esc, M and E are handled above and work on an empty list too. Everything below
              // relies on count being at least 1, since count - 1 is unsigned and would wrap round
              // at 0.
              if (count == 0) return key == Key(1, keys::kEnter) ? ModalAction::Close : ModalAction::Beep;
              if (isExtendedKey(key, keys::kUp)) {
                // The arrows go round from either end to the other, while the page keys stop at
                // the ends.
                current = current == 0 ? count - 1 : current - 1;
              } else if (isExtendedKey(key, keys::kDown)) {
                current = current + 1 >= count ? 0 : current + 1;
              } else if (isExtendedKey(key, keys::kPageUp)) {
                // Compared before subtracting because the index is unsigned: from 5, a step back
                // of 12 gives 0 and not a huge number.
                current = current >= static_cast<std::size_t>(kListRows) ? current - kListRows : 0;
              } else if (isExtendedKey(key, keys::kPageDown)) {
                // With 30 bodies, a page down from 25 would reach 37 and is held at 29.
                current = std::min(count - 1, current + kListRows);
              } else if (isExtendedKey(key, keys::kHome)) {
                current = 0;
              } else if (isExtendedKey(key, keys::kEnd)) {
                current = count - 1;
              } else if (key == Key(1, keys::kEnter)) {
                // The body as the list shows it: at the session's instant, or
                // at the twilight the list is for (then a set instant, which
                // the sight's Enter takes as its time).
                Session shown = session;
                if (which != PlanInstant::Session) {
                  shown.instant = calendarInstantOf(at);
                  shown.instantSet = true;
                }
                openBody(plan.usable[current], shown, planetLabels);
                // Keeping a sight leaves it in pendingSight, so its name and time can still be
                // read for the notice.
                if (offerToKeepPendingSight(uiText(UiString::KeepSightFromPlanStatus)) && pendingSight()) {
                  // "Kept for the fix: Alioth at 20:54:00 UT"
                  const std::string when = sightTimeSuffix(pendingSight()->sight.instant);
                  // The suffix loses its leading blanks. If it has nothing else, find_first_not_of
                  // gives npos, which min cuts to the length, so substr returns empty text and
                  // does not throw.
                  keptNotice = uiText(UiString::PlanSightKept) + pendingSight()->body + " " +
                               when.substr(std::min(when.size(), when.find_first_not_of(' ')));
                }
              } else {
                return ModalAction::Beep;
              }
              return ModalAction::Stay;
            }});
  // The rows are left blank and not restored; drawing what comes next is up to the caller.
  clearRows(3, 23);
}
