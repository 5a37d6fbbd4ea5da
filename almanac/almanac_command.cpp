/*
 * Turns the almanac's command line into output and an exit status. The arguments are first read
 * and checked as a whole into an options value, so bad combinations are refused before anything is
 * computed; produceAlmanac then picks a CSV table, auxiliary pages or the book and passes the
 * result piece by piece to a write callback. runAlmanacCommand supplies that callback, sending the
 * pieces to a file or to standard output, and turns failures into messages and statuses. The data
 * directory has to be set between parsing and producing, and an output file must be committed
 * after the last piece.
 */
#include "almanac/almanac_command.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>

#include "almanac/almanac_book.h"
#include "almanac/almanac_pdf.h"
#include "almanac/altitude_corrections_table.h"
#include "almanac/book_pages.h"
#include "almanac/command_output.h"
#include "almanac/increments_table.h"
#include "almanac/output_file.h"
#include "almanac/polaris_table.h"
#include "bodies/pluto.h"
#include "core/calendar.h"
#include "core/failure.h"
#include "platform/clock.h"
#include "platform/datafiles.h"
#include "platform/option_table.h"

namespace {

// The values travel through the option table as plain ints and are cast back in
// parseAlmanacOptions, whose switch needs a case for each one.
enum class Option { Help, From, Days, Year, Tables, Format, Table, Output, Lang, Data };

// Both spellings of help share one id. An option whose case in parseAlmanacOptions reads *value
// must be entered here as taking a value, since it is dereferenced there without a test.
const std::vector<OptionSpec> kOptions = {
    {"--help", static_cast<int>(Option::Help), ""},
    {"-h", static_cast<int>(Option::Help), ""},
    {"--from", static_cast<int>(Option::From), "YYYY-MM-DD"},
    {"--days", static_cast<int>(Option::Days), "N"},
    {"--year", static_cast<int>(Option::Year), "YYYY"},
    {"--tables", static_cast<int>(Option::Tables), ""},
    {"--format", static_cast<int>(Option::Format), "text|csv|pdf"},
    {"--table", static_cast<int>(Option::Table), "hourly|events|stars|increments|corrections|polaris"},
    {"--output", static_cast<int>(Option::Output), "FILE"},
    {"--lang", static_cast<int>(Option::Lang), "en|fr"},
    {"--data", static_cast<int>(Option::Data), "DIR"},
};

// Relies on ok being false by default. The options in the result stay at their defaults and do not
// show what had been read so far.
AlmanacOptionsResult failed(std::string message) {
  AlmanacOptionsResult r;
  r.error = std::move(message);
  return r;
}

std::string dateText(const AlmanacDate& d) {
  // Ten characters and the terminating null fit for four-digit years; snprintf would cut a longer
  // text rather than overrun the buffer.
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
  return text;
}

// A whole number of days in 1..kAlmanacMostDays, digits only.
bool parseDays(const std::string& text, int& days) {
  // Six digits at most keep std::stoi within int. Leading zeros pass, so 007 is 7. A number out of
  // range is still stored in days before false is returned, so the caller must give up on false.
  if (text.empty() || text.size() > 6) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  days = std::stoi(text);
  return days >= 1 && days <= kAlmanacMostDays;
}

// A year of the span, four digits.
bool parseYear(const std::string& text, int& year) {
  // The length test refuses both 27 and 02027. The span test compares years only; the dates
  // themselves are checked later by almanacDaysSupported.
  if (text.size() != 4) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  year = std::stoi(text);
  return year >= kAlmanacFirstDate.year && year <= kAlmanacLastDate.year;
}

// Gives 365 or 366, which becomes the length of the run for --year.
int daysInYear(int year) {
  int days = 0;
  for (int m = 1; m <= 12; ++m) days += gregorianDaysInMonth(year, m);
  return days;
}

// Divides the tables in two: these three follow the days of the run and come as CSV only, while
// the others depend on a year at most and also come as pages.
bool isDailyTable(AlmanacTable table) {
  return table == AlmanacTable::Hourly || table == AlmanacTable::Events || table == AlmanacTable::Stars;
}

// There is no default case, so a compiler can warn when a new table is not named here.
const char* tableName(AlmanacTable table) {
  switch (table) {
    case AlmanacTable::Hourly: return "hourly";
    case AlmanacTable::Events: return "events";
    case AlmanacTable::Stars: return "stars";
    case AlmanacTable::Increments: return "increments";
    case AlmanacTable::Corrections: return "corrections";
    case AlmanacTable::Polaris: return "polaris";
  }
  return "";
}

// The pages of one auxiliary table, numbered from 1.
std::vector<PrintedPage> auxiliaryTablePages(AlmanacTable table, int year, AlmanacLanguage language) {
  // Only the corrections and Polaris use the year. A daily table gives no pages, and
  // produceAlmanac does not ask for one here.
  switch (table) {
    case AlmanacTable::Increments: return incrementsPages(1, language);
    case AlmanacTable::Corrections: return altitudeCorrectionPages(correctionYearOf(year), 1, language);
    case AlmanacTable::Polaris: return polarisPages(computePolarisTables(year), 1, language);
    default: return {};
  }
}

// The command takes the date once and passes it in, so parseAlmanacOptions does not read the clock
// itself.
AlmanacDate today() {
  const ClockReading now = readClock();
  return AlmanacDate{now.year, now.month, now.day};
}


// A write of the output that failed: the run stops there.
struct OutputFailure {};

}  // namespace

