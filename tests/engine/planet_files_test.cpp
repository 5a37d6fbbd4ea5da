// The planet series loader and evaluator on small fixture files written into
// a temporary data directory: the file layout, the edge cases of the sums,
// and bad files, which must raise a run-time failure and read nothing out of
// bounds.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bodies/planet_series.h"
#include "engine/planet_files.h"
#include "core/angles.h"
#include "platform/datafiles.h"
#include "core/failure.h"
#include "support/temp_directory.h"

namespace {

namespace fs = std::filesystem;

constexpr double kExact = 1e-15;

struct IndexRecord {
  int16 firstTerm;
  int16 termCount;
};

struct Term {
  double amplitude, termPhase, frequency;
};

// Builds the two files from whole bodies: each body is 18 series of terms,
// written one after the other, with the index records to match.
struct SeriesFiles {
  std::vector<IndexRecord> index;
  std::vector<Term> terms;

  void addBody(const std::vector<std::vector<Term>>& series) {
    for (int s = 0; s < 18; ++s) {
      const auto& list = s < static_cast<int>(series.size()) ? series[s] : std::vector<Term>{};
      index.push_back({static_cast<int16>(terms.size() + 1), static_cast<int16>(list.size())});
      terms.insert(terms.end(), list.begin(), list.end());
    }
  }
};

std::string indexBytes(const std::vector<IndexRecord>& index) {
  std::string bytes;
  for (const IndexRecord& r : index) {
    for (int16 v : {r.firstTerm, r.termCount}) {
      const auto u = static_cast<std::uint16_t>(v);
      bytes.push_back(static_cast<char>(u & 0xff));
      bytes.push_back(static_cast<char>(u >> 8));
    }
  }
  return bytes;
}

std::string termBytes(const std::vector<Term>& terms) {
  std::string bytes;
  for (const Term& t : terms) {
    for (double v : {t.amplitude, t.termPhase, t.frequency}) {
      std::uint64_t bits;
      std::memcpy(&bits, &v, sizeof bits);
      for (int k = 0; k < 8; ++k) bytes.push_back(static_cast<char>((bits >> (8 * k)) & 0xff));
    }
  }
  return bytes;
}

class planet_series_loader_test : public ::testing::Test {
 protected:
  void SetUp() override {
    savedDirectory_ = dataDirectory();
    setDataDirectory(directory_.string());
  }
  void TearDown() override {
    setDataDirectory(savedDirectory_);
  }

  void writeFile(const std::string& name, const std::string& bytes) {
    {
      std::ofstream out(directory_ / name, std::ios::binary | std::ios::trunc);
      out << bytes;
    }
    // Rewritten within the same clock tick, a file of the same size would
    // look unchanged.
    rereadPlanetSeriesFiles();
  }
  void writeFiles(const SeriesFiles& files) {
    writeFile("SDATA6.DAT", indexBytes(files.index));
    writeFile("SDATA5.DAT", termBytes(files.terms));
  }

  // Runs the load and returns the failure code it raised, 0 for none.
  static int loadFailure(int16 body) {
    try {
      loadPlanetSeries(body);
    } catch (const RuntimeFailure& f) {
      return f.code();
    }
    return 0;
  }

  static bool termsAllZero() {
    for (const SeriesTerm& t : seriesTerms) {
      if (t.amplitude != 0.0 || t.termPhase != 0.0 || t.frequency != 0.0) return false;
    }
    return true;
  }

  TempDirectory temp_{"tolmera-series"};
  fs::path directory_ = temp_.path();

