// Esc, Backspace and Del pressed at every point of every dialog and question
// the menus reach: after each key of a journey through a dialog or a
// screen's questions, a run that presses one of them there must run on to
// the end of its script (status 0, nothing on standard error). Esc at the
// course question of the fix once ended the whole program and lost the kept
// sights.
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include "run_script.h"

namespace {

struct Journey {
  const char* name;
  const char* keys;
};

// Each starts at the title screen, English, the clock pinned.
const Journey kJourneys[] = {
    {"time", "<Enter>IT<Del>12.3015<Enter>C<Enter>"},
    {"date", "<Enter>ID<Del>2026.0321<Enter>C<Enter>"},
    {"julian day", "<Enter>IJ<Del>2461120.5<Enter>C<Enter>"},
    {"position", "<Enter>IPL48.23<Enter>N4.29<Enter>H10<Enter><Enter>"},
    {"zone", "<Enter>IZ<Del>1.30<Enter><Enter>"},
    {"sun sight and fix",
     "<Enter>NS41.30<Enter>1.5<Enter>N<Enter>3<Enter>L<Enter>12<Enter>1015<Enter>F<Esc>NFR10<Enter>5<Enter>AC<Esc>"},
    {"moon sight", "<Enter>NM20.10<Enter><Enter>F<Enter>3<Enter>U<Enter><Enter><Enter>F"},
    {"star sight", "<Enter>N<Down><Down><Down><Enter><Right><Enter>30.10<Enter>0.5<Enter>N<Enter>3<Enter><Enter><Enter>"},
    {"planet sight", "<Enter>N<Down><Down><Down><Down><Enter><Down><Down><Enter>20<Enter><Enter>3<Enter><Enter><Enter>"},
    {"aries", "<Enter>NA<Esc>"},
    {"sight plan", "<Enter>NL<Down><Enter>20<Enter><Enter>3<Enter><Enter><Enter>F"},
    {"astronomy", "<Enter><Right><Right><Enter><Enter><Esc>"},
    {"options", "<Enter>TOT12<Enter>1015<Enter>MPCBON<Enter>"},
    {"summary, tides, eclipses", "<Enter>TD<Esc>TT<Esc>TE<Enter>"},
    {"help", "<Enter>HH<Down><Enter><PgDn><Esc>HS<Esc>HI<PgDn><Esc>"},
    {"quit menu", "<Enter>QC"},
};

const char* const kProbes[] = {"<Esc>", "<Bksp>", "<Del>"};

// The keys of a script: a name in angle brackets is one key, any other
// character one key.
std::vector<std::string> keysOf(const std::string& script) {
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < script.size();) {
    const std::size_t close = script[i] == '<' ? script.find('>', i) : std::string::npos;
    const std::size_t length = close == std::string::npos ? 1 : close - i + 1;
    keys.push_back(script.substr(i, length));
    i += length;
  }
  return keys;
}

struct Probe {
  std::string journey;
  std::string keys;
};

TEST(cancel_and_edit_keys_everywhere, every_dialog_and_question_runs_on) {
  std::vector<Probe> probes;
  for (const Journey& journey : kJourneys) {
    const std::vector<std::string> keys = keysOf(journey.keys);
    std::string prefix;
    for (const std::string& key : keys) {
      prefix += key;
      for (const char* probe : kProbes) probes.push_back({journey.name, prefix + probe + "<Dump>"});
    }
    // The journey itself goes to its end.
    probes.push_back({journey.name, journey.keys});
  }
  // Eight runs at a time.
  constexpr std::size_t kAtOnce = 8;
  std::vector<std::string> faults;
  for (std::size_t first = 0; first < probes.size(); first += kAtOnce) {
    std::vector<std::future<ScriptRun>> runs;
    for (std::size_t i = first; i < std::min(probes.size(), first + kAtOnce); ++i) {
      runs.push_back(std::async(std::launch::async, [&probes, i] { return runScript(probes[i].keys); }));
    }
    for (std::size_t k = 0; k < runs.size(); ++k) {
      const ScriptRun run = runs[k].get();
      const Probe& probe = probes[first + k];
      if (run.status != 0 || run.timedOut || !run.err.empty()) {
        faults.push_back(probe.journey + ": " + probe.keys + " -> status " + std::to_string(run.status) + " " +
                         run.err);
      }
    }
  }
  EXPECT_TRUE(faults.empty()) << faults.size() << " of " << probes.size() << " runs failed, the first:\n"
                              << (faults.empty() ? "" : faults.front());
}

// Esc at the course or the speed question keeps the run that was set and
// the kept sights.
TEST(cancel_and_edit_keys_everywhere, esc_at_the_run_keeps_the_run_and_the_sights) {
  const std::string keptSunSight =
      "<Enter>NS<Enter>41.30<Enter>1.5<Enter>N<Enter>3<Enter>L<Enter>12<Enter>1015<Enter>F<Esc>NFR10<Enter>5<Enter>";
  for (const char* esc : {"R<Esc><Dump>", "R20<Enter><Esc><Dump>"}) {
    SCOPED_TRACE(esc);
    const ScriptRun run = runScript(keptSunSight + esc);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_FALSE(run.screens.empty());
    const DumpedScreen& fix = run.screens.front();
    EXPECT_TRUE(fix.contains("1  2026-03-20 12:00:00  Sun")) << fix.text();
    EXPECT_TRUE(fix.contains("run 010°  5.0 kn")) << fix.text();
    EXPECT_EQ(fix.row(23).find("ourse"), std::string::npos) << fix.row(23);
  }
}

}  // namespace
