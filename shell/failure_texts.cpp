/*
 * Composes the messages about a failing file, in English or French, and puts them on the status
 * rows. Each fixed phrase is a pair of UTF-8 strings; inLanguage picks one and converts it, and
 * the composing functions join the results with file names and the system's reason. The error
 * handler shows retryText first and givenUpText only after Esc, so both sort a failure the same
 * way: printer first, then settings file, then data file. startupDataFileProblems also records
 * whether the planet files can be used, which planetFilesUsable reports afterwards.
 */
#include "shell/failure_texts.h"

#include <cstring>

#include "bodies/planet_series.h"
#include "bodies/star_catalogue.h"
#include "engine/planet_files.h"
#include "ui/ui_settings.h"
#include "platform/cp437.h"
#include "platform/datafiles.h"
#include "platform/screen.h"
#include "shell/configuration.h"
#include "ui/windows.h"
#include "ui/modal_loop.h"

namespace {

// Rows of kRowLength characters from this column fill columns 10 to 79.
constexpr int kStatusColumn = 10;
constexpr std::size_t kRowLength = 70;
// Longer paths are shown by their end, which names the file.
constexpr std::size_t kLongestPath = 60;

// The texts below are kept in UTF-8 here and shown in code page 437.
struct Text {
  const char* english;
  const char* french;
};

// A text that cannot be converted is returned as its UTF-8 bytes, so a message is never lost.
std::string inLanguage(const Text& text, Language language) {
  const char* utf8 = language == Language::French ? text.french : text.english;
  return cp437::fromUtf8(utf8).value_or(utf8);
}

// Ties a data file to the words that follow the colon in its messages: what the program cannot do
// without it.
struct FileRole {
  const char* file;
  Text stops;
};

const Text kPlanetsStop = {"Sun, Moon, Aries, planets, tides and summary cannot be computed",
                           "Soleil, Lune, point vernal, planètes, marées et résumé ne peuvent être calculés"};

const FileRole kFileRoles[] = {
    {"SDATA6.DAT", kPlanetsStop},
    {"SDATA5.DAT", kPlanetsStop},
    {"SDATA.DAT", {"the navigation stars cannot be shown or reduced",
                   "les étoiles de navigation ne peuvent être affichées ni réduites"}},
    {"SDATA4.DAT", {"the list of navigation stars cannot be shown",
                    "la liste des étoiles de navigation ne peut être affichée"}},
    {"SDATA0.DAT", {"the star catalogue cannot be browsed by constellation",
                    "le catalogue d'étoiles ne peut être parcouru par constellation"}},
    {"SDATA1.DAT", {"the star catalogue cannot be shown", "le catalogue d'étoiles ne peut être affiché"}},
    {"SDATA2.DAT", {"the star catalogue cannot be shown", "le catalogue d'étoiles ne peut être affiché"}},
    {"TOLMERA.HLP", {"the help cannot be shown", "l'aide ne peut être affichée"}},
    {"TOLMERAF.HLP", {"the help cannot be shown", "l'aide ne peut être affichée"}},
    {"INTRO.TXT", {"the introduction cannot be shown", "l'introduction ne peut être affichée"}},
    {"INTROF.TXT", {"the introduction cannot be shown", "l'introduction ne peut être affichée"}},
};

// The comparison is exact, so only the bare name in capitals matches, not a path. The pointer
// leads into the static table and stays valid for the whole run.
const FileRole* roleOf(const std::string& file) {
  for (const FileRole& role : kFileRoles) {
    if (file == role.file) return &role;
  }
  // Callers take null as "no consequence known" and leave that part out.
  return nullptr;
}

const Text kMissing = {" is missing", " est absent"};
const Text kDamaged = {" is damaged", " est endommagé"};
const Text kUnreadable = {" cannot be read", " ne peut être lu"};
// The blanks at the front of this text and the next separate the keys from the message they are
// appended to.
const Text kRetryKeys = {"  Any key: try again, Esc: give up", "  Une touche : réessayer, Échap : abandonner"};
const Text kGoOn = {"  Press a key", "  Appuyez sur une touche"};
const Text kCannotSave = {"Cannot save the settings in ", "Impossible d'enregistrer les réglages dans "};
const Text kSettingsNotSaved = {"Settings not saved (they stay in use until the end of this run).",
                                "Réglages non enregistrés (ils restent en usage jusqu'à la fin)."};
const Text kCannotPrintTo = {"Cannot print the report to ", "Impossible d'imprimer le rapport dans "};
const Text kSpoolerFailed = {"The print spooler (lp) did not take the report: ",
                             "Le spouleur d'impression (lp) n'a pas pris le rapport : "};
const Text kReportNotPrinted = {"Report not printed.", "Rapport non imprimé."};
const Text kNotRead = {" not read: ", " non lu : "};
const Text kColon = {": ", " : "};

// The settings file may be named by its full path or by its plain name. An empty name never
// matches, even if configurationPath() were empty.
bool isSettingsFile(const std::string& file) {
  return !file.empty() && (file == configurationPath() || file == kConfigurationFileName);
}

// Only the code counts here, not the file, so callers test this before they look at the name.
bool isPrinterFailure(const RuntimeFailure& failure) { return failure.code() == failure::kDeviceIo; }

// The operating system's reason at the end of a detail "path: reason".
std::string reasonOf(const RuntimeFailure& failure) {
  const std::string& detail = failure.detail();
  // The last ": " is sought because the path may hold one itself: "out: old.txt: Permission
  // denied" gives "Permission denied". A detail without ": " is returned whole.
  const std::size_t colon = detail.rfind(": ");
  return colon == std::string::npos ? detail : detail.substr(colon + 2);
}

// The one flag shared by startupDataFileProblems, which sets it through the reference, and
// planetFilesUsable, which reads it.
bool& planetFilesSound() {
  static bool sound = true;
  return sound;
}

}  // namespace

