// Where a drawing's labels go so that none stands on another: boxes in page
// points (x to the right, y down), whether two boxes overlap, the box that
// holds a label turned along a line, and the places around a round mark
// where its label may stand, tried in order until one is free.
#pragma once

#include <optional>
#include <vector>

struct LabelBox {
  double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
};

// Boxes that only touch do not overlap.
bool boxesOverlap(const LabelBox& a, const LabelBox& b);
bool boxInside(const LabelBox& inner, const LabelBox& outer);
bool overlapsAny(const LabelBox& box, const std::vector<LabelBox>& taken);

// The upright box around a mark of radius points at (x, y).
LabelBox markBox(double x, double y, double radius);

// The upright box holding the rectangle (left, top)-(right, bottom) of a
// label's own frame once that frame is turned by angle (radians, clockwise
// on the page: y down) about its origin and moved to (x, y).
LabelBox turnedBox(double x, double y, double angle, const LabelBox& own);

// A place for a mark's label: where its text starts (the baseline's left
// end) and the box it covers on its white ground.
struct MarkLabelPlace {
  double x = 0.0, y = 0.0;
  LabelBox box;
};

// The places around the mark of radius points at (x, y) for a label of
// width points (8.5 pt text), in the order tried: at the right, above or
// below first as preferAbove says, then level; the same at the left; then
// centred above and below.
std::vector<MarkLabelPlace> markLabelPlaces(double x, double y, double radius, double width, bool preferAbove);

// The first of the places inside the frame that overlaps none of the taken
// boxes; none when every place is taken.
std::optional<MarkLabelPlace> firstFreePlace(const std::vector<MarkLabelPlace>& places, const std::vector<LabelBox>& taken,
                                             const LabelBox& frame);
