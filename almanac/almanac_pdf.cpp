#include "almanac/almanac_pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {

// A4 in points, and the margin.
constexpr double kPageWidth = 595.276;
constexpr double kPageHeight = 841.890;
constexpr double kMargin = 20.0;
// DejaVu Sans Mono: the advance of every character, in ems.
constexpr double kAdvance = 0.6021;
// Line spacing in ems; a blank line of a block is half a line with a rule.
constexpr double kLeading = 1.02;
constexpr double kGapColumns = 3.0;  // between blocks side by side
constexpr const char* kFontFamily = "DejaVu Sans Mono";

cairo_status_t appendToString(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// Height of a block in lines, blank lines counting half.
double blockLines(const TextBlock& b) {
  double lines = 0.0;
  for (const std::string& line : b.lines) lines += line.empty() ? 0.5 : 1.0;
  return lines;
}

// The columns a block's lines take (its width may leave room at the right).
int usedColumns(const TextBlock& b) {
  int columns = 0;
  for (const std::string& line : b.lines) columns = std::max(columns, displayWidth(line));
  return columns;
}

// The two faces of the page's font, made once for the document.
struct Faces {
  cairo_font_face_t* normal;
  cairo_font_face_t* bold;
};

struct Setter {
  cairo_t* cr;
  double size;  // font size, points
  Faces faces;

  double column() const { return size * kAdvance; }
  double line() const { return size * kLeading; }

  // Draws the block with its top left corner at (x, y); returns its height.
  double draw(const TextBlock& b, double x, double y) const {
    double top = y;
    int row = 0;
    for (const std::string& text : b.lines) {
      if (text.empty()) {
        const double ruleY = y + line() * 0.25;
        cairo_set_line_width(cr, 0.3);
        cairo_move_to(cr, x, ruleY);
        cairo_line_to(cr, x + b.width * column(), ruleY);
        cairo_stroke(cr);
        y += line() * 0.5;
      } else {
        cairo_set_font_face(cr, row < b.headingRows ? faces.bold : faces.normal);
        cairo_move_to(cr, x, y + size * 0.8);
        cairo_show_text(cr, text.c_str());
        y += line();
      }
      ++row;
    }
    return y - top;
  }

  void rule(double x0, double x1, double y, double width) const {
    cairo_set_line_width(cr, width);
    cairo_move_to(cr, x0, y);
    cairo_line_to(cr, x1, y);
    cairo_stroke(cr);
  }
};

// The arrangement: heading; planets | Sun and Moon; events over the daily
// figures | the other planets, and the stars at the right. The other
// planets take the room beside the daily figures, under the events' width,
// so that the page needs no more lines than without them.
void drawPage(cairo_t* cr, const Faces& faces, const PageBlocks& b) {
  const double topColumns = b.planets.width + kGapColumns + b.sunMoon.width;
  const double otherPlanetsX = usedColumns(b.daily) + kGapColumns;  // columns from the left
  const double dailyColumns = otherPlanetsX + b.otherPlanets.width;
  const double leftColumns = std::max(static_cast<double>(b.events.width), dailyColumns);
  const double bottomColumns = leftColumns + kGapColumns + b.stars.width;
  const double columns = std::max({topColumns, bottomColumns, static_cast<double>(b.heading.width)});
  const double dailyLines = std::max(blockLines(b.daily), blockLines(b.otherPlanets));
  const double lines = blockLines(b.heading) + 1.0 + std::max(blockLines(b.planets), blockLines(b.sunMoon)) + 1.0 +
                       std::max(blockLines(b.events) + 1.0 + dailyLines, blockLines(b.stars));
  const double width = kPageWidth - 2.0 * kMargin;
  const double height = kPageHeight - 2.0 * kMargin;
  const Setter s{cr, std::min(width / (columns * kAdvance), height / (lines * kLeading)), faces};
  cairo_set_font_size(cr, s.size);

  cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
  const double x = kMargin;
  double y = kMargin;
  // The heading's title centred over the page, its legend below at the left.
  TextBlock title;
  title.headingRows = b.heading.headingRows;
  std::string text = b.heading.lines.front();
  text.erase(0, text.find_first_not_of(' '));
  text.erase(text.find_last_not_of(' ') + 1);
  title.lines.push_back(text);
  title.width = displayWidth(text);
  y += s.draw(title, x + (columns - title.width) * 0.5 * s.column(), y);
  TextBlock legend = b.heading;
  legend.lines.erase(legend.lines.begin());
  legend.headingRows = 0;
  y += s.draw(legend, x, y);
  s.rule(x, x + width, y + s.line() * 0.5, 0.8);
  y += s.line();
  const double planetsHeight = s.draw(b.planets, x, y);
  const double sunMoonX = x + (b.planets.width + kGapColumns) * s.column();
  const double sunMoonHeight = s.draw(b.sunMoon, sunMoonX, y);
  // A rule between the two hourly blocks, down their height.
  const double divider = sunMoonX - kGapColumns * s.column() * 0.5;
  cairo_set_line_width(cr, 0.5);
  cairo_move_to(cr, divider, y);
  cairo_line_to(cr, divider, y + std::max(planetsHeight, sunMoonHeight));
  cairo_stroke(cr);
  y += std::max(planetsHeight, sunMoonHeight);
  s.rule(x, x + width, y + s.line() * 0.5, 0.8);
  y += s.line();
  const double eventsHeight = s.draw(b.events, x, y);
  // The daily figures' rules stop at their text, short of the other planets.
  TextBlock daily = b.daily;
  daily.width = usedColumns(b.daily);
  s.draw(daily, x, y + eventsHeight + s.line());
  s.draw(b.otherPlanets, x + otherPlanetsX * s.column(), y + eventsHeight + s.line());
  const double starsX = x + (leftColumns + kGapColumns) * s.column();
  s.draw(b.stars, starsX, y);
}

}  // namespace

std::string renderAlmanacPdf(const std::vector<AlmanacPage>& pages, AlmanacLanguage language) {
  std::string document;
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(appendToString, &document, kPageWidth, kPageHeight);
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surfaceOwner(surface, cairo_surface_destroy);
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, "Nautical almanac daily pages");
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "tolmera");
  cairo_t* cr = cairo_create(surface);
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> crOwner(cr, cairo_destroy);
  cairo_font_face_t* normal =
      cairo_toy_font_face_create(kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_font_face_t* bold = cairo_toy_font_face_create(kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  std::unique_ptr<cairo_font_face_t, decltype(&cairo_font_face_destroy)> normalOwner(normal, cairo_font_face_destroy);
  std::unique_ptr<cairo_font_face_t, decltype(&cairo_font_face_destroy)> boldOwner(bold, cairo_font_face_destroy);
  for (const AlmanacPage& page : pages) {
    drawPage(cr, Faces{normal, bold}, formatPageBlocks(page, language));
    cairo_show_page(cr);
  }
  crOwner.reset();
  cairo_surface_finish(surface);
  const cairo_status_t status = cairo_surface_status(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(std::string("PDF: ") + cairo_status_to_string(status));
  }
  return document;
}

void releaseAlmanacPdfCaches() {
  cairo_debug_reset_static_data();
  FcFini();
}
