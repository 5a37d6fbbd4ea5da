#include "almanac/plotting_sheet.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <stdexcept>
#include <vector>

#include "core/angles.h"
#include "almanac/sight_log.h"

namespace {

// A4 in points, the margin, the square of the plot and the font.
constexpr double kPageWidth = 595.276;
constexpr double kPageHeight = 841.890;
constexpr double kMargin = 36.0;
constexpr double kPlotTop = 84.0;
constexpr double kPlotSize = kPageWidth - 2.0 * kMargin;
constexpr double kLabelRoom = 34.0;  // inside the square, left and below, for the grid's labels
constexpr const char* kFontFamily = "DejaVu Sans";
constexpr double kMinutesPerRadian = 60.0 * kDegreesPerRadian;
constexpr double kSmallestHalfSpanNm = 5.0;

struct Colour {
  double r, g, b;
};
// One colour a sight, told apart also in grey print by their order.
const Colour kSightColours[] = {{0.80, 0.10, 0.10}, {0.05, 0.35, 0.75}, {0.05, 0.55, 0.20},
                                {0.60, 0.20, 0.65}, {0.85, 0.45, 0.00}, {0.00, 0.55, 0.60}};
constexpr std::size_t kColourCount = sizeof kSightColours / sizeof kSightColours[0];

struct Point {
  double x = 0.0;  // NM east of the sheet's centre
  double y = 0.0;  // NM north
};

Point plus(Point p, double nm, double direction) {
  return Point{p.x + nm * std::sin(direction), p.y + nm * std::cos(direction)};
}

cairo_status_t appendToString(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

std::string timeOfDay(const Instant& instant) {
  // "20:24Z" from "2026-03-21T20:24:00Z" (to the minute; seconds when set).
  const std::string full = formatUtcInstant(instant);
  const std::string seconds = full.substr(17, 2);
  return full.substr(11, 5) + (seconds == "00" ? "" : ":" + seconds) + "Z";
}

// The instant of the latest of the sights, which are not empty.
Instant latestInstant(const std::vector<Sight>& sights) {
  Instant found = sights.front().instant;
  for (const Sight& sight : sights) {
    if (sight.instant.julianDayUT() > found.julianDayUT()) found = sight.instant;
  }
  return found;
}

std::string angleLabel(double minutesTotal, char positive, char negative) {
  const double rounded = std::round(std::fabs(minutesTotal) * 10.0) / 10.0;
  const double degrees = std::floor(rounded / 60.0);
  const double minutes = rounded - degrees * 60.0;
  char text[40];
  if (std::fabs(minutes - std::round(minutes)) < 0.05) {
    std::snprintf(text, sizeof text, "%.0f\xC2\xB0%02.0f'%c", degrees, minutes, minutesTotal < 0.0 ? negative : positive);
  } else {
    std::snprintf(text, sizeof text, "%.0f\xC2\xB0%04.1f'%c", degrees, minutes, minutesTotal < 0.0 ? negative : positive);
  }
  return text;
}

// The page's geometry: the plot square, its frame inside the label room,
// and the scale from NM to points.
struct Sheet {
  cairo_t* cr = nullptr;
  double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;  // the frame, points
  double centreX = 0.0, centreY = 0.0;                      // of the frame
  double pointsPerNm = 1.0;
  double centreLatitude = 0.0, centreLongitude = 0.0;       // radians
  double cosMiddle = 1.0;

  double px(Point p) const { return centreX + p.x * pointsPerNm; }
  double py(Point p) const { return centreY - p.y * pointsPerNm; }
  Point toSheet(double latitude, double longitude) const {
    return Point{reduceAngleSigned(longitude - centreLongitude) * cosMiddle * kMinutesPerRadian,
                 (latitude - centreLatitude) * kMinutesPerRadian};
  }
  double halfWidthNm() const { return (right - left) / 2.0 / pointsPerNm; }
  double halfHeightNm() const { return (bottom - top) / 2.0 / pointsPerNm; }

  void colour(const Colour& c) const { cairo_set_source_rgb(cr, c.r, c.g, c.b); }
  void line(Point a, Point b) const {
    cairo_move_to(cr, px(a), py(a));
    cairo_line_to(cr, px(b), py(b));
    cairo_stroke(cr);
  }
  double textWidth(const std::string& text) const {
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    return e.x_advance;
  }
  // Text with its reference point at (x, y) points, aligned by ax (0 left,
  // 0.5 centre, 1 right).
  void text(double x, double y, const std::string& s, double ax = 0.0) const {
    cairo_move_to(cr, x - ax * textWidth(s), y);
    cairo_show_text(cr, s.c_str());
  }
  // The part of the line through p in direction (dx, dy) (NM) inside the
  // frame less an inset, as parameters t0 < t1; false when it misses.
  bool clip(Point p, double dx, double dy, double inset, double& t0, double& t1) const {
    const double hx = halfWidthNm() - inset;
    const double hy = halfHeightNm() - inset;
    t0 = -1e9;
    t1 = 1e9;
    const double d[2] = {dx, dy};
    const double q[2] = {p.x, p.y};
    const double h[2] = {hx, hy};
    for (int k = 0; k < 2; ++k) {
      if (std::fabs(d[k]) < 1e-12) {
        if (std::fabs(q[k]) > h[k]) return false;
        continue;
      }
      double a = (-h[k] - q[k]) / d[k];
      double b = (h[k] - q[k]) / d[k];
      if (a > b) std::swap(a, b);
      t0 = std::max(t0, a);
      t1 = std::min(t1, b);
    }
    return t0 < t1;
  }
};

// A round step of a grid or a bar (1, 2, 5 times a power of ten, or the
// minutes' 15, 30, 60) near the wanted size.
double roundStep(double wanted, bool minutes) {
  static const double steps[] = {0.1, 0.2, 0.5, 1, 2, 5, 10, 15, 20, 30, 60, 120, 300, 600, 1200};
  static const double bar[] = {0.1, 0.2, 0.5, 1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000};
  const double* list = minutes ? steps : bar;
  const std::size_t n = minutes ? sizeof steps / sizeof steps[0] : sizeof bar / sizeof bar[0];
  for (std::size_t i = 0; i < n; ++i)
    if (list[i] >= wanted) return list[i];
  return list[n - 1];
}

void drawGrid(const Sheet& s) {
  cairo_t* cr = s.cr;
  const double halfX = s.halfWidthNm();
  const double halfY = s.halfHeightNm();
  const double centreLatMin = s.centreLatitude * kMinutesPerRadian;
  const double centreLonMin = s.centreLongitude * kMinutesPerRadian;
  // Lines of latitude every step minutes, of longitude every step minutes of
  // longitude (their spacing on the sheet shrinks by the cosine).
  const double latStep = roundStep(2.0 * halfY / 6.0, true);
  const double lonStep = roundStep(2.0 * halfX / 6.0 / s.cosMiddle, true);
  const double tickLat = roundStep(latStep / 10.0, true);
  const double tickLon = roundStep(lonStep / 10.0, true);
  cairo_set_font_size(cr, 7.5);
  // Ticks along the frame.
  cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
  cairo_set_line_width(cr, 0.4);
  for (double m = std::ceil((centreLatMin - halfY) / tickLat) * tickLat; m <= centreLatMin + halfY; m += tickLat) {
    const double y = s.py(Point{0.0, m - centreLatMin});
    const double length = std::fabs(std::remainder(m, latStep)) < 1e-6 ? 0.0 : 4.0;
    if (length == 0.0) continue;
    cairo_move_to(cr, s.left, y);
    cairo_line_to(cr, s.left + length, y);
    cairo_move_to(cr, s.right, y);
    cairo_line_to(cr, s.right - length, y);
    cairo_stroke(cr);
  }
  for (double m = std::ceil((centreLonMin - halfX / s.cosMiddle) / tickLon) * tickLon;
       m <= centreLonMin + halfX / s.cosMiddle; m += tickLon) {
    const double x = s.px(Point{(m - centreLonMin) * s.cosMiddle, 0.0});
    if (std::fabs(std::remainder(m, lonStep)) < 1e-6) continue;
    cairo_move_to(cr, x, s.bottom);
    cairo_line_to(cr, x, s.bottom - 4.0);
    cairo_move_to(cr, x, s.top);
    cairo_line_to(cr, x, s.top + 4.0);
    cairo_stroke(cr);
  }
  // The grid's lines and their labels.
  cairo_set_line_width(cr, 0.5);
  for (double m = std::ceil((centreLatMin - halfY) / latStep) * latStep; m <= centreLatMin + halfY; m += latStep) {
    const double y = s.py(Point{0.0, m - centreLatMin});
    cairo_set_source_rgb(cr, 0.75, 0.75, 0.75);
    cairo_move_to(cr, s.left, y);
    cairo_line_to(cr, s.right, y);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    s.text(s.left - 3.0, y + 2.5, angleLabel(m, 'N', 'S'), 1.0);
  }
  for (double m = std::ceil((centreLonMin - halfX / s.cosMiddle) / lonStep) * lonStep;
       m <= centreLonMin + halfX / s.cosMiddle; m += lonStep) {
    const double x = s.px(Point{(m - centreLonMin) * s.cosMiddle, 0.0});
    cairo_set_source_rgb(cr, 0.75, 0.75, 0.75);
    cairo_move_to(cr, x, s.top);
    cairo_line_to(cr, x, s.bottom);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    double wrapped = std::remainder(m, 360.0 * 60.0);
    s.text(x, s.bottom + 11.0, angleLabel(wrapped, 'E', 'W'), 0.5);
  }
  cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
  cairo_set_line_width(cr, 0.9);
  cairo_rectangle(cr, s.left, s.top, s.right - s.left, s.bottom - s.top);
  cairo_stroke(cr);
}

void drawScaleBar(const Sheet& s) {
  cairo_t* cr = s.cr;
  const double nm = roundStep(s.halfWidthNm() / 2.5, false);
  const double length = nm * s.pointsPerNm;
  const double x0 = s.right - length;
  const double y = s.bottom + 32.0;
  cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
  cairo_set_line_width(cr, 1.2);
  cairo_move_to(cr, x0, y);
  cairo_line_to(cr, x0 + length, y);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 0.8);
  for (int k = 0; k <= 2; ++k) {
    const double x = x0 + length * k / 2.0;
    cairo_move_to(cr, x, y - (k == 1 ? 2.5 : 4.0));
    cairo_line_to(cr, x, y + (k == 1 ? 2.5 : 4.0));
  }
  cairo_stroke(cr);
  char label[40];
  std::snprintf(label, sizeof label, "%g NM", nm);
  cairo_set_font_size(cr, 8.0);
  s.text(x0 - 6.0, y + 3.0, "scale", 1.0);
  s.text(x0 + length / 2.0, y - 6.0, label, 0.5);
}

// The font faces of the sheet, owned.
struct Fonts {
  std::unique_ptr<cairo_font_face_t, decltype(&cairo_font_face_destroy)> face{
      cairo_toy_font_face_create(kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL),
      cairo_font_face_destroy};
  std::unique_ptr<cairo_font_face_t, decltype(&cairo_font_face_destroy)> bold{
      cairo_toy_font_face_create(kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD), cairo_font_face_destroy};
};

// The sizes of the labels on the plot, points.
constexpr double kMarkFontSize = 8.5;
constexpr double kLineFontSize = 7.5;

// A position mark: a circle with a dot, its label where the layout put it.
struct PlannedMark {
  Point at;
  double radius = 3.0;
  std::string label;
  bool bold = false;
  std::optional<MarkLabelPlace> place;
};

void drawMark(const Sheet& s, const Fonts& fonts, const PlannedMark& mark) {
  cairo_t* cr = s.cr;
  cairo_set_line_width(cr, 1.0);
  cairo_new_sub_path(cr);
  cairo_arc(cr, s.px(mark.at), s.py(mark.at), mark.radius, 0.0, 2.0 * kPi);
  cairo_stroke(cr);
  cairo_arc(cr, s.px(mark.at), s.py(mark.at), 1.2, 0.0, 2.0 * kPi);
  cairo_fill(cr);
  if (!mark.place) return;
  cairo_set_font_face(cr, mark.bold ? fonts.bold.get() : fonts.face.get());
  cairo_set_font_size(cr, kMarkFontSize);
  // The label on a white ground, so that no line runs through it.
  const LabelBox& box = mark.place->box;
  cairo_save(cr);
  cairo_set_source_rgba(cr, 1.0, 1.0, 1.0, 0.85);
  cairo_rectangle(cr, box.left, box.top, box.right - box.left, box.bottom - box.top);
  cairo_fill(cr);
  cairo_restore(cr);
  s.text(mark.place->x, mark.place->y, mark.label);
  cairo_set_font_face(cr, fonts.face.get());
}

// A label read along its line: never upside down.
double uprightAngle(double angle) {
  if (angle > kPi / 2.0) angle -= kPi;
  if (angle < -kPi / 2.0) angle += kPi;
  return angle;
}

// The white ground of a label of width points along a line, in the label's
// own frame: its baseline 2.5 points above the line, centred on the place.
LabelBox groundAlong(double width) { return LabelBox{-width / 2.0 - 2.0, -9.5, width / 2.0 + 2.0, -1.0}; }

// Text along a line (angle in page radians, upright), on a white ground.
void labelAlong(const Sheet& s, double x, double y, double angle, const std::string& text) {
  cairo_t* cr = s.cr;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  const double width = s.textWidth(text);
  const LabelBox ground = groundAlong(width);
  cairo_pattern_t* source = cairo_get_source(cr);
  cairo_pattern_reference(source);
  cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
  cairo_rectangle(cr, ground.left, ground.top, ground.right - ground.left, ground.bottom - ground.top);
  cairo_fill(cr);
  cairo_set_source(cr, source);
  cairo_pattern_destroy(source);
  cairo_move_to(cr, -width / 2.0, -2.5);
  cairo_show_text(cr, text.c_str());
  cairo_restore(cr);
}

// The direction along a line of position (NM east, north): the azimuth
// turned 90 degrees.
Point alongLine(double azimuth) { return Point{std::cos(azimuth), -std::sin(azimuth)}; }

// The whole line through p perpendicular to the azimuth, inside the frame;
// false when it misses the frame.
bool drawLineOfPosition(const Sheet& s, Point p, double azimuth) {
  const Point d = alongLine(azimuth);
  double t0 = 0.0, t1 = 0.0;
  if (!s.clip(p, d.x, d.y, 0.0, t0, t1)) return false;
  s.line(Point{p.x + t0 * d.x, p.y + t0 * d.y}, Point{p.x + t1 * d.x, p.y + t1 * d.y});
  return true;
}

void arrowHead(const Sheet& s, Point tip, double direction) {
  cairo_t* cr = s.cr;
  const double x = s.px(tip);
  const double y = s.py(tip);
  // Page direction of the arrow: x east, y down.
  const double ux = std::sin(direction);
  const double uy = -std::cos(direction);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x - 6.0 * ux + 2.5 * uy, y - 6.0 * uy - 2.5 * ux);
  cairo_line_to(cr, x - 6.0 * ux - 2.5 * uy, y - 6.0 * uy + 2.5 * ux);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// The ellipse's path on the page, inside the frame's clip (which the
// caller saves and restores).
void ellipsePath(const Sheet& s, Point centre, const ErrorEllipse& e) {
  cairo_t* cr = s.cr;
  const double major = std::max(e.semiMajorNm * s.pointsPerNm, 0.3);
  const double minor = std::max(e.semiMinorNm * s.pointsPerNm, 0.3);
  cairo_save(cr);
  cairo_translate(cr, s.px(centre), s.py(centre));
  // The major axis at its bearing: page angle from the x axis, clockwise.
  cairo_rotate(cr, e.majorBearing - kPi / 2.0);
  cairo_scale(cr, major, minor);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0.0, 0.0, 1.0, 0.0, 2.0 * kPi);
  cairo_restore(cr);
}

