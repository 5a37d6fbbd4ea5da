// Heliocentric positions of the Earth and the planets from periodic series
// held in two data files (index SDATA6.DAT, terms SDATA5.DAT), and the
// planets' illuminated fraction, magnitude and semidiameter.
// Bodies: 1 Venus, 2 Earth, 3 Mars, 4 Jupiter, 5 Saturn, 6 Mercury, 7 Uranus,
// 8 Neptune; 0 is the Sun, 9 Pluto (no series).
//
// SDATA6.DAT: 4-byte records (first term record in SDATA5.DAT counted from 1,
// term count; both 16-bit signed little-endian), 18 per body, bodies 1 to 8,
// coordinate L, B, R outer and power of tau 0..5 inner.
// SDATA5.DAT: 24-byte records, one per term: amplitude A (rad for L and B, AU
// for R), phase B (rad), frequency C (rad per Julian millennium), each a
// little-endian IEEE double. A body's 18 series lie one after the other.
//
// Failures raised by decodePlanetSeries (through raiseFailure, so the shell's
// handler reports them):
//   53 (failure::kFileNotFound)    SDATA6.DAT or SDATA5.DAT is missing;
//   63 (failure::kBadRecordNumber) a file is not what its format says:
//        SDATA6.DAT too short to hold the body's 18 records, a negative term
//        count, a first term record below 1 or past the end of SDATA5.DAT (a
//        short SDATA5.DAT), a series that does not start where the one
//        before it ends, or a body of more than 1725 terms.
// Nothing reads outside the files' bytes. The files are found and read by
// the engine (engine/planet_files.h); this part only decodes and evaluates.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/types.h"

// Largest number of terms of one body held in memory.
constexpr int kMaxSeriesTerms = 1725;

// Coordinates of the series, as numbered in the index.
enum SeriesCoordinate : int { kSeriesLongitude = 1, kSeriesLatitude = 2, kSeriesRadius = 3 };
constexpr int kSeriesPowers = 6;  // tau^0 .. tau^5

// One index record. Once the body is decoded, firstTerm is the position of
// the series in the body's terms (from 1).
struct SeriesIndexRecord {
  int16 firstTerm = 0;
  int16 termCount = 0;
};

// One term A * cos(B + C * tau).
struct SeriesTerm {
  double amplitude = 0.0;  // rad (L, B) or AU (R)
  double termPhase = 0.0;  // rad
  double frequency = 0.0;  // rad per Julian millennium
};

// index[coordinate][power], coordinate 1..3 (entry 0 unused), power 0..5.
using BodySeriesIndex = std::array<std::array<SeriesIndexRecord, kSeriesPowers>, 4>;

// The decoded series of one body: its index and its terms at positions
// 1..terms.size()-1 (position 0 stays empty).
struct PlanetSeries {
  int16 body = 0;
  BodySeriesIndex index{};
  std::vector<SeriesTerm> terms = std::vector<SeriesTerm>(1);
};

// True for the bodies the files hold (1..8).
bool hasPlanetSeries(int16 body);

// Decodes the 18 index records of the body (1..8) from the contents of
// SDATA6.DAT and its terms from those of SDATA5.DAT. Failures as listed
// above; a body outside 1..8 gives empty series.
PlanetSeries decodePlanetSeries(int16 body, std::string_view indexFile, std::string_view termFile);

// Heliocentric ecliptic longitude (0..2pi rad), latitude (rad) and radius
// vector (AU), mean ecliptic and equinox of date, at T Julian centuries from
// J2000.0 (TT): each coordinate is sum over powers j of tau^j * sum of
// A cos(B + C tau), tau = T / 10, the terms summed in file order.
SphericalPosition evaluatePlanetSeries(const PlanetSeries& series, double T);

// Illuminated fraction k of the disc from the body-Sun distance r, the
// Earth-Sun distance R and the Earth-body distance delta (all AU):
// k = ((r^2 + delta^2 - R^2) / (2 r delta) + 1) / 2.
double computeIlluminatedFraction(double r, double R, double delta);

// Visual magnitude of a planet from r, delta (AU) and the phase angle i (rad):
// the base magnitude + 5 log10(r delta) + the phase term of Mercury, Venus,
// Mars or Jupiter (i in degrees there); Saturn's ring terms are not computed (zero).
float computePlanetMagnitude(int16 body, double r, double delta, double i);

// Apparent semidiameter in arcseconds at a distance in AU: the semidiameter
// at 1 AU divided by the distance (the Sun for body 0).
float computeSemidiameter(int16 body, double distance);
