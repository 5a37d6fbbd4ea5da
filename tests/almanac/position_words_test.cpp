// The forms of a position and of a sextant altitude on the command line:
// every spelling of one angle gives that angle, every refusal its reason and
// the forms taken.
#include "almanac/position_words.h"

#include <string>

#include <gtest/gtest.h>

namespace {

// Wide enough for the rounding of minutes / 60 added to degrees (doubles near 180 lie about 3e-14
// apart), yet far finer than 0.1', which is about 0.0017 degrees.
constexpr double kTiny = 1e-12;  // degrees

TEST(position_words_test, each_form_gives_the_same_angle) {
  struct Case {
    const char* text;
    // The kind decides which hemisphere letters are taken and how large the angle may be. North
    // and east come out positive, south and west negative, so 4d30W reads as -4.5.
    AngleWord kind;
    double degrees;
  };
  // 23.5 / 60 is 0.391666..., so this is the same angle as the decimal spellings in the first
  // rows.
  const double brestLat = 48.0 + 23.5 / 60.0;
  // The minus stands outside the sum: -4 + 29 / 60 would give -3.5167 instead of -4.4833.
  const double brestLon = -(4.0 + 29.0 / 60.0);
  // A literal is split where a digit follows a byte escape, because a hex escape takes in all the
  // hex digits after it: "\xB023" would be one escape out of range. No split is needed before N or
  // an apostrophe.
  const Case cases[] = {
      {"48.391666666666666", AngleWord::Latitude, 48.391666666666666},
      {"+48.391666666666666", AngleWord::Latitude, 48.391666666666666},
      {"48d23.5N", AngleWord::Latitude, brestLat},
      {"48D23.5n", AngleWord::Latitude, brestLat},
      {"48\xC2\xB0"
       "23.5'N",
       AngleWord::Latitude, brestLat},
      {"48\xC2\xBA"
       "23.5\xE2\x80\xB2N",
       AngleWord::Latitude, brestLat},
      {"48 23.5 N", AngleWord::Latitude, brestLat},
      {"  48 23.5N  ", AngleWord::Latitude, brestLat},
      {"48d23.5", AngleWord::Latitude, brestLat},
      {"-48d23.5", AngleWord::Latitude, -brestLat},
      {"48d23.5S", AngleWord::Latitude, -brestLat},
      {"48.391666666666666S", AngleWord::Latitude, -48.391666666666666},
      {"90N", AngleWord::Latitude, 90.0},
      {"0d0.0S", AngleWord::Latitude, 0.0},
      {"004\xC2\xB0"
       "29.0'W",
       AngleWord::Longitude, brestLon},
      {"4d29W", AngleWord::Longitude, brestLon},
      {"4 29 W", AngleWord::Longitude, brestLon},
      {"-4d29", AngleWord::Longitude, brestLon},
      {"\xE2\x88\x92"
       "4d29",
       AngleWord::Longitude, brestLon},
      {"4.483333333333333W", AngleWord::Longitude, -4.483333333333333},
      {"-4.483333333333333", AngleWord::Longitude, -4.483333333333333},
      {"179d59.9E", AngleWord::Longitude, 179.0 + 59.9 / 60.0},
      {"180", AngleWord::Longitude, 180.0},
      {"4d30W", AngleWord::EastOrWest, -4.5},
      {"2.5E", AngleWord::EastOrWest, 2.5},
  };
  for (const Case& c : cases) {
    const AngleReading r = readAngleWord(c.text, c.kind);
    // The assertion leaves the test on a refusal, so the empty optional is not dereferenced below.
    ASSERT_TRUE(r.degrees.has_value()) << c.text << ": " << r.fault;
    EXPECT_NEAR(*r.degrees, c.degrees, kTiny) << c.text;
    EXPECT_TRUE(r.fault.empty()) << c.text;
  }
  // A pair, in mixed forms.
  const PositionReading p = readPositionWord("48d23.5N,004\xC2\xB0"
                                             "29.0'W");
  ASSERT_TRUE(p.latitude && p.longitude) << p.fault;
  EXPECT_NEAR(*p.latitude, brestLat, kTiny);
  EXPECT_NEAR(*p.longitude, brestLon, kTiny);
  const PositionReading q = readPositionWord("-33.9, 18.4");
  ASSERT_TRUE(q.latitude && q.longitude) << q.fault;
  // Exact equality holds here because decimal degrees need no minutes arithmetic. The blank after
  // the comma is accepted.
  EXPECT_EQ(*q.latitude, -33.9);
  EXPECT_EQ(*q.longitude, 18.4);
}

TEST(position_words_test, each_refusal_says_why_and_the_forms) {
  struct Case {
    const char* text;
    AngleWord kind;
    const char* reason;
  };
  // The limits are tried just past their edge: 90d0.1S is refused where 90N is read above, and
  // 48d60N is refused, not carried to 49 degrees.
  const Case cases[] = {
      {"-48d23.5N", AngleWord::Latitude, "a hemisphere letter and a sign together"},
      {"+4d29W", AngleWord::Longitude, "a hemisphere letter and a sign together"},
      {"48d23.5E", AngleWord::Latitude, "a latitude takes N or S"},
      {"4d29N", AngleWord::Longitude, "a longitude takes E or W"},
      {"48d60N", AngleWord::Latitude, "minutes of 60 or more"},
      {"48.5d10N", AngleWord::Latitude, "degrees with a fraction and minutes too"},
      {"91", AngleWord::Latitude, "beyond 90 degrees"},
      {"90d0.1S", AngleWord::Latitude, "beyond 90 degrees"},
      {"180d1W", AngleWord::Longitude, "beyond 180 degrees"},
      {"", AngleWord::Latitude, "no degrees"},
      {"N", AngleWord::Latitude, "no degrees"},
      {"48N23", AngleWord::Latitude, "not an angle"},
      {"48.5.1", AngleWord::Latitude, "not an angle"},
      {"4.5e3", AngleWord::Longitude, "not an angle"},
      {"12,5", AngleWord::Latitude, "not an angle"},
      {"nan", AngleWord::Latitude, "no degrees"},
      {"1234567890123456789012345678901234567890", AngleWord::Longitude, "too long"},
  };
  for (const Case& c : cases) {
    const AngleReading r = readAngleWord(c.text, c.kind);
    EXPECT_FALSE(r.degrees.has_value()) << c.text;
    // The whole message is compared: the word in quotes as typed, the reason, then the forms for
    // that kind of angle.
    EXPECT_EQ(r.fault, "\"" + std::string(c.text) + "\": " + c.reason + "; " + angleFormsText(c.kind)) << c.text;
  }
  // The loop above takes its forms from the same function, so it would pass even if they were
  // empty. These two lines require a real example in each.
  EXPECT_NE(angleFormsText(AngleWord::Latitude).find("48d23.5N"), std::string::npos);
  EXPECT_NE(angleFormsText(AngleWord::Longitude).find("4d29.0W"), std::string::npos);
  // A pair names the half that is wrong.
  EXPECT_EQ(readPositionWord("48d23.5N,4d29N").fault,
            "the longitude \"4d29N\": a longitude takes E or W; " + angleFormsText(AngleWord::Longitude));
  // The longitude 4 is good, so the message names only the latitude, ahead of the same text a
  // single angle would give.
  EXPECT_EQ(readPositionWord("95,4").fault,
            "the latitude \"95\": beyond 90 degrees; " + angleFormsText(AngleWord::Latitude));
  // No comma, two commas and an empty word are refused as a pair before either half is blamed.
  for (const char* text : {"48.5", "48.5,4,3", ""}) {
    const PositionReading r = readPositionWord(text);
    EXPECT_FALSE(r.latitude.has_value()) << text;
    // A search with rfind from position 0 can match only at the start, so this tests the prefix
    // and leaves the forms after it unchecked.
    EXPECT_EQ(r.fault.rfind("\"" + std::string(text) + "\": a position is LAT,LON (one comma); ", 0), 0u) << r.fault;
  }
}

TEST(position_words_test, sextant_altitudes_in_d_mm_and_with_a_mark) {
  struct Case {
    const char* text;
    double degrees;
  };
  // Digits after the point are minutes, not a decimal fraction: the first two are whole minutes
  // and the rest their decimals. So 41.3 and 41.30 are both 41 degrees 30', 41.305 is 30.5' and
  // 0.05 is 5'.
  const Case cases[] = {
      {"41.30", 41.5},   {"41.3", 41.5},       {"41.305", 41.0 + 30.5 / 60.0}, {"41d30.0", 41.5},
      {"41d30", 41.5},   {"41\xC2\xB0"
                          "30.0'",
                          41.5},
      {"41 30", 41.5},   {"41", 41.0},         {"0.05", 5.0 / 60.0},          {"90", 90.0},
      {"89.5999", 89.0 + 59.99 / 60.0},
  };
  for (const Case& c : cases) {
    const AngleReading r = readSextantAltitude(c.text);
    ASSERT_TRUE(r.degrees.has_value()) << c.text << ": " << r.fault;
    EXPECT_NEAR(*r.degrees, c.degrees, kTiny) << c.text;
  }
  struct Refusal {
    const char* text;
    const char* reason;
  };
  // Read the same way, 41.75 means 75 minutes and 90.01 is one minute past the zenith, so both are
  // refused.
  const Refusal refusals[] = {
      {"41.75", "minutes of 60 or more"},
      {"41d61", "minutes of 60 or more"},
      {"-1.30", "an altitude below the horizon"},
      {"41.30N", "an altitude takes no hemisphere letter"},
      {"90.01", "beyond 90 degrees"},
      {"41.5d3", "degrees with a fraction and minutes too"},
      {"high", "no degrees"},
  };
  for (const Refusal& c : refusals) {
    const AngleReading r = readSextantAltitude(c.text);
    EXPECT_FALSE(r.degrees.has_value()) << c.text;
    EXPECT_EQ(r.fault, "\"" + std::string(c.text) + "\": " + c.reason + "; " + sextantAltitudeFormsText());
  }
}

}  // namespace
