// The driver's request for the design's words that the tests' tables of
// cases name them by: "Moon", "StarNew" (the time and frame alone), "Tides"
// and "Aries" (the Sun without its disc); "Sun", "Alm" and the empty word
// the body of the index.
#pragma once

#include <string>

#include "support/state_driver.h"

inline EphemerisRequest ephemerisRequestOf(const std::string& word) {
  if (word == "Moon") return EphemerisRequest::Moon;
  if (word == "StarNew") return EphemerisRequest::FrameOnly;
  if (word == "Tides" || word == "Aries") return EphemerisRequest::BodyWithoutSolarDisc;
  return EphemerisRequest::Body;
}
