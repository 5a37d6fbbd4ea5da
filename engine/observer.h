// Where the observer stands.
#pragma once

// Geodetic latitude (radians, north positive), longitude (radians, EAST
// positive everywhere in the engine; the screens show and take it west
// positive and turn it round at their dialogs), height above sea level
// (metres).
struct Observer {
  double latitude = 0.0;
  double longitude = 0.0;
  double height = 0.0;
};
