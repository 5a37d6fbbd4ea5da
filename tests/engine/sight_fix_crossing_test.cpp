// The widest crossing of many lines of position. Sorting the lines'
// directions must name the same pair, at the same angle to the bit, as
// measuring every pair: on sets worked by hand and on random sets, with
// repeated azimuths, reciprocal ones, near-ties, NaN and infinities.
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/angles.h"
#include "engine/sight_fix.h"

namespace {

constexpr double kDegree = kRadiansPerDegree;

std::vector<double> inRadians(const std::vector<double>& degrees) {
  std::vector<double> radians;
  for (const double z : degrees) radians.push_back(z * kDegree);
  return radians;
}

// The two answers agree: the same pair and the same angle to the bit (NaN
// alike).
void expectSameCrossing(const WidestCrossing& sorted, const WidestCrossing& everyPair) {
  EXPECT_EQ(sorted.first, everyPair.first);
  EXPECT_EQ(sorted.second, everyPair.second);
  if (std::isnan(everyPair.degrees)) {
    EXPECT_TRUE(std::isnan(sorted.degrees));
  } else {
    EXPECT_EQ(sorted.degrees, everyPair.degrees);
  }
}

// Sets of more than a few lines, worked by hand.
TEST(sight_fix_crossing_test, many_lines_worked_by_hand) {
  struct Case {
    const char* what;
    std::vector<double> azimuthsDegrees;
    double degrees;
    std::size_t first, second;
  };
  std::vector<Case> cases;
  {
    // A fan from 10 to 19.9 degrees: its two edges.
    Case fan{"a fan 0.1 degree apart", {}, 9.9, 0, 99};
    for (int i = 0; i < 100; ++i) fan.azimuthsDegrees.push_back(10.0 + 0.1 * i);
    cases.push_back(fan);
    // One line of the fan turned to 105: square with the line of 15.
    Case square = fan;
    square.what = "one line square with another";
    square.azimuthsDegrees[40] = 105.0;
    square.degrees = 90.0;
    square.first = 40;
    square.second = 50;
    cases.push_back(square);
  }
  {
    // Every line 0 or 90: all cross square, the first pair is named.
    Case alternate{"lines 0 and 90 by turns", {}, 90.0, 0, 1};
    for (int i = 0; i < 60; ++i) alternate.azimuthsDegrees.push_back(i % 2 == 0 ? 0.0 : 90.0);
    cases.push_back(alternate);
    // All 30 but two at 120: the first line with the first of those two.
    Case two{"two lines square with the rest", std::vector<double>(60, 30.0), 90.0, 0, 20};
    two.azimuthsDegrees[20] = 120.0;
    two.azimuthsDegrees[45] = 300.0;
    cases.push_back(two);
    // The first line the odd one out: it and the second line.
    Case odd{"the first line square with the rest", std::vector<double>(50, 200.0), 90.0, 0, 1};
    odd.azimuthsDegrees[0] = 110.0;
    cases.push_back(odd);
    // The odd one last: every other line pairs with it alike, the first
    // line first.
    Case last{"the last line square with the rest", std::vector<double>(50, 200.0), 90.0, 0, 49};
    last.azimuthsDegrees[49] = 290.0;
    cases.push_back(last);
  }
  {
    // Reciprocal bearings: parallel lines.
    Case reciprocal{"reciprocal lines", {}, 0.0, 0, 1};
    for (int i = 0; i < 50; ++i) reciprocal.azimuthsDegrees.push_back(i % 2 == 0 ? 10.0 : 190.0);
    cases.push_back(reciprocal);
    // Across north: 355 and 5 cross at 10, and 355 with 20 at 25.
    Case north{"across north", std::vector<double>(40, 5.0), 25.0, 3, 30};
    north.azimuthsDegrees[3] = 355.0;
    north.azimuthsDegrees[30] = 20.0;
    cases.push_back(north);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<double> azimuths = inRadians(c.azimuthsDegrees);
    for (const WidestCrossing& w : {widestCrossing(azimuths), widestCrossingOfSortedDirections(azimuths)}) {
      EXPECT_NEAR(w.degrees, c.degrees, 1e-9);
      EXPECT_EQ(w.first, c.first);
      EXPECT_EQ(w.second, c.second);
    }
  }
}

// A line whose azimuth is not a number crosses nothing; in the first pair
// it leaves that pair named with its NaN.
TEST(sight_fix_crossing_test, lines_that_are_not_numbers) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  std::vector<double> azimuths = inRadians(std::vector<double>(40, 50.0));
  azimuths[7] = nan;
  azimuths[12] = infinity;
  azimuths[20] = 140.0 * kDegree;
  const WidestCrossing w = widestCrossingOfSortedDirections(azimuths);
  EXPECT_NEAR(w.degrees, 90.0, 1e-9);
  EXPECT_EQ(w.first, 0u);
  EXPECT_EQ(w.second, 20u);
  azimuths[1] = nan;
  const WidestCrossing first = widestCrossingOfSortedDirections(azimuths);
  EXPECT_TRUE(std::isnan(first.degrees));
  EXPECT_EQ(first.first, 0u);
  EXPECT_EQ(first.second, 1u);
  EXPECT_EQ(widestCrossingOfSortedDirections({}).degrees, 0.0);
  EXPECT_EQ(widestCrossingOfSortedDirections({1.0}).degrees, 0.0);
}

