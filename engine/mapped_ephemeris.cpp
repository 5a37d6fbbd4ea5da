/*
 * Supplies positions of the planets and the Moon, and the nutation, from Chebyshev tables in a
 * mapped file, with the summed series as the fallback. MappedEphemeris::current() checks and maps
 * the file through open(), under a lock, and remembers the outcome until the data directory
 * changes. A MappedPositions takes that pointer once, when constructed. Its queries then go
 * through evaluate(), which finds the block of the table that holds T; a false result sends the
 * query on to direct().
 */
#include "engine/mapped_ephemeris.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include "bodies/chebyshev.h"
#include "bodies/ephemeris_file.h"
#include "bodies/pluto.h"
#include "core/angles.h"
#include "core/frames.h"
#include "engine/planet_files.h"
#include "engine/planet_series_numbers.h"

namespace {

constexpr double kDaysPerCentury = 36525.0;

// The files mapped so far (kept for the life of the program: a source made
// before a change of the data directory may still read its own), and the
// one for the data directory of now.
struct MapState {
  std::mutex lock;
  std::vector<std::unique_ptr<MappedEphemeris>> kept;
  // Points at an object owned by kept, or null when no file fits. The unique_ptr entries keep that
  // address fixed while the vector grows.
  const MappedEphemeris* now = nullptr;
  // Tells "looked and found none" from "not looked yet", so that a missing file is not searched
  // for at every call.
  bool checked = false;
  unsigned directoryChanges = 0;
};

MapState& mapState() {
  static MapState state;
  return state;
}

}  // namespace

// One table that does not fit rejects the whole file, and the caller then falls back on the
// series. The header and entries are copied out with memcpy, so their place in the mapping needs
// no alignment.
std::optional<MappedEphemeris> MappedEphemeris::open(std::uint64_t fingerprint) {
  std::optional<MappedDataFile> file = mapDataFile(kEphemerisFileName);
  if (!file || file->size() < sizeof(EphemerisHeader)) return std::nullopt;
  EphemerisHeader header;
  std::memcpy(&header, file->data(), sizeof header);
  if (std::memcmp(header.magic, kEphemerisMagic, sizeof header.magic) != 0 || header.version != kEphemerisVersion ||
      header.seriesFingerprint != fingerprint || header.tableCount > 64 ||
      file->size() < sizeof header + header.tableCount * sizeof(EphemerisTableEntry)) {
    return std::nullopt;
  }
  MappedEphemeris m(std::move(*file));
  for (std::uint32_t i = 0; i < header.tableCount; ++i) {
    EphemerisTableEntry e;
    std::memcpy(&e, m.file_.data() + sizeof header + i * sizeof e, sizeof e);
    const std::uint64_t doubles = e.blockCount * e.components * e.coefficients;
    // The offset must be a multiple of a double's size because the coefficients are read in place.
    // It is compared with the file size before the subtraction, as the unsigned difference would
    // otherwise wrap.
    const bool fits = e.id < m.tables_.size() && e.components >= 1 && e.components <= 3 && e.coefficients >= 1 &&
                      e.coefficients <= static_cast<std::uint32_t>(kChebyshevNodes) && e.blockDays > 0.0 &&
                      e.blockCount > 0 && e.offset % sizeof(double) == 0 && e.offset <= m.file_.size() &&
                      doubles <= (m.file_.size() - e.offset) / sizeof(double);
    if (!fits) return std::nullopt;
    Table& t = m.tables_[e.id];
    // Points into the mapping and copies nothing, so the table is good only while file_ lives, and
    // moving the object must leave the mapped address unchanged.
    t.coefficients = reinterpret_cast<const double*>(m.file_.data() + e.offset);
    t.firstBlock = e.firstBlock;
    t.blockCount = static_cast<std::int64_t>(e.blockCount);
    t.blockDays = e.blockDays;
    t.components = static_cast<int>(e.components);
    t.count = static_cast<int>(e.coefficients);
  }
  return m;
}

