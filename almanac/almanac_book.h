// The almanac as a book of printed pages: for a range of days the daily
// openings, and with them, when asked, the auxiliary tables (Polaris, the
// altitude corrections, arc to time, the increments and corrections); for a
// whole year the title page, the contents and the explanation before them.
// Pages are handed to a sink one at a time, in the book's order.
#pragma once

#include <functional>

#include "almanac/almanac_compute.h"
#include "almanac/printed_page.h"

struct BookRequest {
  AlmanacDate from;
  int days = 3;
  bool frontPages = false;  // title, contents, explanation (a year's book)
  bool tables = false;      // the auxiliary tables after the daily pages
  int tablesYear = 0;       // the year of the Polaris and altitude correction tables
  AlmanacLanguage language = AlmanacLanguage::English;
};

// The number of daily pages for the days: two an opening of three days.
int dailyPageCount(int days);

// The pages of the book. Raises the engine's failures (data files).
void produceBookPages(const BookRequest& request, const std::function<void(const PrintedPage&)>& sink);

// The auxiliary tables alone, numbered from firstNumber.
void produceTablePages(int year, int firstNumber, const std::function<void(const PrintedPage&)>& sink,
                       AlmanacLanguage language = AlmanacLanguage::English);
