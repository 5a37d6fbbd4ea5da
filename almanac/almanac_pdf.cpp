/*
 * Draws printed pages as a PDF with cairo, which delivers its bytes through a callback into
 * State::document. For each page typeSize first chooses one font size from the page's columns and
 * lines, and Setter then turns columns and lines into points with it. A caller adds pages in
 * order, may collect the bytes written so far with takeWritten between them, and ends with finish,
 * which completes the file. Measuring and drawing count lines separately and must agree.
 */
#include "almanac/almanac_pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <stdexcept>

namespace {

// A4 in points, and the margin.
constexpr double kPageWidth = 595.276;
constexpr double kPageHeight = 841.890;
constexpr double kMargin = 20.0;
// DejaVu Sans Mono: the advance of every character, in ems.
constexpr double kAdvance = 0.6021;
// Line spacing in ems; a blank line of a block is half a line.
constexpr double kLeading = 1.04;
constexpr const char* kFontFamily = "DejaVu Sans Mono";

// closure is the address of State::document, so that string must stay in place while the surface
// lives, as it does in the State held through state_.
cairo_status_t appendToString(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// Height of a block in lines, blank lines and gaps counting half.
double blockLines(const TextBlock& b) {
  double lines = 0.0;
  for (const std::string& line : b.lines) lines += line.empty() || line == kHalfLineGap ? 0.5 : 1.0;
  return lines;
}

double stackLines(const PageStack& s) {
  double lines = 0.0;
  // One line stands between blocks: two blocks of 10 and 5 lines make 16.
  for (std::size_t i = 0; i < s.blocks.size(); ++i) lines += blockLines(s.blocks[i]) + (i > 0 ? 1.0 : 0.0);
  return lines;
}

// The running head's line and the space under it, in lines.
constexpr double kHeadLines = 2.0;

double pageLines(const PrintedPage& page) {
  double lines = 0.0;
  for (const PageStack& s : page.stacks) lines = std::max(lines, stackLines(s));
  return lines + kHeadLines;
}

struct Setter {
  cairo_t* cr;
  double size;  // font size, points
  cairo_font_face_t* normal;
  cairo_font_face_t* bold;

  double column() const { return size * kAdvance; }
  double line() const { return size * kLeading; }

  void text(const std::string& t, double x, double y, bool heavy) const {
    cairo_set_font_face(cr, heavy ? bold : normal);
    cairo_set_font_size(cr, size);
    // y is the top of the line but cairo places text by its baseline, hence 0.8 of the size
    // further down: 8 points at size 10.
    cairo_move_to(cr, x, y + size * 0.8);
    cairo_show_text(cr, t.c_str());
  }

  void rule(double x0, double y0, double x1, double y1, double width) const {
    cairo_set_line_width(cr, width);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
  }

  // Draws the block with its top left corner at (x, y); returns its height.
  double draw(const TextBlock& b, double x, double y) const {
    const double top = y;
    int row = 0;
    for (const std::string& t : b.lines) {
      if (t.empty()) {
        rule(x, y + line() * 0.25, x + b.width * column(), y + line() * 0.25, 0.3);
        y += line() * 0.5;
      } else if (t == kHalfLineGap) {
        y += line() * 0.5;
      } else {
        text(t, x, y, row < b.headingRows);
        y += line();
      }
      ++row;
    }
    return y - top;
  }
};

}  // namespace

struct AlmanacPdfWriter::State {
  std::string document;
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  cairo_font_face_t* normal = nullptr;
  cairo_font_face_t* bold = nullptr;