// The most days, the date range and the CSV header lines are joined in from shared constants and
// functions and follow a change there. Defaults, option names and value lists are plain text, to
// be kept in step with kOptions and the parser by hand.
std::string almanacUsageText() {
  return "Usage: tolmera almanac [options]\n"
         "The daily pages of the nautical almanac for a range of days, all in UT:\n"
         "hourly GHA of Aries, GHA and Dec of the Sun, the Moon, Venus, Mars, Jupiter\n"
         "and Saturn with v, d, HP, SD and magnitudes (Mercury, Uranus, Neptune and\n"
         "Pluto hourly in the CSV table only, as the printed almanac leaves them out);\n"
         "twilight, sunrise, sunset, moonrise and moonset at the standard latitudes\n"
         "on the Greenwich meridian;\n"
         "the equation of time, meridian passages, the Moon's age and phase; SHA and\n"
         "Dec of the 57 navigational stars and Polaris.\n"
         "\n"
         "  --from YYYY-MM-DD   the first day (default: today, UTC)\n"
         "  --days N            how many days, 1 to " + std::to_string(kAlmanacMostDays) + " (default 3)\n"
         "  --year YYYY         the whole year's book: title, contents, explanation,\n"
         "                      the daily pages of every day and the tables\n"
         "  --tables            the auxiliary tables after the daily pages: Polaris,\n"
         "                      altitude corrections, arc to time, increments\n"
         "  --format F          text: pages of 132 columns, each opening of three days\n"
         "                      as its left and its right page (default)\n"
         "                      csv:  one table, chosen by --table\n"
         "                      pdf:  A4 pages, the printed almanac's openings of\n"
         "                      two pages for three days\n"
         "  --table T           with --format csv: hourly (default), events or stars;\n"
         "                      in text, CSV or PDF: one auxiliary table, increments,\n"
         "                      corrections (altitude corrections) or polaris (for the\n"
         "                      year of --year or --from)\n"
         "  --output FILE       write to FILE (default: standard output); a file there\n"
         "                      is replaced by a new one of its mode, not rewritten\n"
         "                      (its other hard links keep the old pages); a device,\n"
         "                      a pipe or /dev/stdout is written to as it is\n"
         "  --lang L            en (default) or fr: the language of the pages' words\n"
         "                      (headings, the tables' notes, the explanation)\n"
         "  --data DIR          directory of the read-only data files\n"
         "  -h, --help          this text\n"
         "\n"
         "Dates from " + almanacRangeText() + " (Gregorian calendar).\n"
         "\n"
         "CSV tables (angles in decimal degrees, declinations north positive;\n"
         "v, d, HP and SD in minutes of arc; empty where a body has no such value):\n"
         "  hourly  " + kHourlyHeader + "\n"
         "          bodies Aries, Sun, Moon, Venus, Mars, Jupiter, Saturn, Mercury,\n"
         "          Uranus, Neptune, Pluto (Pluto only on the days of " + std::to_string(kPlutoFirstYear) + " to " + std::to_string(kPlutoLastYear) + ")\n"
         "  events  " + kEventsHeader + "\n"
         "          events sunrise, sunset, civil_begin, civil_end, nautical_begin,\n"
         "          nautical_end, moonrise, moonset; where the day has no time: an\n"
         "          empty utc and the state above, below, all_night or none\n"
         "  stars   " + kStarsHeader + "  (for the middle day of the run;\n"
         "          number in the navigators' list, empty for Polaris)\n"
         "  increments   " + kIncrementsHeader + "\n"
         "          minutes 0 to 59, seconds 0 to 60, increments in degrees at 15 deg,\n"
         "          15 deg 02.46' and 14 deg 19.0' an hour\n"
         "  corrections  " + kCorrectionsHeader + "\n"
         "          tables sun_lower_oct_mar, sun_upper_oct_mar, sun_lower_apr_sep,\n"
         "          sun_upper_apr_sep, stars_planets (argument Ha, degrees);\n"
         "          venus_additional, mars_additional (month, Ha); dip_m (metres);\n"
         "          dip_ft (feet); refraction_temperature (Ha, deg C at 1010 hPa);\n"
         "          refraction_pressure (Ha, hPa at 10 deg C); moon_lower, moon_upper\n"
         "          (Ha, HP in minutes); the correction added to Ha, minutes of arc\n"
         "  polaris      " + kPolarisHeader + "\n"
         "          a0 by whole degree of LHA Aries (argument empty); a1 (latitude),\n"
         "          a2 (month 1 to 12) and azimuth (latitude; degrees from north) for\n"
         "          LHA Aries from lha_aries_deg to lha_aries_deg + 10;\n"
         "          Latitude = Ho - 1 deg + a0 + a1 + a2\n"
         "\n"
         "Exit status: 0 done; 1 a data file missing or unreadable; 2 a bad option\n"
         "or value.\n";
}

