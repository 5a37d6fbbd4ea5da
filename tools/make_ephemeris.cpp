// Makes the ephemeris file (bodies/ephemeris_file.h) from the planet series
// files: each table's blocks fitted by Chebyshev polynomials at 32 nodes,
// the coefficients kept up to the last one the table's tolerance needs in
// any block. Run at build time:
//
//   make_ephemeris SDATA6.DAT SDATA5.DAT EPHEM.BIN
//
// The blocks are shared among up to eight threads. Exit status 0, or 1 with
// a message on standard error for a file that cannot be read or written.
#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bodies/chebyshev.h"
#include "bodies/ephemeris_file.h"
#include "bodies/moon_position.h"
#include "bodies/planet_series.h"
#include "bodies/planet_series_nodes.h"
#include "core/frames.h"
#include "core/nutation.h"

namespace {

// Block numbers count from this Julian date, so block 0 starts on it and earlier blocks have
// negative numbers.
constexpr double kJ2000 = 2451545.0;
constexpr double kDaysPerCentury = 36525.0;
constexpr unsigned kMostThreads = 8;

std::string readFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(std::string("cannot read ") + path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Table {
  EphemerisTableSpec spec;
  std::int64_t firstBlock = 0;
  std::uint64_t blockCount = 0;
  // Entry b * components + c holds component c of the block b places after firstBlock. All the
  // node coefficients stay here until writing, because the length to keep is known only once every
  // block is fitted.
  std::vector<ChebyshevNodeValues> fitted;  // block x component
  std::vector<int> needed;                  // coefficients each block needs
  // The largest entry of needed. One length for the whole table gives its blocks equal size in the
  // file.
  int coefficients = 0;
};

// The table's values at the block's nodes, one array per component.
std::array<ChebyshevNodeValues, 3> sampleBlock(const Table& t, const std::vector<PlanetSeries>& series,
                                               std::int64_t block) {
  // Times go to the series in Julian centuries from J2000. With blocks of 8 days, block 0 has its
  // middle at day 4 and block -1 at day -4, each reaching 4 days either way.
  const double middle = (static_cast<double>(block) + 0.5) * t.spec.blockDays / kDaysPerCentury;
  const double half = 0.5 * t.spec.blockDays / kDaysPerCentury;
  // Row 1 serves as the node positions from -1 to 1, since the first Chebyshev polynomial is x
  // itself; middle + half * node is then a time inside the block.
  const ChebyshevNodeValues& nodes = chebyshevNodeCosines()[1];
  std::array<ChebyshevNodeValues, 3> v{};
  if (t.spec.id == kEphemerisMoon) {
    for (std::size_t k = 0; k < nodes.size(); ++k) {
      const MoonPosition m = computeMoonPosition(middle + half * nodes[k]);
      const RectangularPosition r = sphericalToRectangular(SphericalPosition{m.longitude, m.latitude, m.distance});
      v[0][k] = r.x;
      v[1][k] = r.y;
      v[2][k] = r.z;
    }
  } else if (t.spec.id == kEphemerisNutation) {
    for (std::size_t k = 0; k < nodes.size(); ++k) {
      // Nutation fills two components; the third array keeps its zeros from the initialisation.
      const Nutation n = computeNutation(middle + half * nodes[k]);
      v[0][k] = n.inLongitude;
      v[1][k] = n.inObliquity;
    }
  } else {
    // For the remaining tables the id is also the index into the series, so it must be a body
    // number that main has decoded, 1 to 8.
    const auto xyz = evaluatePlanetSeriesAtNodes(series[t.spec.id], middle, half);
    for (std::size_t k = 0; k < nodes.size(); ++k) {
      for (std::size_t c = 0; c < 3; ++c) v[c][k] = xyz[k][c];
    }
  }
  return v;
}

// Fewest coefficients whose dropped tail sums to at most the tolerance.
int coefficientsNeeded(const ChebyshevNodeValues& c, double tolerance) {
  // A Chebyshev polynomial never exceeds 1 in size within its block, so the sum of the dropped
  // coefficients' sizes bounds the error of dropping them. With tolerance 1.0 and a series ending
  // 0.5, 0.4, 0.3, the last two go (sum 0.7) and 0.5 stays, as it would make 1.2. At least one
  // coefficient is kept.
  double tail = 0.0;
  int n = kChebyshevNodes;
  while (n > 1 && tail + std::fabs(c[static_cast<std::size_t>(n - 1)]) <= tolerance) {
    tail += std::fabs(c[static_cast<std::size_t>(n - 1)]);
    --n;
  }
  return n;
}

void fitTable(Table& t, const std::vector<PlanetSeries>& series) {
  // floor, not truncation, matters before J2000: day -10 with blocks of 8 days gives -1.25 and so
  // block -2, which covers days -16 to -8. Truncating would give -1 and miss that day.
  t.firstBlock = static_cast<std::int64_t>(std::floor((kEphemerisFirstJulianDayTT - kJ2000) / t.spec.blockDays));
  const auto lastBlock =
      static_cast<std::int64_t>(std::floor((kEphemerisLastJulianDayTT - kJ2000) / t.spec.blockDays));
  t.blockCount = static_cast<std::uint64_t>(lastBlock - t.firstBlock + 1);
  // Both vectors get their full size before a thread starts, so the workers write to separate
  // elements and nothing is reallocated under them.
  t.fitted.assign(t.blockCount * t.spec.components, ChebyshevNodeValues{});
  t.needed.assign(t.blockCount, 1);
  std::atomic<std::uint64_t> next{0};
  // hardware_concurrency may return 0 when the count is unknown; the clamp then still gives one
  // worker.
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
  std::vector<std::thread> pool;
  for (unsigned w = 0; w < threads; ++w) {
    pool.emplace_back([&] {
      // The atomic increment hands each block to exactly one worker. Results go to the slot of b,
      // so the order in which blocks finish does not change the file.
      for (std::uint64_t b = next++; b < t.blockCount; b = next++) {
        const auto samples = sampleBlock(t, series, t.firstBlock + static_cast<std::int64_t>(b));
        int needed = 1;
        for (std::uint32_t c = 0; c < t.spec.components; ++c) {
          ChebyshevNodeValues& fitted = t.fitted[b * t.spec.components + c];
          fitted = fitChebyshev(samples[c]);
          // The components of a block share one length, so the most demanding one decides.
          needed = std::max(needed, coefficientsNeeded(fitted, t.spec.tolerance));
        }
        t.needed[b] = needed;
      }
    });
  }
  // The workers hold references to t, series and next, so they must finish before needed is read
  // or this function returns.
  for (std::thread& w : pool) w.join();
  t.coefficients = *std::max_element(t.needed.begin(), t.needed.end());
}

template <typename T>
void put(std::string& out, const T& value) {
  // Copies the object's bytes as they lie in memory, padding included, so T must be trivially
  // copyable and its layout is the file's layout.
  out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: make_ephemeris SDATA6.DAT SDATA5.DAT EPHEM.BIN\n");
    return 2;
  }
  static_assert(std::endian::native == std::endian::little, "the file is written as the machine holds it");
  try {
    const std::string index = readFile(argv[1]);
    const std::string terms = readFile(argv[2]);
    // Nine slots let a body number index its series directly; slot 0 stays empty.
    std::vector<PlanetSeries> series(9);
    for (int16 body = 1; body <= 8; ++body) series[static_cast<std::size_t>(body)] = decodePlanetSeries(body, index, terms);

    std::vector<Table> tables;
    for (const EphemerisTableSpec& spec : kEphemerisTables) {
      Table t;
      t.spec = spec;
      fitTable(t, series);
      tables.push_back(std::move(t));
    }

    EphemerisHeader header{};
    std::memcpy(header.magic, kEphemerisMagic, sizeof header.magic);
    header.version = kEphemerisVersion;
    header.tableCount = static_cast<std::uint32_t>(tables.size());
    header.seriesFingerprint = seriesFilesFingerprint(index, terms);
    header.firstJulianDayTT = kEphemerisFirstJulianDayTT;
    header.lastJulianDayTT = kEphemerisLastJulianDayTT;
    std::string out;
    put(out, header);
    // Offsets are in bytes from the start of the file, and the first table follows the header and
    // all the entries. A table of 100 blocks, 3 components and 10 coefficients moves the next
    // offset on by 24000 bytes.
    std::uint64_t offset = sizeof(EphemerisHeader) + tables.size() * sizeof(EphemerisTableEntry);
    for (const Table& t : tables) {
      EphemerisTableEntry e{};
      e.id = t.spec.id;
      e.components = t.spec.components;
      e.coefficients = static_cast<std::uint32_t>(t.coefficients);
      e.firstBlock = t.firstBlock;
      e.blockCount = t.blockCount;
      e.blockDays = t.spec.blockDays;
      e.offset = offset;
      put(out, e);
      offset += t.blockCount * t.spec.components * static_cast<std::uint64_t>(t.coefficients) * sizeof(double);
    }
    // The tables must be appended in the order of their entries and without gaps, or the offsets
    // already written would point to the wrong data.
    for (const Table& t : tables) {
      for (const ChebyshevNodeValues& c : t.fitted) {
        out.append(reinterpret_cast<const char*>(c.data()), static_cast<std::size_t>(t.coefficients) * sizeof(double));
      }
      double tail = 0.0;  // the largest sum left out of a block, and the last coefficient's size there
      for (const ChebyshevNodeValues& c : t.fitted) {
        double s = 0.0;
        for (std::size_t j = static_cast<std::size_t>(t.coefficients); j < c.size(); ++j) s += std::fabs(c[j]);
        // When every coefficient is kept nothing is left out and s is 0, so the last coefficient
        // stands in as a hint of how well the series has converged.
        tail = std::max({tail, s, t.coefficients == kChebyshevNodes ? std::fabs(c.back()) : 0.0});
      }
      std::printf("table %2u: %6llu blocks of %5.1f days, %2d coefficients, largest tail %.1e\n", t.spec.id,
                  static_cast<unsigned long long>(t.blockCount), t.spec.blockDays, t.coefficients, tail);
    }
    // The data goes to a side file first, and the inner braces close it before the rename, so the
    // target name is not given to a file still being written.
    const std::string temporary = std::string(argv[3]) + ".part";
    {
      std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
      file.write(out.data(), static_cast<std::streamsize>(out.size()));
      if (!file) throw std::runtime_error("cannot write " + temporary);
    }
    if (std::rename(temporary.c_str(), argv[3]) != 0) throw std::runtime_error(std::string("cannot write ") + argv[3]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_ephemeris: %s\n", e.what());
    return 1;
  }
  return 0;
}