  // Clearing each pointer lets this run twice, from finish and again from the destructor. Without
  // finish, destroying the surface can still write to document, which is alive because the
  // destructor calls this before State goes.
  void release() {
    if (cr) cairo_destroy(cr);
    cr = nullptr;
    if (normal) cairo_font_face_destroy(normal);
    normal = nullptr;
    if (bold) cairo_font_face_destroy(bold);
    bold = nullptr;
    if (surface) cairo_surface_destroy(surface);
    surface = nullptr;
  }
};

AlmanacPdfWriter::AlmanacPdfWriter(const std::string& title) : state_(std::make_unique<State>()) {
  State& s = *state_;
  s.surface = cairo_pdf_surface_create_for_stream(appendToString, &s.document, kPageWidth, kPageHeight);
  cairo_pdf_surface_set_metadata(s.surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
  cairo_pdf_surface_set_metadata(s.surface, CAIRO_PDF_METADATA_CREATOR, "tolmera");
  s.cr = cairo_create(s.surface);
  s.normal = cairo_toy_font_face_create(kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  s.bold = cairo_toy_font_face_create(kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
}

AlmanacPdfWriter::~AlmanacPdfWriter() { state_->release(); }

double AlmanacPdfWriter::typeSize(const PrintedPage& page) {
  const double width = kPageWidth - 2.0 * kMargin;
  const double height = kPageHeight - 2.0 * kMargin;
  // At least one column, so that an empty page does not divide by zero.
  const double columns = std::max(1, pageColumns(page));
  // The smallest of the three limits wins. A page of 150 columns and 100 lines, head included,
  // allows 555.276 / 90.315 = 6.15 points by width and 801.89 / 104 = 7.71 by height, so the width
  // decides unless largestType is smaller still.
  return std::min({page.largestType, width / (columns * kAdvance), height / (pageLines(page) * kLeading)});
}

void AlmanacPdfWriter::addPage(const PrintedPage& page) {
  State& st = *state_;
  const Setter s{st.cr, typeSize(page), st.normal, st.bold};
  cairo_set_source_rgb(st.cr, 0.0, 0.0, 0.0);
  const double pageWidth = pageColumns(page) * s.column();
  const double left = page.titlePage ? (kPageWidth - pageWidth) * 0.5 : kMargin;
  const double right = kPageWidth - kMargin;
  double y = page.titlePage ? kPageHeight * 0.3 : kMargin;
  // The running head centred over the text, the number at the outer corner.
  const double headX = left + (pageWidth - displayWidth(page.runningHead) * s.column()) * 0.5;
  s.text(page.runningHead, headX, y, true);
  if (page.number > 0) {
    const std::string number = std::to_string(page.number);
    const double x = page.leftHand ? left : left + pageWidth - displayWidth(number) * s.column();
    s.text(number, x, y, true);
  }
  if (!page.runningHead.empty() || page.number > 0) {
    s.rule(left, y + s.line() * 1.25, std::min(right, left + pageWidth), y + s.line() * 1.25, 0.8);
  }
  y += s.line() * kHeadLines;
  double bottom = y;
  for (const PageStack& stack : page.stacks) {
    const double x = left + stack.column * s.column();
    double sy = y;
    for (std::size_t i = 0; i < stack.blocks.size(); ++i) {
      if (i > 0) sy += s.line();
      sy += s.draw(stack.blocks[i], x, sy);
    }
    bottom = std::max(bottom, sy);
  }
  if (page.dividers) {
    // The dividers wait until all stacks are drawn, since bottom is the end of the longest.
    for (std::size_t i = 1; i < page.stacks.size(); ++i) {
      const double x = left + (page.stacks[i].column - 1.0) * s.column();
      s.rule(x, y, x, bottom, 0.5);
    }
  }
  cairo_show_page(st.cr);
}

// Hands over the bytes written so far and empties the buffer, which cairo goes on filling. The
// pieces, in order, followed by what finish returns make up the file.
std::string AlmanacPdfWriter::takeWritten() {
  std::string written = std::move(state_->document);
  state_->document.clear();
  return written;
}

// The order matters: cairo_surface_finish writes the end of the file, the status must be read
// while the surface exists, and the throw comes last, when all is released. The context is gone
// afterwards, so no page can follow.
std::string AlmanacPdfWriter::finish() {
  State& s = *state_;
  cairo_destroy(s.cr);
  s.cr = nullptr;
  cairo_surface_finish(s.surface);
  const cairo_status_t status = cairo_surface_status(s.surface);
  s.release();
  std::string document = std::move(s.document);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(std::string("PDF: ") + cairo_status_to_string(status));
  return document;
}

std::string renderPrintedPagesPdf(const std::vector<PrintedPage>& pages, const std::string& title) {
  AlmanacPdfWriter writer(title);
  for (const PrintedPage& page : pages) writer.addPage(page);
  return writer.finish();
}

void releaseAlmanacPdfCaches() {
  // Cairo goes first because its font caches can hold fontconfig objects, which FcFini needs
  // released. No writer may be alive at this point.
  cairo_debug_reset_static_data();
  FcFini();
}
