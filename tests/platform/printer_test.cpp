// The printer sink: the --printer file, the spooler on PATH, PRINTER.TXT,
// and failure 57 when none can be written.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <string>

#include "core/failure.h"
#include "platform/printer.h"
#include "support/environment.h"
#include "support/temp_directory.h"

namespace {

int failureCode(void (*action)()) {
  try {
    action();
  } catch (const RuntimeFailure& f) {
    return f.code();
  }
  return 0;
}

class PrinterTest : public ::testing::Test {
 protected:
  void TearDown() override { setPrinterFile(""); }
};

// What a file receives is for people to read: UTF-8, LF line ends.
TEST_F(PrinterTest, printer_file_is_appended_in_utf8_with_lf_line_ends) {
  TempDirectory dir;
  dir.write("out.txt", "before\n");
  setPrinterFile(dir.file("out.txt"));
  printerWrite("Sun  \x82t\x82 12\xF8\r\n");  // "été 12°" in code page 437
  printerWrite("\f");
  printerFlush();
  EXPECT_EQ(dir.read("out.txt"), "before\nSun  été 12°\n\f");
  EXPECT_EQ(printerDestination(), dir.file("out.txt"));
}

TEST_F(PrinterTest, a_full_printer_device_raises_device_failure_naming_it) {
  setPrinterFile("/dev/full");
  try {
    printerWrite("report\n");
    FAIL() << "no failure";
  } catch (const RuntimeFailure& f) {
    EXPECT_EQ(f.code(), failure::kDeviceIo);
    EXPECT_EQ(f.file(), "/dev/full");
    EXPECT_NE(f.detail().find("No space left on device"), std::string::npos) << f.detail();
  }
}

// A spooler that never returns is stopped at the time limit; the job is kept.
TEST_F(PrinterTest, a_spooler_that_never_returns_is_stopped_at_the_time_limit) {
  TempDirectory dir(true);
  std::filesystem::create_directory(dir.file("bin"));
  dir.write("bin/lp", "#!/bin/sh\nexec /bin/sleep 600\n");
  chmod(dir.file("bin/lp").c_str(), 0755);
  ScopedEnvironment path("PATH", dir.file("bin"));
  setPrinterFile("");
  setSpoolerTimeLimit(300);
  printerWrite("report\n");
  try {
    printerFlush();
    FAIL() << "no failure";
  } catch (const RuntimeFailure& f) {
    EXPECT_EQ(f.code(), failure::kDeviceIo);
    EXPECT_EQ(f.file(), "lp");
    EXPECT_NE(f.detail().find("did not answer"), std::string::npos) << f.detail();
  }
  setSpoolerTimeLimit(20000);
  dir.write("bin/lp", "#!/bin/sh\n/bin/cat >> \"" + dir.file("lp.jobs") + "\"\n");
  printerFlush();
  EXPECT_EQ(dir.read("lp.jobs"), "report\n");
}

// A spooler stopped at the time limit takes the programs it started with it
// (a spooler that is a script runs its work in children).
TEST_F(PrinterTest, a_stopped_spooler_leaves_no_child_behind) {
  TempDirectory dir(true);
  std::filesystem::create_directory(dir.file("bin"));
  dir.write("bin/lp", "#!/bin/sh\n/bin/sleep 600 &\necho $! > \"" + dir.file("child.pid") + "\"\nwait\n");
  chmod(dir.file("bin/lp").c_str(), 0755);
  ScopedEnvironment path("PATH", dir.file("bin"));
  setPrinterFile("");
  setSpoolerTimeLimit(300);
  printerWrite("report\n");
  EXPECT_EQ(failureCode([] { printerFlush(); }), failure::kDeviceIo);
  setSpoolerTimeLimit(20000);
  const int child = std::atoi(dir.read("child.pid").c_str());
  ASSERT_GT(child, 0);
  // Gone, or a zombie waiting for init to collect it.
  const auto running = [child] {
    std::ifstream stat("/proc/" + std::to_string(child) + "/stat");
    std::string pid, name, state;
    if (!(stat >> pid >> name >> state)) return false;
    return state != "Z" && state != "X";
  };
  for (int wait = 0; wait < 100 && running(); ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  const bool left = running();
  if (left) kill(child, SIGKILL);
  EXPECT_FALSE(left) << "the spooler's child " << child << " still runs";
}

TEST_F(PrinterTest, unwritable_printer_file_raises_device_failure) {
  TempDirectory dir;
  setPrinterFile(dir.file("no-such-dir/out.txt"));
  EXPECT_EQ(failureCode([] { printerWrite("x"); }), failure::kDeviceIo);
}

TEST_F(PrinterTest, without_file_or_spooler_output_goes_to_PRINTER_TXT) {
  TempDirectory dir(true);
  ScopedEnvironment path("PATH", dir.file("empty-bin"));
  setPrinterFile("");
  printerWrite("line 1\n");
  printerFlush();
  printerWrite("line 2\n");
  EXPECT_EQ(dir.read("PRINTER.TXT"), "line 1\nline 2\n");
}

TEST_F(PrinterTest, spooler_gets_one_job_per_flush_as_utf8_with_fixed_arguments) {
  TempDirectory dir(true);
  std::filesystem::create_directory(dir.file("bin"));
  // A stand-in spooler that records its arguments and its input.
  dir.write("bin/lp", "#!/bin/sh\necho \"args:$#:$*\" >> \"" + dir.file("lp.log") + "\"\n/bin/cat >> \"" +
                          dir.file("lp.jobs") + "\"\necho request id is fake-1\n");
  chmod(dir.file("bin/lp").c_str(), 0755);
  ScopedEnvironment path("PATH", dir.file("bin"));
  setPrinterFile("");
  printerWrite("caf\x82 ");
  printerWrite("; $(touch pwned)\n\f");
  EXPECT_EQ(dir.read("lp.jobs"), "") << "nothing spooled before the flush";
  printerFlush();
  printerFlush();  // an empty job is not sent
  EXPECT_EQ(dir.read("lp.jobs"), "café ; $(touch pwned)\n\f");
  EXPECT_EQ(dir.read("lp.log"), "args:0:\n");
  EXPECT_FALSE(std::filesystem::exists(dir.file("pwned")));
  EXPECT_FALSE(std::filesystem::exists(dir.file("PRINTER.TXT")));
}

TEST_F(PrinterTest, refusing_spooler_raises_device_failure_and_keeps_the_job) {
  TempDirectory dir(true);
  std::filesystem::create_directory(dir.file("bin"));
  dir.write("bin/lp", "#!/bin/sh\n/bin/cat > /dev/null\nexit 1\n");
  chmod(dir.file("bin/lp").c_str(), 0755);
  ScopedEnvironment path("PATH", dir.file("bin"));
  setPrinterFile("");
  printerWrite("report\n");
  EXPECT_EQ(failureCode([] { printerFlush(); }), failure::kDeviceIo);
  // Mended spooler: the retry sends the same job.
  dir.write("bin/lp", "#!/bin/sh\n/bin/cat >> \"" + dir.file("lp.jobs") + "\"\n");
  printerFlush();
  EXPECT_EQ(dir.read("lp.jobs"), "report\n");
}

}  // namespace
