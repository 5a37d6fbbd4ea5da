// Random runs of the real program: a seeded random key script (random_keys.h)
// played into the built binary, the PC clock pinned to a random instant
// from 1900 to 2100 at each start. Whenever the program ends before the keys
// do (by its exit, menu 6), it is started again in the same directory with
// the keys it has not read, so the configuration it wrote is read back by
// the next start. Every start must end with status 0 and nothing on
// standard error (a sanitizer report lands there), and leave a whole
// SDATA3.DAT.
//
// A second run does the same with spoilt data files: at each start some of
// the read-only data files lie in the run's directory (where the program
// looks first) truncated, with bytes flipped or with a run of random bytes;
// the program must take every failure through its handler.
//
// The test command plays a few thousand keys; scripts/random_run.sh plays
// 200 000 keys into the sanitized build and also checks that no key takes
// more than a second. Environment (for that script): TOLMERA_RANDOM_KEYS,
// TOLMERA_RANDOM_SEED, TOLMERA_RANDOM_KEY_LIMIT (seconds; unset: not checked).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "child_process.h"
#include "configuration_file_check.h"
#include "support/temp_directory.h"
#include "random_keys.h"

namespace {

constexpr std::size_t kShortRunKeys = 3000;
constexpr std::uint32_t kShortRunSeed = 20261222;

std::size_t environmentNumber(const char* name, std::size_t fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? static_cast<std::size_t>(std::strtoull(text, nullptr, 10)) : fallback;
}

struct KeyReport {
  std::size_t keysRead = 0;
  double slowestSeconds = 0.0;
  std::size_t slowestKey = 0;
  bool found = false;
};

// "YYYY-MM-DD hh:mm:ss" of a random instant from 1900 to 2100.
std::string randomClock(std::mt19937& generator) {
  auto draw = [&generator](int low, int high) { return std::uniform_int_distribution<int>(low, high)(generator); };
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", draw(1900, 2100), draw(1, 12), draw(1, 28),
                draw(0, 23), draw(0, 59), draw(0, 59));
  return text;
}

KeyReport readKeyReport(const std::string& path) {
  KeyReport report;
  std::istringstream in(readFileText(path));
  std::string keysWord, slowestWord, atWord;
  if (in >> keysWord >> report.keysRead >> slowestWord >> report.slowestSeconds >> atWord >> report.slowestKey) {
    report.found = keysWord == "keys" && slowestWord == "slowest" && atWord == "at";
  }
  return report;
}

// The read-only data files a spoilt start may find in its directory.
const char* const kSpoilableFiles[] = {"ASTRING.TXT", "SDATA.DAT",   "SDATA0.DAT",   "SDATA1.DAT",
                                       "SDATA2.DAT",  "SDATA4.DAT",  "SDATA5.DAT",   "SDATA6.DAT",
                                       "TOLMERA.HLP", "TOLMERAF.HLP", "INTRO.TXT",   "INTROF.TXT"};

// Puts spoilt copies of about a third of the data files into the directory
// and removes the copies of the start before, so that the others are read
// from the data directory. Returns the names spoilt and how.
std::string spoilDataFiles(const std::filesystem::path& dir, std::mt19937& generator) {
  auto draw = [&generator](std::size_t low, std::size_t high) {
    return std::uniform_int_distribution<std::size_t>(low, high)(generator);
  };
  std::string spoilt;
  for (const char* name : kSpoilableFiles) {
    std::filesystem::remove(dir / name);
    if (draw(0, 2) != 0) continue;
    std::string contents = readFileText(std::string(TOLMERA_DEFAULT_DATA_DIR) + "/" + name);
    const std::size_t size = contents.size();
    switch (draw(0, 2)) {
      case 0:
        contents.resize(draw(0, size));
        spoilt += std::string(name) + " cut to " + std::to_string(contents.size()) + "; ";
        break;
      case 1: {
        const std::size_t flips = draw(1, 32);
        for (std::size_t i = 0; i < flips && size > 0; ++i) {
          contents[draw(0, size - 1)] ^= static_cast<char>(1u << draw(0, 7));
        }
        spoilt += std::string(name) + " " + std::to_string(flips) + " bits flipped; ";
        break;
      }
      default: {
        const std::size_t start = size > 0 ? draw(0, size - 1) : 0;
        const std::size_t length = std::min<std::size_t>(draw(1, 64), size - start);
        for (std::size_t i = 0; i < length; ++i) contents[start + i] = static_cast<char>(draw(0, 255));
        spoilt += std::string(name) + " " + std::to_string(length) + " random bytes; ";
        break;
      }
    }
    std::ofstream(dir / name, std::ios::binary) << contents;
  }
  return spoilt;
}

