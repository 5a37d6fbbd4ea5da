// What each day's-work tool found, as values the engine gave for the
// answers typed, and the lines that show them under the questions (rows 9
// to 21). The pages only draw: the engine is asked when the answers are
// complete (screens/days_work_screen.cpp), never here.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/compass_check.h"
#include "engine/noon_sight.h"
#include "engine/polaris_latitude.h"
#include "engine/sailings.h"
#include "engine/sight_observation.h"
#include "engine/star_identification.h"
#include "screens/kept_sights.h"
#include "ui/session.h"

// The noon sight: local apparent noon for the course and speed run (rows 12
// to 14), then the sight's Ho and the latitude from it (rows 16 and 18).
struct NoonPage {
  double speedKnots = 0.0;
  NoonTime noon;
  std::optional<Sight> sight;         // once reduced
  std::optional<NoonLatitude> found;  // with the sight
};
void drawNoonTimeLines(const NoonPage& page, const Session& session);
void drawNoonLatitudeLines(const NoonPage& page);
// The latitude line of the noon sight: the parallel through the latitude
// found, as the line of a body on the meridian (Zn 0 or 180, intercept
// Ho - Hc), with the sight as the log keeps it. The page must hold a sight.
KeptSight noonLatitudeLine(const NoonPage& page);

struct PolarisPage {
  Sight sight;
  PolarisLatitude found;
};
void drawPolarisLines(const PolarisPage& page);

struct CompassPage {
  SightBody body;
  Instant bearingTime = Instant::fromUT(2451545.0);
  double bearing = 0.0;                // radians from north
  std::optional<double> variationEast;  // radians, east positive
  CompassError error;
};
void drawCompassLines(const CompassPage& page);

struct AmplitudePage {
  DayAmplitudes day;
};
void drawAmplitudeLines(const AmplitudePage& page);

// Which star was that: the sight and the azimuth observed, the bodies near
// them nearest first; once one is chosen, its line for the fix.
struct IdentifyPage {
  Sight sight;
  double azimuth = 0.0;  // radians from north
  std::vector<IdentifiedBody> found;
  std::optional<KeptSight> kept;
};
// Row 9, then row 11: none found, or the heading of the candidates' columns.
void drawIdentifyLines(const IdentifyPage& page);
// The candidates as the pick list shows them (at most ten).
std::vector<std::string> identifyCandidateLabels(const IdentifyPage& page);
// The line of the candidate chosen (1 to the count), from the observer.
KeptSight identifiedLine(const IdentifyPage& page, std::size_t chosen, const Session& session);
// Row 12: the intercept of the line kept.
void drawIdentifiedLine(const KeptSight& kept);

struct SailingPage {
  SeaPosition to;
  GreatCircle greatCircle;
  std::optional<RhumbLine> rhumb;
};
void drawSailingLines(const SailingPage& page);

struct DeadReckoningPage {
  double course = 0.0;  // degrees
  double speedKnots = 0.0;
  double hours = 0.0;
  std::optional<SeaPosition> position;
};
void drawDeadReckoningLines(const DeadReckoningPage& page);