std::string dataFileProblemText(const std::string& file, int code, Language language) {
  // Any code other than missing or damaged falls to "cannot be read"; retryText relies on this for
  // access errors.
  const Text& what = code == failure::kFileNotFound    ? kMissing
                     : code == failure::kBadRecordNumber ? kDamaged
                                                         : kUnreadable;
  std::string text = file + inLanguage(what, language);
  // For a missing SDATA1.DAT in French this gives "SDATA1.DAT est absent : le catalogue d'étoiles
  // ne peut être affiché". The colon is a text of its own because French sets a blank before it.
  if (const FileRole* role = roleOf(file)) text += inLanguage(kColon, language) + inLanguage(role->stops, language);
  return text;
}

std::string retryText(const RuntimeFailure& failure, Language language) {
  std::string text;
  if (isPrinterFailure(failure)) {
    // The name "lp" stands for the print spooler rather than a file, so the detail is shown whole;
    // for a real file the shortened path already names it and only the reason is added.
    text = failure.file() == "lp" ? inLanguage(kSpoolerFailed, language) + failure.detail()
                                  : inLanguage(kCannotPrintTo, language) + shortPath(failure.file()) + " (" +
                                        reasonOf(failure) + ")";
  } else if (isSettingsFile(failure.file())) {
    text = inLanguage(kCannotSave, language) + shortPath(failure.file()) + " (" + reasonOf(failure) + ")";
  } else {
    text = dataFileProblemText(failure.file(), failure.code(), language) + " (" + reasonOf(failure) + ")";
  }
  return text + inLanguage(kRetryKeys, language);
}

std::string givenUpText(const RuntimeFailure& failure, Language language) {
  std::string text;
  if (isPrinterFailure(failure)) {
    text = inLanguage(kReportNotPrinted, language);
  } else if (isSettingsFile(failure.file())) {
    text = inLanguage(kSettingsNotSaved, language);
  } else {
    // INTRO.TXT gives "INTRO.TXT not read: the introduction cannot be shown", then the key to
    // press.
    text = failure.file() + inLanguage(kNotRead, language);
    if (const FileRole* role = roleOf(failure.file())) text += inLanguage(role->stops, language);
  }
  return text + inLanguage(kGoOn, language);
}

