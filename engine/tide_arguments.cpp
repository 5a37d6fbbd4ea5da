#include "engine/tide_arguments.h"

#include "bodies/sun.h"
#include "engine/place_chain.h"
#include "engine/positions.h"

TideArguments computeTideArguments(const Instant& instant, const Observer& observer) {
  DirectPositions source;
  const Frame frame = computeFrame(source, instant, observer);
  TideArguments t;
  // The Moon's mean elements come with its place.
  placeInFrame(source, Body::Moon, frame, observer);
  const MoonArguments& moon = source.lastMoonArguments();
  t.moonMeanLongitude = moon.meanLongitude;
  t.lunarPerigee = moon.perigeeLongitude;
  t.moonNodeLongitude = frame.nutation.moonNode;
  t.sunMeanLongitude = computeSunMeanLongitude(instant.centuriesTT());
  // The aberration's low-precision Sun gives the perihelion, at the Sun's
  // mean place.
  const Place sun = placeInFrame(source, Body::Sun, frame, observer);
  double alpha = sun.meanRightAscension;
  double delta = sun.meanDeclination;
  t.perihelionLongitude = applyAnnualAberration(frame.T, frame.meanObliquity, alpha, delta).perihelionLongitude;
  return t;
}
