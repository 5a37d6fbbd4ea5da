/*
 * Asks for air temperature and pressure and judges what is typed. Each ask function hands
 * readField a prompt and a callable that turns the typed text into a FieldAnswer. Both quantities
 * share one prompt builder and one judge, airAnswer, and differ only in their limits, unit and
 * strings. The value Enter keeps goes into the prompt and the judge alike, so what is shown
 * matches what is taken, up to the prompt's rounding.
 */
#include "ui/air_entry.h"

#include <cmath>
#include <cstdio>

#include "ui/formatting.h"
#include "ui/number_entry.h"
#include "ui/screen_text.h"

namespace {

// The picture pads on the left with blanks, which are cut off so that the range reads closed up.
std::string wholeNumber(double value) {
  const std::string text = formatPicture("#####", value);
  return text.substr(text.find_first_not_of(' '));
}

std::string airPrompt(UiString promptString, double enterValue) {
  return uiText(promptString) + airValueText(enterValue) + uiText(UiString::AirQuestionClose);
}

FieldAnswer airAnswer(const std::string& text, double lowest, double highest, double enterValue, const char* unit) {
  // An empty entry takes the Enter value as it is, without the range check below.
  if (isBlankEntry(text)) return takenAnswer(enterValue);
  // Parsed against much wider limits, so that a number merely outside the air range is refused
  // here with that range: 61 for the temperature gives "? -50..60" and the unit. Texts with
  // another verdict are left to numberAnswer.
  const ParsedNumber typed = parseNumber(text, -kLargestTypedNumber, kLargestTypedNumber);
  if (typed.verdict == NumberVerdict::Number && (typed.value < lowest || typed.value > highest)) {
    return refusedAnswer("? " + wholeNumber(lowest) + ".." + wholeNumber(highest) + unit);
  }
  return numberAnswer(typed);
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
  // Whole values drop the decimal: 1010 gives 10100 tenths and "1010", while 1013.25 shows one
  // decimal. A value such as -0.04 rounds to negative zero, which is replaced by 0.0 so that no
  // "-0" appears.
  if (std::fmod(tenths, 10.0) == 0.0) {
    std::snprintf(text, sizeof text, "%.0f", tenths / 10.0 == 0.0 ? 0.0 : tenths / 10.0);
  } else {
    std::snprintf(text, sizeof text, "%.1f", tenths / 10.0);
  }
  return text;
}

std::string airTemperaturePrompt(double enterValue) { return airPrompt(UiString::AirTemperatureQuestion, enterValue); }

std::string airPressurePrompt(double enterValue) { return airPrompt(UiString::AirPressureQuestion, enterValue); }

FieldAnswer airTemperatureAnswer(const std::string& text, double enterValue) {
  // F8 is the degree sign in code page 437. The literal is split because C is a hex digit and
  // would otherwise be read as part of the escape.
  return airAnswer(text, kLowestAirTemperature, kHighestAirTemperature, enterValue,
                   "\xF8"
                   "C");
}

FieldAnswer airPressureAnswer(const std::string& text, double enterValue) {
  return airAnswer(text, kLowestAirPressure, kHighestAirPressure, enterValue, " hPa");
}

double askAirTemperature(double enterValue) {
  return readField(airTemperaturePrompt(enterValue),
                   [enterValue](const std::string& text) { return airTemperatureAnswer(text, enterValue); });
}

double askAirPressure(double enterValue) {
  return readField(airPressurePrompt(enterValue),
                   [enterValue](const std::string& text) { return airPressureAnswer(text, enterValue); });
}