std::vector<std::string> startupDataFileProblems(Language language) {
  std::vector<std::string> problems;
  // Set afresh so that a second check does not keep the verdict of an earlier one.
  planetFilesSound() = true;
  for (const char* file : {"SDATA6.DAT", "SDATA5.DAT"}) {
    if (!findDataFile(file)) {
      problems.push_back(dataFileProblemText(file, failure::kFileNotFound, language));
      planetFilesSound() = false;
    }
  }
  // Loading is tried only when both files are there; otherwise a file already listed as missing
  // could be reported twice.
  if (planetFilesSound()) {
    // The Earth's series are what the Sun, and so nearly everything, needs.
    try {
      loadPlanetSeries(2);
    } catch (const RuntimeFailure& f) {
      // A failure that names no file is put down to SDATA6.DAT, so that the message always has a
      // name.
      problems.push_back(dataFileProblemText(f.file().empty() ? "SDATA6.DAT" : f.file(), f.code(), language));
      planetFilesSound() = false;
    }
  }
  // The star files are only looked for, not read, and a missing one leaves the planet flag alone.
  std::vector<std::string> starFiles = {kNavigationStarFile, kNavigationListFile, kConstellationListFile};
  for (int part = 1; part <= kCatalogueParts; ++part) starFiles.push_back(catalogueFileName(part));
  for (const std::string& file : starFiles) {
    if (!findDataFile(file)) problems.push_back(dataFileProblemText(file, failure::kFileNotFound, language));
  }
  return problems;
}

std::string reportPrintedText(const std::string& destination, Language language) {
  static const Text kAddedTo = {"Report added to ", "Rapport ajouté à "};
  static const Text kSpooled = {"Report sent to the print spooler (lp)", "Rapport envoyé au spouleur d'impression (lp)"};
  if (destination == "lp") return inLanguage(kSpooled, language);
  return inLanguage(kAddedTo, language) + shortPath(destination);
}

std::string pressAKeyText(Language language) { return inLanguage(kGoOn, language); }

bool planetFilesUsable() { return planetFilesSound(); }

std::string shortPath(const std::string& path) {
  if (path.size() <= kLongestPath) return path;
  // The three dots count towards the limit: a path of 75 characters loses its first 18 and keeps
  // 57, which makes 60.
  return "..." + path.substr(path.size() - (kLongestPath - 3));
}

Key showFailureText(const std::string& text) {
  // Broken between words (a word longer than a row where it must) into at
  // most three rows that end on row 25.
  std::vector<std::string> rows;
  std::size_t start = 0;
  while (start < text.size() && rows.size() < 3) {
    std::size_t length = text.size() - start;
    if (length > kRowLength) {
      length = kRowLength;
      // The search starts one place past a full row, so a word that ends exactly on the 70th
      // character stays whole. With no blank after start, the row is cut at 70 characters.
      const std::size_t blank = text.rfind(' ', start + kRowLength);
      if (blank != std::string::npos && blank > start) length = blank - start;
    }
    rows.push_back(text.substr(start, length));
    // The blanks at the break are dropped so that the next row starts with a word. What remains
    // after three rows is not shown.
    start += length;
    while (start < text.size() && text[start] == ' ') ++start;
  }
  // One row goes on row 25, three on rows 23 to 25.
  const int first = 26 - static_cast<int>(rows.size());
  // Both upper rows are cleared whatever the length, so a short message does not stand beneath the
  // remains of a longer one.
  clearRows(23, 24);
  screen::setColours(colour::kBrightWhite, uiSettings.statusBackground);
  clearRows(first, 25);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    screen::locate(first + static_cast<int>(r), kStatusColumn);
    screen::print(rows[r]);
  }
  setNormalColours();
  return runKeyPrompt();
}
