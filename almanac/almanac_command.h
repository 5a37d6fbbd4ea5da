// The command `tolmera almanac`: the daily pages for a range of days as
// text, CSV or PDF.
//
//   tolmera almanac [--from YYYY-MM-DD] [--days N] [--year YYYY] [--tables]
//                   [--format text|csv|pdf]
//                   [--table hourly|events|stars|increments|corrections|polaris]
//                   [--output FILE] [--lang en|fr] [--data DIR] [--help]
//
// A value may also follow its option after '='. A bad option or value gets
// one line on standard error and status 2; a data file that is missing or
// unreadable, status 1.
#pragma once

#include <optional>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "almanac/almanac_compute.h"
#include "almanac/almanac_csv.h"
#include "almanac/almanac_text.h"

enum class AlmanacFormat { Text, Csv, Pdf };

struct AlmanacOptions {
  bool help = false;
  AlmanacDate from;
  int days = 3;
  AlmanacFormat format = AlmanacFormat::Text;
  AlmanacTable table = AlmanacTable::Hourly;
  bool tableGiven = false;
  // --year: the whole year's book (front pages, daily pages, tables).
  std::optional<int> year;
  bool tables = false;  // --tables: the auxiliary tables after the daily pages
  std::optional<std::string> output;
  AlmanacLanguage language = AlmanacLanguage::English;
  std::optional<std::string> dataDirectory;
};

struct AlmanacOptionsResult {
  bool ok = false;
  AlmanacOptions options;
  std::string error;  // one line naming the fault, when not ok
};

// Reads the arguments that follow "almanac"; today is the default first day.
// Checks everything that can be checked before the work: the values, the
// span of dates, an existing data directory, an output file that can be
// written.
AlmanacOptionsResult parseAlmanacOptions(const std::vector<std::string>& arguments, const AlmanacDate& today);

std::string almanacUsageText();

// The whole output for the options: the text pages, the CSV table or the PDF
// document. Raises the engine's failures (data files).
std::string produceAlmanac(const AlmanacOptions& options);
// The same handed to write piece by piece as it is made (a day's rows, a
// page), so that a run of any length holds a few days of it.
void produceAlmanac(const AlmanacOptions& options, const std::function<void(std::string_view)>& write);

// The command from its arguments to its exit status, writing to the output
// file or standard output and its complaints to standard error.
int runAlmanacCommand(const std::vector<std::string>& arguments);
