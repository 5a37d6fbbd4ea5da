#include "shell/shell.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/failure.h"
#include "engine/body.h"
#include "engine/day_summary.h"
#include "engine/place.h"
#include "ui/planet_pick.h"
#include "ui/ui_settings.h"
#include "platform/backend.h"
#include "platform/screen.h"
#include "screens/aries_screen.h"
#include "screens/body_sight.h"
#include "screens/entry_form.h"
#include "screens/fix_screen.h"
#include "screens/help_viewer.h"
#include "screens/kept_sights.h"
#include "screens/moon_screen.h"
#include "screens/days_work_screen.h"
#include "screens/plan_screen.h"
#include "screens/planet_screen.h"
#include "screens/star_browser.h"
#include "screens/star_screen.h"
#include "screens/summary_screen.h"
#include "screens/sun_screen.h"
#include "screens/tides_screen.h"
#include "shell/command_steps.h"
#include "shell/configuration.h"
#include "shell/error_handler.h"
#include "shell/failure_texts.h"
#include "shell/menu_bar.h"
#include "shell/menu_tables.h"
#include "shell/options_screen.h"
#include "shell/sight_log_access.h"
#include "shell/text_pages.h"
#include "shell/title_screen.h"
#include "ui/pick_list.h"
#include "ui/planet_range.h"
#include "ui/screen_text.h"
#include "ui/shell_state.h"
#include "ui/status_rows.h"
#include "ui/ui_strings.h"
#include "ui/windows.h"