// Works in two passes: the loop reads each value alone, then the tests below it judge the options
// together, so their order on the command line does not affect the combinations. The first fault
// found ends the work. When an option is repeated, the later entry in given overwrites the
// earlier.
AlmanacOptionsResult parseAlmanacOptions(const std::vector<std::string>& arguments, const AlmanacDate& todayDate) {
  AlmanacOptions options;
  options.from = todayDate;
  bool fromGiven = false;
  bool daysGiven = false;
  bool tableGiven = false;
  std::string fault;
  const std::vector<OptionGiven> given = readOptionTable(arguments, kOptions, "tolmera almanac", fault);
  if (!fault.empty()) return failed(fault);
  for (const OptionGiven& g : given) {
    const std::optional<std::string> value = g.value;
    const Option option = static_cast<Option>(g.id);
    // The default table is hourly, so the table alone cannot show whether it was asked for. The
    // flag tells a plain run, which prints pages, from --table hourly, which needs CSV.
    if (option == Option::Table) tableGiven = true;
    switch (option) {
      case Option::Help: options.help = true; break;
      case Option::From:
        if (!parseAlmanacDate(*value, options.from)) {
          return failed("bad --from value \"" + *value + "\": expected a date YYYY-MM-DD");
        }
        fromGiven = true;
        break;
      case Option::Days:
        if (!parseDays(*value, options.days)) {
          return failed("bad --days value \"" + *value + "\": expected a whole number from 1 to " +
                        std::to_string(kAlmanacMostDays));
        }
        daysGiven = true;
        break;
      case Option::Year: {
        int year = 0;
        if (!parseYear(*value, year)) {
          return failed("bad --year value \"" + *value + "\": expected a year from " +
                        std::to_string(kAlmanacFirstDate.year) + " to " + std::to_string(kAlmanacLastDate.year));
        }
        options.year = year;
        break;
      }
      case Option::Tables: options.tables = true; break;
      case Option::Format:
        if (*value == "text") {
          options.format = AlmanacFormat::Text;
        } else if (*value == "csv") {
          options.format = AlmanacFormat::Csv;
        } else if (*value == "pdf") {
          options.format = AlmanacFormat::Pdf;
        } else {
          return failed("bad --format value \"" + *value + "\": expected text, csv or pdf");
        }
        break;
      case Option::Table:
        if (*value == "hourly") {
          options.table = AlmanacTable::Hourly;
        } else if (*value == "events") {
          options.table = AlmanacTable::Events;
        } else if (*value == "stars") {
          options.table = AlmanacTable::Stars;
        } else if (*value == "increments") {
          options.table = AlmanacTable::Increments;
        } else if (*value == "corrections") {
          options.table = AlmanacTable::Corrections;
        } else if (*value == "polaris") {
          options.table = AlmanacTable::Polaris;
        } else {
          return failed("bad --table value \"" + *value +
                        "\": expected hourly, events, stars, increments, corrections or polaris");
        }
        break;
      case Option::Output: options.output = value; break;
      case Option::Lang:
        if (*value == "en") {
          options.language = AlmanacLanguage::English;
        } else if (*value == "fr") {
          options.language = AlmanacLanguage::French;
        } else {
          return failed("bad --lang value \"" + *value + "\": expected en or fr");
        }
        break;
      case Option::Data: options.dataDirectory = value; break;
    }
  }
  // Help skips the tests of combinations, dates and files, so --help --year 2027 --days 3 still
  // shows the text; a malformed value has already failed in the loop.
  if (options.help) return AlmanacOptionsResult{true, options, {}};

  options.tableGiven = tableGiven;
  if (tableGiven && isDailyTable(options.table) && options.format != AlmanacFormat::Csv) {
    return failed("--table " + std::string(tableName(options.table)) + " goes with --format csv");
  }
  // The year sets both the first day and the count further down, and would silently replace values
  // given by hand.
  if (options.year && (fromGiven || daysGiven)) return failed("--year goes without --from and --days");
  if (options.tables && tableGiven) return failed("--tables goes without --table");
  if (options.tables && options.format == AlmanacFormat::Csv) return failed("--tables goes with --format text or pdf");
  // A year's CSV is refused unless --table names an auxiliary one: --year 2027 --format csv alone
  // would mean the hourly table and fails here.
  if (options.year && options.format == AlmanacFormat::Csv && !(tableGiven && !isDailyTable(options.table))) {
    return failed("--year with --format csv goes with --table increments, corrections or polaris");
  }
  // Without this test the current year would be taken unasked, as it is for the corrections, where
  // produceAlmanac falls back on the year of today's date.
  if (tableGiven && options.table == AlmanacTable::Polaris && !options.year && !fromGiven) {
    return failed("--table polaris needs the year: give --year YYYY or --from YYYY-MM-DD");
  }
  if (options.year) {
    // From here on a year is an ordinary run: 2028 becomes 366 days from 1 January, and the range
    // tests below cover it too.
    options.from = AlmanacDate{*options.year, 1, 1};
    options.days = daysInYear(*options.year);
  }
  // The first day is tested alone, so that the message can name it and say when it is merely
  // today's. The second test then speaks of a run that starts inside the range and ends beyond it.
  if (!almanacDaysSupported(options.from, 1)) {
    return failed("the date " + dateText(options.from) + (fromGiven ? "" : " (today)") +
                  " is outside the range the almanac computes, " + almanacRangeText());
  }
  if (!almanacDaysSupported(options.from, options.days)) {
    // The count includes the first day, so 3 days from 2027-01-01 end on 2027-01-03.
    return failed("the days " + dateText(options.from) + " to " +
                  dateText(addDays(options.from, options.days - 1)) +
                  " reach outside the range the almanac computes, " + almanacRangeText());
  }
  if (options.dataDirectory) {
    // The directory is only examined here; runAlmanacCommand puts it into use.
    const std::string problem = dataDirectoryProblem(*options.dataDirectory);
    if (!problem.empty()) return failed(problem);
  }
  if (options.output) {
    std::string error;
    // Tested ahead of the computing, so an output that cannot be written is told at once. The file
    // itself is opened later, and that can still fail.
    if (!canWriteOutput(*options.output, error)) return failed("cannot write output file " + *options.output + ": " + error);
  }
  return AlmanacOptionsResult{true, options, {}};
}

