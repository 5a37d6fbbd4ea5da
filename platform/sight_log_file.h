// The file of the sight log: where it lives, and its writes, each made
// durable before it is reported done. What a line holds is the engine's
// (almanac/sight_log.h, which also reads the file); here the text is only
// bytes.
//
// The log is $XDG_DATA_HOME/tolmera/sights.csv (an absolute XDG_DATA_HOME),
// else ~/.local/share/tolmera/sights.csv, else, with no home at all,
// sights.csv in the current directory.
#pragma once

#include <string>

std::string sightLogPath();

// Appends one line (given without its line break) to the log, first making
// its directory and writing the header when the file is new or empty. A
// last line left without its line break by a write cut short is dropped
// first, so that the new line starts a line of its own. The line goes out
// in one write and is synced to the disk before the call returns. Empty
// text when done, else the reason, naming the file.
std::string appendSightLogLine(const std::string& path, const std::string& header, const std::string& line);

// Replaces the whole log with the text (a new file synced and renamed over
// the old one, so the log is always the old or the new). Empty text when
// done, else the reason.
std::string replaceSightLogFile(const std::string& path, const std::string& text);