namespace {

const char kTitleLine[] = "TOLMERA 1.0 - Almanac and sight reduction";
const char kHotLetterMarker[] = "^";

constexpr char kKeepSightKey = 'F';
// Not an item of the pull-down: what the F key of the menu bar chooses.
constexpr int kKeepSightItem = 9;

// What the user has set: the instant, the observer and the zone.
Session session;

void showHeader() {
  std::string title = shellState.titleLine;
  showHeading(title, 1);
}

// The body of the menus: the planet's number in the planet pick list, 0
// the Sun (and the screens of no planet).
int chosenBody = 0;
void chooseBody(int body) { chosenBody = body; }

// The Sun's place for the session, computed and left: what reads the planet
// files at start-up and after each entry, so that a file gone or damaged
// since is reported then, before any screen (no screen is drawn).
void checkSunPlace() {
  chooseBody(0);
  (void)computeSeriesPlace(Body::Sun, instantOf(session), session.observer);
}

// Menu 1: the dialog of one field, then the check of the Sun's place for
// the new session. The position and the zone are kept in the settings file
// as their dialogs close.
void enterField(EntryDialog dialog) {
  session = runEntryDialog(dialog, session, [](const Session& changed) { writeConfiguration(changed); });
  checkSunPlace();
}

// Raises the restart request through the failure handler, which restarts
// the shell; without a handler the request is thrown directly.
[[noreturn]] void requestRestart() {
  guardedStep([] { raiseFailure(failure::kRestartRequest); });
  throw RestartRequest{};
}

// Menu 4, Options: the session as the screen leaves it, then the restart
// a changed language, height unit or colour scheme asks for.
void options() {
  const OptionsResult result = optionsScreen(session, uiSettings.language, shellState.colourScheme);
  session = result.session;
  if (result.restartDue) requestRestart();
}

// The fix screen: a DR or run entered there is kept in the session and in
// the settings file.
void fixScreen(bool keepPending) {
  if (const std::optional<SightRoundSettings> round = showFixScreen(keepPending, session)) {
    session.sights = *round;
    writeConfiguration(session);
  }
}

bool isPlanetShown(int body);

// The screens that the work area can show and draw again after a restart.
enum class ScreenKind { None, Sun, Moon, Aries, Star, Planet, Summary, Tides };

// A screen the work area shows: what opens its state again for the session
// (the kind, the variant of the menu it came from, the planet, the star and
// the name it was chosen by).
struct ShownScreen {
  ScreenKind kind = ScreenKind::None;
  BodyScreenVariant variant = BodyScreenVariant::Navigation;
  int planet = 0;  // the planet of a planet screen, by its pick-list number
  std::optional<StarRecord> star;
  std::string starName;
};

ShownScreen screenOf(ScreenKind kind, BodyScreenVariant variant = BodyScreenVariant::Navigation) {
  ShownScreen shown;
  shown.kind = kind;
  shown.variant = variant;
  return shown;
}

// The screen that the work area shows, to be drawn again in the new
// language and colours after a restart. None: the work area is empty, or
// shows what no redraw can bring back.
ShownScreen shownScreen;
// The screen the running command opened: what the work area shows once the
// command has run through.
ShownScreen openedScreen;

// The variant of a body screen opened from a menu: the astronomy menu's (3)
// or the navigation menu's.
BodyScreenVariant variantOfMenu(int menu) {
  return menu == 3 ? BodyScreenVariant::Astronomy : BodyScreenVariant::Navigation;
}

// The screen's state opened for the session and drawn; the sight questions
// after the draw where the screen offers a sight and `withSight` holds.
void openAndDraw(const ShownScreen& shown, bool withSight) {
  switch (shown.kind) {
    case ScreenKind::None:
      return;
    case ScreenKind::Sun:
      drawAndAskSight(openSunScreen(session, shown.variant), drawSunScreen, session, withSight);
      return;
    case ScreenKind::Moon:
      drawAndAskSight(openMoonScreen(session, shown.variant), drawMoonScreen, session, withSight);
      return;
    case ScreenKind::Aries:
      drawAriesScreen(openAriesScreen(session));
      return;
    case ScreenKind::Star:
      if (shown.star) {
        drawAndAskSight(openStarScreen(*shown.star, shown.starName, session, shown.variant), drawStarScreen, session,
                        withSight);
      }
      return;
    case ScreenKind::Planet:
      if (const std::optional<PlanetScreen> planet =
              openPlanetScreen(shown.planet, shellState.planetChoices, session, shown.variant)) {
        drawAndAskSight(*planet, drawPlanetScreen, session, withSight);
      }
      return;
    case ScreenKind::Summary:
      showSummaryComputingNotice(session);
      drawSummaryScreen(openSummaryScreen(session, shellState.planetChoices));
      return;
    case ScreenKind::Tides:
      drawTidesScreen(openTidesScreen(session));
      return;
  }
}

// A command's screen: opened, drawn, its sight asked, and noted as the one
// the command opened.
void openScreen(const ShownScreen& shown) {
  openedScreen = shown;
  openAndDraw(shown, true);
}

// The body screens of a menu: the body chosen, then the screen.
void sunScreen(int menu) {
  chooseBody(0);
  openScreen(screenOf(ScreenKind::Sun, variantOfMenu(menu)));
}
void moonScreen(int menu) {
  chooseBody(0);
  openScreen(screenOf(ScreenKind::Moon, variantOfMenu(menu)));
}
void ariesScreen() { openScreen(screenOf(ScreenKind::Aries)); }

// The planet step: the screen shows every planet; Pluto only within the
// years of its series, else the notice names them. The Earth and Esc show
// the default notice (and leave the screen beneath).
void planetStep(int menu) {
  chosenBody = pickPlanet(shellState.planetChoices);
  const int body = chosenBody;
  if (body == kPlutoPickItem && !plutoCoversInstant(session)) {
    shellState.noticeText = plutoRangeNotice();
    showNotice();
  } else if (isPlanetShown(body)) {
    ShownScreen planet = screenOf(ScreenKind::Planet, variantOfMenu(menu));
    planet.planet = body;
    openScreen(planet);
  } else {
    shellState.noticeText = uiText(UiString::DefaultNotice);
    showNotice();
  }
  setNormalColours();
}

// The tides: the screen asks the engine for the arguments of the instant.
void tides() {
  openScreen(screenOf(ScreenKind::Tides));
}

// The summary, then the printed report when the option asks for it.
void summary() {
  openScreen(screenOf(ScreenKind::Summary));
  printReportWhenAsked(session);
}

// The two Tools items whose modules this version does not have say so.
void notInThisVersion() {
  shellState.noticeText = uiText(UiString::NotInThisVersion);
  showNotice();
}

void helpFrom(HelpStart start) {
  showHelp(start);
}

void introductionPages() {
  showTextPages(uiSettings.language == Language::French ? "INTROF.TXT" : "INTRO.TXT");
  clearRows(3, 23);
}

// The star browser of a menu, then the chosen star's screen; a star found
// by its place has its sight, which clears the work area.
void browseStars(int menu) {
  const StarChoice choice = browseStarCatalogue(menu);
  if (choice.unnamed) {
    identifyUnnamedStar(session);
    return;
  }
  if (!choice.star) return;
  ShownScreen star = screenOf(ScreenKind::Star, variantOfMenu(menu));
  star.star = choice.star;
  star.starName = choice.name;
  openScreen(star);
}

// What a command leaves in the work area.
enum class Leaves {
  Same,     // the screen beneath (dialogs, pop-ups, the help viewer) or nothing new
  Screen,   // the screen it opened, drawn again after a restart; none opened: an empty work area
  ScreenOrSame,  // the screen it opened; none opened: the screen beneath
  Cleared,  // an empty work area, or one that cannot be drawn again
};

struct Command {
  int menu;
  int item;
  void (*run)();
  Leaves leaves = Leaves::Same;
};

const Command kCommands[] = {
    {1, 1, [] { enterField(EntryDialog::Time); }},
    {1, 2, [] { enterField(EntryDialog::Date); }},
    {1, 3, [] { enterField(EntryDialog::JulianDay); }},
    {1, 4, [] { enterField(EntryDialog::Position); }},
    {1, 5, [] { enterField(EntryDialog::Zone); }},
    {2, 1, [] { sunScreen(2); }, Leaves::Screen},
    {2, 2, [] { moonScreen(2); }, Leaves::Screen},
    {2, 3, ariesScreen, Leaves::Screen},
    {2, 4, [] { browseStars(2); }, Leaves::Screen},
    {2, 5, [] { planetStep(2); }, Leaves::ScreenOrSame},
    {2, 6, [] { showSightPlanScreen(session, shellState.planetChoices); }, Leaves::Cleared},
    {2, 7, [] { fixScreen(false); }, Leaves::Cleared},
    {2, 8, [] { showDaysWorkScreen(session, shellState.planetChoices); }, Leaves::Cleared},
    // The F key of the menu bar after a sight: the fix screen keeps it.
    {2, kKeepSightItem, [] { fixScreen(true); }, Leaves::Cleared},
    {3, 1, [] { sunScreen(3); }, Leaves::Screen},
    {3, 2, [] { moonScreen(3); }, Leaves::Screen},
    {3, 3, ariesScreen, Leaves::Screen},
    {3, 4, [] { browseStars(3); }, Leaves::Screen},
    {3, 5, [] { readPlanetNames(uiSettings.language); planetStep(3); }, Leaves::ScreenOrSame},
    {4, 1, options},
    {4, 2, summary, Leaves::Screen},
    {4, 3, tides, Leaves::Screen},
    {4, 4, [] { notInThisVersion(); }},
    {4, 5, [] { notInThisVersion(); }},
    {5, 1, [] { helpFrom(HelpStart::Top); }},
    {5, 2, [] { helpFrom(HelpStart::SightReduction); }},
    {5, 3, [] { introductionPages(); }, Leaves::Cleared},
    {6, 1, [] { exitProgram(); }},
    {6, 2, [] {}},
};

// The planets the summary computes (every one but the Earth); Pluto within
// the years of its series.
bool isPlanetShown(int body) {
  if (body == kPlutoPickItem && !plutoCoversInstant(session)) return false;
  const std::optional<Body> planet = planetOfPickItem(body);
  const auto& computed = DaySummary::kPlanets;
  return planet && std::find(computed.begin(), computed.end(), *planet) != computed.end();
}

// Keeps what the work area shows after a command. The star browser shows a
// star screen only when a star was found; the planet step only for the
// planets it computes (else the notice leaves the screen beneath).
void noteShownScreen(const Command& command) {
  switch (command.leaves) {
    case Leaves::Same:
      return;
    case Leaves::Cleared:
      shownScreen = ShownScreen{};
      return;
    case Leaves::ScreenOrSame:
      if (openedScreen.kind == ScreenKind::None) return;
      shownScreen = openedScreen;
      return;
    case Leaves::Screen:
      shownScreen = openedScreen;
      return;
  }
}

void dispatch(int menu, int item) {
  for (const Command& command : kCommands) {
    if (command.menu == menu && command.item == item) {
      openedScreen = ShownScreen{};
      // The running clock: the instant is the PC clock's as the screen is
      // drawn (a set instant stays).
      if (!session.instantSet) {
        guardedStep([] { session.instant = clockInstant(); });
      }
      const bool ran = guardedStep(command.run);
      if (ran) noteShownScreen(command);
      return;
    }
  }
}

// After a restart: the screen the user had, opened again for the session
// and drawn in the new language and colours, in the variant it had, without
// its sight questions; the menu bar then opens where it was left.
void drawShownScreenAgain() {
  if (shownScreen.kind == ScreenKind::Sun || shownScreen.kind == ScreenKind::Moon) chooseBody(0);
  if (shownScreen.kind == ScreenKind::Planet) chooseBody(shownScreen.planet);
  guardedStep([] { openAndDraw(shownScreen, false); });
}

// Start-up from the building of the tables on (step 5), also the restart
// point after an option change (restart); ends in the main loop.
[[noreturn]] void startFromTables(bool restart) {
  buildMenuTables();
  if (!restart) {
    guardedStep([] { applyColourScheme(shellState.colourScheme); });
    guardedStep(showTitleScreen);
    screen::setColumns(kScreenColumns);
    screen::showCursor(false);
    setNormalColours();
    screen::clear();
  }
  showHeader();
  if (!restart) {
    // Each missing or damaged planet or star file is told once; the menus
    // that need one say so again when chosen.
    for (const std::string& problem : startupDataFileProblems(uiSettings.language)) {
      showFailureText(problem + pressAKeyText(uiSettings.language));
    }
    clearRows(23, 25);
  }
  if (!restart) {
    // A sight log whose last line a failed write cut short says so once.
    std::string notice;
    guardedStep([&notice] { notice = sightLogStartupNotice(); });
    if (!notice.empty()) shellState.statusNotice = notice;
  }
  // After a restart the instant the user had stays (position and zone are
  // kept with it).
  if (!restart) guardedStep([] { session.instant = clockInstant(); });
  clearRows(3, 25);
  if (!planetFilesUsable()) {
    // Nothing to compute at start-up: the message above has said why.
  } else if (restart && shownScreen.kind != ScreenKind::None) {
    drawShownScreenAgain();
  } else if (!restart && session.preferences.startupSummary) {
    guardedStep(summary);
    shownScreen = screenOf(ScreenKind::Summary);
  } else {
    guardedStep(checkSunPlace);
  }
  mainLoop();
}

}  // namespace

