#include "bodies/altitude_crossings.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Bound on the refinement steps of one search; bisection from an hour to a
// second takes 12, the secant steps fewer.
constexpr int kMaxRefinementSteps = 100;

// Golden-section ratio, for the search of an extremum.
constexpr double kGoldenSection = 0.6180339887498949;

struct Sample {
  double instant;
  double height;  // above the altitude to cross, radians
};

bool above(double height) { return height >= 0.0; }

// The extremum of a function unimodal on [a, b] (a maximum when maximum is
// true), by golden-section search to the tolerance.
Sample findExtremum(const std::function<double(double)>& heightAt, double a, double b, bool maximum) {
  const double sign = maximum ? 1.0 : -1.0;
  double x1 = b - kGoldenSection * (b - a);
  double x2 = a + kGoldenSection * (b - a);
  double f1 = sign * heightAt(x1);
  double f2 = sign * heightAt(x2);
  for (int step = 0; step < kMaxRefinementSteps && b - a > kCrossingTolerance; ++step) {
    if (f1 < f2) {
      a = x1;
      x1 = x2;
      f1 = f2;
      x2 = a + kGoldenSection * (b - a);
      f2 = sign * heightAt(x2);
    } else {
      b = x2;
      x2 = x1;
      f2 = f1;
      x1 = b - kGoldenSection * (b - a);
      f1 = sign * heightAt(x1);
    }
  }
  return f1 > f2 ? Sample{x1, sign * f1} : Sample{x2, sign * f2};
}

// The crossing within a bracket whose ends lie on either side, by the
// Illinois form of the false position, which keeps the bracket and does not
// stall on one end; bisection when a secant step would not shrink it.
double refineCrossing(const std::function<double(double)>& heightAt, Sample a, Sample b) {
  int lastKept = 0;  // -1: a was kept by the last step, +1: b was
  for (int step = 0; step < kMaxRefinementSteps && b.instant - a.instant > kCrossingTolerance; ++step) {
    double t = a.instant - a.height * (b.instant - a.instant) / (b.height - a.height);
    if (!(t > a.instant && t < b.instant)) t = 0.5 * (a.instant + b.instant);
    const Sample m{t, heightAt(t)};
    if (above(m.height) == above(a.height)) {
      a = m;
      if (lastKept == 1) b.height *= 0.5;
      lastKept = 1;
    } else {
      b = m;
      if (lastKept == -1) a.height *= 0.5;
      lastKept = -1;
    }
    // Keep the bracket shrinking at least by half every other step.
    if (step % 2 == 1) {
      const double mid = 0.5 * (a.instant + b.instant);
      const Sample c{mid, heightAt(mid)};
      if (above(c.height) == above(a.height)) {
        a = c;
      } else {
        b = c;
      }
      lastKept = 0;
    }
  }
  // The true crossing lies within the bracket; its secant estimate is the
  // best single instant.
  if (b.height == a.height) return 0.5 * (a.instant + b.instant);
  const double t = a.instant - a.height * (b.instant - a.instant) / (b.height - a.height);
  return std::clamp(t, a.instant, b.instant);
}

// Whether the extremum next to a sample of the given height can lie on the
// other side of one of the altitudes from it: with the function's second
// derivative at most curvature, the extremum within a step of the sample
// passes it by at most reach (curvature h^2 / 2); a curvature of 0 (not
// known) always searches.
bool extremumMayCross(double height, bool maximum, const std::vector<double>& altitudes, double reach) {
  if (!(reach > 0.0)) return true;
  for (double a : altitudes) {
    if (maximum ? (a > height && a <= height + reach) : (a < height && a >= height - reach)) return true;
  }
  return false;
}

}  // namespace

std::vector<AltitudeCrossings> findAltitudeCrossings(const std::function<double(double)>& altitudeAt, double start,
                                                     double end, const std::vector<double>& altitudes, double step,
                                                     double curvature) {
  std::vector<AltitudeCrossings> results(altitudes.size());
  if (!(end > start) || !(step > 0.0)) {
    const double a = altitudeAt(start);
    for (std::size_t n = 0; n < altitudes.size(); ++n) {
      results[n].state =
          above(a - altitudes[n]) ? AltitudeWindowState::AboveAllWindow : AltitudeWindowState::BelowAllWindow;
    }
    return results;
  }
  // Samples of the altitude itself from one step before the window to one
  // step after it, so that an extremum in the first or last step is seen as
  // one by its neighbours; the extrema do not depend on the altitude to
  // cross, so they are searched once for all of them.
  const int steps = static_cast<int>(std::ceil((end - start) / step - 1e-9));
  const double h = (end - start) / steps;
  std::vector<Sample> samples;
  samples.reserve(static_cast<std::size_t>(steps) + 3);
  for (int i = -1; i <= steps + 1; ++i) {
    const double t = i == steps ? end : start + i * h;
    samples.push_back({t, altitudeAt(t)});
  }

  // The samples within the window, with every extremum between them.
  std::vector<Sample> points;
  points.reserve(samples.size() * 2);
  for (std::size_t i = 1; i + 1 < samples.size(); ++i) {
    const Sample& before = samples[i - 1];
    const Sample& here = samples[i];
    const Sample& after = samples[i + 1];
    const bool maximum = here.height >= before.height && here.height >= after.height;
    const bool minimum = here.height <= before.height && here.height <= after.height;
    if (maximum != minimum && extremumMayCross(here.height, maximum, altitudes, curvature * h * h / 2.0)) {
      const Sample e = findExtremum(altitudeAt, before.instant, after.instant, maximum);
      if (e.instant > start && e.instant < end) points.push_back(e);
    }
    if (here.instant >= start && here.instant <= end) points.push_back(here);
  }
  std::sort(points.begin(), points.end(), [](const Sample& a, const Sample& b) { return a.instant < b.instant; });

  for (std::size_t n = 0; n < altitudes.size(); ++n) {
    const double altitude = altitudes[n];
    AltitudeCrossings& result = results[n];
    const auto heightAt = [&](double t) { return altitudeAt(t) - altitude; };
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
      const Sample a{points[i].instant, points[i].height - altitude};
      const Sample b{points[i + 1].instant, points[i + 1].height - altitude};
      if (above(a.height) == above(b.height) || !(b.instant > a.instant)) continue;
      const double t = refineCrossing(heightAt, a, b);
      if (t >= end) continue;
      result.crossings.push_back({t, above(b.height) ? CrossingDirection::Rising : CrossingDirection::Setting});
    }
    if (!result.crossings.empty()) {
      result.state = AltitudeWindowState::Crosses;
    } else {
      result.state = above(points.front().height - altitude) ? AltitudeWindowState::AboveAllWindow
                                                              : AltitudeWindowState::BelowAllWindow;
    }
  }
  return results;
}

AltitudeCrossings findAltitudeCrossings(const std::function<double(double)>& altitudeAt, double start, double end,
                                        double altitude, double step) {
  return std::move(findAltitudeCrossings(altitudeAt, start, end, std::vector<double>{altitude}, step, 0.0).front());
}
