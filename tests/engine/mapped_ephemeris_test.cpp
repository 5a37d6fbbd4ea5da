// The ephemeris file (EPHEM.BIN, made at build time) against the series it
// was fitted to: the places of every body it holds at instants spread over
// its whole span within 0.001" of the direct series; a file that does not
// stand for the series files found, or a damaged one, is not used.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "bodies/ephemeris_file.h"
#include "core/angles.h"
#include "engine/mapped_ephemeris.h"
#include "engine/place.h"
#include "engine/place_chain.h"
#include "platform/datafiles.h"
#include "support/temp_directory.h"
#include "support/units.h"

namespace {

using namespace test_units;
namespace fs = std::filesystem;

constexpr double kMapped = 0.001 * kArcsecond;

// The place by the series themselves.
Place seriesPlace(Body body, const Instant& instant, const Observer& observer) {
  DirectPositions source;
  const Frame frame = computeFrame(source, instant, observer);
  return placeInFrame(source, body, frame, observer);
}

// The angle between two directions given by right ascension and declination.
double separation(double ra1, double dec1, double ra2, double dec2) {
  const double c = std::sin(dec1) * std::sin(dec2) + std::cos(dec1) * std::cos(dec2) * std::cos(ra1 - ra2);
  const double s = std::hypot(std::cos(dec2) * std::sin(ra1 - ra2),
                              std::cos(dec1) * std::sin(dec2) - std::sin(dec1) * std::cos(dec2) * std::cos(ra1 - ra2));
  return std::atan2(s, c);
}

const Body kBodies[] = {Body::Sun,    Body::Moon,   Body::Mercury, Body::Venus,  Body::Mars,
                        Body::Jupiter, Body::Saturn, Body::Uranus,  Body::Neptune};

// 1601 instants from 1600 January 1 to 2499 December 31, each at an hour
// and minute of its own so that they fall all over the blocks; observers
// from 70 S to 70 N.
TEST(mapped_ephemeris_test, places_from_the_file_are_the_series_within_0_001_arcsecond_over_the_span) {
  ASSERT_NE(MappedEphemeris::current(), nullptr) << "no ephemeris file of these series in the data directory";
  constexpr int kInstants = 1601;
  const double first = 2305447.5;  // 1600-01-01
  const double last = 2634166.5;   // 2499-12-31
  for (Body body : kBodies) {
    double worst = 0.0;
    for (int i = 0; i < kInstants; ++i) {
      const double jd = first + (last - first) * i / (kInstants - 1) + std::fmod(i * 0.37, 1.0);
      const Observer observer{(-70.0 + 140.0 * std::fmod(i * 0.618, 1.0)) * kDegree, (i % 360 - 180) * kDegree, 20.0};
      const Instant instant = Instant::fromUT(jd);
      const Place m = computePlace(body, instant, observer);
      const Place s = seriesPlace(body, instant, observer);
      const double apparent =
          separation(m.apparentRightAscension, m.apparentDeclination, s.apparentRightAscension, s.apparentDeclination);
      const double topocentric = separation(m.topocentricRightAscension, m.topocentricDeclination,
                                            s.topocentricRightAscension, s.topocentricDeclination);
      worst = std::max({worst, apparent, topocentric, std::fabs(m.altitude - s.altitude),
                        std::fabs(std::remainder(m.greenwichHourAngle - s.greenwichHourAngle, kTwoPi)) *
                            std::cos(s.apparentDeclination)});
      ASSERT_LT(worst, kMapped) << static_cast<int>(body) << " at JD " << jd;
      ASSERT_NEAR(m.distanceAu, s.distanceAu, 1e-9 * s.distanceAu) << static_cast<int>(body) << " at JD " << jd;
      if (body != Body::Sun && body != Body::Moon) {
        ASSERT_LT(separation(m.heliocentric.longitude, m.heliocentric.latitude, s.heliocentric.longitude,
                             s.heliocentric.latitude),
                  kMapped)
            << static_cast<int>(body) << " at JD " << jd;
      }
    }
    std::printf("body %d: largest difference from the series %.6f\"\n", static_cast<int>(body), worst / kArcsecond);
  }
}

// Beyond the file's span (and its last blocks, up to 512 days) the series
// serve, the same to the bit.
TEST(mapped_ephemeris_test, beyond_the_span_the_series_serve) {
  const Instant beyond = Instant::fromUT(kEphemerisLastJulianDayTT + 600.0);
  const Observer observer{0.5, 0.2, 0.0};
  for (Body body : kBodies) {
    EXPECT_EQ(computePlace(body, beyond, observer).apparentRightAscension,
              seriesPlace(body, beyond, observer).apparentRightAscension);
  }
}

// A data directory whose series files differ from those the file was made
// from (one term's amplitude changed), or whose ephemeris file is damaged
// (cut short, or its magic changed), gets the series' own places; the
// data directory of the build gets the file again.
class mapped_ephemeris_files_test : public testing::Test {
 protected:
  void SetUp() override {
    saved_ = dataDirectory();
    for (const char* name : {"SDATA5.DAT", "SDATA6.DAT", kEphemerisFileName}) {
      fs::copy_file(fs::path(saved_) / name, dir_.path() / name);
    }
  }
  void TearDown() override {
    setDataDirectory(saved_);
    EXPECT_NE(MappedEphemeris::current(), nullptr);
  }
  void patch(const char* name, std::streamoff at, const std::string& bytes) {
    std::fstream f(dir_.path() / name, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(at);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  TempDirectory dir_;
  std::string saved_;
};

TEST_F(mapped_ephemeris_files_test, a_file_of_other_series_or_a_damaged_one_is_not_used) {
  const Instant instant = Instant::fromUT(2461120.0);
  const Observer observer{0.85, 0.04, 35.0};
  struct Case {
    const char* what;
    const char* file;
    std::streamoff at;  // -1: cut the file to 100 bytes
    std::string bytes;
  };
  const Case cases[] = {
      {"a term of the series changed", "SDATA5.DAT", 24 * 40 + 3, std::string("\x7f")},
      {"the magic changed", kEphemerisFileName, 0, "XX"},
      {"the file cut short", kEphemerisFileName, -1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* name : {"SDATA5.DAT", "SDATA6.DAT", kEphemerisFileName}) {
      fs::copy_file(fs::path(saved_) / name, dir_.path() / name, fs::copy_options::overwrite_existing);
    }
    if (c.at < 0) {
      fs::resize_file(dir_.path() / c.file, 100);
    } else {
      patch(c.file, c.at, c.bytes);
    }
    setDataDirectory(dir_.path().string());
    EXPECT_EQ(MappedEphemeris::current(), nullptr);
    const Place m = computePlace(Body::Venus, instant, observer);
    const Place s = seriesPlace(Body::Venus, instant, observer);
    EXPECT_EQ(m.apparentRightAscension, s.apparentRightAscension);
    EXPECT_EQ(m.apparentDeclination, s.apparentDeclination);
  }
  // The untouched copies: the file is taken.
  for (const char* name : {"SDATA5.DAT", "SDATA6.DAT", kEphemerisFileName}) {
    fs::copy_file(fs::path(saved_) / name, dir_.path() / name, fs::copy_options::overwrite_existing);
  }
  setDataDirectory(dir_.path().string());
  EXPECT_NE(MappedEphemeris::current(), nullptr);
}

}  // namespace
