/*
 * Turns computed almanac days and stars into CSV text with ISO dates and times, commas and a
 * newline at the end of each row. The format functions write a header and then the rows for a
 * whole vector, while the append functions add one day's rows to the caller's string without a
 * header, so a caller working day by day has to write the header itself. Numbers go through an
 * integer formatter that puts its comma first, so a row begins with its first text and never ends
 * a value with a comma of its own. Nothing is kept between calls.
 */
#include "almanac/almanac_csv.h"

#include <cmath>
#include <cstdio>

#include "almanac/csv_field.h"

namespace {

// Appends ",value" with the decimals given (a year of hourly rows is half
// a million numbers: written by hand, not through printf). A value that
// rounds to zero has no sign.
void field(std::string& row, double value, int decimals) {
  // Indexed by decimals, which must therefore be 0 to 5.
  static constexpr double kScale[] = {1.0, 10.0, 100.0, 1000.0, 10000.0, 100000.0};
  row += ',';
  long long scaled = std::llround(value * kScale[decimals]);
  // The sign is tested after rounding: at two decimals -0.004 becomes 0 and prints 0.00, while
  // -0.05 becomes -5 and prints -0.05.
  if (scaled < 0) {
    row += '-';
    scaled = -scaled;
  }
  char digits[24];
  int n = 0;
  // Digits come out lowest first. Running until there are decimals + 1 of them supplies the zeros
  // before and after the point: 5 at two decimals gives 5, 0, 0, read back as 0.05.
  do {
    digits[n++] = static_cast<char>('0' + scaled % 10);
    scaled /= 10;
  } while (scaled > 0 || n <= decimals);
  for (int i = n - 1; i >= 0; --i) {
    row += digits[i];
    if (i == decimals && decimals > 0) row += '.';
  }
}

// One comma for each blank column, matching field, which writes its comma before the value.
void empty(std::string& row, int count) { row.append(static_cast<std::size_t>(count), ','); }

// Digits written by hand: a year's events table is some ninety thousand
// rows, and the whole almanac no slower than its formatting.
void appendDigits(std::string& out, long value, int width) {
  // The value must not be negative. Width is a minimum: 7 at width 2 gives 07, and a longer number
  // is written whole.
  char digits[24];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value > 0 || n < width);
  while (n > 0) out += digits[--n];
}

std::string isoDate(const AlmanacDay& day) {
  std::string text;
  text.reserve(10);
  appendDigits(text, day.year, 4);
  text += '-';
  appendDigits(text, day.month, 2);
  text += '-';
  appendDigits(text, day.day, 2);
  return text;
}

// "2027-01-01T07:58:12Z" from the day and its UT hours, to the second; a
// time that rounds up to the next day stays at 23:59:59.
std::string isoInstant(const AlmanacDay& day, double hours) {
  // Rounding to whole seconds before splitting keeps a 60 out of the fields: 7.97 hours is 28692
  // s, hence 07:58:12. The date comes from the day alone, so the hours are held within it at both
  // ends.
  long seconds = std::lround(hours * 3600.0);
  if (seconds > 86399) seconds = 86399;
  if (seconds < 0) seconds = 0;
  std::string text = isoDate(day);
  text += 'T';
  appendDigits(text, seconds / 3600, 2);
  text += ':';
  appendDigits(text, seconds / 60 % 60, 2);
  text += ':';
  appendDigits(text, seconds % 60, 2);
  text += 'Z';
  return text;
}

// Decimals passed to field; more than five would need a longer scale table there.
constexpr int kDegrees = 5;    // 1e-5 degree
constexpr int kMinutes = 2;    // 0.01'
constexpr int kMagnitude = 2;

}  // namespace

std::string formatHourlyCsv(const std::vector<AlmanacDay>& days) {
  constexpr std::size_t kRowLength = 72;  // a little over the longest row
  std::string out = std::string(kHourlyHeader) + "\n";
  // Room for every body at every hour, so the string need not grow as rows are added; planets left
  // out merely leave some unused.
  out.reserve(out.size() + days.size() * 24 * (3 + kAlmanacPlanetCount) * kRowLength);
  for (const AlmanacDay& day : days) appendHourlyCsvRows(out, day);
  return out;
}

