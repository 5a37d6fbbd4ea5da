// The almanac's printed pages as a PDF through cairo: A4 portrait pages,
// the text of each page (almanac/printed_page.h) set in DejaVu Sans Mono at
// the largest size that fits the page, with rules under the running head,
// across the blocks where their lines are empty, and down between the
// stacks. Pages are added one at a time, so that a book is written as it
// is computed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "almanac/printed_page.h"

class AlmanacPdfWriter {
 public:
  explicit AlmanacPdfWriter(const std::string& title);
  ~AlmanacPdfWriter();
  AlmanacPdfWriter(const AlmanacPdfWriter&) = delete;
  AlmanacPdfWriter& operator=(const AlmanacPdfWriter&) = delete;

  void addPage(const PrintedPage& page);
  // What the document has of its bytes so far and not yet taken (the pages
  // added are written as they are finished), so that a long document goes
  // out as it is made.
  std::string takeWritten();
  // The whole document; raises std::runtime_error when cairo fails.
  std::string finish();

  // The size of the type a page is set in, points.
  static double typeSize(const PrintedPage& page);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The whole PDF document of the pages.
std::string renderPrintedPagesPdf(const std::vector<PrintedPage>& pages, const std::string& title);

// Gives back what cairo and fontconfig keep for the whole run (font caches),
// so that a leak check at the end of the run sees none of it. Only when no
// PDF is being made; a later one starts them afresh.
void releaseAlmanacPdfCaches();
