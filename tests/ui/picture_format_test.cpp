/*
 * Pins down how formatPicture fits numbers and text into a picture of # positions, points, signs
 * and backslash fields. Most tests are tables run through checkCases, one picture and one value
 * per row; text fields, lists of values and non-finite numbers call the formatter directly. The
 * last test generates its input: first it checks only the output length for random pictures, then
 * it reads plain numeric fields back and compares them with the value.
 */
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "format_test_support.h"
#include "ui/formatting.h"

namespace {

using format_test::expected;

struct PictureCase {
  const char* picture;
  double value;
  const char* result;  // "␣" for a space
};

// Picture and result both go through expected(), so the visible space mark can stand in either.
// The checks are EXPECT, so a failing row does not hide the rows after it.
void checkCases(const std::vector<PictureCase>& cases) {
  for (const auto& c : cases) {
    EXPECT_EQ(formatPicture(expected(c.picture), c.value), expected(c.result))
        << "picture \"" << c.picture << "\" value " << c.value;
  }
}

TEST(picture_format_test, digit_positions_right_align_and_show_a_leading_zero) {
  checkCases({
      {"###", 5, "␣␣5"},
      {"###", 123, "123"},
      {"###", 0, "␣␣0"},
      {"###", 0.3, "␣␣0"},
      {"##.##", 0.5, "␣0.50"},
      {"#.##", 0, "0.00"},
      {".##", 0.5, ".50"},  // no free position: no "0"
      {"##.#", 3.14159, "␣3.1"},
      {"###.", 12, "␣12."},
  });
}

TEST(picture_format_test, rounding_to_the_decimals_ties_away_from_zero) {
  checkCases({
      {"#", 2.5, "3"},
      {"#", 3.5, "4"},
      {"##", -2.5, "-3"},
      {"#.##", 0.125, "0.13"},   // exact tie in binary
      {"#.##", 0.375, "0.38"},
      {"##.#", -0.25, "-0.3"},
      {"##.#", 1.25, "␣1.3"},
      // Not ties: the doubles lie just below the decimal half.
      {"#.#", 0.15, "0.1"},
      {"#.##", 1.005, "1.00"},
      // Carries through the point and into a new digit.
      {"##", 9.5, "10"},
      {"##.#", 9.96, "10.0"},
      {"#.###", 0.9996, "1.000"},
  });
}

TEST(picture_format_test, minus_sign_takes_the_position_before_the_first_digit) {
  checkCases({
      {"###", -12, "-12"},
      {"####", -12, "␣-12"},
      {"###", -123, "%-123"},
      {"##.#", -0.5, "-0.5"},
      {"#.#", -0.5, "-.5"},
      {"##.#", -0.04, "␣0.0"},  // rounds to zero: no sign
  });
}

// The plus counts towards the width: "+####BC" has five positions, just enough for -4712, while
// +123 needs four and "+##" has three.
TEST(picture_format_test, leading_plus_prints_the_sign_before_the_digits) {
  checkCases({
      {"+###", 12, "␣+12"},
      {"+###", -12, "␣-12"},
      {"+##", 0, "␣+0"},
      {"+####BC", -500, "␣-500BC"},
      {"+####BC", -4712, "-4712BC"},
      {"+##", 123, "%+123"},
      {"+.#", 0.25, "+.3"},
  });
}

// The sign column lies outside the digit positions, so -123 overflows "##-" by its digits alone.
TEST(picture_format_test, trailing_minus_prints_a_sign_or_a_space_after_the_value) {
  checkCases({
      {"####-", 2001, "2001␣"},
      {"####-", 0, "␣␣␣0␣"},
      {"##-", -5, "␣5-"},
      {"##.#-", -1.25, "␣1.3-"},
      {"##-", -123, "%123-"},
  });
}

// A text field is as wide as its two backslashes plus the spaces between them: one space gives
// three characters, none gives two.
TEST(picture_format_test, text_fields_are_cut_or_padded) {
  struct TextCase {
    const char* picture;
    const char* text;
    const char* result;
  };
  const TextCase cases[] = {
      {"\\ \\", "Jan", "Jan"},
      {"\\ \\", "January", "Jan"},
      {"\\  \\", "ab", "ab␣␣"},
      {"\\\\", "xyz", "xy"},
      {"\\ \\", "", "␣␣␣"},
      {"[\\ \\]", "Dec", "[Dec]"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formatPicture(c.picture, std::string(c.text)), expected(c.result)) << c.picture;
  }
  // A backslash that does not close a run of spaces is an ordinary character.
  EXPECT_EQ(formatPicture("a\\b ##", 7.0), "a\\b  7");
  EXPECT_EQ(formatPicture("\\ x\\##", 7.0), "\\ x\\ 7");
}

TEST(picture_format_test, other_characters_print_as_they_stand) {
  const std::string degree = "\xF8";
  EXPECT_EQ(formatPicture("###" + degree, 51.0), " 51" + degree);
  checkCases({
      {"##h␣", 5, "␣5h␣"},
      {"#####.#m.", 12.34, "␣␣␣12.3m."},
      {"######␣ft", 394, "␣␣␣394␣ft"},
      {"␣=␣##", 7, "␣=␣␣7"},
      {"0#m", 5, "05m"},
      {"##'", 26, "26'"},
      {"m.", 3, "m."},  // no field: the value is not used
  });
}

// A 0 in a picture is plain text, not padding: "0#h" has one digit position, so 12 overflows
// behind the printed 0.
TEST(picture_format_test, overflow_prints_the_whole_value_after_a_percent_sign) {
  checkCases({
      {"##", 123, "%123"},
      {"##.#", 123.45, "%123.5"},
      {"0#h", 12, "0%12h"},
      {"##h␣", 1234, "%1234h␣"},
      {".#", 1.5, "%1.5"},
  });
}

TEST(picture_format_test, several_values_fill_the_fields_and_reuse_the_picture) {
  EXPECT_EQ(formatPicture("\\ \\ 0#", {PictureValue{std::string("Mar")}, PictureValue{5.0}}), "Mar 05");
  EXPECT_EQ(formatPicture("##,", {PictureValue{1.0}, PictureValue{2.0}, PictureValue{3.0}}), " 1, 2, 3,");
  // Output stops at the first field that has no value.
  EXPECT_EQ(formatPicture("x##y##z", {PictureValue{1.0}}), "x 1y");
  EXPECT_EQ(formatPicture("##", std::vector<PictureValue>{}), "");
}

TEST(picture_format_test, values_that_are_no_numbers_do_not_break_the_formatter) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(formatPicture("##.#", std::nan("")), "%nan");
  EXPECT_EQ(formatPicture("##.#", inf), "%inf");
  EXPECT_EQ(formatPicture("##.#", -inf), "%-inf");
  // The largest and the smallest doubles are printed exactly.
  const std::string largest = formatPicture("#", std::numeric_limits<double>::max());
  EXPECT_EQ(largest.substr(0, 4), "%179");
  // The largest double has 309 digits before the point; the percent sign makes 310.
  EXPECT_EQ(largest.size(), 310u);
  EXPECT_EQ(formatPicture("#.###", std::numeric_limits<double>::denorm_min()), "0.000");
}