// The shading goes first, under the grid and the lines, and light: a large
// ellipse tints the sheet and hides nothing. The outline goes over the
// lines.
void shadeEllipse(const Sheet& s, Point centre, const ErrorEllipse& e) {
  cairo_t* cr = s.cr;
  cairo_save(cr);
  cairo_rectangle(cr, s.left, s.top, s.right - s.left, s.bottom - s.top);
  cairo_clip(cr);
  ellipsePath(s, centre, e);
  cairo_set_source_rgba(cr, 0.95, 0.65, 0.1, 0.18);
  cairo_fill(cr);
  cairo_restore(cr);
}

void outlineEllipse(const Sheet& s, Point centre, const ErrorEllipse& e) {
  cairo_t* cr = s.cr;
  cairo_save(cr);
  ellipsePath(s, centre, e);
  cairo_set_source_rgb(cr, 0.75, 0.45, 0.0);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  cairo_restore(cr);
}

struct PlottedSight {
  Point ownDr;       // the DR at the sight's time
  Point advancedDr;  // the same advanced to the fix's time (the DR of the last sight)
  double azimuth = 0.0;
  double interceptNm = 0.0;
  bool advanced = false;  // an earlier sight of a running fix
};

// A line drawn: its sight and where its label goes (none when no place
// along it is free).
struct PlannedLine {
  std::size_t sight = 0;
  std::string label;
  std::optional<Point> labelAt;  // NM
  double labelAngle = 0.0;       // page radians, upright
};

