#include "screens/tides_screen.h"

#include <cmath>
#include <string>

#include "bodies/sun.h"
#include "core/angles.h"
#include "core/calendar.h"
#include "core/delta_t.h"
#include "platform/screen.h"
#include "ui/formatting.h"
#include "ui/screen_text.h"
#include "ui/text_output.h"
#include "ui/windows.h"

namespace {

constexpr int kTitleRow = 5;
constexpr int kInstantRow = 7;
constexpr int kInstantColumn = 14;
constexpr int kArgumentsRow = 12;
constexpr int kSecondsLevel = 4;

const std::string kAnglePicture = "###.#####" + kDegreeSign;

// The labels, each followed by its value; they are printed one after the
// other and wrap onto the next row, the labels' widths putting one argument
// on each row.
struct Argument {
  UiString label;
  double radians;
};

}  // namespace

TidesScreen openTidesScreen(const Session& session) {
  return TidesScreen{session.instant, computeTideArguments(instantOf(session), session.observer)};
}

void drawTidesScreen(const TidesScreen& shown) {
  const TideArguments& tides = shown.arguments;
  setNormalColours();
  clearRows(3, 23);
  std::string title = uiText(UiString::TidesTitle);
  showHeading(title, kTitleRow);

  screen::locate(kInstantRow, kInstantColumn);
  printDate(shown.instant.date);
  writeOutput(uiText(UiString::SummaryAt));
  const double day = shown.instant.date.day;
  printTimeHms((day - std::floor(day)) * kTwoPi, kSecondsLevel);

  const Argument arguments[] = {
      {UiString::TidesMoonLongitudeLabel, tides.moonMeanLongitude},
      // The Sun's mean longitude, a mean element like those beside it (its
      // true longitude differs by the equation of the centre, up to 1.9 deg).
      {UiString::TidesSunLongitudeLabel, tides.sunMeanLongitude},
      {UiString::TidesNodeLabel, reduceAngle(kTwoPi - tides.moonNodeLongitude)},
      {UiString::TidesLunarPerigeeLabel, tides.lunarPerigee},
      {UiString::TidesSolarPerigeeLabel, reduceAngle(tides.perihelionLongitude + kPi)},
  };
  screen::locate(kArgumentsRow, 1);
  for (const Argument& argument : arguments) {
    writeOutput(uiText(argument.label));
    printPicture(kAnglePicture, argument.radians * kDegreesPerRadian);
  }
}
