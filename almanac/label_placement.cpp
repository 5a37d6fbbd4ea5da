/*
 * Finds room for labels by testing upright rectangles against each other. A mark yields a ranked
 * list of candidate places, each with the box its text would cover, and the first that lies in the
 * frame and clears the taken boxes wins. Nothing is remembered between calls: the caller must add
 * each box it uses to the taken list before placing the next label.
 */
#include "almanac/label_placement.h"

#include <algorithm>
#include <cmath>

bool boxesOverlap(const LabelBox& a, const LabelBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool boxInside(const LabelBox& inner, const LabelBox& outer) {
  // Shared edges count as inside, so a label may sit right against the frame.
  return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
         inner.bottom <= outer.bottom;
}

bool overlapsAny(const LabelBox& box, const std::vector<LabelBox>& taken) {
  return std::any_of(taken.begin(), taken.end(), [&box](const LabelBox& t) { return boxesOverlap(box, t); });
}

LabelBox markBox(double x, double y, double radius) { return LabelBox{x - radius, y - radius, x + radius, y + radius}; }

LabelBox turnedBox(double x, double y, double angle, const LabelBox& own) {
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  // Starts inside out, so that the first corner replaces all four sides.
  LabelBox box{1e300, 1e300, -1e300, -1e300};
  // The extremes of a turned rectangle are at its corners, so four points suffice. Own box (0,
  // -8)-(20, 2) turned a quarter about (0, 0) becomes (-2, 0)-(8, 20).
  for (double u : {own.left, own.right}) {
    for (double v : {own.top, own.bottom}) {
      const double px = x + u * c - v * s;
      const double py = y + u * s + v * c;
      box.left = std::min(box.left, px);
      box.right = std::max(box.right, px);
      box.top = std::min(box.top, py);
      box.bottom = std::max(box.bottom, py);
    }
  }
  return box;
}

namespace {

// The white ground of 8.5 pt text starting at (x, y): 8 points above the
// baseline, 2.5 below, 1.5 either side.
MarkLabelPlace placeAt(double x, double y, double width) {
  return MarkLabelPlace{x, y, LabelBox{x - 1.5, y - 8.0, x + width + 1.5, y + 2.5}};
}

}  // namespace

std::vector<MarkLabelPlace> markLabelPlaces(double x, double y, double radius, double width, bool preferAbove) {
  // Baselines: -4 sets the text above the mark's centre, 10 below it, 3
  // level with it.
  const double first = preferAbove ? -4.0 : 10.0;
  const double second = preferAbove ? 10.0 : -4.0;
  // The gap of 3 less the ground's 1.5 margin leaves 1.5 points between the mark and the label's
  // box, on either side.
  const double right = x + radius + 3.0;
  const double left = x - radius - 3.0 - width;
  std::vector<MarkLabelPlace> places;
  for (double at : {right, left})
    for (double dy : {first, second, 3.0}) places.push_back(placeAt(at, y + dy, width));
  const double centred = x - width / 2.0;
  // The box reaches 2.5 below the baseline, so 4 points leave 1.5 clear of the mark.
  const double above = y - radius - 4.0;
  const double below = y + radius + 10.0;
  places.push_back(placeAt(centred, preferAbove ? above : below, width));
  places.push_back(placeAt(centred, preferAbove ? below : above, width));
  return places;
}

std::optional<MarkLabelPlace> firstFreePlace(const std::vector<MarkLabelPlace>& places, const std::vector<LabelBox>& taken,
                                             const LabelBox& frame) {
  // List order is the preference: a later place is never weighed against an earlier free one.
  for (const MarkLabelPlace& place : places)
    if (boxInside(place.box, frame) && !overlapsAny(place.box, taken)) return place;
  return std::nullopt;
}
