#include "engine/bulk.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <unordered_map>

#include "bodies/moon_position.h"
#include "bodies/pluto.h"
#include "bodies/planet_series.h"
#include "bodies/planet_series_nodes.h"
#include "bodies/sun.h"
#include "core/angles.h"
#include "core/frames.h"
#include "core/nutation.h"
#include "core/sidereal_time.h"
#include "engine/mapped_ephemeris.h"
#include "engine/place_chain.h"
#include "engine/planet_series_numbers.h"

namespace {

constexpr double kDaysPerCentury = 36525.0;

// A Chebyshev series of some components over blocks of a fixed length
// (days of TT from J2000.0), fitted on demand at N nodes.
template <int Components, int N>
class ChebyshevFit {
 public:
  using Values = std::array<double, Components>;

  explicit ChebyshevFit(double blockDays) : blockDays_(blockDays) {}

  // f: the direct function of T (Julian centuries of TT) to fit.
  template <typename F>
  Values at(double T, F&& f) {
    const double days = T * kDaysPerCentury;
    const auto index = static_cast<std::int64_t>(std::floor(days / blockDays_));
    const Block* block = last_;
    if (block == nullptr || lastIndex_ != index) {
      auto it = blocks_.find(index);
      if (it == blocks_.end()) it = blocks_.emplace(index, fit(index, f)).first;
      block = &it->second;
      last_ = block;
      lastIndex_ = index;
    }
    // Clenshaw's recurrence at x in [-1, 1].
    const double x = 2.0 * (days - (static_cast<double>(index) + 0.5) * blockDays_) / blockDays_;
    Values out{};
    for (int c = 0; c < Components; ++c) {
      const std::array<double, N>& k = block->coefficients[static_cast<std::size_t>(c)];
      double b1 = 0.0, b2 = 0.0;
      for (int j = block->degree[static_cast<std::size_t>(c)]; j >= 1; --j) {
        const double b0 = 2.0 * x * b1 - b2 + k[static_cast<std::size_t>(j)];
        b2 = b1;
        b1 = b0;
      }
      out[static_cast<std::size_t>(c)] = x * b1 - b2 + 0.5 * k[0];
    }
    return out;
  }

 private:
  struct Block {
    std::array<std::array<double, N>, Components> coefficients{};
    // The last coefficient that counts: those after it are each below
    // 1e-13 of the largest (all of them together far below a
    // microarcsecond).
    std::array<int, Components> degree{};
  };

  // cos(pi j (k + 1/2) / N): T_j at the node k.
  static const std::array<std::array<double, N>, N>& nodeCosines() {
    static const std::array<std::array<double, N>, N> table = [] {
      std::array<std::array<double, N>, N> t{};
      for (int j = 0; j < N; ++j) {
        for (int k = 0; k < N; ++k) {
          t[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)] = std::cos(kPi * j * (k + 0.5) / N);
        }
      }
      return t;
    }();
    return table;
  }

  template <typename F>
  Block fit(std::int64_t index, F& f) const {
    const std::array<std::array<double, N>, N>& cosines = nodeCosines();
    std::array<Values, N> samples{};
    const double middle = (static_cast<double>(index) + 0.5) * blockDays_;
    if constexpr (std::is_invocable_v<F&, double, double, const std::array<double, N>&>) {
      // A sampler of the whole block at once: the middle, the half length
      // (centuries) and the nodes in [-1, 1].
      samples = f(middle / kDaysPerCentury, 0.5 * blockDays_ / kDaysPerCentury, cosines[1]);
    } else {
      for (std::size_t k = 0; k < N; ++k) {
        samples[k] = f((middle + 0.5 * blockDays_ * cosines[1][k]) / kDaysPerCentury);
      }
    }
    Block b;
    for (std::size_t c = 0; c < Components; ++c) {
      for (std::size_t j = 0; j < N; ++j) {
        double s = 0.0;
        for (std::size_t k = 0; k < N; ++k) s += samples[k][c] * cosines[j][k];
        b.coefficients[c][j] = 2.0 * s / N;
      }
      double largest = 0.0;
      for (double v : b.coefficients[c]) largest = std::max(largest, std::fabs(v));
      int degree = N - 1;
      while (degree > 1 && std::fabs(b.coefficients[c][static_cast<std::size_t>(degree)]) < 1e-13 * largest) --degree;
      b.degree[c] = degree;
    }
    return b;
  }

  double blockDays_;
  std::unordered_map<std::int64_t, Block> blocks_;
  const Block* last_ = nullptr;
  std::int64_t lastIndex_ = 0;
};

// 32 nodes a block. Block lengths (days) by the planet files' number:
// 1 Venus, 2 Earth, 3 Mars, 4 Jupiter, 5 Saturn, 6 Mercury, 7 Uranus,
// 8 Neptune; each at most some five times the shortest period in the body's
// series (the Earth's 7.0 days, Mercury's 6.3, Venus's 21.8, Mars's 47.0,
// Jupiter's 89.8, Saturn's 229, Uranus's 226, Neptune's 14.7; the Moon's and
// the nutation's 5.6), which 32 nodes resolve to far below a
// microarcsecond. Longer blocks with more nodes cost fewer evaluations of
// the series than short ones with few.
constexpr int kNodes = 32;
constexpr std::array<double, 9> kPlanetBlockDays = {0.0, 64.0, 32.0, 128.0, 256.0, 512.0, 28.0, 512.0, 64.0};
constexpr double kMoonBlockDays = 28.0;
constexpr double kNutationBlockDays = 28.0;