// Random sets: azimuths drawn from a few values (so that many pairs tie,
// the same direction also given as Zn + 180 and Zn + 360, and as -0),
// from all directions, from a narrow fan (every line nearly parallel), and
// mixed with NaN, infinities and values beyond a turn.
TEST(sight_fix_crossing_test, sorted_directions_agree_with_every_pair) {
  std::mt19937_64 random(20270104);
  const std::vector<double> fewDegrees = {0.0, 15.0, 30.0, 45.0, 90.0, 105.0, 180.0, 195.0, 270.0, 359.0, 360.0};
  enum class Draw { FewValues, AllDirections, NarrowFan, Mixed, Hundredths };
  const Draw draws[] = {Draw::FewValues, Draw::AllDirections, Draw::NarrowFan, Draw::Mixed, Draw::Hundredths};
  int sets = 0;
  for (const Draw draw : draws) {
    for (int trial = 0; trial < 120; ++trial) {
      const std::size_t n = 2 + random() % (trial < 60 ? 12 : 300);
      std::vector<double> azimuths;
      for (std::size_t i = 0; i < n; ++i) {
        const double u = std::uniform_real_distribution<double>(0.0, 1.0)(random);
        const std::uint64_t pick = random();
        double z = 0.0;
        switch (draw) {
          case Draw::FewValues:
            z = fewDegrees[pick % fewDegrees.size()] * kDegree;
            if (pick % 97 == 0) z = -0.0;
            break;
          case Draw::AllDirections:
            z = u * 2.0 * kPi;
            break;
          case Draw::NarrowFan:
            z = (100.0 + u * 0.5) * kDegree + (pick % 2 == 0 ? kPi : 0.0);
            break;
          case Draw::Mixed:
            z = pick % 3 == 0 ? fewDegrees[pick % fewDegrees.size()] * kDegree : u * 4.0 * kPi - 2.0 * kPi;
            if (pick % 41 == 0) z = std::numeric_limits<double>::quiet_NaN();
            if (pick % 43 == 0) z = -std::numeric_limits<double>::infinity();
            break;
          case Draw::Hundredths:
            // Near-ties: directions on a grid of 0.01 degree, reached by
            // different roundings.
            z = std::round(u * 36000.0) / 100.0 * kDegree + (pick % 3 == 0 ? 2.0 * kPi : 0.0);
            break;
        }
        azimuths.push_back(z);
      }
      SCOPED_TRACE("set " + std::to_string(sets) + " of " + std::to_string(n) + " lines");
      const WidestCrossing everyPair = widestCrossingOfEveryPair(azimuths);
      expectSameCrossing(widestCrossingOfSortedDirections(azimuths), everyPair);
      expectSameCrossing(widestCrossing(azimuths), everyPair);
      ++sets;
    }
  }
}

// Beyond a few turns the sorted way hands the set to the pair-by-pair one.
TEST(sight_fix_crossing_test, azimuths_of_many_turns) {
  std::vector<double> azimuths = inRadians(std::vector<double>(40, 10.0));
  azimuths[5] = 1000.0 * 2.0 * kPi + 100.0 * kDegree;
  expectSameCrossing(widestCrossingOfSortedDirections(azimuths), widestCrossingOfEveryPair(azimuths));
  EXPECT_NEAR(widestCrossing(azimuths).degrees, 90.0, 1e-6);
  EXPECT_EQ(widestCrossing(azimuths).second, 5u);
}

}  // namespace