const MappedEphemeris* MappedEphemeris::current() {
  MapState& s = mapState();
  std::lock_guard<std::mutex> guard(s.lock);
  const unsigned changes = dataDirectoryChanges();
  if (s.checked && s.directoryChanges == changes) return s.now;
  // If this raises, checked and directoryChanges keep their old values, so the next call makes the
  // check again.
  const PlanetFileCheck check;  // raises for missing series files
  s.now = nullptr;
  for (const auto& kept : s.kept) {
    // The same file still standing for the same series: no second mapping.
    if (kept->file_.path() == findDataFile(kEphemerisFileName).value_or("")) {
      std::optional<MappedEphemeris> again = open(check.fingerprint());
      if (again && again->file_.size() == kept->file_.size()) s.now = kept.get();
      break;
    }
  }
  if (s.now == nullptr) {
    if (std::optional<MappedEphemeris> m = open(check.fingerprint())) {
      s.kept.push_back(std::unique_ptr<MappedEphemeris>(new MappedEphemeris(std::move(*m))));
      s.now = s.kept.back().get();
    }
  }
  s.checked = true;
  s.directoryChanges = changes;
  return s.now;
}

bool MappedEphemeris::evaluate(const Table& t, double T, double* out) const {
  if (t.coefficients == nullptr) return false;
  const double days = T * kDaysPerCentury;
  // Blocks are numbered from T = 0 and may be negative. With 8-day blocks and firstBlock -100, day
  // 20 falls in block 2, so k is 102, and x is 0, the middle of the block.
  const double block = std::floor(days / t.blockDays);
  const double k = block - static_cast<double>(t.firstBlock);
  // Written as a negated "inside" test so that a NaN is refused too, and made in double before k
  // is cast to an integer.
  if (!(k >= 0.0 && k < static_cast<double>(t.blockCount))) return false;
  const double x = 2.0 * (days - (block + 0.5) * t.blockDays) / t.blockDays;
  // Coefficients lie block by block, and within a block component by component. With 3 components
  // of 10 coefficients, block k = 2 starts at 60 and its second component at 70.
  const double* c = t.coefficients + static_cast<std::int64_t>(k) * t.components * t.count;
  for (int i = 0; i < t.components; ++i) out[i] = evaluateChebyshev(c + i * t.count, t.count, x);
  return true;
}

bool MappedEphemeris::planet(int16 seriesNumber, double T, std::array<double, 3>& out) const {
  // The series number serves directly as the table index, so it is bounded before the array is
  // touched.
  if (seriesNumber < 1 || seriesNumber > 8) return false;
  return evaluate(tables_[static_cast<std::size_t>(seriesNumber)], T, out.data());
}

bool MappedEphemeris::moon(double T, std::array<double, 3>& out) const {
  return evaluate(tables_[kEphemerisMoon], T, out.data());
}

bool MappedEphemeris::nutation(double T, std::array<double, 2>& out) const {
  return evaluate(tables_[kEphemerisNutation], T, out.data());
}

// Built at the first query the file cannot answer, then kept for later ones.
DirectPositions& MappedPositions::direct() {
  if (!direct_) direct_.emplace();
  return *direct_;
}

namespace {

// Spherical from rectangular, the longitude in [0, 2 pi) as the series give it.
SphericalPosition sphericalOf(const std::array<double, 3>& v) {
  SphericalPosition p = rectangularToSpherical(RectangularPosition{v[0], v[1], v[2]});
  if (p.longitude < 0.0) p.longitude += kTwoPi;
  return p;
}

}  // namespace

// Pluto bypasses both the file and direct(). A number without a series yields a default position,
// not an error.
SphericalPosition MappedPositions::heliocentric(int16 seriesNumber, double T) {
  if (seriesNumber == kPlutoSeries) return computePlutoHeliocentric(T);
  if (!hasPlanetSeries(seriesNumber)) return SphericalPosition{};
  std::array<double, 3> v{};
  if (map_ != nullptr && map_->planet(seriesNumber, T, v)) return sphericalOf(v);
  return direct().heliocentric(seriesNumber, T);
}

MoonPosition MappedPositions::moon(double T) {
  std::array<double, 3> v{};
  if (map_ != nullptr && map_->moon(T, v)) {
    const SphericalPosition s = sphericalOf(v);
    return MoonPosition{s.longitude, s.latitude, s.distance};
  }
  return direct().moon(T);
}

Nutation MappedPositions::nutation(double T) {
  std::array<double, 2> v{};
  if (map_ != nullptr && map_->nutation(T, v)) {
    Nutation n;
    n.inLongitude = v[0];
    n.inObliquity = v[1];
    return n;
  }
  return direct().nutation(T);
}
