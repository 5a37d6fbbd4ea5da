// The results of the design's driver (tests/support/state_driver.h), the
// fields its screens read: filled by computeEphemeris, reduceStarPlace and
// summarizeStateDay for the tests and benchmarks that compare with them. The
// program's own screens ask the engine with the session instead.
#pragma once

#include "core/types.h"

struct DriverResults {
  // Sun or planet results.
  double heliocentricLongitude = 0.0;
  double heliocentricLatitude = 0.0;
  double heliocentricDistance = 0.0;
  double geocentricLongitude = 0.0;
  double geocentricLatitude = 0.0;
  double geocentricDistance = 0.0;
  double lightTimeLongitude = 0.0;
  double lightTimeLatitude = 0.0;
  double lightTimeDistance = 0.0;
  double meanRightAscension = 0.0;
  double meanDeclination = 0.0;
  double apparentRightAscension = 0.0;
  double apparentDeclination = 0.0;
  double topocentricRightAscension = 0.0;
  double topocentricDeclination = 0.0;
  double azimuth = 0.0;  // from the south through the west
  double altitude = 0.0;
  double apparentAltitude = 0.0;
  double altitudeParallax = 0.0;
  double bodyDistance = 0.0;  // AU
  float semidiameter = 0.0f;  // arcseconds
  double illuminatedFraction = 0.0;
  float magnitude = 0.0f;
  double equationOfTime = 0.0;
  double greenwichSiderealTime = 0.0;
  double heliographicLongitude = 0.0;
  double heliographicLatitude = 0.0;
  double solarAxisAngle = 0.0;
  double perihelionLongitude = 0.0;
  float riseTime = 0.0f;
  float transitTime = 0.0f;
  float setTime = 0.0f;
  int16 riseSetStatus = 0;
  // With status 0: the body does not rise (or set) within the local day; the
  // rise (set) time then holds the neighbouring day's event and is not shown.
  bool noRiseThisDay = false;
  bool noSetThisDay = false;
  // With status 0: a second rising (setting) within the local day, after the
  // first (a body near circumpolar that grazes the horizon).
  bool twoRisesThisDay = false;
  bool twoSetsThisDay = false;
  float secondRiseTime = 0.0f;
  float secondSetTime = 0.0f;
  // The body does not cross the meridian within the local day; the transit
  // time then holds the neighbouring day's and is not shown.
  bool noTransitThisDay = false;

  // Moon results.
  double moonRightAscension = 0.0;
  double moonDeclination = 0.0;
  double moonDistance = 0.0;
  double moonParallax = 0.0;
  double moonSemidiameter = 0.0;
  double moonApparentLongitude = 0.0;
  double moonLatitude = 0.0;
  double moonMeanRightAscension = 0.0;
  double moonMeanDeclination = 0.0;
  double moonTopocentricSemidiameter = 0.0;
  double moonTopocentricRightAscension = 0.0;
  double moonTopocentricDeclination = 0.0;
  MoonPhysicalEphemeris moonPhysicalEphemeris;
  float moonRiseTime = 0.0f;
  float moonTransitTime = 0.0f;
  float moonSetTime = 0.0f;
  int16 moonRiseSetStatus = 0;
  // The same for the Moon, which misses a rising and a setting once a month.
  bool moonNoRiseThisDay = false;
  bool moonNoSetThisDay = false;
  bool moonTwoRisesThisDay = false;
  bool moonTwoSetsThisDay = false;
  float moonSecondRiseTime = 0.0f;
  float moonSecondSetTime = 0.0f;
  bool moonNoTransitThisDay = false;
  double moonNodeLongitude = 0.0;
  double moonMeanLongitude = 0.0;
  double moonPerigeeLongitude = 0.0;
};

extern DriverResults driverResults;

// All results back to zero.
void resetDriverResults();
