// The command `tolmera almanac`: its options and their faults, and the real
// program's output, files and exit statuses.
#include "almanac/almanac_command.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_directory.h"
#include "../scenarios/child_process.h"

namespace {

// The parser is handed today's date as an argument, so its defaults can be tested without the
// clock. The program itself is not given this date, which is why the runs below that make pages
// all name their --from.
const AlmanacDate kToday{2027, 1, 1};

// An empty argument list is valid. No output file is set then, and the pages go to standard
// output, as text_to_standard_output sees from the real program.
TEST(almanac_command, defaults_are_today_three_days_of_text) {
  const AlmanacOptionsResult r = parseAlmanacOptions({}, kToday);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.options.from.year, 2027);
  EXPECT_EQ(r.options.days, 3);
  EXPECT_EQ(r.options.format, AlmanacFormat::Text);
  EXPECT_EQ(r.options.language, AlmanacLanguage::English);
  EXPECT_FALSE(r.options.output);
}

// Mixes the two ways of giving a value, as the next argument and after an equals sign. The date is
// a leap day, which has to be accepted in 2028; the table of faults below has the same day refused
// for 2027.
TEST(almanac_command, options_with_their_values) {
  const AlmanacOptionsResult r = parseAlmanacOptions(
      {"--from", "2028-02-29", "--days=365", "--format", "csv", "--table", "events", "--lang=fr"}, kToday);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.options.from.month, 2);
  EXPECT_EQ(r.options.from.day, 29);
  EXPECT_EQ(r.options.days, 365);
  EXPECT_EQ(r.options.format, AlmanacFormat::Csv);
  EXPECT_EQ(r.options.table, AlmanacTable::Events);
  EXPECT_EQ(r.options.language, AlmanacLanguage::French);
}

// The whole span in one run: the days are written as they are computed,
// so there is no limit short of the span itself.
TEST(almanac_command, the_whole_span_is_one_run) {
  // 900 years of 365 days are 328500; the leap years add 225 less the 6 century years not
  // divisible by 400, that is 219, which makes 328719. The same count from one day later ends on
  // 2500-01-01, one day too far, and the message names that last day.
  const AlmanacOptionsResult all =
      parseAlmanacOptions({"--from", "1600-01-01", "--days", "328719", "--format", "csv"}, kToday);
  ASSERT_TRUE(all.ok) << all.error;
  EXPECT_EQ(all.options.days, 328719);
  const AlmanacOptionsResult beyond = parseAlmanacOptions({"--from", "1600-01-02", "--days", "328719"}, kToday);
  EXPECT_FALSE(beyond.ok);
  EXPECT_EQ(beyond.error,
            "the days 1600-01-02 to 2500-01-01 reach outside the range the almanac computes, 1600-01-01 to 2499-12-31");
}