std::array<double, 3> rectangular(const SphericalPosition& p) {
  const RectangularPosition r = sphericalToRectangular(p);
  return {r.x, r.y, r.z};
}

SphericalPosition spherical(const std::array<double, 3>& v) {
  return rectangularToSpherical(RectangularPosition{v[0], v[1], v[2]});
}

// The fitted positions, with the last instant of each kept (the six bodies
// of one instant share the Earth and the nutation).
class ChebyshevPositions : public PositionSource {
 public:
  // The series the fits read, decoded from the files as checked when the
  // ephemeris was made.
  const PlanetSeries& series(int16 seriesNumber) {
    std::optional<PlanetSeries>& s = series_[static_cast<std::size_t>(seriesNumber)];
    if (!s) s = files_.series(seriesNumber);
    return *s;
  }

  ChebyshevPositions()
      : planets_{Fit3(1.0), Fit3(kPlanetBlockDays[1]), Fit3(kPlanetBlockDays[2]), Fit3(kPlanetBlockDays[3]),
                 Fit3(kPlanetBlockDays[4]), Fit3(kPlanetBlockDays[5]), Fit3(kPlanetBlockDays[6]),
                 Fit3(kPlanetBlockDays[7]), Fit3(kPlanetBlockDays[8])},
        moon_(kMoonBlockDays),
        nutation_(kNutationBlockDays) {}

  // Rectangular heliocentric ecliptic coordinates of date (AU); the origin
  // for the bodies without series.
  std::array<double, 3> heliocentricRectangular(int16 seriesNumber, double T) {
    // Pluto's 43 terms cost less than a fit: evaluated as they stand.
    if (seriesNumber == kPlutoSeries) return rectangular(computePlutoHeliocentric(T));
    if (!hasPlanetSeries(seriesNumber)) return {0.0, 0.0, 0.0};
    std::array<double, 3> mapped{};
    if (map_ != nullptr && map_->planet(seriesNumber, T, mapped)) return mapped;
    const PlanetSeries& terms = series(seriesNumber);
    return planets_[static_cast<std::size_t>(seriesNumber)].at(
        T, [&terms](double middle, double half, const std::array<double, kNodes>&) {
          return evaluatePlanetSeriesAtNodes(terms, middle, half);
        });
  }

  // The Moon's rectangular geocentric ecliptic coordinates of date (km).
  std::array<double, 3> moonRectangular(double T) {
    std::array<double, 3> mapped{};
    if (map_ != nullptr && map_->moon(T, mapped)) return mapped;
    return moon_.at(T, [](double t) {
      const MoonPosition m = computeMoonPosition(t);
      return rectangular(SphericalPosition{m.longitude, m.latitude, m.distance});
    });
  }

  SphericalPosition heliocentric(int16 seriesNumber, double T) override {
    if (seriesNumber == kPlutoSeries) return computePlutoHeliocentric(T);
    if (!hasPlanetSeries(seriesNumber)) return SphericalPosition{};
    Last<SphericalPosition>& last = lastPlanet_[static_cast<std::size_t>(seriesNumber)];
    if (last.valid && last.T == T) return last.value;
    last = {true, T, spherical(heliocentricRectangular(seriesNumber, T))};
    return last.value;
  }

  MoonPosition moon(double T) override {
    if (lastMoon_.valid && lastMoon_.T == T) return lastMoon_.value;
    const SphericalPosition s = spherical(moonRectangular(T));
    MoonPosition m{s.longitude < 0.0 ? s.longitude + kTwoPi : s.longitude, s.latitude, s.distance};
    lastMoon_ = {true, T, m};
    return m;
  }

  Nutation nutation(double T) override {
    if (lastNutation_.valid && lastNutation_.T == T) return lastNutation_.value;
    std::array<double, 2> v{};
    if (map_ == nullptr || !map_->nutation(T, v)) {
      v = nutation_.at(T, [](double t) {
        const Nutation n = computeNutation(t);
        return std::array<double, 2>{n.inLongitude, n.inObliquity};
      });
    }
    Nutation n;
    n.inLongitude = v[0];
    n.inObliquity = v[1];
    lastNutation_ = {true, T, n};
    return n;
  }

 private:
  using Fit3 = ChebyshevFit<3, kNodes>;
  template <typename V>
  struct Last {
    bool valid = false;
    double T = 0.0;
    V value{};
  };
  PlanetFileCheck files_;
  // The ephemeris file where it covers the instant; the fits below serve
  // elsewhere, and where there is no file of the same series.
  const MappedEphemeris* map_ = MappedEphemeris::current();
  std::array<std::optional<PlanetSeries>, 9> series_;
  std::array<Fit3, 9> planets_;
  ChebyshevFit<3, kNodes> moon_;
  ChebyshevFit<2, kNodes> nutation_;
  std::array<Last<SphericalPosition>, 10> lastPlanet_{};
  Last<MoonPosition> lastMoon_;
  Last<Nutation> lastNutation_;
};

}  // namespace

