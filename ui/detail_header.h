// What every body screen shares: the two variants, the header's state
// (title, variant, session, equation of time) taken when the screen opens
// and its draw (cleared work area, title, rows 4 to 7: variant, zone,
// instant, observer, equation of time), the Greenwich hour angle of a right
// ascension, the rise line of row 23, and the small layout steps of the
// screens.
#pragma once

#include <string>

#include "ui/ui_settings.h"
#include "ui/formatting.h"
#include "ui/session.h"
#include "ui/screen_text.h"  // the text steps the header rows are made of

// Which of its two forms a body screen takes: the navigation block (and,
// above the horizon, the sight questions) or the astronomy block. The menu
// the screen was opened from chooses it.
enum class BodyScreenVariant { Navigation, Astronomy };

// What rows 3 to 7 of a body screen show, taken when the screen opens: the
// title, the variant, the session's zone, instant and observer, and the
// equation of time of the session's instant.
struct DetailHeader {
  std::string title;
  BodyScreenVariant variant = BodyScreenVariant::Navigation;
  Session session;
  double equationOfTime = 0.0;  // radians of time, apparent minus mean
};

// The header of a screen for the session, with its equation of time
// (equationOfTimeOf).
DetailHeader openDetailHeader(const std::string& title, const Session& session, BodyScreenVariant variant);

// Rows 4 to 7: the heading with the variant word and the zone, the instant
// (weekday, date, UT, Julian day), the observer (position and height) and
// the equation of time. Draws only.
void drawDetailHeader(const DetailHeader& header);

// The common start of the Sun, planet, Moon and star screens: rows 3 to 23
// cleared, the title centred on row 3, then the header.
void startDetailScreen(const DetailHeader& header);

// The Greenwich hour angle of an apparent right ascension (radians), 0 to
// 2 pi, at the session's instant (UT, Delta T from the table): the engine's
// (engine/place.h greenwichHourAngle).
double greenwichHourAngle(const Session& session, double rightAscension);

// The computed altitude Hc (radians) at the cursor, as printDegreesMinutes
// prints it with a blank sign slot, but with "-" just before the degrees
// when the body is below the horizon ("Hc (computed)  -16°27.2'", the label's
// blank kept): shown without a sign, a body 20 degrees below the horizon
// read as 20 degrees above it.
void printComputedAltitude(double altitude, const std::string& minutesPicture);

// Which labels the rise line uses: those of the Sun, a planet or a star, or
// those of the Moon.
enum class RiseLabels { SunPlanetStar, Moon };

// Row 23 from column 10: rise, transit and set (zone times, radians of time)
// with the labels of the status; the Moon below the horizon all day shows
// its label alone. A time the day does not have shows kNoEventTime in its
// place; a day with two risings (settings) shows both, the line then
// starting as far left of column 10 as it needs to fit the row. The line is
// ended.
void drawRiseLine(RiseLabels labels, const DayEvents& events);

// The observer's height as the header shows it: "#####.#m." in metres,
// "###### ft" in feet (the session's height unit).
void printObserverHeight(const Session& session);

// Row 6 from column 5: weekday, date, " at ", time of day (UT), Julian day;
// the line is ended.
void drawInstantRow(const Session& session);

// Weekday, date, time of day (UT), Julian day; the Julian day follows the
// label julianDayLabel (the summary's, or the detail screens').
void printInstantLine(const Session& session, UiString julianDayLabel = UiString::SummaryJulianDay);

// After the instant line on a screen: "clock" while the session's instant is
// the running PC clock's, "set" once the user typed one.
void printInstantState(const Session& session);
// The equation of time of the session's instant (radians of time, apparent
// minus mean), whatever body a screen shows: the engine's, of the Sun's
// place from the series.
double equationOfTimeOf(const Session& session);

// Latitude, longitude (shown west positive), height and the equation of time
// (radians of time).
void printObserverLine(const Session& session, double equationOfTime);
// The same with the session's equation of time (equationOfTimeOf).
void printObserverLine(const Session& session);

// The zone as the headings show it: a zone a hair below 0 h gets the "+"
// and no second sign.
void printZone(double zoneHours);
