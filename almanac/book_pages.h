// The front pages of a year's book: the title page, the contents, and the
// explanation with a worked Sun sight and a worked Polaris sight reduced
// with the book's own daily pages and tables.
#pragma once

#include <string>
#include <vector>

#include "almanac/almanac_day.h"
#include "almanac/altitude_corrections_table.h"
#include "almanac/polaris_table.h"
#include "almanac/printed_page.h"

struct ContentsEntry {
  std::string title;
  int firstPage = 0;
  int lastPage = 0;
};

PrintedPage bookTitlePage(int year, AlmanacLanguage language = AlmanacLanguage::English);
PrintedPage bookContentsPage(int year, const std::vector<ContentsEntry>& entries, int number,
                             AlmanacLanguage language = AlmanacLanguage::English);

// The worked examples on the first day of the book (its hourly values and
// its stars, Polaris among them) with the tables of its year.
PrintedPage bookExplanationPage(const AlmanacDay& day, const std::vector<AlmanacStar>& stars,
                                const CorrectionYear& corrections, const PolarisTables& polaris, int number,
                                AlmanacLanguage language = AlmanacLanguage::English);
inline constexpr int kFrontPageCount = 3;  // title, contents, explanation
