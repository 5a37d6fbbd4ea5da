// The round of sights as the user leaves it and the settings keep it: the
// DR the fix starts from (radians, longitude EAST positive; when not kept,
// the observer's position), the run between the sights (course radians,
// speed knots) and the watch error (seconds, fast positive) taken off typed
// sight times. The session holds it for the run (ui/session.h), the
// settings file keeps it between runs.
#pragma once

struct SightRoundSettings {
  bool deadReckoningKept = false;
  double deadReckoningLatitude = 0.0;
  double deadReckoningLongitude = 0.0;
  double runCourse = 0.0;
  double runSpeedKnots = 0.0;
  double watchErrorSeconds = 0.0;
};