// Expects options that parseAlmanacOptions has accepted and expanded: the daily pages are made
// from the first day and the count, so a year must already have been turned into these.
void produceAlmanac(const AlmanacOptions& options, const std::function<void(std::string_view)>& write) {
  const int year = options.year.value_or(options.from.year);
  if (options.tableGiven && !isDailyTable(options.table)) {
    if (options.format == AlmanacFormat::Csv) {
      switch (options.table) {
        case AlmanacTable::Increments: write(formatIncrementsCsv()); return;
        case AlmanacTable::Corrections: write(formatCorrectionsCsv(correctionYearOf(year))); return;
        // Polaris is what remains, the daily tables having been excluded by the test above.
        default: write(formatPolarisCsv(computePolarisTables(year))); return;
      }
    }
    const std::vector<PrintedPage> pages = auxiliaryTablePages(options.table, year, options.language);
    if (options.format == AlmanacFormat::Pdf) {
      write(renderPrintedPagesPdf(pages, "Nautical almanac tables"));
    } else {
      write(pagesText(pages));
    }
    return;
  }
  // The daily tables go out a day at a time (a page of text, a PDF page),
  // as they are computed.
  if (options.format == AlmanacFormat::Csv) {
    if (options.table == AlmanacTable::Stars) {
      // Integer division picks the middle day, the earlier of two for an even count: 3 days give
      // offset 1, 4 days also 1, a single day 0.
      write(formatStarsCsv(computeAlmanacStars(addDays(options.from, (options.days - 1) / 2))));
      return;
    }
    const bool events = options.table == AlmanacTable::Events;
    write(std::string(events ? kEventsHeader : kHourlyHeader) + "\n");
    std::string rows;
    // Events cost a search at each standard latitude, so they are asked for only when their table
    // is. The days reach this callback in date order and on the calling thread, even when worker
    // threads compute them, so write needs no lock.
    forEachAlmanacDay(options.from, options.days, AlmanacContents{events}, [&](AlmanacDay&& day) {
      rows.clear();
      if (events) {
        appendEventsCsvRows(rows, day);
      } else {
        appendHourlyCsvRows(rows, day);
      }
      write(rows);
    });
    return;
  }
  BookRequest request;
  request.from = options.from;
  request.days = options.days;
  // A year brings front pages and tables. A plain run has tables only with --tables, and its daily
  // pages start at page 1.
  request.frontPages = options.year.has_value();
  request.tables = options.tables || options.year.has_value();
  request.tablesYear = year;
  request.language = options.language;
  if (options.format == AlmanacFormat::Pdf) {
    AlmanacPdfWriter writer(options.year ? "The nautical almanac for " + std::to_string(year) : "Nautical almanac daily pages");
    produceBookPages(request, [&](const PrintedPage& page) {
      writer.addPage(page);
      // What the writer has ready goes out after each page; finish must come last, and its bytes
      // complete the document.
      write(writer.takeWritten());
    });
    write(writer.finish());
    return;
  }
  // Text: the same pages as the PDF's (a year's front pages, each opening
  // as its left and its right page, the tables), each page at most 132
  // columns, a line of '=' between them.
  bool first = true;
  produceBookPages(request, [&](const PrintedPage& page) {
    // The rule goes before each page but the first, so the output neither begins nor ends with
    // one.
    std::string text = first ? std::string() : "\n" + std::string(kAlmanacPageWidth, '=') + "\n\n";
    for (const std::string& line : pageTextLines(page)) text += line + "\n";
    write(text);
    first = false;
  });
}

