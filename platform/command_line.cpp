/*
 * Turns the program's arguments into a CommandLine that has been checked before the run starts.
 * parseCommandLine has readOptionTable split the arguments by the kOptions table, copies the
 * values into the result, then tests them against each other and against the disk, and last parses
 * the key script. The first fault ends the work and comes back as one line of text through
 * failed(). The small helpers report their own faults as short reasons, which parseCommandLine
 * puts behind the option and file they belong to. The checks neither create nor change a file.
 */
#include "platform/command_line.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/option_table.h"

namespace {

// These values travel through the option table as plain ints and are cast back in
// parseCommandLine, so a new option needs an entry here, in kOptions and in that switch.
enum class Option { Help, Version, Keys, Dump, Clock, Printer, Data };

// --help and -h share one id and so act alike. The third field is the placeholder for the option's
// value, empty where parseCommandLine uses no value.
const std::vector<OptionSpec> kOptions = {
    {"--help", static_cast<int>(Option::Help), ""},
    {"-h", static_cast<int>(Option::Help), ""},
    {"--version", static_cast<int>(Option::Version), ""},
    {"--keys", static_cast<int>(Option::Keys), "FILE"},
    {"--dump", static_cast<int>(Option::Dump), "FILE"},
    {"--clock", static_cast<int>(Option::Clock), "\"YYYY-MM-DD hh:mm:ss\""},
    {"--printer", static_cast<int>(Option::Printer), "FILE"},
    {"--data", static_cast<int>(Option::Data), "DIR"},
};

// Leaves ok at its default of false and line at its defaults, so a caller gets no half-filled
// options with an error.
CommandLineResult failed(std::string message) {
  CommandLineResult r;
  r.error = std::move(message);
  return r;
}

// Call this straight after the failing call, because a later library call may change errno.
std::string reason() { return std::strerror(errno); }

bool readWholeFile(const std::string& path, std::string& contents, std::string& error) {
  std::error_code ec;
  // Tested first because on Linux a directory can be opened for reading and would fail only at the
  // read, with a less clear reason.
  if (std::filesystem::is_directory(path, ec)) {
    error = "is a directory";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = reason();
    return false;
  }
  std::ostringstream text;
  // For an empty file this insertion sets the fail bit of text, not of in, so an empty file still
  // succeeds with empty contents.
  text << in.rdbuf();
  if (in.bad()) {
    error = reason();
    return false;
  }
  contents = text.str();
  return true;
}

// A file the program may write (append to) later: it exists and is writable,
// or its directory exists and is writable.
bool canWriteLater(const std::string& path, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (fs::is_directory(path, ec)) {
    error = "is a directory";
    return false;
  }
  // With the error code form a failed query does not throw but counts as "not there", and the
  // directory test below then decides.
  if (fs::exists(path, ec)) {
    if (access(path.c_str(), W_OK) != 0) {
      error = reason();
      return false;
    }
    return true;
  }
  // "out/report.txt" gives "out", while a bare "report.txt" gives an empty path, which has to
  // become "." before it can be tested.
  fs::path dir = fs::path(path).parent_path();
  if (dir.empty()) dir = ".";
  if (!fs::is_directory(dir, ec)) {
    error = "no such directory";
    return false;
  }
  if (access(dir.c_str(), W_OK) != 0) {
    error = reason();
    return false;
  }
  return true;
}

// Whether two paths name one file: the same file on disk, or the same
// place when written out in full.
bool sameFile(const std::string& a, const std::string& b) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // Sees through links when both files exist. If one is missing it returns false with ec set, and
  // the paths are compared instead.
  if (fs::equivalent(a, b, ec)) return true;
  // weakly_canonical resolves the part that exists and tidies up the rest, so "./a.txt" and
  // "a.txt" match even before the file is made.
  const fs::path fullA = fs::weakly_canonical(fs::absolute(a, ec), ec);
  const fs::path fullB = fs::weakly_canonical(fs::absolute(b, ec), ec);
  return fullA == fullB;
}

}  // namespace