// Sight items (DRs, feet of intercepts) farther than this from the sheet's
// centre (or than twice the DR's or the fix's distance from it) do not
// widen it: a far-off sight of a long log leaves the sheet at the scale of
// the rest.
constexpr double kFarthestCoveredNm = 200.0;

// The legend's rows: a title and the columns' heads from the top, a row of
// 12 points a sight, and below them the lines of the DR, the fix, the
// ellipse (and its note) and the closing line, all above the bottom margin.
constexpr double kLegendTop = kPlotTop + kPlotSize + 34.0;
constexpr double kLegendRow = 12.0;
constexpr double kLegendFoot = 18.0 + 3.0 * kLegendRow;

std::size_t legendRowsThatFit(bool ellipseNote) {
  const double firstRow = kLegendTop + 14.0 + kLegendRow;
  const double lastRow = kPageHeight - kMargin - kLegendFoot - (ellipseNote ? kLegendRow : 0.0);
  return static_cast<std::size_t>(std::floor((lastRow - firstRow) / kLegendRow)) + 1;
}

struct Layout {
  Sheet s;
  Point dr, fixPoint;
  Instant lastInstant = Instant::fromUT(2451545.0);
  double half = kSmallestHalfSpanNm;  // NM, the sheet's half span, its margin included
  std::vector<PlottedSight> plotted;
  std::vector<bool> onSheet;       // of each sight: its line crosses the sheet
  std::vector<PlannedLine> lines;  // in the round's order
  PlannedMark fixMark, drMark;
  std::optional<PlannedMark> runStart;
  std::optional<Point> runFirst;  // where the drawn run begins
  PlottingSheetLayout shown;
};

