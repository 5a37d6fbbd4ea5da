// The planet series files (SDATA6.DAT, SDATA5.DAT; format in
// bodies/planet_series.h), found through the data-file lookup (current
// directory, then the data directory) and kept in memory decoded, body by
// body.
//
// A request checks the files once: PlanetFileCheck looks at both files'
// path, size and modification time when it is made and reads them again
// only when one of these differs from the copy's; its series() then hands
// out the decoded bodies without looking at the files again. Failures:
// 53 (failure::kFileNotFound) for a missing file, 75 for one that cannot be
// read, 63 for a damaged one (bodies/planet_series.h).
#pragma once

#include <array>
#include <cstdint>

#include "bodies/planet_series.h"

class PlanetFileCheck {
 public:
  PlanetFileCheck();  // checks the files (raises 53, 75)
  // The decoded series of the body (1..8; any other body: empty series).
  // Raises 63 for a damaged file.
  const PlanetSeries& series(int16 body) const;
  // The fingerprint of the two files as read (bodies/ephemeris_file.h):
  // what the ephemeris file must have been made from to stand for them.
  std::uint64_t fingerprint() const;
};

// Drops the copies, so that the next check reads both files whatever their
// times (for a file rewritten within one clock tick).
void rereadPlanetSeriesFiles();

// The design's own loader, kept for the tools and tests that drive the
// series the way the design does: one body's series at a time in a
// program-wide table.
//
// seriesIndex[body][coordinate][power], body 0..8; seriesTerms the terms of
// the body loaded last, positions 1..kMaxSeriesTerms.
using SeriesIndexTable = std::array<BodySeriesIndex, 9>;
extern SeriesIndexTable seriesIndex;
extern std::array<SeriesTerm, kMaxSeriesTerms + 1> seriesTerms;
// The last evaluated L, B, R.
extern SphericalPosition heliocentricResult;

// Brings the series of one body into the table, replacing the previous
// body's: clears seriesTerms, then for a body 1..8 checks the files and
// copies its series in. Other bodies load nothing and read no file. After a
// failure the body's index is empty and seriesTerms all zero.
void loadPlanetSeries(int16 body);

// The position from the table (the series loaded last), as
// evaluatePlanetSeries; bodies outside 0..8 give 0, 0, 0. Also left in
// heliocentricResult.
SphericalPosition computeHeliocentricPosition(int16 body, double T);
