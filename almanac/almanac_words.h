// The words of the almanac's pages in English and French.
#pragma once

#include "almanac/almanac_day.h"
#include "almanac/almanac_text.h"

// The page's words in the two languages.
struct AlmanacWords {
  const char* weekdays[7];      // three letters, Sunday first
  const char* months[12];
  const char* ut;
  const char* aries;
  const char* planets[kAlmanacPlanetCount];
  const char* gha;
  const char* dec;
  const char* sha;
  const char* stars;
  const char* sun;
  const char* moon;
  const char* v;
  const char* d;
  const char* hp;
  const char* sd;
  const char* eqtHeading;  // over the two equations of time
  const char* eqt0;
  const char* eqt12;
  const char* merPass;
  const char* upper;
  const char* lower;
  const char* age;
  const char* illuminated;
  const char* magnitude;
  const char* latitude;
  const char* eventTop[kAlmanacEventCount];
  const char* eventBottom[kAlmanacEventCount];
  const char* legend1;
  const char* legend2;
  const char* legend3;
  // The openings' events and daily figures.
  const char* morning;         // over the twilight and sunrise
  const char* evening;         // over the sunset and twilight
  const char* moonriseHeading;
  const char* moonsetHeading;
  const char* number;          // over the stars' numbers
  const char* day;             // over the days of the daily figures
};

const AlmanacWords& almanacWords(AlmanacLanguage language);

// The pieces of the pages as the openings print them.
std::string formatArcMinutes(double value, int width, bool withSign);  // minutes of arc to 0.1'
std::string formatEquationOfTime(double minutes);                      // "-03 12"
std::string formatPassage(const std::optional<double>& hours);         // "12:03" or "--:--"
std::string formatDayLabel(const AlmanacDay& day, const AlmanacWords& w);            // "Fri  1"
std::string formatLatitude(double latitude);                           // "72 N"
std::string formatEventCell(const EventTime& e);                       // "0712", the marks
std::string formatPageDates(const std::vector<AlmanacDay>& days, const AlmanacWords& w);
