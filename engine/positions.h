// Inside the engine: where the geometric positions come from. The direct
// source evaluates the series; the bulk source (engine/bulk.h) reads fitted
// polynomials. Everything after the geometric positions is the same chain
// for both (engine/place_chain.h).
#pragma once

#include <array>

#include "core/nutation.h"
#include "core/types.h"
#include "engine/planet_files.h"

class PositionSource {
 public:
  virtual ~PositionSource() = default;
  // Heliocentric ecliptic place of a body by its number in the planet files
  // (engine/planet_series_numbers.h: 2 the Earth, 9 Pluto from
  // its own series, meant for the years it covers; 0 the origin) at T Julian
  // centuries (TT), mean ecliptic and equinox of date.
  virtual SphericalPosition heliocentric(int16 seriesNumber, double T) = 0;
  // The Moon's geometric geocentric place at T (TT).
  virtual MoonPosition moon(double T) = 0;
  // The nutation at T (TT); only inLongitude and inObliquity are used.
  virtual Nutation nutation(double T) = 0;
};

// The series themselves, for one request: the planet files are checked once,
// when the source is made, and each body's series evaluated once for each
// instant the request asks about (the last instant of each is kept).
class DirectPositions : public PositionSource {
 public:
  SphericalPosition heliocentric(int16 seriesNumber, double T) override;
  MoonPosition moon(double T) override;
  Nutation nutation(double T) override;
  // The files checked for this request.
  const PlanetFileCheck& files() const { return files_; }
  // The Moon's arguments at the last instant moon() was asked for.
  const MoonArguments& lastMoonArguments() const { return moonArguments_; }

 private:
  template <typename V>
  struct Last {
    bool valid = false;
    double T = 0.0;
    V value{};
  };
  PlanetFileCheck files_;
  std::array<Last<SphericalPosition>, 10> planets_{};
  Last<MoonPosition> moon_;
  MoonArguments moonArguments_;
  Last<Nutation> nutation_;
};