// Random pictures and values, as a fuzzer would send them: the formatter
// ends, and a single numeric field whose value fits keeps its width.
TEST(picture_format_test, random_pictures_and_values) {
  std::mt19937 generator(4401);
  const char alphabet[] = "##..+-\\ x%0\xF8";
  const double specials[] = {0.0, -0.0, 0.5, -0.5, 1e300, -1e-300, std::nan(""),
                             std::numeric_limits<double>::infinity(), 123.456, -99.995};
  for (int i = 0; i < 20000; ++i) {
    std::string picture;
    const int length = static_cast<int>(generator() % 12);
    for (int k = 0; k < length; ++k) picture += alphabet[generator() % (sizeof alphabet - 1)];
    const double value = (i % 3 == 0) ? specials[generator() % 10]
                                      : std::ldexp(static_cast<double>(generator()) - 2147483648.0,
                                                   static_cast<int>(generator() % 40) - 30);
    const std::string out = formatPicture(picture, std::vector<PictureValue>{value, std::string("ab"), value});
    // A picture is repeated only while values remain, so three values allow at most three passes;
    // 330 characters per value leave room for the 301 digits of 1e300 with sign, point and
    // decimals.
    EXPECT_LE(out.size(), 3 * picture.size() + 3 * 330) << picture;
  }
  for (int i = 0; i < 5000; ++i) {
    const int whole = 1 + static_cast<int>(generator() % 8);
    const int decimals = static_cast<int>(generator() % 5);
    const std::string picture = std::string(static_cast<std::size_t>(whole), '#') +
                                (decimals > 0 ? "." + std::string(static_cast<std::size_t>(decimals), '#') : "");
    // With three positions the limit is 99, so even -99 fits; one position gives a limit of 0, and
    // then only zero is tested.
    const double limit = std::pow(10.0, whole - 1) - 1;  // room for a minus sign too
    const double value = (static_cast<double>(generator()) / 4294967296.0 * 2 - 1) * limit;
    const std::string out = formatPicture(picture, value);
    EXPECT_EQ(out.size(), picture.size()) << picture << " " << value;
    EXPECT_EQ(out.find('%'), std::string::npos) << picture << " " << value;
    // Rounding may move the value by half a unit of the last decimal, 0.005 for two decimals; 1e-9
    // allows for floating-point error. stod skips the leading spaces of a right-aligned number.
    EXPECT_NEAR(std::stod(out), value, 0.5 * std::pow(10.0, -decimals) + 1e-9) << picture;
  }
}

}  // namespace
