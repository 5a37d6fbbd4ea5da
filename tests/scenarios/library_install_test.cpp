// The engine as an installed library: cmake --install into a fresh prefix
// puts its libraries, headers (PREFIX/include/tolmera, the project's own
// paths), CMake package and pkg-config file in their places, and the
// README's example (docs/library) builds against them both ways and prints
// the engine's own figures.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "child_process.h"
#include "core/angles.h"
#include "engine/place.h"
#include "engine/rise_set.h"
#include "support/temp_directory.h"

namespace {

namespace fs = std::filesystem;

// What the example prints, from the engine linked into this test.
std::string expectedOutput() {
  // Angles go into the engine in radians, with east longitude positive, since Paris lies east of
  // Greenwich: 48.85 degrees becomes about 0.8526.
  const Observer paris{48.85 * kRadiansPerDegree, 2.35 * kRadiansPerDegree, 35.0};
  const Place venus = computePlace(Body::Venus, Instant::fromCalendarUT(2026, 3, 20, 12, 0, 0.0), paris);
  const RiseTransitSet day = computeRiseTransitSet(Body::Moon, LocalDay{2026, 3, 20, 1.0}, paris);
  char text[256];
  // The example's standard output is compared with this text as a whole, so the labels, the number
  // of decimals and both newlines must match what docs/library/example.cpp prints; a change to one
  // needs the same change to the other.
  std::snprintf(text, sizeof text, "Venus GHA %.4f Dec %.4f Hc %.4f Zn %.4f\nMoonrise JD %.5f UT\n",
                venus.greenwichHourAngle * kDegreesPerRadian, venus.apparentDeclination * kDegreesPerRadian,
                venus.altitude * kDegreesPerRadian, venus.azimuth * kDegreesPerRadian, day.rising->julianDayUT());
  return text;
}

TEST(library_install_test, the_readme_example_builds_against_the_installed_package_and_runs) {
  TempDirectory prefix("tolmera-library");
  const ProcessResult install =
      runProcess({TOLMERA_CMAKE, "--install", TOLMERA_BUILD_DIR, "--prefix", prefix.path().string()});
  ASSERT_EQ(install.status, 0) << install.out << install.err;
  // EXPECT rather than ASSERT, so one run names every missing file instead of stopping at the
  // first.
  for (const char* file : {"include/tolmera/engine/place.h", "include/tolmera/core/angles.h",
                           "include/tolmera/platform/datafiles.h", "lib/libtolmera_engine.a",
                           "lib/cmake/tolmera/tolmeraConfig.cmake", "lib/pkgconfig/tolmera-engine.pc",
                           "share/tolmera/EPHEM.BIN"}) {
    EXPECT_TRUE(fs::exists(prefix.path() / file)) << file;
  }
  // Computed in this process, so no figures are stored here, and both builds below are held to the
  // same string.
  const std::string expected = expectedOutput();

  // find_package(tolmera), tolmera::engine.
  const fs::path build = prefix.path() / "example-build";
  // Configuring and compiling get 240 seconds for each command; the example's own runs keep the
  // default limit.
  ProcessOptions slow;
  slow.limitSeconds = 240;
  // The prefix is a fresh directory that CMake would not search by itself; CMAKE_PREFIX_PATH leads
  // find_package to it.
  const ProcessResult configure =
      runProcess({TOLMERA_CMAKE, "-S", TOLMERA_SOURCE_DIR "/docs/library", "-B", build.string(),
                  "-DCMAKE_PREFIX_PATH=" + prefix.path().string()},
                 slow);
  ASSERT_EQ(configure.status, 0) << configure.out << configure.err;
  const ProcessResult compile = runProcess({TOLMERA_CMAKE, "--build", build.string()}, slow);
  ASSERT_EQ(compile.status, 0) << compile.out << compile.err;
  // The example runs from an empty directory, so it cannot pass by finding its data through the
  // working directory.
  TempDirectory elsewhere("tolmera-elsewhere");
  ProcessOptions there;
  there.directory = elsewhere.path().string();
  const ProcessResult run = runProcess({(build / "example").string()}, there);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, expected);

  // pkg-config tolmera-engine.
  const std::string pcBuild =
      "c++ -std=c++20 '" TOLMERA_SOURCE_DIR "/docs/library/example.cpp' $(pkg-config --cflags --libs tolmera-engine) "
      "-DTOLMERA_ENGINE_DATA_DIR=\"\\\"$(pkg-config --variable=datadir tolmera-engine)\\\"\" -o '" +
      (prefix.path() / "example-pc").string() + "'";
  // A copy, so the longer limit carries over while the environment below stays with this one
  // command.
  ProcessOptions pc = slow;
  pc.environment = {"PKG_CONFIG_PATH=" + (prefix.path() / "lib/pkgconfig").string()};
  // A shell is needed to expand the $(pkg-config ...) parts. It reads the data directory option as
  // "\"$(...)\"", so the compiler receives the path with its quotes and the macro becomes a string
  // literal. The status checked next is that of c++, not of pkg-config.
  const ProcessResult pcCompile = runProcess({"sh", "-c", pcBuild}, pc);
  ASSERT_EQ(pcCompile.status, 0) << pcCompile.out << pcCompile.err;
  const ProcessResult pcRun = runProcess({(prefix.path() / "example-pc").string()}, there);
  ASSERT_EQ(pcRun.status, 0) << pcRun.err;
  EXPECT_EQ(pcRun.out, expected);
}

}  // namespace