// The options and key names are written out by hand, so a change to kOptions or to the names the
// key script accepts must be repeated here.
std::string usageText() {
  return "Usage: tolmera [options]\n"
         "       tolmera almanac [options]   the daily pages as text, CSV or PDF\n"
         "                                   (tolmera almanac --help)\n"
         "       tolmera plan [options]      the bodies for a round of sights (tolmera plan --help)\n"
         "       tolmera fix [FILE] [options] the fix from a sight log, by default the kept one\n"
         "                                   (tolmera fix --help)\n"
         "       tolmera noon [options]      the noon sight: local apparent noon, latitude\n"
         "       tolmera polaris [options]   the latitude by Polaris\n"
         "       tolmera compass [options]   compass error and deviation; --amplitude\n"
         "       tolmera identify [options]  which star an altitude and azimuth belong to\n"
         "       tolmera sail [options]      great circle, rhumb line, dead reckoning\n"
         "                                   (each with --help)\n"
         "Almanac and sight-reduction calculator on an 80 x 25 text screen.\n"
         "\n"
         "  --keys FILE        scripted run: keys come from FILE, no terminal needed\n"
         "  --dump FILE        with --keys: where screen dumps go (default: standard output)\n"
         "  --clock \"YYYY-MM-DD hh:mm:ss\"\n"
         "                     the PC clock stands at this instant (UTC); without it\n"
         "                     the clock runs, and each screen is drawn at its time\n"
         "  --printer FILE     the printed report is appended to FILE\n"
         "  --data DIR         directory of the read-only data files\n"
         "  -h, --help         this text\n"
         "  --version          the version\n"
         "\n"
         "Key script: each character is one key; line breaks are ignored; a line\n"
         "starting with # is a comment; <Enter> <Esc> <Up> <Down> <Left> <Right>\n"
         "<Home> <End> <PgUp> <PgDn> <Del> <Bksp> <Tab> <lt> name one key each\n"
         "(<lt> is '<'); <Dump> writes the screen to the dump.\n";
}

CommandLineResult parseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  std::optional<std::string> clockText;
  std::string fault;
  const std::vector<OptionGiven> given = readOptionTable(arguments, kOptions, "tolmera", fault);
  if (!fault.empty()) return failed(fault);
  // Should an option occur twice in the list, the later value replaces the earlier one.
  for (const OptionGiven& g : given) {
    const std::optional<std::string> value = g.value;
    switch (static_cast<Option>(g.id)) {
      case Option::Help: line.help = true; break;
      case Option::Version: line.version = true; break;
      case Option::Keys: line.keysFile = value; break;
      case Option::Dump: line.dumpFile = value; break;
      // Kept as text and parsed after the loop, so that a bad instant does not stop --help or
      // --version from working.
      case Option::Clock: clockText = value; break;
      case Option::Printer: line.printerFile = value; break;
      case Option::Data: line.dataDirectory = value; break;
    }
  }
  // Returns before the checks below: --help together with --dump but no --keys still succeeds, and
  // no file is looked at.
  if (line.help || line.version) return CommandLineResult{true, line, {}};

  if (line.dumpFile && !line.keysFile) return failed("--dump needs --keys FILE");
  if (clockText) {
    ClockReading reading;
    if (!parseClockText(*clockText, reading)) {
      return failed("bad --clock value \"" + *clockText + "\": expected \"YYYY-MM-DD hh:mm:ss\"");
    }
    line.clock = reading;
  }
  if (line.dataDirectory) {
    std::error_code ec;
    // A path that cannot be queried counts as missing. The directory is only recorded in the
    // result here; setDataDirectory is not called.
    if (!std::filesystem::is_directory(*line.dataDirectory, ec)) {
      return failed("data directory " + *line.dataDirectory + " does not exist");
    }
  }
  // The three files are compared in pairs before the write tests, so a clash is reported as such
  // even when the file could not be written anyway.
  if (line.keysFile && line.dumpFile && sameFile(*line.keysFile, *line.dumpFile)) {
    return failed("--dump and --keys name the same file " + *line.dumpFile + ": the dump would overwrite the key script");
  }
  if (line.printerFile && line.keysFile && sameFile(*line.printerFile, *line.keysFile)) {
    return failed("--printer and --keys name the same file " + *line.printerFile +
                  ": the report would be appended to the key script");
  }
  if (line.printerFile && line.dumpFile && sameFile(*line.printerFile, *line.dumpFile)) {
    return failed("--printer and --dump name the same file " + *line.printerFile +
                  ": the report and the screen dumps would be mixed in one file");
  }
  std::string error;
  if (line.printerFile && !canWriteLater(*line.printerFile, error)) {
    return failed("cannot write printer file " + *line.printerFile + ": " + error);
  }
  if (line.dumpFile && !canWriteLater(*line.dumpFile, error)) {
    return failed("cannot write dump file " + *line.dumpFile + ": " + error);
  }
  if (line.keysFile) {
    std::string text;
    if (!readWholeFile(*line.keysFile, text, error)) {
      return failed("cannot read key script " + *line.keysFile + ": " + error);
    }
    try {
      line.script = parseKeyScript(text);
    } catch (const KeyScriptError& e) {
      return failed(*line.keysFile + ": " + e.what());
    }
  }
  return CommandLineResult{true, line, {}};
}