// Gathers the whole output in memory; the command itself uses the other overload and writes as it
// goes.
std::string produceAlmanac(const AlmanacOptions& options) {
  std::string out;
  produceAlmanac(options, [&out](std::string_view piece) { out += piece; });
  return out;
}

int runAlmanacCommand(const std::vector<std::string>& arguments) {
  const auto complain = [](const std::string& message) { std::cerr << "tolmera almanac: " << message << std::endl; };
  const AlmanacOptionsResult parsed = parseAlmanacOptions(arguments, today());
  if (!parsed.ok) {
    complain(parsed.error);
    return kStatusUsage;
  }
  const AlmanacOptions& options = parsed.options;
  if (options.help) {
    std::cout << almanacUsageText();
    return writtenStatus(std::cout, std::cerr, "tolmera almanac");
  }
  // Asked before a file is opened or a day computed. Only a terminal is refused, so a pipe or a
  // redirection passes.
  if (options.format == AlmanacFormat::Pdf && !options.output && isatty(STDOUT_FILENO)) {
    complain("a PDF is not for the terminal: give --output FILE or redirect standard output");
    return kStatusUsage;
  }
  // Has to come before produceAlmanac, whose work reads the data files.
  if (options.dataDirectory) setDataDirectory(*options.dataDirectory);
  // The output is written as it is made: to a new file renamed over the
  // old one at the end (a failure leaves the old one), or to standard
  // output.
  OutputFile file;
  std::string error;
  if (options.output && !file.open(*options.output, error)) {
    complain("cannot write output file " + *options.output + ": " + error);
    return kStatusFailed;
  }
  // Shared with the callback by reference: it goes false at the first failed write and is read
  // again after the try block to choose the outcome.
  bool written = true;
  const auto write = [&](std::string_view piece) {
    if (!written || piece.empty()) return;
    if (options.output) {
      written = file.write(piece, error);
    } else {
      std::cout.write(piece.data(), static_cast<std::streamsize>(piece.size()));
      // The stream may still be buffering, so a good state here does not prove that the bytes
      // arrived; the flush at the end settles it.
      written = static_cast<bool>(std::cout);
    }
    // The throw is what stops a long run: it passes up through forEachAlmanacDay, which joins any
    // worker threads on the way out, instead of computing days that cannot be written.
    if (!written) throw OutputFailure{};
  };
  // OutputFailure has no base class, so it needs a handler of its own; the one for std::exception
  // would miss it. The other two handlers return without a commit, so a run that failed halfway is
  // not put in the place of the old file.
  try {
    produceAlmanac(options, write);
    if (options.format == AlmanacFormat::Pdf) releaseAlmanacPdfCaches();
  } catch (const OutputFailure&) {
    // Reported below.
  } catch (const RuntimeFailure& f) {
    return dataFailureStatus(f, std::cerr, "tolmera almanac");
  } catch (const std::exception& e) {
    complain(e.what());
    return kStatusFailed;
  }
  if (options.output) {
    // The short circuit keeps a failed write from being committed, and error then still holds the
    // reason for that write.
    if (!written || !file.commit(error)) {
      complain("cannot write output file " + *options.output + ": " + error);
      return kStatusFailed;
    }
    return 0;
  }
  // Brings out failures that buffering had hidden, such as a full disk behind a redirection,
  // before success is reported.
  std::cout.flush();
  if (!written || !std::cout) {
    complain("cannot write to standard output");
    return kStatusFailed;
  }
  return 0;
}
