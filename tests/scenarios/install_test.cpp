// The program as installed: cmake --install into a fresh prefix puts the
// program, its data and its manual page in their places, and the installed
// program runs from any other directory, finding its data beside itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "child_process.h"
#include "run_script.h"
#include "support/temp_directory.h"

namespace {

namespace fs = std::filesystem;

TEST(install_test, installed_program_runs_from_another_directory_and_its_manual_page_renders) {
  TempDirectory prefix("tolmera-prefix");
  const ProcessResult install =
      runProcess({TOLMERA_CMAKE, "--install", TOLMERA_BUILD_DIR, "--prefix", prefix.path().string()});
  ASSERT_EQ(install.status, 0) << install.out << install.err;
  const fs::path program = prefix.path() / "bin/tolmera";
  ASSERT_TRUE(fs::exists(program));
  for (const char* file : {"ASTRING.TXT", "SDATA5.DAT", "SDATA6.DAT", "SDATA.DAT", "TOLMERA.HLP", "INTROF.TXT"}) {
    EXPECT_TRUE(fs::exists(prefix.path() / "share/tolmera" / file)) << file;
  }
  const fs::path manual = prefix.path() / "share/man/man1/tolmera.1";
  ASSERT_TRUE(fs::exists(manual));

  // From a directory that holds nothing of the program's: the Sun's screen.
  TempDirectory elsewhere("tolmera-elsewhere");
  std::ofstream(elsewhere.path() / "keys.txt") << "<Enter>NS<Dump>";
  ProcessOptions options;
  options.directory = elsewhere.path().string();
  const ProcessResult run = runProcess({program.string(), "--keys", "keys.txt", "--dump", "dump.txt", "--clock",
                                        "2026-03-20 12:00:00"},
                                       options);
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<DumpedScreen> screens = splitScreens(readFileText((elsewhere.path() / "dump.txt").string()));
  ASSERT_FALSE(screens.empty());
  EXPECT_EQ(screens[0].row(2), "  Input   Navigation   Astronomy   Tools   Help   Quit");
  EXPECT_TRUE(screens[0].contains("Sun")) << screens[0].text();
  // The settings did not land in the directory of the run unasked.
  EXPECT_FALSE(fs::exists(elsewhere.path() / "SDATA3.DAT"));

  // The manual page renders with its sections.
  ProcessOptions manOptions;
  manOptions.environment = {"MANWIDTH=80", "MAN_KEEP_FORMATTING=0"};
  const ProcessResult man = runProcess({"man", "--warnings", "-l", manual.string()}, manOptions);
  ASSERT_EQ(man.status, 0) << man.err;
  EXPECT_EQ(man.err, "");  // no complaint of the formatter
  // Bold and underlined text as the formatter writes it for a printer:
  // "X backspace X"; the letters alone are compared.
  std::string text;
  for (char c : man.out) {
    if (c == '\b') {
      if (!text.empty()) text.pop_back();
    } else {
      text += c;
    }
  }
  for (const char* section : {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "KEY SCRIPTS", "FILES", "ENVIRONMENT",
                              "EXIT STATUS", "EXAMPLES"}) {
    EXPECT_NE(text.find("\n" + std::string(section) + "\n"), std::string::npos) << section;
  }
}

}  // namespace