void playRandomKeys(bool spoilt) {
  const std::size_t keyCount = environmentNumber("TOLMERA_RANDOM_KEYS", kShortRunKeys);
  const auto seed = static_cast<std::uint32_t>(environmentNumber("TOLMERA_RANDOM_SEED", kShortRunSeed));
  const char* limitText = std::getenv("TOLMERA_RANDOM_KEY_LIMIT");
  const double keyLimitSeconds = limitText != nullptr ? std::atof(limitText) : 0.0;

  const TempDirectory run("tolmera-random");
  const std::filesystem::path& dir = run.path();
  const std::string reportPath = (dir / "report.txt").string();

  const std::vector<std::string> keys = randomKeys(seed, keyCount);
  std::mt19937 clockGenerator(seed);
  std::mt19937 spoilGenerator(seed);
  std::size_t first = 0, starts = 0;
  double slowest = 0.0;
  std::size_t slowestKey = 0;
  const auto began = std::chrono::steady_clock::now();
  while (first < keys.size()) {
    std::ofstream(dir / "keys.txt", std::ios::binary | std::ios::trunc) << keyScriptText(keys, first);
    std::filesystem::remove(reportPath);
    ProcessOptions options;
    options.directory = dir.string();
    options.environment = {"TOLMERA_KEY_REPORT=" + reportPath};
    // Generous: a hang, not a slow machine, must trip it.
    options.limitSeconds = 120 + static_cast<int>((keys.size() - first) / 20);
    const std::string clock = randomClock(clockGenerator);
    const std::string damage = spoilt ? spoilDataFiles(dir, spoilGenerator) : std::string();
    const ProcessResult result =
        runProcess({TOLMERA_BINARY, "--keys", "keys.txt", "--dump", "dump.txt", "--printer", "printer.txt",
                    "--clock", clock},
                   options);
    ++starts;
    const std::string where = "seed " + std::to_string(seed) + ", start " + std::to_string(starts) +
                              " at key " + std::to_string(first + 1) + ", clock " + clock + (spoilt ? ", " + damage : "");
    ASSERT_FALSE(result.timedOut) << where;
    if (damage.find("ASTRING.TXT") != std::string::npos && result.status == 1) {
      // A damaged string file stops the start with a line that names it,
      // before the screen is taken; the copy goes and the next start runs.
      ASSERT_EQ(result.err.rfind("tolmera: ", 0), 0u) << where << "\n" << result.err;
      ASSERT_NE(result.err.find("ASTRING.TXT"), std::string::npos) << where << "\n" << result.err;
      std::filesystem::remove(dir / "ASTRING.TXT");
      continue;
    }
    ASSERT_EQ(result.status, 0) << where << "\n" << result.err.substr(0, 4000);
    ASSERT_EQ(result.err, "") << where;
    ASSERT_EQ(configurationFault((dir / "SDATA3.DAT").string()), "") << where;
    const KeyReport report = readKeyReport(reportPath);
    ASSERT_TRUE(report.found) << where;
    ASSERT_GT(report.keysRead, 0u) << where;
    if (report.slowestSeconds > slowest) {
      slowest = report.slowestSeconds;
      slowestKey = report.slowestKey == 0 ? 0 : first + report.slowestKey;
    }
    if (keyLimitSeconds > 0.0) {
      const std::string slowKey = report.slowestKey == 0
                                      ? std::string("the start-up")
                                      : "key " + std::to_string(first + report.slowestKey) + " (" +
                                            keys[first + report.slowestKey - 1] + ")";
      EXPECT_LT(report.slowestSeconds, keyLimitSeconds) << where << ": " << slowKey << " took "
                                                        << report.slowestSeconds << " s";
    }
    first += report.keysRead;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::cout << (spoilt ? "random run, spoilt data files: seed " : "random run: seed ") << seed << ", " << keys.size() << " keys, " << starts << " starts, "
            << seconds << " s, slowest key " << slowest << " s (key " << slowestKey << ")\n";
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

TEST(RandomRun, SeededKeysNeverCrashHangOrDamageTheConfiguration) { playRandomKeys(false); }

TEST(RandomRun, SpoiltDataFilesTakeTheFailurePathNeverACrash) { playRandomKeys(true); }

}  // namespace