double widthIn(const Sheet& s, cairo_font_face_t* face, double size, const std::string& text) {
  cairo_set_font_face(s.cr, face);
  cairo_set_font_size(s.cr, size);
  return s.textWidth(text);
}

// The place for a line's label: the first of some distances along it from
// the foot of the perpendicular from the fix (alternately on either side,
// the first side by the sight's order) that keeps the label inside the
// frame, clear of the fix and the DR, and off every box taken; none when
// every one is taken.
std::optional<double> lineLabelPlace(const Layout& l, Point p, double azimuth, double width, bool firstSidePositive,
                                     const std::vector<LabelBox>& taken, double& angle) {
  const Sheet& s = l.s;
  const Point d = alongLine(azimuth);
  double t0 = 0.0, t1 = 0.0;
  if (!s.clip(p, d.x, d.y, 0.0, t0, t1)) return std::nullopt;
  angle = uprightAngle(std::atan2(-d.y, d.x));
  const LabelBox ground = groundAlong(width);
  const LabelBox frame{s.left, s.top, s.right, s.bottom};
  const double foot = (l.fixPoint.x - p.x) * d.x + (l.fixPoint.y - p.y) * d.y;
  // Kept inside the frame by half the label's length and a little.
  const double room = (width / 2.0 + 6.0) / s.pointsPerNm;
  const double clear = std::max(room, 0.15 * l.half);
  for (double distance : {0.45, 0.6, 0.75, 0.3, 0.9, 0.375, 0.525, 0.675, 0.825, 0.2, 1.05, 1.2}) {
    for (double side : {firstSidePositive ? 1.0 : -1.0, firstSidePositive ? -1.0 : 1.0}) {
      const double t = foot + side * distance * l.half;
      if (t < t0 + room || t > t1 - room) continue;
      const Point m{p.x + t * d.x, p.y + t * d.y};
      if (std::hypot(m.x - l.fixPoint.x, m.y - l.fixPoint.y) < clear ||
          std::hypot(m.x - l.dr.x, m.y - l.dr.y) < clear)
        continue;
      const LabelBox box = turnedBox(s.px(m), s.py(m), angle, ground);
      if (!boxInside(box, frame) || overlapsAny(box, taken)) continue;
      return t;
    }
  }
  return std::nullopt;
}

// The ellipse's half extents east and north, NM.
Point ellipseHalfExtents(const ErrorEllipse& e) {
  const double sn = std::sin(e.majorBearing);
  const double cs = std::cos(e.majorBearing);
  return Point{std::hypot(e.semiMajorNm * sn, e.semiMinorNm * cs), std::hypot(e.semiMajorNm * cs, e.semiMinorNm * sn)};
}

