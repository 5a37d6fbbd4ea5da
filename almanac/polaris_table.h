// The Polaris tables of a year: the latitude from an observed altitude of
// Polaris, Latitude = Ho - 1 deg + a0 + a1 + a2, and its azimuth.
//   a0 by LHA Aries (each whole degree): latitude less Ho at latitude
//      50 deg for the year's mean place, plus 58.8';
//   a1 by LHA Aries (each column of ten degrees) and latitude: its change
//      from latitude 50 deg, plus 0.6';
//   a2 by LHA Aries (each column) and month: its change from the year's
//      mean place to the month's (the mean of its days' apparent places),
//      plus 0.6'.
// Latitude less Ho is taken from the altitude itself,
// sin Ho = sin lat cos p + cos lat sin p cos t (t = LHA Aries + SHA, p the
// polar distance), not from its series, which leaves out up to 0.3' when
// Polaris is two or three degrees from the pole (1600, 2500). A column's
// a1 and a2 are the middle of their least and greatest over its ten
// degrees. a0 may be negative when p is over a degree (printed with its
// sign). Measured against PyEphem over 2000 sights a year, latitudes 0 to
// 68 N: largest 0.13' in 2027 and 2100, 0.18' in 1900, 0.24' in 2400,
// 0.35' in 1700 and 2499, 0.48' in 1600 (the columns of ten degrees of a1
// hold less well as p grows); the places are the engine's apparent places
// of Polaris (engine/star_reduction.h).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "almanac/printed_page.h"
#include "bodies/star_catalogue.h"

struct AlmanacStarFiles;

inline constexpr std::array<double, 13> kPolarisA1Latitudes = {0, 10, 20, 30, 40, 45, 50, 55, 60, 62, 64, 66, 68};
inline constexpr std::array<double, 7> kPolarisAzimuthLatitudes = {0, 20, 40, 50, 55, 60, 65};
inline constexpr int kPolarisColumns = 36;  // of ten degrees of LHA Aries

struct PolarisTables {
  int year = 0;
  double meanSha = 0.0;            // degrees
  double meanPolarDistance = 0.0;  // degrees
  std::array<double, 360> a0{};    // degrees, by whole degree of LHA Aries
  // By column c (LHA Aries 10c to 10c + 10), taken at its middle.
  std::array<std::array<double, kPolarisA1Latitudes.size()>, kPolarisColumns> a1{};
  std::array<std::array<double, 12>, kPolarisColumns> a2{};
  std::array<std::array<double, kPolarisAzimuthLatitudes.size()>, kPolarisColumns> azimuth{};
};

// From Polaris's apparent place at 12h UT of every day of the year. The
// first form reads the star files; the second finds Polaris in files
// already read.
PolarisTables computePolarisTables(int year);
PolarisTables computePolarisTables(int year, const AlmanacStarFiles& files);
PolarisTables computePolarisTables(int year, const StarRecord& polaris);

inline constexpr const char* kPolarisHeader = "part,lha_aries_deg,argument,correction_deg";
// a0 at every whole degree (argument empty); a1, a2 and the azimuth at the
// first degree of each column of ten (argument the latitude, the month 1 to
// 12, the latitude); the azimuth in degrees from the north.
std::string formatPolarisCsv(const PolarisTables& tables);

std::vector<PrintedPage> polarisPages(const PolarisTables& tables, int firstNumber,
                                      AlmanacLanguage language = AlmanacLanguage::English);
inline constexpr int kPolarisPageCount = 3;