TEST(almanac_command, faults_are_named_in_one_line) {
  // One command line and the exact message it must give. The whole text is compared, so a change
  // of wording in the parser has to be made here too.
  struct Case {
    std::vector<std::string> arguments;
    const char* error;
  };
  // A word starting with two dashes is not taken as a value, so "--days --format" lacks one, while
  // "-2" is taken and refused as a number. An empty value after the equals sign counts as missing.
  // The combinations are checked against defaults too: "--table stars" alone fails because the
  // format is then text. The last three cases show that the data directory and the output path are
  // already tried while the options are parsed, before any page is computed.
  const Case cases[] = {
      {{"--colour"}, "unknown option --colour (see tolmera almanac --help)"},
      {{"extra"}, "unexpected argument 'extra' (see tolmera almanac --help)"},
      {{"--days"}, "option --days needs a value: --days N"},
      {{"--days", "--format"}, "option --days needs a value: --days N"},
      {{"--days="}, "option --days needs a value: --days N"},
      {{"--help=yes"}, "option --help takes no value"},
      {{"--days", "3", "--days", "4"}, "option --days given twice"},
      {{"--days", "0"}, "bad --days value \"0\": expected a whole number from 1 to 328719"},
      {{"--days", "328720"}, "bad --days value \"328720\": expected a whole number from 1 to 328719"},
      {{"--days", "3.5"}, "bad --days value \"3.5\": expected a whole number from 1 to 328719"},
      {{"--days", "-2"}, "bad --days value \"-2\": expected a whole number from 1 to 328719"},
      {{"--from", "2027-02-29"}, "bad --from value \"2027-02-29\": expected a date YYYY-MM-DD"},
      {{"--from", "2027-13-01"}, "bad --from value \"2027-13-01\": expected a date YYYY-MM-DD"},
      {{"--from", "27-01-01"}, "bad --from value \"27-01-01\": expected a date YYYY-MM-DD"},
      {{"--from", "2027-1-1"}, "bad --from value \"2027-1-1\": expected a date YYYY-MM-DD"},
      {{"--format", "html"}, "bad --format value \"html\": expected text, csv or pdf"},
      {{"--format", "csv", "--table", "moon"},
       "bad --table value \"moon\": expected hourly, events, stars, increments, corrections or polaris"},
      {{"--table", "stars"}, "--table stars goes with --format csv"},
      {{"--year", "27"}, "bad --year value \"27\": expected a year from 1600 to 2499"},
      {{"--year", "2500"}, "bad --year value \"2500\": expected a year from 1600 to 2499"},
      {{"--year", "2027", "--days", "3"}, "--year goes without --from and --days"},
      {{"--year", "2027", "--from", "2027-01-01"}, "--year goes without --from and --days"},
      {{"--year", "2027", "--format", "csv"},
       "--year with --format csv goes with --table increments, corrections or polaris"},
      {{"--tables", "--table", "increments"}, "--tables goes without --table"},
      {{"--tables", "--format", "csv"}, "--tables goes with --format text or pdf"},
      {{"--table", "polaris"}, "--table polaris needs the year: give --year YYYY or --from YYYY-MM-DD"},
      {{"--lang", "de"}, "bad --lang value \"de\": expected en or fr"},
      {{"--from", "1599-12-31"},
       "the date 1599-12-31 is outside the range the almanac computes, 1600-01-01 to 2499-12-31"},
      {{"--from", "2499-12-30", "--days", "3"},
       "the days 2499-12-30 to 2500-01-01 reach outside the range the almanac computes, 1600-01-01 to 2499-12-31"},
      {{"--data", "/no/such/directory"}, "data directory /no/such/directory: No such file or directory"},
      {{"--output", "/no/such/directory/pages.txt"},
       "cannot write output file /no/such/directory/pages.txt: no such directory"},
      {{"--output", "/"}, "cannot write output file /: Is a directory"},
  };
  for (const Case& c : cases) {
    std::string joined;
    for (const std::string& a : c.arguments) joined += a + " ";
    // Puts the command line into the message of a failed check, since the cases share the same
    // lines of code.
    SCOPED_TRACE(joined);
    const AlmanacOptionsResult r = parseAlmanacOptions(c.arguments, kToday);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, c.error);
  }
  // Today outside the range is refused as today.
  const AlmanacOptionsResult late = parseAlmanacOptions({}, AlmanacDate{2600, 1, 1});
  // The default is three days, yet the message speaks of the one date: a first day outside the
  // range is reported as such, not as a span that reaches outside.
  EXPECT_EQ(late.error, "the date 2600-01-01 (today) is outside the range the almanac computes, "
                        "1600-01-01 to 2499-12-31");
  // The last day of the range is a day of the almanac.
  EXPECT_TRUE(parseAlmanacOptions({"--from", "2499-12-29", "--days", "3"}, kToday).ok);
}

// The program itself.
ProcessResult runAlmanac(std::vector<std::string> arguments, const std::string& directory = {}) {
  // The vector is taken by value, so the program's path and the command word can be put in front
  // without touching the caller's list.
  arguments.insert(arguments.begin(), {TOLMERA_BINARY, "almanac"});
  ProcessOptions options;
  options.directory = directory;
  return runProcess(arguments, options);
}

// Counts line ends, not lines: a message without its final newline would count 0, so a count of 1
// also asks for that newline.
int lineCount(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

TEST(almanac_command, bad_values_give_status_2_and_one_line) {
  // Four kinds of fault: a value that cannot be read, a date out of range, two options that do not
  // go together and an unknown option. The first list names its type because the loop takes the
  // element type from it; bare braces alone would not give one.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--days", "x"}, {"--from", "3000-01-01"}, {"--format", "pdf", "--table", "hourly"},
        {"--bogus"}}) {
    const ProcessResult r = runAlmanac(arguments);
    EXPECT_EQ(r.status, 2) << arguments[0];
    EXPECT_EQ(lineCount(r.err), 1) << r.err;
    // A search backwards from position 0 can match only at the start, so this asks whether the
    // text begins with the prefix.
    EXPECT_EQ(r.err.rfind("tolmera almanac: ", 0), 0u) << r.err;
    EXPECT_TRUE(r.out.empty());
  }
}

// -h is --help, as for the program itself.
TEST(almanac_command, help_documents_the_options) {
  for (const char* option : {"--help", "-h"}) {
    const ProcessResult r = runAlmanac({option});
    EXPECT_EQ(r.status, 0) << option << ": " << r.err;
    for (const char* part : {"--from YYYY-MM-DD", "--days N", "--format", "--table", "--output FILE", "--lang",
                             "--data DIR", "1600-01-01 to 2499-12-31",
                             "utc,body,gha_deg,dec_deg,v_arcmin,d_arcmin,hp_arcmin,sd_arcmin,magnitude",
                             "date,latitude_deg,event,utc,state", "name,sha_deg,dec_deg,number"}) {
      EXPECT_NE(r.out.find(part), std::string::npos) << option << ": " << part;
    }
  }
}