std::string countOf(std::size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The layout, measuring the text through cr (which it leaves in the normal
// face).
Layout layOut(cairo_t* cr, const Fonts& fonts, const RoundOfSights& round, const CheckedFix& fix) {
  Layout l;
  Sheet& s = l.s;
  s.cr = cr;
  s.left = kMargin + kLabelRoom;
  s.top = kPlotTop;
  s.right = kMargin + kPlotSize;
  s.bottom = kPlotTop + kPlotSize - kLabelRoom + 14.0;
  s.centreX = (s.left + s.right) / 2.0;
  s.centreY = (s.top + s.bottom) / 2.0;
  // The sheet's centre halfway between the DR and the fix; its scale of
  // longitude by the middle latitude.
  s.centreLatitude = (round.deadReckoningLatitude + fix.latitude) / 2.0;
  s.centreLongitude =
      round.deadReckoningLongitude + reduceAngleSigned(fix.longitude - round.deadReckoningLongitude) / 2.0;
  s.cosMiddle = std::cos(s.centreLatitude);

  l.dr = s.toSheet(round.deadReckoningLatitude, round.deadReckoningLongitude);
  l.fixPoint = s.toSheet(fix.latitude, fix.longitude);
  l.lastInstant = latestInstant(round.sights);
  const double last = l.lastInstant.julianDayUT();
  for (std::size_t i = 0; i < round.sights.size(); ++i) {
    const CheckedSight& c = fix.sights[i];
    PlottedSight p;
    p.ownDr = s.toSheet(c.deadReckoningLatitude, c.deadReckoningLongitude);
    p.advancedDr = l.dr;
    p.azimuth = c.fromDeadReckoning.azimuth;
    p.interceptNm = c.fromDeadReckoning.interceptNm;
    p.advanced = round.run.speedKnots > 0.0 && round.sights[i].instant.julianDayUT() < last - 0.5 / 86400.0;
    l.plotted.push_back(p);
  }
  // What must be on the sheet: the DR, the fix with its ellipse, and of the
  // sights not too far off, each one's DR and the foot of its intercept.
  double& half = l.half;
  const auto cover = [&half](Point p, double extra) {
    half = std::max({half, std::fabs(p.x) + extra, std::fabs(p.y) + extra});
  };
  // (A DR and a fix far apart make a sheet as large, which takes sights as
  // far off as they are.)
  const double reach =
      std::max(kFarthestCoveredNm, 2.0 * std::max({std::fabs(l.dr.x), std::fabs(l.dr.y), std::fabs(l.fixPoint.x),
                                                   std::fabs(l.fixPoint.y)}));
  const auto coverNear = [&cover, reach](Point p) {
    if (std::max(std::fabs(p.x), std::fabs(p.y)) <= reach) cover(p, 1.0);
  };
  cover(l.dr, 1.0);
  cover(l.fixPoint, fix.ellipse ? std::min(fix.ellipse->semiMajorNm, 50.0) + 1.0 : 1.0);
  for (const PlottedSight& p : l.plotted) {
    coverNear(p.ownDr);
    coverNear(plus(p.advancedDr, p.interceptNm, p.azimuth));
    if (p.advanced) coverNear(plus(p.ownDr, p.interceptNm, p.azimuth));
  }
  half *= 1.25;
  s.pointsPerNm = std::min(s.right - s.left, s.bottom - s.top) / (2.0 * half);

  PlottingSheetLayout& shown = l.shown;
  shown.frame = LabelBox{s.left, s.top, s.right, s.bottom};
  shown.pointsPerNm = s.pointsPerNm;

  // The lines that cross the sheet; of more than the most, the latest.
  std::vector<std::size_t> crossing;
  std::vector<bool>& onSheet = l.onSheet;
  onSheet.assign(l.plotted.size(), false);
  for (std::size_t i = 0; i < l.plotted.size(); ++i) {
    const PlottedSight& p = l.plotted[i];
    const Point d = alongLine(p.azimuth);
    double t0 = 0.0, t1 = 0.0;
    if (s.clip(plus(p.advancedDr, p.interceptNm, p.azimuth), d.x, d.y, 0.0, t0, t1)) {
      crossing.push_back(i);
      onSheet[i] = true;
    } else {
      ++shown.offSheet;
    }
  }
  if (crossing.size() > kMostLinesOnSheet) {
    std::stable_sort(crossing.begin(), crossing.end(), [&round](std::size_t a, std::size_t b) {
      return round.sights[a].instant.julianDayUT() > round.sights[b].instant.julianDayUT() ||
             (round.sights[a].instant.julianDayUT() == round.sights[b].instant.julianDayUT() && a > b);
    });
    shown.notDrawn = crossing.size() - kMostLinesOnSheet;
    crossing.resize(kMostLinesOnSheet);
    std::sort(crossing.begin(), crossing.end());
  }
  shown.drawn = crossing;

  // The marks and their labels: the fix's first, then the DR's, then that
  // of the run's start; each clear of every mark and of the labels placed.
  const bool fixNorth = l.fixPoint.y >= l.dr.y;
  l.fixMark = PlannedMark{l.fixPoint, 4.0, "Fix " + timeOfDay(fix.instant), true, std::nullopt};
  l.drMark = PlannedMark{l.dr, 3.0, "DR " + timeOfDay(l.lastInstant), false, std::nullopt};
  if (round.run.speedKnots > 0.0) {
    // The run, from the DR of the first drawn sight to the DR of the last.
    Point first = l.dr;
    double earliest = last;
    for (std::size_t i : shown.drawn) {
      const PlottedSight& p = l.plotted[i];
      if (!p.advanced) continue;
      if (std::fabs(p.ownDr.x - l.dr.x) + std::fabs(p.ownDr.y - l.dr.y) >
          std::fabs(first.x - l.dr.x) + std::fabs(first.y - l.dr.y))
        first = p.ownDr;
      earliest = std::min(earliest, round.sights[i].instant.julianDayUT());
    }
    l.runFirst = first;
    // Where the run starts: the DR of the first sight (not when it would
    // stand on the last DR's label, the run being short for the scale).
    const double apart = std::hypot(first.x - l.dr.x, first.y - l.dr.y) * s.pointsPerNm;
    if (earliest < last && apart > 24.0)
      l.runStart = PlannedMark{first, 2.0, "DR " + timeOfDay(Instant::fromUT(earliest)), false, std::nullopt};
  }
  std::vector<LabelBox> taken;
  const auto boxOf = [&s](const PlannedMark& m) { return markBox(s.px(m.at), s.py(m.at), m.radius); };
  taken.push_back(boxOf(l.fixMark));
  taken.push_back(boxOf(l.drMark));
  if (l.runStart) taken.push_back(boxOf(*l.runStart));
  const auto placeLabel = [&](PlannedMark& m, bool preferAbove, bool mustShow) {
    const double width = widthIn(s, m.bold ? fonts.bold.get() : fonts.face.get(), kMarkFontSize, m.label);
    const std::vector<MarkLabelPlace> places = markLabelPlaces(s.px(m.at), s.py(m.at), m.radius, width, preferAbove);
    m.place = firstFreePlace(places, taken, shown.frame);
    if (!m.place && mustShow) m.place = places.front();
    if (m.place) taken.push_back(m.place->box);
  };
  placeLabel(l.fixMark, fixNorth, true);
  placeLabel(l.drMark, !fixNorth, true);
  if (l.runStart) placeLabel(*l.runStart, false, false);
  shown.fixMark = boxOf(l.fixMark);
  shown.drMark = boxOf(l.drMark);
  shown.fixLabel = l.fixMark.place->box;
  shown.drLabel = l.drMark.place->box;
  if (l.runStart) {
    shown.runStartMark = boxOf(*l.runStart);
    if (l.runStart->place) shown.runStartLabel = l.runStart->place->box;
  }

  // The lines' labels, in the round's order, each clear of what is placed.
  for (std::size_t k = 0; k < shown.drawn.size(); ++k) {
    const std::size_t i = shown.drawn[k];
    const PlottedSight& p = l.plotted[i];
    PlannedLine line;
    line.sight = i;
    line.label = round.sights[i].body.name + " " + timeOfDay(round.sights[i].instant) + (p.advanced ? " adv." : "");
    const double width = widthIn(s, fonts.face.get(), kLineFontSize, line.label);
    const Point through = plus(p.advancedDr, p.interceptNm, p.azimuth);
    double angle = 0.0;
    if (const std::optional<double> t = lineLabelPlace(l, through, p.azimuth, width, k % 2 == 0, taken, angle)) {
      const Point d = alongLine(p.azimuth);
      line.labelAt = Point{through.x + *t * d.x, through.y + *t * d.y};
      line.labelAngle = angle;
      const LabelBox box = turnedBox(s.px(*line.labelAt), s.py(*line.labelAt), angle, groundAlong(width));
      taken.push_back(box);
      shown.lineLabels.push_back(box);
    }
    l.lines.push_back(line);
  }
  cairo_set_font_face(cr, fonts.face.get());

  // The ellipse: wholly on the sheet, or the legend says not.
  if (fix.ellipse) {
    const Point extent = ellipseHalfExtents(*fix.ellipse);
    const double halfX = s.halfWidthNm();
    const double halfY = s.halfHeightNm();
    shown.ellipsePastSheet =
        std::fabs(l.fixPoint.x) + extent.x > halfX || std::fabs(l.fixPoint.y) + extent.y > halfY;
    if (extent.x > halfX || extent.y > halfY)
      shown.ellipseNote = "The 95% ellipse is larger than the sheet: only its part on the sheet is drawn.";
    else if (shown.ellipsePastSheet)
      shown.ellipseNote = "The 95% ellipse runs past the edge of the sheet: only its part on the sheet is drawn.";
  }

  // The legend: the drawn sights first, then the others, as many as fit in
  // the round's order; a last row counts the rest.
  const std::size_t rows = legendRowsThatFit(!shown.ellipseNote.empty());
  std::vector<std::size_t> order = shown.drawn;
  for (std::size_t i = 0; i < round.sights.size(); ++i)
    if (!std::binary_search(shown.drawn.begin(), shown.drawn.end(), i)) order.push_back(i);
  const std::size_t listed = order.size() <= rows ? order.size() : rows - 1;
  shown.listed.assign(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(listed));
  std::sort(shown.listed.begin(), shown.listed.end());
  if (listed < order.size()) {
    std::size_t drawnUnlisted = 0, offUnlisted = 0, cutUnlisted = 0;
    for (std::size_t k = listed; k < order.size(); ++k) {
      const std::size_t i = order[k];
      if (std::binary_search(shown.drawn.begin(), shown.drawn.end(), i))
        ++drawnUnlisted;
      else if (!onSheet[i])
        ++offUnlisted;
      else
        ++cutUnlisted;
    }
    std::vector<std::string> parts;
    if (drawnUnlisted > 0) parts.push_back(std::to_string(drawnUnlisted) + " drawn on the sheet");
    if (offUnlisted > 0) parts.push_back(std::to_string(offUnlisted) + " with lines off the sheet");
    if (cutUnlisted > 0)
      parts.push_back(std::to_string(cutUnlisted) + " not drawn: the sheet draws the latest " +
                      std::to_string(kMostLinesOnSheet) + " lines");
    std::string text = "... and " + countOf(order.size() - listed, "more sight", "more sights") + " not listed (";
    for (std::size_t k = 0; k < parts.size(); ++k) text += (k > 0 ? "; " : "") + parts[k];
    shown.moreLine = text + ")";
  }
  return l;
}

std::string lineColumn(const Layout& l, std::size_t i) {
  if (!std::binary_search(l.shown.drawn.begin(), l.shown.drawn.end(), i))
    return l.onSheet[i] ? "not drawn" : "off the sheet";
  return l.plotted[i].advanced ? "advanced (dashed)" : "not advanced";
}

// The page as laid out, on the context the layout measured its text with.
void drawPage(const Fonts& fonts, const Layout& l, const RoundOfSights& round, const CheckedFix& fix) {
  cairo_font_face_t* face = fonts.face.get();
  cairo_font_face_t* bold = fonts.bold.get();
  const Sheet& s = l.s;
  cairo_t* cr = s.cr;
  const double half = l.half;

  cairo_set_font_face(cr, bold);
  cairo_set_font_size(cr, 13.0);
  cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
  s.text(kMargin, kMargin + 6.0, "Plotting sheet: fix at " + formatUtcInstant(fix.instant));
  cairo_set_font_face(cr, face);
  cairo_set_font_size(cr, 8.5);
  char line[240];
  std::snprintf(line, sizeof line,
                "Mercator at the middle latitude %s: one minute of latitude is one NM of departure; north up.",
                angleLabel(s.centreLatitude * kMinutesPerRadian, 'N', 'S').c_str());
  s.text(kMargin, kMargin + 21.0, line);
  s.text(kMargin, kMargin + 32.0,
         "Each line of position crosses its azimuth line (the arrow from the DR toward the body) at the intercept.");

  if (fix.ellipse) shadeEllipse(s, l.fixPoint, *fix.ellipse);
  drawGrid(s);

  cairo_save(cr);
  cairo_rectangle(cr, s.left, s.top, s.right - s.left, s.bottom - s.top);
  cairo_clip(cr);
  if (l.runFirst) {
    cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
    cairo_set_line_width(cr, 1.0);
    s.line(*l.runFirst, l.dr);
    arrowHead(s, l.dr, round.run.course);
    if (l.runStart) drawMark(s, fonts, *l.runStart);
  }
  cairo_set_font_size(cr, kLineFontSize);
  for (std::size_t k = 0; k < l.lines.size(); ++k) {
    const PlannedLine& planned = l.lines[k];
    const PlottedSight& p = l.plotted[planned.sight];
    const Colour& colour = kSightColours[k % kColourCount];
    // The azimuth line through the DR, from the foot of an intercept away
    // (behind the DR) to past that of one toward, the arrow at the body's
    // side.
    s.colour(colour);
    cairo_set_line_width(cr, 0.6);
    const Point from = plus(p.advancedDr, std::min(p.interceptNm, 0.0), p.azimuth);
    const Point to = plus(p.advancedDr, std::max(p.interceptNm, 0.0) + half * 0.25, p.azimuth);
    s.line(from, to);
    arrowHead(s, to, p.azimuth);
    if (p.advanced) {
      // The line at its own time, thin, and advanced by the run, dashed.
      cairo_set_line_width(cr, 0.6);
      const double faint[] = {1.5, 2.0};
      cairo_set_dash(cr, faint, 2, 0.0);
      drawLineOfPosition(s, plus(p.ownDr, p.interceptNm, p.azimuth), p.azimuth);
      const double dashes[] = {6.0, 3.0};
      cairo_set_dash(cr, dashes, 2, 0.0);
    }
    cairo_set_line_width(cr, 1.3);
    drawLineOfPosition(s, plus(p.advancedDr, p.interceptNm, p.azimuth), p.azimuth);
    cairo_set_dash(cr, nullptr, 0, 0.0);
    if (planned.labelAt)
      labelAlong(s, s.px(*planned.labelAt), s.py(*planned.labelAt), planned.labelAngle, planned.label);
  }
  if (fix.ellipse) outlineEllipse(s, l.fixPoint, *fix.ellipse);
  cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
  drawMark(s, fonts, l.fixMark);
  drawMark(s, fonts, l.drMark);
  cairo_restore(cr);
  drawScaleBar(s);

  // The legend.
  double y = kLegendTop;
  cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
  cairo_set_font_face(cr, bold);
  cairo_set_font_size(cr, 9.5);
  s.text(kMargin, y, "Sights");
  cairo_set_font_size(cr, 8.5);
  y += 14.0;
  const double columns[] = {kMargin + 18.0, kMargin + 120.0, kMargin + 225.0, kMargin + 290.0, kMargin + 375.0,
                            kMargin + 450.0};
  s.text(columns[0], y, "body");
  s.text(columns[1], y, "time (UT)");
  s.text(columns[2], y, "Zn");
  s.text(columns[3], y, "intercept");
  s.text(columns[4], y, "residual");
  s.text(columns[5], y, "line");
  cairo_set_font_face(cr, face);
  for (std::size_t i : l.shown.listed) {
    y += kLegendRow;
    const CheckedSight& c = fix.sights[i];
    const auto drawnAt = std::lower_bound(l.shown.drawn.begin(), l.shown.drawn.end(), i);
    if (drawnAt != l.shown.drawn.end() && *drawnAt == i) {
      // The line's colour and dashes as drawn.
      s.colour(kSightColours[static_cast<std::size_t>(drawnAt - l.shown.drawn.begin()) % kColourCount]);
      cairo_set_line_width(cr, 1.5);
      if (l.plotted[i].advanced) {
        const double dashes[] = {4.0, 2.0};
        cairo_set_dash(cr, dashes, 2, 0.0);
      }
      cairo_move_to(cr, kMargin, y - 3.0);
      cairo_line_to(cr, kMargin + 14.0, y - 3.0);
      cairo_stroke(cr);
      cairo_set_dash(cr, nullptr, 0, 0.0);
    }
    cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
    s.text(columns[0], y, round.sights[i].body.name);
    s.text(columns[1], y, formatUtcInstant(round.sights[i].instant));
    std::snprintf(line, sizeof line, "%05.1f\xC2\xB0", c.fromDeadReckoning.azimuth * kDegreesPerRadian);
    s.text(columns[2], y, line);
    std::snprintf(line, sizeof line, "%.1f NM %s", std::fabs(c.fromDeadReckoning.interceptNm),
                  c.fromDeadReckoning.interceptNm >= 0.0 ? "toward" : "away");
    s.text(columns[3], y, line);
    if (c.residualNm) {
      std::snprintf(line, sizeof line, "%+.2f NM", *c.residualNm);
      s.text(columns[4], y, line);
    }
    s.text(columns[5], y, lineColumn(l, i));
  }
  if (!l.shown.moreLine.empty()) {
    y += kLegendRow;
    s.text(columns[0], y, l.shown.moreLine);
  }
  y += 18.0;
  std::snprintf(line, sizeof line, "DR %s %s at %s",
                angleLabel(round.deadReckoningLatitude * kMinutesPerRadian, 'N', 'S').c_str(),
                angleLabel(round.deadReckoningLongitude * kMinutesPerRadian, 'E', 'W').c_str(),
                formatUtcInstant(l.lastInstant).c_str());
  std::string text = line;
  if (round.run.speedKnots > 0.0) {
    std::snprintf(line, sizeof line, "; run %05.1f\xC2\xB0 at %.1f kn (the arrow)", round.run.course * kDegreesPerRadian,
                  round.run.speedKnots);
    text += line;
  } else {
    text += "; at anchor";
  }
  s.text(kMargin, y, text);
  y += kLegendRow;
  std::snprintf(line, sizeof line, "Fix %s %s, %.1f NM from the DR bearing %05.1f\xC2\xB0",
                angleLabel(fix.latitude * kMinutesPerRadian, 'N', 'S').c_str(),
                angleLabel(fix.longitude * kMinutesPerRadian, 'E', 'W').c_str(), fix.distanceFromDrNm,
                fix.bearingFromDr * kDegreesPerRadian);
  s.text(kMargin, y, line);
  y += kLegendRow;
  if (fix.ellipse) {
    std::snprintf(line, sizeof line,
                  "95%% error ellipse (shaded): semi-axes %.2f and %.2f NM, major axis %05.1f\xC2\xB0, "
                  "from the residuals of %zu sights",
                  fix.ellipse->semiMajorNm, fix.ellipse->semiMinorNm, fix.ellipse->majorBearing * kDegreesPerRadian,
                  round.sights.size());
  } else {
    std::snprintf(line, sizeof line, "95%% error ellipse: no estimate from two sights");
  }
  s.text(kMargin, y, line);
  if (!l.shown.ellipseNote.empty()) {
    y += kLegendRow;
    s.text(kMargin, y, l.shown.ellipseNote);
  }
  y += kLegendRow;
  s.text(kMargin, y, "Thin arrows: the azimuth from the DR toward each body. Drawn by tolmera.");
}

void checkDrawable(const RoundOfSights& round, const CheckedFix& fix) {
  if (!fix.found || round.sights.empty() || fix.sights.size() != round.sights.size())
    throw std::runtime_error("plotting sheet: no fix to draw");
}

}  // namespace

PlottingSheetLayout layOutPlottingSheet(const RoundOfSights& round, const CheckedFix& fix) {
  checkDrawable(round, fix);
  // Text measured as on the page: a vector surface's metrics, unhinted.
  cairo_surface_t* surface = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surfaceOwner(surface, cairo_surface_destroy);
  cairo_t* cr = cairo_create(surface);
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> crOwner(cr, cairo_destroy);
  // As a PDF or SVG surface sets them.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
  const Fonts fonts;
  return layOut(cr, fonts, round, fix).shown;
}

std::string renderPlottingSheet(const RoundOfSights& round, const CheckedFix& fix, SheetFormat format) {
  checkDrawable(round, fix);
  std::string document;
  cairo_surface_t* surface =
      format == SheetFormat::Pdf
          ? cairo_pdf_surface_create_for_stream(appendToString, &document, kPageWidth, kPageHeight)
          : cairo_svg_surface_create_for_stream(appendToString, &document, kPageWidth, kPageHeight);
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surfaceOwner(surface, cairo_surface_destroy);
  if (format == SheetFormat::Pdf) {
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, "Plotting sheet");
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "tolmera");
  } else {
    cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PT);
  }
  cairo_t* cr = cairo_create(surface);
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> crOwner(cr, cairo_destroy);
  const Fonts fonts;
  const Layout layout = layOut(cr, fonts, round, fix);
  drawPage(fonts, layout, round, fix);
  cairo_show_page(cr);
  crOwner.reset();
  cairo_surface_finish(surface);
  const cairo_status_t status = cairo_surface_status(surface);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(std::string("plotting sheet: ") + cairo_status_to_string(status));
  return document;
}
