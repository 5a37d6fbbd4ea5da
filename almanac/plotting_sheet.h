// The plotting sheet of a fix, drawn through cairo on an A4 page (PDF or
// SVG): a grid of latitude and longitude around the DR and the fix with the
// latitude scale true to the longitude scale (Mercator at the middle
// latitude: one NM of latitude is as long as one NM of departure), ticks
// every minute and labels in degrees and minutes, a scale bar in nautical
// miles; the DR; for each sight its azimuth line from the DR and its line of
// position at the intercept, labelled with the body and the time; for a
// running fix the lines of earlier sights at their own time (thin) and
// advanced to the last sight (dashed), with the run; the fix and its 95 %
// error ellipse; below, a legend of the sights with their intercepts and
// azimuths. Everything is drawn in nautical miles on the plane of the
// middle latitude and carried to the page by one scale.
#pragma once

#include <string>

#include "engine/fix_assessment.h"

enum class SheetFormat { Pdf, Svg };

// The document's bytes. fix must come from the round (checkFixFromSights
// of its sights, DR and run) and hold a fix. Raises std::runtime_error when
// cairo fails.
std::string renderPlottingSheet(const RoundOfSights& round, const CheckedFix& fix, SheetFormat format);
