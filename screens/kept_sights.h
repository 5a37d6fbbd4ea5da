// The sights of a round: the last sight reduced on a navigation screen
// waits as "pending" until it is kept (the F key) or another sight replaces
// it. A kept sight goes at once, whole, into the sight log, the file the
// program keeps (and `tolmera fix` reads), through the access the shell
// gives (the log's format and file are the command line's and the
// platform's, below the shell, not the screens'); the fix screen lists the
// log.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/fix_assessment.h"
#include "engine/sight_fix.h"
#include "engine/sight_observation.h"

struct KeptSight {
  std::string body;      // as the screens name it, code page 437
  LineOfPosition line;   // assumed position, Zn, intercept and instant
  Sight sight;           // what was observed, as the log keeps it
};

// The sights of the log, in its order (newest last), with what came of
// reading it: a damaged last line left out (its number, else 0) and, when
// the log cannot be read at all, the reason (then no sights).
struct LoggedSights {
  std::vector<Sight> sights;
  int damagedLine = 0;
  std::string problem;
  std::string path;
};

// What the shell gives the screens for the log and the plotting sheet;
// each returns empty text when done, else the reason.
struct SightLogAccess {
  std::function<std::string(const Sight&)> append;
  std::function<LoggedSights()> read;
  std::function<std::string(const std::vector<Sight>&)> replace;
  // Writes the plotting sheet of the round and its fix; path: where it went.
  std::function<std::string(const RoundOfSights&, const CheckedFix&, std::string& path)> plot;
};
void setSightLogAccess(const SightLogAccess& access);
const SightLogAccess& sightLogAccess();

// The sight just reduced; freshPendingSight tells whether nothing else has
// been done since (the status row then offers to keep it).
void setPendingSight(const KeptSight& sight);
const std::optional<KeptSight>& pendingSight();
bool freshPendingSight();
void markPendingSightSeen();

// Keeps the pending sight (once): appends it to the sight log. Empty text
// when it is kept; else why not (none pending, kept already, or the log's
// write failed, which leaves it pending).
std::string keepPendingSight();