void appendHourlyCsvRows(std::string& out, const AlmanacDay& day) {
  {
    for (int h = 0; h < 24; ++h) {
      const AlmanacHour& hour = day.hours[static_cast<std::size_t>(h)];
      const std::string utc = isoInstant(day, h);
      out += utc;
      out += ",Aries";
      field(out, hour.ariesGha, kDegrees);
      // Every row carries seven columns after the body's name, so Aries fills the six after its
      // GHA with blanks.
      empty(out, 6);
      out += '\n';

      out += utc;
      out += ",Sun";
      field(out, hour.sun.gha, kDegrees);
      field(out, hour.sun.dec, kDegrees);
      empty(out, 1);
      // The Sun's d and semidiameter are the day's single values, repeated on all 24 rows.
      field(out, day.sunD, kMinutes);
      empty(out, 1);
      field(out, day.sunSd, kMinutes);
      empty(out, 1);
      out += '\n';

      out += utc;
      out += ",Moon";
      field(out, hour.moon.gha, kDegrees);
      field(out, hour.moon.dec, kDegrees);
      field(out, hour.moonV, kMinutes);
      field(out, hour.moonD, kMinutes);
      field(out, hour.moonHp, kMinutes);
      field(out, hour.moonSd, kMinutes);
      empty(out, 1);
      out += '\n';

      for (int p = 0; p < kAlmanacPlanetCount; ++p) {
        const PlanetDay& planet = day.planets[static_cast<std::size_t>(p)];
        // A planet not covered that day gets no rows at all, not blank ones, so the rows per hour
        // can differ between days.
        if (!planet.covered) continue;
        out += utc;
        out += ',';
        out += almanacPlanetName(static_cast<AlmanacPlanet>(p));
        field(out, hour.planets[static_cast<std::size_t>(p)].gha, kDegrees);
        field(out, hour.planets[static_cast<std::size_t>(p)].dec, kDegrees);
        field(out, hour.planetV[static_cast<std::size_t>(p)], kMinutes);
        field(out, hour.planetD[static_cast<std::size_t>(p)], kMinutes);
        empty(out, 2);
        field(out, planet.magnitude, kMagnitude);
        out += '\n';
      }
    }
  }
}

std::string formatEventsCsv(const std::vector<AlmanacDay>& days) {
  std::string out = std::string(kEventsHeader) + "\n";
  for (const AlmanacDay& day : days) appendEventsCsvRows(out, day);
  return out;
}

void appendEventsCsvRows(std::string& out, const AlmanacDay& day) {
  {
    const std::string date = isoDate(day);
    for (const LatitudeEvents& row : day.events) {
      // The standard latitudes are whole degrees ("%g" for any other).
      std::string latitude;
      // The size limit keeps the cast to int in range: -52.0 gives -52, and 52.5 takes the other
      // branch.
      if (row.latitude == std::floor(row.latitude) && std::fabs(row.latitude) < 1000.0) {
        latitude = std::to_string(static_cast<int>(row.latitude));
      } else {
        char text[32];
        std::snprintf(text, sizeof text, "%g", row.latitude);
        latitude = text;
      }
      for (int e = 0; e < kAlmanacEventCount; ++e) {
        const EventTime& event = row.events[static_cast<std::size_t>(e)];
        const std::string head = date + "," + latitude + "," + almanacEventName(static_cast<AlmanacEvent>(e)) + ",";
        // Each time gets its own row with the state column blank, so an event happening twice
        // gives two rows. Any other state gives one row with the time blank and the state named.
        if (event.state == EventState::Times) {
          for (double hours : event.hours) out += head + isoInstant(day, hours) + ",\n";
        } else {
          out += head + "," + eventStateName(event.state) + "\n";
        }
      }
    }
  }
}

std::string formatStarsCsv(const std::vector<AlmanacStar>& stars) {
  std::string out = std::string(kStarsHeader) + "\n";
  for (const AlmanacStar& star : stars) {
    // The name opens the row without a comma; each later column brings its own.
    std::string row = csvField(star.name);
    field(row, star.sha, kDegrees);
    field(row, star.dec, kDegrees);
    // The star's number in the navigators' list; empty for Polaris.
    row += "," + (star.number > 0 ? std::to_string(star.number) : std::string());
    out += row + "\n";
  }
  return out;
}
