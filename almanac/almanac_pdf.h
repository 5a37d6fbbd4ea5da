// The almanac's pages as a PDF through cairo: one A4 page per three days,
// the text blocks of the page set in DejaVu Sans Mono as a printed
// almanac's daily pages are (the hourly planets beside the hourly Sun and
// Moon above, the events and the daily figures beside the stars below),
// with rules between the days and the blocks.
#pragma once

#include <string>
#include <vector>

#include "almanac/almanac_day.h"
#include "almanac/almanac_text.h"

// The whole PDF document. Raises std::runtime_error when cairo fails.
std::string renderAlmanacPdf(const std::vector<AlmanacPage>& pages, AlmanacLanguage language);