// Gives neither a format nor an output file, so it runs the real program on the defaults for both.
TEST(almanac_command, text_to_standard_output) {
  const ProcessResult r = runAlmanac({"--from", "2027-01-01", "--days", "4"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("2027 JANUARY 1, 2, 3 (Fri, Sat, Sun)"), std::string::npos);
  // The fourth day on a page of its own.
  EXPECT_NE(r.out.find("2027 JANUARY 4 (Mon)"), std::string::npos);
  EXPECT_TRUE(r.err.empty());
}

TEST(almanac_command, csv_tables_to_a_file) {
  TempDirectory dir;
  const std::string path = dir.file("stars.csv");
  const ProcessResult r =
      runAlmanac({"--from", "2027-01-01", "--days", "3", "--format", "csv", "--table", "stars", "--output", path});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.out.empty());
  const std::string csv = readFileText(path);
  // The heading and the first star are matched as one string, so nothing may stand between them.
  EXPECT_EQ(csv.rfind("name,sha_deg,dec_deg,number\nAcamar,", 0), 0u) << csv.substr(0, 80);
  // One heading and 58 stars. The three days asked for do not multiply the rows: the star table is
  // written once for the span.
  EXPECT_EQ(lineCount(csv), 59);
  // The file is made afresh, with no scratch file left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()),
            1);
}

// Two A4 pages (an opening) per three days; a PDF is not written to a
// terminal (the test's standard output is a file, so it goes there).
TEST(almanac_command, pdf_has_an_opening_per_three_days) {
  TempDirectory dir;
  const std::string path = dir.file("pages.pdf");
  const ProcessResult r = runAlmanac({"--from", "2027-01-01", "--days", "7", "--format", "pdf", "--output", path});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string pdf = readFileText(path);
  EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
  // Seven days make openings of 3, 3 and 1 days; the last, short one still takes both its pages,
  // so 3 times 2 is 6.
  std::size_t pages = 0;
  for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1)) {
    // The page tree's own type, "/Type /Pages", begins with the text searched for; comparing 12
    // characters, one more than the search, leaves it out of the count.
    if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
  }
  EXPECT_EQ(pages, 6u);
  // Only the start of the A4 width in points is matched, so the number of decimals written does
  // not matter.
  EXPECT_NE(pdf.find("/MediaBox [ 0 0 595.27"), std::string::npos);
  EXPECT_NE(pdf.find("DejaVuSansMono"), std::string::npos);
}

// A data directory without the planetary series: status 1, the failure
// named, and the output file that was there left as it was.
TEST(almanac_command, missing_series_give_status_1_and_keep_the_output) {
  TempDirectory dir;
  // The directory exists but is empty, so it passes the check made on the options and the run
  // fails only when the series are wanted. That is why the status is 1 here, and not the 2 of a
  // bad option.
  std::filesystem::create_directory(dir.path() / "data");
  dir.write("pages.txt", "earlier pages\n");
  const ProcessResult r = runAlmanac(
      {"--from", "2027-01-01", "--data", dir.file("data"), "--output", dir.file("pages.txt")}, dir.path().string());
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(lineCount(r.err), 1) << r.err;
  EXPECT_NE(r.err.find("data file SDATA6.DAT not found"), std::string::npos) << r.err;
  // Holds only if the program leaves the output file alone until its pages have been computed;
  // emptying it at the start would lose the earlier pages.
  EXPECT_EQ(dir.read("pages.txt"), "earlier pages\n");
}

// An output named through a symbolic link goes to the file the link leads to,
// and the link stays; a pipe (or a device) is written in place, never
// replaced by a plain file.
TEST(almanac_command, output_through_a_link_or_into_a_pipe) {
  namespace fs = std::filesystem;
  TempDirectory dir;
  dir.write("pages.txt", "earlier pages\n");
  // The link's target is relative and is resolved from the link's own directory, whatever
  // directory the program runs in.
  fs::create_symlink("pages.txt", dir.path() / "link.txt");
  const ProcessResult linked =
      runAlmanac({"--from", "2027-01-01", "--days", "1", "--output", dir.file("link.txt")});
  ASSERT_EQ(linked.status, 0) << linked.err;
  // Looks at the link itself without following it. A new file moved onto the output's name would
  // have taken the link's place and failed here.
  EXPECT_TRUE(fs::is_symlink(dir.path() / "link.txt"));
  EXPECT_NE(dir.read("pages.txt").find("2027 JANUARY 1 (Fri)"), std::string::npos);

  // The reader holds the pipe open (without waiting) so that the program's
  // open for writing returns; one day of text fits in the pipe's buffer.
  const std::string pipe = dir.file("pipe");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  // Has to stop the test on failure: with no reader, the program's open of the pipe for writing
  // would wait for ever.
  ASSERT_GE(reader, 0);
  const ProcessResult piped = runAlmanac({"--from", "2027-01-01", "--days", "1", "--output", pipe});
  std::string received;
  char buffer[4096];
  // The program has ended by now, so its end of the pipe is closed: the reads drain what the pipe
  // holds and then return 0, which ends the loop.
  for (ssize_t n; (n = read(reader, buffer, sizeof buffer)) > 0;) received.append(buffer, static_cast<std::size_t>(n));
  close(reader);
  EXPECT_EQ(piped.status, 0) << piped.err;
  EXPECT_TRUE(fs::is_fifo(pipe));
  EXPECT_NE(received.find("2027 JANUARY 1 (Fri)"), std::string::npos) << received.substr(0, 80);
}

}  // namespace
