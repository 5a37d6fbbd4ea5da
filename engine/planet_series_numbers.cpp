/*
 * Maps bodies to planet series numbers and back. The reverse lookup tries the forward switch on a
 * list of bodies, so the two directions agree; the Moon is not in the list, so -1 finds no body.
 */
#include "engine/planet_series_numbers.h"

int16 planetSeriesNumber(Body body) {
  switch (body) {
    case Body::Sun:
      return kSunSeries;
    case Body::Moon:
      return -1;
    case Body::Venus:
      return 1;
    case Body::Mars:
      return 3;
    case Body::Jupiter:
      return 4;
    case Body::Saturn:
      return 5;
    case Body::Mercury:
      return 6;
    case Body::Uranus:
      return 7;
    case Body::Neptune:
      return 8;
    case Body::Pluto:
      return kPlutoSeries;
  }
  return -1;
}

std::optional<Body> bodyOfPlanetSeries(int number) {
  for (Body body : {Body::Sun, Body::Mercury, Body::Venus, Body::Mars, Body::Jupiter, Body::Saturn, Body::Uranus,
                    Body::Neptune, Body::Pluto}) {
    if (planetSeriesNumber(body) == number) return body;
  }
  return std::nullopt;
}
