// Seeded random key scripts for the long random runs: keys weighted towards
// the ones the program reads (arrows, Enter, Esc, the menus' hot letters,
// the option letters, digits, "." and "-"), the other named keys, stray
// characters, and typed numbers of every kind: ordinary, huge, negative,
// empty, and not numbers at all.
//
//   std::vector<std::string> keys = randomKeys(7, 5000);  // one key each
//   std::string script = keyScriptText(keys);             // for --keys
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace random_keys {

// One key in key-script syntax per entry.
inline const char* const kMoveKeys[] = {"<Left>", "<Right>", "<Up>", "<Down>"};
inline const char* const kOtherNamedKeys[] = {"<Home>", "<End>", "<PgUp>", "<PgDn>",
                                              "<Del>",  "<Bksp>", "<Tab>", "<lt>"};
// The hot letters of the menus and items, the option letters and the
// dialogs' letters, in both cases.
inline const char kLetters[] = "SPJTQNDAOMIHCVUEZRLFYBGKWXsptqndaomihcvuezrlfyb";
inline const char kNumberCharacters[] = "0123456789.-";
// Stray characters: punctuation, blanks, and letters beyond ASCII (written
// as UTF-8, one key each).
inline const char* const kStrayCharacters[] = {" ", "+", "*", "/", ",", ";", ":", "!", "?", "'", "\"",
                                               "(", ")", "=", "_", "@", "$", "%", "&", ">", "~",
                                               "\xC3\xA9", "\xC3\xA0", "\xC3\xA8", "\xC3\xA7", "\xC2\xB0"};
// Typed texts ahead of an Enter: huge, tiny, negative, empty and non-numeric.
inline const char* const kTypedTexts[] = {
    "", "0", "-0", "1", "-1", "12.5", "-12.5", "2026.0320", "-500.0101", "14.3045", "-5", "51.2863",
    "-179.59", "89.59", "90.01", "360", "2451545.25", "1e400", "-1e400", "1e308", "9.99e307",
    "99999999999999999999999999", "-99999999999999999999", "1e-320", "0.00000000000000001",
    ".", "-", "--1", "1.2.3", "1e", "e5", "abc", " 7 ", "+3", "1,5", "NaN", "inf", "-inf",
    "0x10", "12345678901234567890123", "28000.0101", "-28000.1231", "100000", "100001"};
// Answers to the sight reduction's questions (on or off the arc, the limb);
// it asks the first again until it gets N or F.
inline const char* const kAnswers[] = {"N", "F", "U", "L", "n", "f", "u"};

template <std::size_t N>
const char* pick(const char* const (&table)[N], std::mt19937& generator) {
  return table[std::uniform_int_distribution<std::size_t>(0, N - 1)(generator)];
}

inline std::string pickCharacter(const char* characters, std::size_t count, std::mt19937& generator) {
  return std::string(1, characters[std::uniform_int_distribution<std::size_t>(0, count - 1)(generator)]);
}

}  // namespace random_keys

// count keys (each entry one key in key-script syntax) from the seed; the
// same seed always gives the same keys.
inline std::vector<std::string> randomKeys(std::uint32_t seed, std::size_t count) {
  using namespace random_keys;
  std::mt19937 generator(seed);
  // Weights of the kinds of key, in per cent.
  std::discrete_distribution<int> kind({22, 14, 8, 18, 10, 10, 8, 6, 4, 5});
  std::vector<std::string> keys;
  keys.reserve(count);
  while (keys.size() < count) {
    switch (kind(generator)) {
      case 0: keys.push_back(pick(kMoveKeys, generator)); break;
      case 1: keys.push_back("<Enter>"); break;
      case 2: keys.push_back("<Esc>"); break;
      case 3: keys.push_back(pickCharacter(kLetters, sizeof kLetters - 1, generator)); break;
      case 4: keys.push_back(pickCharacter(kNumberCharacters, sizeof kNumberCharacters - 1, generator)); break;
      case 5: {  // a typed number and Enter
        const std::string text = pick(kTypedTexts, generator);
        for (char c : text) keys.push_back(std::string(1, c));
        keys.push_back("<Enter>");
        break;
      }
      case 6: keys.push_back(pick(kOtherNamedKeys, generator)); break;
      case 7: keys.push_back(pick(kStrayCharacters, generator)); break;
      case 8: {  // a run of digits of any length, then Enter
        const int length = std::uniform_int_distribution<int>(1, 30)(generator);
        for (int i = 0; i < length; ++i) {
          keys.push_back(pickCharacter(kNumberCharacters, 10, generator));
        }
        keys.push_back("<Enter>");
        break;
      }
      default:  // an answer and Enter
        keys.push_back(pick(kAnswers, generator));
        keys.push_back("<Enter>");
        break;
    }
  }
  keys.resize(count);
  return keys;
}

// The keys from `first` on as a key script, 64 keys a line. No key is a '#',
// so no line reads as a comment.
inline std::string keyScriptText(const std::vector<std::string>& keys, std::size_t first = 0) {
  std::string text;
  for (std::size_t i = first; i < keys.size(); ++i) {
    text += keys[i];
    if ((i - first) % 64 == 63) text += '\n';
  }
  return text;
}
