// Code page 437 against Unicode: every byte survives the round trip, and the
// characters the screens draw map to the published code points.
#include <gtest/gtest.h>

#include <set>

#include "platform/cp437.h"

namespace {

TEST(cp437_test, every_byte_from_32_survives_the_round_trip) {
  for (int b = 32; b < 256; ++b) {
    auto byte = static_cast<std::uint8_t>(b);
    auto back = cp437::fromUnicode(cp437::toUnicode(byte));
    ASSERT_TRUE(back.has_value()) << b;
    EXPECT_EQ(*back, byte) << b;
    std::string one(1, static_cast<char>(byte));
    EXPECT_EQ(cp437::fromUtf8(cp437::toUtf8(one)), one) << b;
  }
}

TEST(cp437_test, upper_half_maps_to_distinct_code_points) {
  std::set<char32_t> seen;
  for (int b = 128; b < 256; ++b) seen.insert(cp437::toUnicode(static_cast<std::uint8_t>(b)));
  EXPECT_EQ(seen.size(), 128u);
}

TEST(cp437_test, known_characters) {
  struct Case {
    std::uint8_t byte;
    char32_t codePoint;
  };
  // Values from the IBM code page 437 chart.
  const Case cases[] = {
      {130, 0x00E9},  // é
      {133, 0x00E0},  // à
      {128, 0x00C7},  // Ç
      {185, 0x2563},  // ╣
      {186, 0x2551},  // ║
      {187, 0x2557},  // ╗
      {188, 0x255D},  // ╝
      {200, 0x255A},  // ╚
      {201, 0x2554},  // ╔
      {204, 0x2560},  // ╠
      {205, 0x2550},  // ═
      {219, 0x2588},  // █
      {248, 0x00B0},  // °
      {196, 0x2500},  // ─
      {1, 0x263A},    // ☺
      {127, 0x2302},  // ⌂
  };
  for (const Case& c : cases) EXPECT_EQ(cp437::toUnicode(c.byte), c.codePoint) << int(c.byte);
}

TEST(cp437_test, text_without_a_code_page_437_form_is_refused) {
  EXPECT_FALSE(cp437::fromUtf8("€").has_value());
  EXPECT_FALSE(cp437::fromUtf8("\xC3").has_value());
  EXPECT_EQ(cp437::fromUtf8("Vénus"), std::string("V\x82nus"));
}

}  // namespace
