// Where the observer stands.
#pragma once

// Geodetic latitude (radians, north positive), longitude (radians, EAST
// positive: the screens' own state counts it west positive, and the adapter
// turns it round), height above sea level (metres).
struct Observer {
  double latitude = 0.0;
  double longitude = 0.0;
  double height = 0.0;
};
