// The plotting sheet's layout and pages from rounds made up here (the sheet
// draws what it is given: the positions, azimuths and intercepts below are
// chosen, not reduced): the marks' and lines' labels stand clear of each
// other, a long log's legend and lines stay on one page of bounded size,
// a far-off sight neither widens the sheet nor is drawn, and an ellipse
// larger than the sheet is said to be.
#include "almanac/plotting_sheet.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "almanac/almanac_pdf.h"
#include "core/angles.h"
#include "support/command_output.h"
#include "support/temp_directory.h"

namespace {

// Cairo's and fontconfig's caches let go after each test, as the commands
// do, so that the leak checker sees only what the sheet itself keeps.
class plotting_sheet_test : public ::testing::Test {
 protected:
  void TearDown() override { releaseAlmanacPdfCaches(); }
};

constexpr double kRadiansPerNm = kPi / (180.0 * 60.0);  // one minute of latitude
constexpr double kJd = 2461121.35;                     // 2026-03-21 about 20:24 UT

struct Made {
  RoundOfSights round;
  CheckedFix fix;
};

// A round at anchor at 45 N 30 W with the fix distanceNm from the DR on
// the bearing (degrees).
Made madeRound(double fixBearingDeg, double distanceNm) {
  Made m;
  m.round.deadReckoningLatitude = 45.0 * kRadiansPerDegree;
  m.round.deadReckoningLongitude = -30.0 * kRadiansPerDegree;
  m.fix.found = true;
  const double b = fixBearingDeg * kRadiansPerDegree;
  m.fix.latitude = m.round.deadReckoningLatitude + distanceNm * std::cos(b) * kRadiansPerNm;
  m.fix.longitude =
      m.round.deadReckoningLongitude + distanceNm * std::sin(b) * kRadiansPerNm / std::cos(m.fix.latitude);
  m.fix.instant = Instant::fromUT(kJd + 0.02);
  m.fix.distanceFromDrNm = distanceNm;
  m.fix.bearingFromDr = b;
  return m;
}

void addSight(Made& m, const std::string& name, double jd, double azimuthDeg, double interceptNm) {
  Sight sight;
  sight.body.kind = SightBody::Kind::Star;
  sight.body.name = name;
  sight.instant = Instant::fromUT(jd);
  m.round.sights.push_back(sight);
  CheckedSight checked;
  checked.fromDeadReckoning.azimuth = azimuthDeg * kRadiansPerDegree;
  checked.fromDeadReckoning.interceptNm = interceptNm;
  checked.deadReckoningLatitude = m.round.deadReckoningLatitude;
  checked.deadReckoningLongitude = m.round.deadReckoningLongitude;
  checked.residualNm = 0.5;
  m.fix.sights.push_back(checked);
}

void addThreeStars(Made& m) {
  addSight(m, "Sirius", kJd, 173.0, 2.0);
  addSight(m, "Procyon", kJd + 0.01, 156.0, -1.0);
  addSight(m, "Regulus", kJd + 0.02, 112.0, 1.5);
}

std::string boxText(const LabelBox& b) {
  char text[120];
  std::snprintf(text, sizeof text, "[%.1f %.1f %.1f %.1f]", b.left, b.top, b.right, b.bottom);
  return text;
}

std::string writeFile(const TempDirectory& dir, const std::string& name, const std::string& bytes) {
  const std::string path = (dir.path() / name).string();
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

// The lowest edge of any word on the page, points from the top (pdftotext
// -bbox, poppler-utils).
double lowestWord(const std::string& pdf) {
  const std::string boxes = commandOutput("pdftotext -bbox '" + pdf + "' -");
  const std::regex yMax("yMax=\"([0-9.]+)\"");
  double lowest = 0.0;
  for (auto it = std::sregex_iterator(boxes.begin(), boxes.end(), yMax); it != std::sregex_iterator(); ++it)
    lowest = std::max(lowest, std::stod((*it)[1].str()));
  return lowest;
}

// Fix and DR a few miles apart on a sheet some 100 NM across (the large
// ellipse sets the scale): neither label stands on the other or on either
// mark, on whatever side of the DR the fix lies; nor does a line's label
// stand on them or on another line's. (At 1 NM the marks themselves touch:
// the positions are that close.)
TEST_F(plotting_sheet_test, labels_of_a_close_fix_and_dr_stand_apart) {
  for (double distance : {1.0, 3.0, 5.0}) {
    for (double bearing = 0.0; bearing < 360.0; bearing += 22.5) {
      SCOPED_TRACE("fix " + std::to_string(distance) + " NM from the DR on " + std::to_string(bearing));
      Made m = madeRound(bearing, distance);
      addThreeStars(m);
      m.fix.ellipse = ErrorEllipse{40.0, 20.0, 60.0 * kRadiansPerDegree};
      const PlottingSheetLayout layout = layOutPlottingSheet(m.round, m.fix);
      ASSERT_GE((layout.frame.right - layout.frame.left) / layout.pointsPerNm, 100.0);
      std::vector<LabelBox> boxes = {layout.fixMark, layout.drMark, layout.fixLabel, layout.drLabel};
      for (const LabelBox& label : {layout.fixLabel, layout.drLabel})
        EXPECT_TRUE(boxInside(label, layout.frame)) << boxText(label);
      boxes.insert(boxes.end(), layout.lineLabels.begin(), layout.lineLabels.end());
      for (std::size_t a = 0; a < boxes.size(); ++a)
        for (std::size_t b = a + 1; b < boxes.size(); ++b) {
          if (a == 0 && b == 1) continue;
          EXPECT_FALSE(boxesOverlap(boxes[a], boxes[b]))
              << a << " " << boxText(boxes[a]) << " and " << b << " " << boxText(boxes[b]);
        }
    }
  }
}

// A box turned about its origin: a quarter turn clockwise on the page (y
// down) carries (u, v) to (-v, u); an eighth turn makes a unit square's box
// sqrt 2 wide.
TEST_F(plotting_sheet_test, turned_boxes) {
  const LabelBox quarter = turnedBox(100.0, 50.0, kPi / 2.0, LabelBox{-10.0, -4.0, 10.0, 0.0});
  EXPECT_NEAR(quarter.left, 100.0, 1e-9);
  EXPECT_NEAR(quarter.right, 104.0, 1e-9);
  EXPECT_NEAR(quarter.top, 40.0, 1e-9);
  EXPECT_NEAR(quarter.bottom, 60.0, 1e-9);
  const LabelBox eighth = turnedBox(0.0, 0.0, kPi / 4.0, LabelBox{0.0, 0.0, 1.0, 1.0});
  EXPECT_NEAR(eighth.right - eighth.left, std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(eighth.bottom - eighth.top, std::sqrt(2.0), 1e-9);
  EXPECT_FALSE(boxesOverlap(LabelBox{0, 0, 1, 1}, LabelBox{1, 0, 2, 1}));  // touching
  EXPECT_TRUE(boxesOverlap(LabelBox{0, 0, 1, 1}, LabelBox{0.5, 0.5, 2, 2}));
}

// Logs of 40 and of 20 000 sights: one A4 page whose every word is above
// the bottom margin, the legend's rows and its "more" line accounting for
// every sight, and a document of bounded size whatever the log's length.
TEST_F(plotting_sheet_test, a_long_log_fits_on_one_page) {
  TempDirectory dir;
  for (std::size_t count : {std::size_t{40}, std::size_t{20000}}) {
    SCOPED_TRACE(std::to_string(count) + " sights");
    Made m = madeRound(150.0, 4.0);
    const char* names[] = {"Sirius", "Procyon", "Regulus", "Hamal"};
    for (std::size_t i = 0; i < count; ++i)
      addSight(m, names[i % 4], kJd + static_cast<double>(i) * 1e-4, static_cast<double>((i * 37) % 360),
               static_cast<double>(i % 7) - 3.0);
    const std::string pdf = writeFile(dir, "long.pdf", renderPlottingSheet(m.round, m.fix, SheetFormat::Pdf));
    const std::string info = commandOutput("pdfinfo '" + pdf + "'");
    EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
    EXPECT_LT(std::filesystem::file_size(pdf), 400000u);
    EXPECT_LT(renderPlottingSheet(m.round, m.fix, SheetFormat::Svg).size(), 1000000u);
    EXPECT_LT(lowestWord(pdf), 841.89 - 30.0);

    const std::string text = commandOutput("pdftotext -layout '" + pdf + "' -");
    std::size_t rows = 0;
    for (std::size_t at = text.find(" NM to"); at != std::string::npos; at = text.find(" NM to", at + 1)) ++rows;
    for (std::size_t at = text.find(" NM away"); at != std::string::npos; at = text.find(" NM away", at + 1)) ++rows;
    std::smatch more;
    ASSERT_TRUE(std::regex_search(text, more, std::regex("and ([0-9]+) more sights not listed"))) << text;
    EXPECT_GT(rows, 3u);
    EXPECT_EQ(rows + std::stoul(more[1].str()), count) << text;
    EXPECT_NE(text.find("Drawn by tolmera"), std::string::npos);
  }
}

// A round that fits lists every sight, with no "more" line.
TEST_F(plotting_sheet_test, a_short_round_lists_every_sight) {
  Made m = madeRound(150.0, 4.0);
  addThreeStars(m);
  addSight(m, "Hamal", kJd + 0.015, 290.0, 0.5);
  const PlottingSheetLayout layout = layOutPlottingSheet(m.round, m.fix);
  EXPECT_EQ(layout.listed, (std::vector<std::size_t>{0, 1, 2, 3}));
  EXPECT_EQ(layout.drawn, (std::vector<std::size_t>{0, 1, 2, 3}));
  EXPECT_EQ(layout.moreLine, "");
  EXPECT_EQ(layout.offSheet, 0u);
}

// A sight 3000 NM off (a wrong body or time) leaves the sheet at the scale
// of the others; its line is not drawn and its row says so.
TEST_F(plotting_sheet_test, a_far_off_sight_is_not_drawn) {
  Made near = madeRound(150.0, 4.0);
  addThreeStars(near);
  Made far = near;
  addSight(far, "Hamal", kJd + 0.015, 90.0, 3000.0);
  const PlottingSheetLayout withFar = layOutPlottingSheet(far.round, far.fix);
  EXPECT_DOUBLE_EQ(withFar.pointsPerNm, layOutPlottingSheet(near.round, near.fix).pointsPerNm);
  EXPECT_EQ(withFar.offSheet, 1u);
  EXPECT_EQ(withFar.drawn, (std::vector<std::size_t>{0, 1, 2}));
  EXPECT_EQ(withFar.listed, (std::vector<std::size_t>{0, 1, 2, 3}));
  TempDirectory dir;
  const std::string pdf = writeFile(dir, "far.pdf", renderPlottingSheet(far.round, far.fix, SheetFormat::Pdf));
  const std::string text = commandOutput("pdftotext -layout '" + pdf + "' -");
  EXPECT_NE(text.find("off the sheet"), std::string::npos) << text;
}

// An ellipse of 110 by 84 NM from three rough sights is larger than the
// sheet (which it widens by 50 NM at most) and the legend says so; one of
// 2 by 1 NM lies on the sheet and nothing is said.
TEST_F(plotting_sheet_test, an_ellipse_larger_than_the_sheet_is_named) {
  struct Case {
    double major, minor;
    bool past;
  };
  for (const Case& c : {Case{110.0, 84.0, true}, Case{2.0, 1.0, false}}) {
    Made m = madeRound(200.0, 6.0);
    addThreeStars(m);
    m.fix.ellipse = ErrorEllipse{c.major, c.minor, 35.0 * kRadiansPerDegree};
    const PlottingSheetLayout layout = layOutPlottingSheet(m.round, m.fix);
    EXPECT_EQ(layout.ellipsePastSheet, c.past) << c.major;
    EXPECT_EQ(layout.ellipseNote.find("larger than the sheet") != std::string::npos, c.past) << layout.ellipseNote;
    if (!c.past) continue;
    TempDirectory dir;
    const std::string pdf = writeFile(dir, "rough.pdf", renderPlottingSheet(m.round, m.fix, SheetFormat::Pdf));
    EXPECT_NE(commandOutput("pdftotext '" + pdf + "' -").find("larger than the sheet"), std::string::npos);
  }
}

}  // namespace
