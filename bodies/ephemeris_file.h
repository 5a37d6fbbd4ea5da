// The ephemeris file EPHEM.BIN: the planets', the Earth's and the Moon's
// series and the nutation as Chebyshev coefficients over fixed blocks of
// days, made at build time from the series files by tools/make_ephemeris.cpp
// and mapped by the engine (engine/mapped_ephemeris.h). Layout and check in
// docs/ephemeris/README.md. All numbers little-endian.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

inline constexpr const char* kEphemerisFileName = "EPHEM.BIN";
inline constexpr char kEphemerisMagic[8] = {'T', 'O', 'L', 'M', 'C', 'H', 'E', 'B'};
inline constexpr std::uint32_t kEphemerisVersion = 1;

// Header: magic, version, number of tables, the fingerprint of the series
// files the coefficients were fitted to, the first and last Julian day (TT)
// every table covers; then the tables' entries.
struct EphemerisHeader {
  char magic[8];
  std::uint32_t version;
  std::uint32_t tableCount;
  std::uint64_t seriesFingerprint;
  double firstJulianDayTT;
  double lastJulianDayTT;
  std::uint64_t reserved[3];
};
static_assert(sizeof(EphemerisHeader) == 64);

// One table: a quantity of `components` coordinates over `blockCount`
// blocks of `blockDays` days, block k covering the days (TT from J2000.0)
// [(firstBlock + k) blockDays, (firstBlock + k + 1) blockDays), each with
// `coefficients` Chebyshev coefficients a component (c_0 halved), at
// `offset` bytes from the start of the file: blockCount x components x
// coefficients doubles, in that order.
struct EphemerisTableEntry {
  std::uint32_t id;  // EphemerisQuantity
  std::uint32_t components;
  std::uint32_t coefficients;
  std::uint32_t reserved;
  std::int64_t firstBlock;
  std::uint64_t blockCount;
  double blockDays;
  std::uint64_t offset;
};
static_assert(sizeof(EphemerisTableEntry) == 48);

// The quantities: the planets by the design's body number (1 Venus, 2 the
// Earth, 3 Mars, 4 Jupiter, 5 Saturn, 6 Mercury, 7 Uranus, 8 Neptune),
// heliocentric rectangular ecliptic coordinates of date in AU; the Moon's
// geocentric ones in km; the nutation in longitude and in obliquity, radians.
enum EphemerisQuantity : std::uint32_t { kEphemerisMoon = 10, kEphemerisNutation = 11 };

// What the generator fits: block length (days) and the largest sum of the
// coefficients it may leave out of a block (the component's unit), which
// sets the number of coefficients kept. Block lengths: each at most some
// five times the shortest period of the body's series, which 32 nodes
// resolve far below a microarcsecond (the Earth's 7.0 days, Mercury's 6.3,
// Venus's 21.8, Mars's 47.0, Jupiter's 89.8, Saturn's 229, Uranus's 226,
// Neptune's 14.7; the nutation's 5.6); the Moon's blocks are 16 days, where
// 28 would leave 2e-3 km beyond the 32nd coefficient. The tolerances are
// some 1e-5" seen from the Earth at the body's least distance.
struct EphemerisTableSpec {
  std::uint32_t id;
  std::uint32_t components;
  double blockDays;
  double tolerance;
};
inline constexpr std::array<EphemerisTableSpec, 10> kEphemerisTables = {{
    {1, 3, 64.0, 1e-11},
    {2, 3, 32.0, 1e-11},
    {3, 3, 128.0, 1e-11},
    {4, 3, 256.0, 1e-10},
    {5, 3, 512.0, 1e-10},
    {6, 3, 28.0, 1e-11},
    {7, 3, 512.0, 1e-9},
    {8, 3, 64.0, 1e-9},
    {kEphemerisMoon, 3, 16.0, 2e-5},
    {kEphemerisNutation, 2, 28.0, 5e-11},
}};

// The span every table covers (TT): 1599 December 1 to 2501 February 1,
// the almanac's years with room for the light time and the day's
// tabulations on either side.
inline constexpr double kEphemerisFirstJulianDayTT = 2305416.5;
inline constexpr double kEphemerisLastJulianDayTT = 2634562.5;

// FNV-1a (64 bits) over the index file's bytes, then the terms file's: the
// series the coefficients stand for.
std::uint64_t seriesFilesFingerprint(std::string_view indexFile, std::string_view termFile);
