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
//
// The sheet holds what fits on it: the lines of position that cross it (at
// most kMostLinesOnSheet, the latest), the legend's rows that fit on the
// page and a line that counts the rest; the labels stand clear of the marks
// and of each other; the ellipse's light shading lies under the grid and the
// lines, its outline over them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "almanac/label_placement.h"
#include "engine/fix_assessment.h"

enum class SheetFormat { Pdf, Svg };

// The most lines of position drawn on one sheet; a log with more that
// cross it has the latest drawn, and the legend counts the others.
constexpr std::size_t kMostLinesOnSheet = 100;

// The sheet's layout before it is drawn: where the plot's frame is and its
// scale, the marks and their labels' boxes, which sights' lines are drawn
// and which sights the legend lists (indices into the round, in its order),
// and what the legend says of the rest. Boxes in points on the page, y down.
struct PlottingSheetLayout {
  LabelBox frame;
  double pointsPerNm = 1.0;
  LabelBox fixMark, drMark;
  LabelBox fixLabel, drLabel;
  std::optional<LabelBox> runStartMark, runStartLabel;  // the DR of the first sight of a run
  std::vector<LabelBox> lineLabels;                      // of the lines that have one
  std::vector<std::size_t> drawn;
  std::vector<std::size_t> listed;
  std::size_t offSheet = 0;  // sights whose lines miss the sheet
  std::size_t notDrawn = 0;  // sights whose lines would cross it, past the most drawn
  std::string moreLine;      // the legend's line for the sights it does not list; empty when it lists all
  bool ellipsePastSheet = false;  // some of the 95 % ellipse lies off the sheet
  std::string ellipseNote;        // the legend's word on that; empty when it all lies on the sheet
};

// The layout renderPlottingSheet draws, for the same round and fix (same
// conditions and errors).
PlottingSheetLayout layOutPlottingSheet(const RoundOfSights& round, const CheckedFix& fix);

// The document's bytes. fix must come from the round (checkFixFromSights
// of its sights, DR and run) and hold a fix. Raises std::runtime_error when
// cairo fails.
std::string renderPlottingSheet(const RoundOfSights& round, const CheckedFix& fix, SheetFormat format);
