// Inside the engine: the ephemeris file (bodies/ephemeris_file.h) mapped
// once, and the position source that reads it. The file is taken only when
// it was made from the very series files the data lookup finds (their
// fingerprint is in its header), so that it stands for them exactly; the
// series files are checked when it is first mapped and again after every
// change of the data directory. Without a file of the same series, and
// outside the span it covers, the series themselves serve.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/positions.h"
#include "platform/datafiles.h"

class MappedEphemeris {
 public:
  // The file for the data directory and series files of now, or nullptr
  // when there is none of the same series. Raises the failures of the
  // series files' check (53, 75) as PlanetFileCheck does.
  static const MappedEphemeris* current();

  // Rectangular ecliptic coordinates of date at T Julian centuries (TT): a
  // planet's heliocentric (seriesNumber its number in the planet files,
  // 1..8; AU), the Moon's geocentric (km); the nutation in longitude and
  // obliquity (radians). False when T lies outside the file's span.
  bool planet(int16 seriesNumber, double T, std::array<double, 3>& out) const;
  bool moon(double T, std::array<double, 3>& out) const;
  bool nutation(double T, std::array<double, 2>& out) const;

 private:
  struct Table {
    const double* coefficients = nullptr;
    std::int64_t firstBlock = 0;
    std::int64_t blockCount = 0;
    double blockDays = 0.0;
    int components = 0;
    int count = 0;  // coefficients a component
  };
  explicit MappedEphemeris(MappedDataFile file) : file_(std::move(file)) {}
  static std::optional<MappedEphemeris> open(std::uint64_t fingerprint);
  bool evaluate(const Table& table, double T, double* out) const;

  MappedDataFile file_;
  std::array<Table, 12> tables_{};  // by quantity id
};

// The positions from the mapped file, the series where it has none.
class MappedPositions : public PositionSource {
 public:
  MappedPositions() : map_(MappedEphemeris::current()) {}
  SphericalPosition heliocentric(int16 seriesNumber, double T) override;
  MoonPosition moon(double T) override;
  Nutation nutation(double T) override;

 private:
  DirectPositions& direct();
  const MappedEphemeris* map_;
  std::optional<DirectPositions> direct_;
};