struct Ephemeris::Cache {
  ChebyshevPositions positions;
  // The frame of the last instant of almanacPlace.
  bool frameValid = false;
  double frameT = 0.0;
  double frameTU = 0.0;
  double sinMeanObliquity = 0.0, cosMeanObliquity = 0.0;
  double sinTrueObliquity = 0.0, cosTrueObliquity = 0.0;
  double sinDeltaPsi = 0.0, cosDeltaPsi = 0.0;
  double siderealTime = 0.0;
  AberrationTerms aberration;
  std::array<double, 3> earth{};
};

Ephemeris::Ephemeris() : cache_(std::make_unique<Cache>()) {}
Ephemeris::~Ephemeris() = default;

Place Ephemeris::place(Body body, const Instant& instant, const Observer& observer) {
  const Frame frame = computeFrame(cache_->positions, instant, observer);
  return placeInFrame(cache_->positions, body, frame, observer);
}

// The chain of placeInFrame up to the apparent place, on the rectangular
// coordinates: the planet less the Earth (one pass of light time), turned by
// the nutation in longitude about the ecliptic's pole and by the true
// obliquity about the equinox; then the annual aberration (not for the
// Moon, as the design has it). The frame is shared by the bodies of one
// instant.
AlmanacPlace Ephemeris::almanacPlace(Body body, const Instant& instant) {
  Cache& c = *cache_;
  const double T = instant.centuriesTT();
  const double TU = instant.centuriesUT();
  if (!c.frameValid || c.frameT != T || c.frameTU != TU) {
    c.frameValid = true;
    c.frameT = T;
    c.frameTU = TU;
    const double meanObliquity = computeMeanObliquity(T);
    const Nutation nutation = c.positions.nutation(T);
    c.sinMeanObliquity = std::sin(meanObliquity);
    c.cosMeanObliquity = std::cos(meanObliquity);
    c.sinTrueObliquity = std::sin(meanObliquity + nutation.inObliquity);
    c.cosTrueObliquity = std::cos(meanObliquity + nutation.inObliquity);
    c.sinDeltaPsi = std::sin(nutation.inLongitude);
    c.cosDeltaPsi = std::cos(nutation.inLongitude);
    c.siderealTime = computeMeanSiderealTime(TU) + c.cosMeanObliquity * nutation.inLongitude;
    c.aberration = computeAberrationTerms(T);
    c.earth = c.positions.heliocentricRectangular(kEarthSeries, T);
  }
  std::array<double, 3> g{};
  if (body == Body::Moon) {
    g = c.positions.moonRectangular(T);
  } else {
    const auto index = planetSeriesNumber(body);
    std::array<double, 3> p = c.positions.heliocentricRectangular(index, T);
    for (std::size_t k = 0; k < 3; ++k) g[k] = p[k] - c.earth[k];
    if (hasPlanetSeries(index) || index == kPlutoSeries) {  // one pass of light time for a planet
      const double distance = std::sqrt(g[0] * g[0] + g[1] * g[1] + g[2] * g[2]);
      p = c.positions.heliocentricRectangular(index, T - distance * kLightTimePerAu);
      for (std::size_t k = 0; k < 3; ++k) g[k] = p[k] - c.earth[k];
    }
  }
  const double x = g[0] * c.cosDeltaPsi - g[1] * c.sinDeltaPsi;
  const double y1 = g[0] * c.sinDeltaPsi + g[1] * c.cosDeltaPsi;
  const double y = y1 * c.cosTrueObliquity - g[2] * c.sinTrueObliquity;
  const double z = y1 * c.sinTrueObliquity + g[2] * c.cosTrueObliquity;
  const double rho = std::sqrt(x * x + y * y);
  const double r = std::sqrt(rho * rho + z * z);
  double alpha = std::atan2(y, x);
  if (alpha < 0.0) alpha += kTwoPi;
  double delta = std::atan2(z, rho);
  if (body != Body::Moon) {
    applyAnnualAberration(c.aberration, c.sinMeanObliquity, c.cosMeanObliquity, y / rho, x / rho, z / r, rho / r,
                          alpha, delta);
  }
  AlmanacPlace a;
  a.greenwichApparentSiderealTime = c.siderealTime;
  a.rightAscension = alpha;
  a.declination = delta;
  a.distanceAu = body == Body::Moon ? r / kKilometresPerAu : r;
  a.greenwichHourAngle = hourAngle(c.siderealTime, alpha);
  return a;
}

RiseTransitSet Ephemeris::riseTransitSet(Body body, const LocalDay& day, const Observer& observer,
                                         std::optional<Instant> frameAt) {
  return riseSetFrom(cache_->positions, body, day, observer, frameAt);
}
