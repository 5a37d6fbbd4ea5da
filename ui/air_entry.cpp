#include "ui/air_entry.h"

#include <cmath>
#include <cstdio>

#include "ui/formatting.h"
#include "ui/number_entry.h"
#include "ui/screen_text.h"

namespace {

std::string wholeNumber(double value) {
  const std::string text = formatPicture("#####", value);
  return text.substr(text.find_first_not_of(' '));
}

double askAir(UiString promptString, double lowest, double highest, double enterValue, const char* unit) {
  const std::string prompt = uiText(promptString) + airValueText(enterValue) + uiText(UiString::AirQuestionClose);
  return readField(prompt, [=](const std::string& text) {
    if (isBlankEntry(text)) return FieldAnswer{true, enterValue, {}};
    const ParsedNumber typed = parseNumber(text, -kLargestTypedNumber, kLargestTypedNumber);
    if (typed.verdict == NumberVerdict::Number && (typed.value < lowest || typed.value > highest)) {
      return FieldAnswer{false, 0.0, "? " + wholeNumber(lowest) + ".." + wholeNumber(highest) + unit};
    }
    return numberAnswer(typed);
  });
}

}  // namespace

bool airTemperatureTaken(double celsius) {
  return celsius >= kLowestAirTemperature && celsius <= kHighestAirTemperature;
}

bool airPressureTaken(double hectopascals) {
  return hectopascals >= kLowestAirPressure && hectopascals <= kHighestAirPressure;
}

std::string airValueText(double value) {
  char text[32];
  const double tenths = std::round(value * 10.0);
  if (std::fmod(tenths, 10.0) == 0.0) {
    std::snprintf(text, sizeof text, "%.0f", tenths / 10.0 == 0.0 ? 0.0 : tenths / 10.0);
  } else {
    std::snprintf(text, sizeof text, "%.1f", tenths / 10.0);
  }
  return text;
}

double askAirTemperature(double enterValue) {
  return askAir(UiString::AirTemperatureQuestion, kLowestAirTemperature, kHighestAirTemperature, enterValue,
                "\xF8"
                "C");
}

double askAirPressure(double enterValue) {
  return askAir(UiString::AirPressureQuestion, kLowestAirPressure, kHighestAirPressure, enterValue, " hPa");
}