const Session& shellSession() { return session; }

int shellChosenBody() { return chosenBody; }

std::string shellStartupProblem() {
  std::string problem = uiStringFileStartupProblem();
  if (problem.empty()) problem = configurationStartupProblem();
  return problem;
}

void runShell() {
  shownScreen = ShownScreen{};
  session = Session{};
  chosenBody = 0;
  installRuntimeErrorHandler();
  shellState.titleLine = kTitleLine;
  // The texts first, so that a message about the settings file has words;
  // then again in the language the settings give.
  loadUiStrings(uiSettings.language);
  const Language language = uiSettings.language;
  removeStaleConfigurationFiles();
  guardedStep([] { readConfiguration(session); });
  installSightLogAccess();
  if (uiSettings.language != language) loadUiStrings(uiSettings.language);
  for (bool restart = false;; restart = true) {
    try {
      startFromTables(restart);
    } catch (const RestartRequest&) {
      // An option changed: the tables are rebuilt in its language and
      // colours.
    }
  }
}

void mainLoop() {
  for (;;) {
    setNormalColours();
    // Just after a sight the status row offers to keep it (the F key).
    const bool sightWaiting = freshPendingSight();
    setMenuBarShortcut(sightWaiting ? kKeepSightKey : 0, 2, kKeepSightItem);
    std::string status = uiText(sightWaiting ? UiString::KeepSightStatus : UiString::MenuBarStatus);
    if (!shellState.statusNotice.empty()) status.swap(shellState.statusNotice);
    shellState.statusNotice.clear();
    showStatus(status);
    if (shellState.activeMenu == 0) shellState.activeMenu = 1;
    menuBar(shellState.menuTitles, shellState.menuItemCounts, shellState.menuItems,
            kHotLetterMarker, currentMenuColours(), shellState.activeMenu, shellState.chosenItem);
    markPendingSightSeen();
    shellState.noticeText = uiText(UiString::DefaultNotice);
    dispatch(shellState.activeMenu, shellState.chosenItem);
  }
}

void exitProgram() {
  screen::setColours(colour::kLightGrey, colour::kBlack);
  screen::clear();
  screen::locate(10, 16);
  screen::print(uiText(UiString::FarewellFirst));
  screen::locate(11, 19);
  screen::print(uiText(UiString::FarewellSecond));
  screen::locate(13, 31);
  screen::print(uiText(UiString::FarewellThird));
  // The same lines stay on the user's screen after a terminal that restores
  // its own screen has been given back.
  std::string farewell;
  for (UiString n : {UiString::FarewellFirst, UiString::FarewellSecond, UiString::FarewellThird}) {
    if (!uiText(n).empty()) farewell += uiText(n) + "\n";
  }
  setClosingText(farewell);
  throw ProgramEnd{0};
}
