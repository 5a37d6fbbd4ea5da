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

// Gives back what cairo and fontconfig keep for the whole run (font caches),
// so that a leak check at the end of the run sees none of it. Only when no
// PDF is being made; a later one starts them afresh.
void releaseAlmanacPdfCaches();
