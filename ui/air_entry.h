// The air of a sight: the temperature and pressure that scale the
// refraction (the nautical almanac's additional refraction table). The
// sight questions ask them with the usual air of the options as what Enter
// keeps; the options screen asks them the same way.
#pragma once

#include <string>

#include "ui/field_question.h"

// What the questions take.
constexpr double kLowestAirTemperature = -50.0;  // degrees C
constexpr double kHighestAirTemperature = 60.0;
constexpr double kLowestAirPressure = 850.0;  // hPa
constexpr double kHighestAirPressure = 1100.0;

// True when the values lie within what the questions take.
bool airTemperatureTaken(double celsius);
bool airPressureTaken(double hectopascals);

// A value as the prompts and the options show it: to 0.1, without a
// trailing ".0" ("10", "-3.5", "1013.2").
std::string airValueText(double value);

// The question at the cursor, "Air °C (Enter = 10): " or "hPa (Enter =
// 1010): " with the value given, and the value typed, or that value for
// Enter alone; a value out of range is refused with the range. Esc throws
// EntryCancelled.
double askAirTemperature(double enterValue);
double askAirPressure(double enterValue);

// The prompts of those questions with the value Enter keeps, and what they
// make of a typed text.
std::string airTemperaturePrompt(double enterValue);
std::string airPressurePrompt(double enterValue);
FieldAnswer airTemperatureAnswer(const std::string& text, double enterValue);
FieldAnswer airPressureAnswer(const std::string& text, double enterValue);