 private:
  std::string savedDirectory_;
};

// One term of amplitude 1, phase 0, frequency 0 in series s (coordinate
// s / 6 + 1, power s % 6) and nothing elsewhere gives tau^power in that
// coordinate only: the index runs over the coordinate first, the power second.
TEST_F(planet_series_loader_test, series_order_is_coordinate_then_power) {
  constexpr double kTau = 0.5;
  for (int s = 0; s < 18; ++s) {
    SCOPED_TRACE(s);
    std::vector<std::vector<Term>> series(18);
    series[s] = {{1.0, 0.0, 0.0}};
    SeriesFiles files;
    files.addBody(series);
    writeFiles(files);
    loadPlanetSeries(1);
    const SphericalPosition p = computeHeliocentricPosition(1, kTau * 10.0);
    const double expected = std::pow(kTau, s % 6);
    const double values[3] = {p.longitude, p.latitude, p.distance};
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(values[c], c == s / 6 ? expected : 0.0, kExact) << c;
  }
}

// A series with no terms adds nothing; a body whose 18 counts are all 0
// gives 0, 0, 0.
TEST_F(planet_series_loader_test, zero_counts_contribute_nothing) {
  SeriesFiles files;
  files.addBody({});
  writeFiles(files);
  loadPlanetSeries(1);
  const SphericalPosition p = computeHeliocentricPosition(1, 0.37);
  EXPECT_EQ(p.longitude, 0.0);
  EXPECT_EQ(p.latitude, 0.0);
  EXPECT_EQ(p.distance, 0.0);
}

// At T = 0 only the tau^0 series count, each term as A cos B; L is reduced to
// 0..2pi, B keeps its sign, R is returned as summed.
TEST_F(planet_series_loader_test, tau_zero_sums_amplitude_times_cosine_of_phase) {
  std::vector<std::vector<Term>> series(18);
  series[0] = {{7.0, 0.0, 100.0}, {0.5, kPi / 3, 2000.0}};  // L0: 7.25, reduced by 2pi
  series[1] = {{3.0, 0.0, 0.0}};                            // L1: times tau = 0
  series[6] = {{-0.02, 0.0, 10.0}, {0.01, kPi, 5.0}};       // B0: -0.03
  series[12] = {{1.5, 0.0, 0.0}, {0.1, kPi / 2, 1.0}};      // R0: 1.5 + 0.1 cos(pi/2)
  series[17] = {{9.0, 0.0, 0.0}};                           // R5: times tau^5 = 0
  SeriesFiles files;
  files.addBody(series);
  writeFiles(files);
  loadPlanetSeries(1);
  const SphericalPosition p = computeHeliocentricPosition(1, 0.0);
  EXPECT_NEAR(p.longitude, 7.25 - kTwoPi, 1e-14);
  EXPECT_NEAR(p.latitude, -0.03, 1e-15);
  EXPECT_NEAR(p.distance, 1.5 + 0.1 * std::cos(kPi / 2), 1e-15);
  EXPECT_EQ(heliocentricResult.latitude, p.latitude);
}

// The terms of body 2 start after body 1's in the term file; after the load
// each index entry holds its series' position in seriesTerms, from 1.
TEST_F(planet_series_loader_test, first_term_becomes_position_in_memory) {
  std::vector<std::vector<Term>> venus(18, std::vector<Term>{{1.0, 0.0, 0.0}});
  std::vector<std::vector<Term>> earth(18);
  earth[0] = {{1.0, 0.0, 0.0}, {2.0, 0.0, 0.0}};
  earth[7] = {{0.25, 0.0, 0.0}};
  earth[12] = {{1.0, 0.0, 0.0}};
  SeriesFiles files;
  files.addBody(venus);
  files.addBody(earth);
  writeFiles(files);
  ASSERT_EQ(files.index[18].firstTerm, 19);
  loadPlanetSeries(2);
  EXPECT_EQ(seriesIndex[2][kSeriesLongitude][0].firstTerm, 1);
  EXPECT_EQ(seriesIndex[2][kSeriesLongitude][0].termCount, 2);
  EXPECT_EQ(seriesIndex[2][kSeriesLatitude][1].firstTerm, 3);
  EXPECT_EQ(seriesIndex[2][kSeriesLatitude][1].termCount, 1);
  EXPECT_EQ(seriesIndex[2][kSeriesRadius][0].firstTerm, 4);
  EXPECT_EQ(seriesIndex[2][kSeriesRadius][5].firstTerm, 5);
  EXPECT_EQ(seriesIndex[2][kSeriesRadius][5].termCount, 0);
  EXPECT_EQ(seriesTerms[2].amplitude, 2.0);
  EXPECT_EQ(seriesTerms[3].amplitude, 0.25);
  EXPECT_EQ(seriesTerms[5].amplitude, 0.0);
  const SphericalPosition p = computeHeliocentricPosition(2, 10.0);  // tau = 1
  EXPECT_NEAR(p.longitude, 3.0, kExact);
  EXPECT_NEAR(p.latitude, 0.25, kExact);
  EXPECT_NEAR(p.distance, 1.0, kExact);
}

// A body of exactly 1725 terms fits the table.
TEST_F(planet_series_loader_test, a_body_of_1725_terms_fits) {
  std::vector<std::vector<Term>> series(18);
  series[12].assign(kMaxSeriesTerms, Term{1.0 / kMaxSeriesTerms, 0.0, 0.0});
  SeriesFiles files;
  files.addBody(series);
  writeFiles(files);
  loadPlanetSeries(1);
  EXPECT_NEAR(computeHeliocentricPosition(1, 1.0).distance, 1.0, 1e-12);
  EXPECT_EQ(seriesTerms[kMaxSeriesTerms].amplitude, 1.0 / kMaxSeriesTerms);
}

// Bodies outside 1..8 (body 9 Pluto, the Sun, a star) load nothing, read no
// file (there are none here) and leave seriesTerms all zero.
TEST_F(planet_series_loader_test, bodies_without_series_read_no_file) {
  std::vector<std::vector<Term>> series(18, std::vector<Term>{{1.0, 0.5, 3.0}});
  SeriesFiles files;
  files.addBody(series);
  writeFiles(files);
  loadPlanetSeries(1);
  ASSERT_FALSE(termsAllZero());
  fs::remove(directory_ / "SDATA6.DAT");
  fs::remove(directory_ / "SDATA5.DAT");
  for (int16 body : {int16{9}, int16{0}, int16{-1}, int16{99}}) {
    SCOPED_TRACE(body);
    EXPECT_EQ(loadFailure(body), 0);
    EXPECT_TRUE(termsAllZero());
  }
  const SphericalPosition p = computeHeliocentricPosition(99, 1.0);
  EXPECT_EQ(p.longitude, 0.0);
  EXPECT_EQ(p.distance, 0.0);
}

// Bad files: each raises its failure, leaves seriesTerms all zero and the
// body's series empty, so that an evaluation afterwards gives 0, 0, 0.
TEST_F(planet_series_loader_test, bad_files_raise_a_failure) {
  using IndexEdit = void (*)(std::vector<IndexRecord>&);
  struct BadCase {
    const char* what;
    int16 body;
    IndexEdit editIndex;      // applied to the index records, or nullptr
    std::size_t indexKept;    // bytes of the index file kept (npos: all)
    std::size_t termsCut;     // bytes cut from the end of the term file
    bool removeIndex, removeTerms;
    int code;
  };
  constexpr std::size_t kAll = std::string::npos;
  static const BadCase kCases[] = {
      {"index file missing", 1, nullptr, kAll, 0, true, false, failure::kFileNotFound},
      {"term file missing", 1, nullptr, kAll, 0, false, true, failure::kFileNotFound},
      {"index file holds fewer bodies than asked for", 3, nullptr, kAll, 0, false, false,
       failure::kBadRecordNumber},
      {"index file cut inside the body's last record", 2, nullptr, 36 * 4 - 1, 0, false, false,
       failure::kBadRecordNumber},
      {"empty index file", 1, nullptr, 0, 0, false, false, failure::kBadRecordNumber},
      {"term file cut inside the last term", 2, nullptr, kAll, 1, false, false,
       failure::kBadRecordNumber},
      {"term file one term short", 2, nullptr, kAll, 24, false, false, failure::kBadRecordNumber},
      {"first term record 0", 1, [](std::vector<IndexRecord>& x) { x[0].firstTerm = 0; }, kAll, 0,
       false, false, failure::kBadRecordNumber},
      {"negative first term record", 1,
       [](std::vector<IndexRecord>& x) { x[0].firstTerm = -32768; }, kAll, 0, false, false,
       failure::kBadRecordNumber},
      {"index points past the end of the term file", 2,
       [](std::vector<IndexRecord>& x) {
         for (int s = 18; s < 36; ++s) x[s].firstTerm = static_cast<int16>(x[s].firstTerm + 30000);
       },
       kAll, 0, false, false, failure::kBadRecordNumber},
      {"negative term count", 1, [](std::vector<IndexRecord>& x) { x[4].termCount = -1; }, kAll, 0,
       false, false, failure::kBadRecordNumber},
      {"largest negative term count", 1,
       [](std::vector<IndexRecord>& x) { x[17].termCount = -32768; }, kAll, 0, false, false,
       failure::kBadRecordNumber},
      {"series not one after the other", 1, [](std::vector<IndexRecord>& x) { x[5].firstTerm = 1; },
       kAll, 0, false, false, failure::kBadRecordNumber},
  };
  for (const BadCase& c : kCases) {
    SCOPED_TRACE(c.what);
    // Two bodies of 2 terms per series, 72 terms in all.
    SeriesFiles files;
    files.addBody(std::vector<std::vector<Term>>(18, {{1.0, 0.0, 0.0}, {0.5, 1.0, 2.0}}));
    files.addBody(std::vector<std::vector<Term>>(18, {{1.0, 0.0, 0.0}, {0.5, 1.0, 2.0}}));
    if (c.editIndex) c.editIndex(files.index);
    std::string indexFile = indexBytes(files.index);
    std::string termFile = termBytes(files.terms);
    if (c.indexKept != kAll) indexFile.resize(c.indexKept);
    termFile.resize(termFile.size() - c.termsCut);
    writeFile("SDATA6.DAT", indexFile);
    writeFile("SDATA5.DAT", termFile);
    if (c.removeIndex) fs::remove(directory_ / "SDATA6.DAT");
    if (c.removeTerms) fs::remove(directory_ / "SDATA5.DAT");

    EXPECT_EQ(loadFailure(c.body), c.code);
    EXPECT_TRUE(termsAllZero());
    const SphericalPosition p = computeHeliocentricPosition(c.body, 3.0);
    EXPECT_EQ(p.longitude, 0.0);
    EXPECT_EQ(p.latitude, 0.0);
    EXPECT_EQ(p.distance, 0.0);
  }
}

// A body of 1726 terms does not fit: failure 63, whether the extra term is in
// one series or spread over several, and nothing is written past the table.
TEST_F(planet_series_loader_test, a_body_over_1725_terms_is_refused) {
  for (int spread : {1, 3}) {
    SCOPED_TRACE(spread);
    std::vector<std::vector<Term>> series(18);
    const int perSeries = (kMaxSeriesTerms + 1) / spread;
    for (int s = 0; s < spread; ++s) series[s * 6].assign(perSeries, Term{1e-3, 0.0, 0.0});
    series[0].resize(series[0].size() + (kMaxSeriesTerms + 1) - perSeries * spread, Term{1e-3, 0.0, 0.0});
    SeriesFiles files;
    files.addBody(series);
    ASSERT_EQ(files.terms.size(), static_cast<std::size_t>(kMaxSeriesTerms + 1));
    writeFiles(files);
    EXPECT_EQ(loadFailure(1), failure::kBadRecordNumber);
    EXPECT_TRUE(termsAllZero());
  }
}

// A failed load of a body that was loaded before leaves it empty, not with
// its old positions over a cleared table.
TEST_F(planet_series_loader_test, failed_reload_empties_the_body) {
  SeriesFiles files;
  files.addBody(std::vector<std::vector<Term>>(18, {{1.0, 0.0, 0.0}}));
  writeFiles(files);
  loadPlanetSeries(1);
  ASSERT_EQ(seriesIndex[1][kSeriesRadius][0].termCount, 1);
  files.index[3].termCount = -2;
  writeFiles(files);
  EXPECT_EQ(loadFailure(1), failure::kBadRecordNumber);
  for (int c = kSeriesLongitude; c <= kSeriesRadius; ++c) {
    for (int j = 0; j < kSeriesPowers; ++j) EXPECT_EQ(seriesIndex[1][c][j].termCount, 0);
  }
}

// The files are kept in memory between loads, but a file replaced by one of
// another size, or found in another directory, is read again.
TEST_F(planet_series_loader_test, a_replaced_file_is_read_again) {
  SeriesFiles one;
  one.addBody(std::vector<std::vector<Term>>(18, {{1.0, 0.0, 0.0}}));
  writeFiles(one);
  loadPlanetSeries(1);
  ASSERT_NEAR(computeHeliocentricPosition(1, 0.0).distance, 1.0, kExact);

  SeriesFiles two;
  two.addBody(std::vector<std::vector<Term>>(18, {{1.0, 0.0, 0.0}, {2.0, 0.0, 0.0}}));
  {
    std::ofstream out(directory_ / "SDATA6.DAT", std::ios::binary | std::ios::trunc);
    out << indexBytes(two.index);
  }
  {
    std::ofstream out(directory_ / "SDATA5.DAT", std::ios::binary | std::ios::trunc);
    out << termBytes(two.terms);
  }
  loadPlanetSeries(1);
  EXPECT_NEAR(computeHeliocentricPosition(1, 0.0).distance, 3.0, kExact);

  const fs::path other = directory_ / "other";
  fs::create_directories(other);
  SeriesFiles three;
  three.addBody(std::vector<std::vector<Term>>(18, {{5.0, 0.0, 0.0}, {2.0, 0.0, 0.0}}));
  {
    std::ofstream out(other / "SDATA6.DAT", std::ios::binary);
    out << indexBytes(three.index);
  }
  {
    std::ofstream out(other / "SDATA5.DAT", std::ios::binary);
    out << termBytes(three.terms);
  }
  setDataDirectory(other.string());
  loadPlanetSeries(1);
  EXPECT_NEAR(computeHeliocentricPosition(1, 0.0).distance, 7.0, kExact);
  // The copies in memory do not hide a file that has gone.
  fs::remove(other / "SDATA5.DAT");
  EXPECT_EQ(loadFailure(1), failure::kFileNotFound);
}

// The failure reaches the shell's handler through a guarded step, which
// reports it and skips the step.
TEST_F(planet_series_loader_test, failure_reaches_the_handler) {
  int reported = 0;
  installFailureHandler([&](const RuntimeFailure& f) {
    reported = f.code();
    return FailureAction::Skip;
  });
  writeFile("SDATA6.DAT", std::string(10, '\0'));
  writeFile("SDATA5.DAT", "");
  EXPECT_FALSE(guardedStep([] { loadPlanetSeries(1); }));
  EXPECT_EQ(reported, failure::kBadRecordNumber);
  installFailureHandler(nullptr);
}

}  // namespace
