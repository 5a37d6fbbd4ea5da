// The English words of the fix's checks, as the fix command has always
// printed them (its text, standard error and CSV are compared whole with
// those of earlier builds; these cases add the kinds the sight logs there
// do not make, a poor cut and a reduction that does not settle).
#include "almanac/fix_words.h"

#include <string>

#include <gtest/gtest.h>

#include "core/angles.h"

namespace {

TEST(fix_words_test, each_warning_in_english) {
  struct Case {
    FixWarning warning;
    const char* words;
  };
  const Case cases[] = {
      {{FixWarning::Kind::LargeIntercept, 0, -504.46, 30.0, std::nullopt},
       "intercept 504.5 NM from the DR, over 30 NM: a wrong body, time or Hs, or a DR far out?"},
      {{FixWarning::Kind::LargeResidual, 2, 15.84, 3.0, std::nullopt},
       "does not fit the others: its line passes 15.8 NM from the fix (over 3 NM)"},
      {{FixWarning::Kind::BelowHorizon, 1, -(17.0 + 19.0 / 60.0) * kRadiansPerDegree, 0.0, std::nullopt},
       "the body is below the horizon at the sight's time (Hc -17\xC2\xB0" "19.0' at the DR): another body, or a "
       "wrong time?"},
      // Minutes that round up to 60 carry into the degrees.
      {{FixWarning::Kind::BelowHorizon, 1, -(2.0 + 59.97 / 60.0) * kRadiansPerDegree, 0.0, std::nullopt},
       "the body is below the horizon at the sight's time (Hc -3\xC2\xB0" "00.0' at the DR): another body, or a "
       "wrong time?"},
      {{FixWarning::Kind::FarFromDr, std::nullopt, 1034.4, 200.0, std::nullopt},
       "the fix is 1034 NM from the DR, over 200 NM"},
      {{FixWarning::Kind::PoorCut, 1, 9.543, 15.0, 0},
       "poor cut: the lines cross at 9.5 degrees at most (under 15 degrees)"},
  };
  for (const Case& c : cases) EXPECT_EQ(fixWarningWords(c.warning), c.words);
}

TEST(fix_words_test, each_reason_for_no_fix_in_english) {
  NoFixReason few;
  NoFixReason parallel;
  parallel.kind = NoFixReason::Kind::NearlyParallel;
  parallel.crossingDegrees = 0.23;
  parallel.neededDegrees = 2.0;
  NoFixReason pole;
  pole.kind = NoFixReason::Kind::BeyondPole;
  pole.latitude = 130.2 * kRadiansPerDegree;
  NoFixReason unsettled;
  unsettled.kind = NoFixReason::Kind::NotSettled;
  unsettled.rounds = 20;
  unsettled.lastMoveNm = 3.14;
  EXPECT_EQ(noFixWords(few), "a fix needs two sights or more");
  EXPECT_EQ(noFixWords(parallel),
            "the lines of position cross at 0.2 degrees at most, too nearly parallel for a fix (at least 2 degrees "
            "are needed)");
  EXPECT_EQ(noFixWords(pole), "the lines cross beyond a pole (latitude 130 degrees): no position");
  EXPECT_EQ(noFixWords(unsettled), "the reduction did not settle: after 20 rounds the fix still moved 3.1 NM in the last");
}

}  // namespace
