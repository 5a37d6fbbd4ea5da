#include "engine/planet_files.h"

#include <cstdint>
#include <filesystem>
#include <string>

#include "bodies/ephemeris_file.h"
#include "core/failure.h"
#include "platform/datafiles.h"

SeriesIndexTable seriesIndex{};
std::array<SeriesTerm, kMaxSeriesTerms + 1> seriesTerms{};
SphericalPosition heliocentricResult;

namespace {

constexpr char kIndexFileName[] = "SDATA6.DAT";
constexpr char kTermFileName[] = "SDATA5.DAT";
constexpr int kBodiesInFiles = 8;

// The bytes of one data file as last read, with the path, size and
// modification time they were read at.
struct FileCopy {
  bool valid = false;
  std::string path;
  std::uintmax_t size = 0;
  std::filesystem::file_time_type modified;
  std::string bytes;
};

FileCopy indexCopy;
FileCopy termCopy;

// The bodies decoded from the copies above; emptied whenever either file is
// read again. A body decoded from a copy that was not read whole (its size
// changed while it was read) is not kept.
struct DecodedBody {
  bool valid = false;
  PlanetSeries series;
};
std::array<DecodedBody, kBodiesInFiles + 1> decodedBodies;
const PlanetSeries kNoSeries{};

// The fingerprint of the copies, once they are read.
bool fingerprintValid = false;
std::uint64_t copiesFingerprint = 0;

void forgetDecodedBodies() {
  for (DecodedBody& d : decodedBodies) d.valid = false;
  fingerprintValid = false;
}

// Brings a copy up to date with its file; raises 53 when it is missing (and
// 75 when it cannot be read), as readDataFile does.
void refresh(FileCopy& copy, const char* name) {
  const auto path = findDataFile(name);
  if (!path) raiseFileFailure(failure::kFileNotFound, name);
  std::error_code sizeError;
  std::error_code timeError;
  const std::uintmax_t size = std::filesystem::file_size(*path, sizeError);
  const auto modified = std::filesystem::last_write_time(*path, timeError);
  const bool known = !sizeError && !timeError;
  if (!copy.valid || !known || copy.path != *path || copy.size != size || copy.modified != modified) {
    copy.valid = false;
    forgetDecodedBodies();
    copy.bytes = readDataFile(name);
    copy.path = *path;
    copy.size = size;
    copy.modified = modified;
    copy.valid = known && copy.bytes.size() == size;
  }
}

}  // namespace

PlanetFileCheck::PlanetFileCheck() {
  refresh(indexCopy, kIndexFileName);
  refresh(termCopy, kTermFileName);
}

const PlanetSeries& PlanetFileCheck::series(int16 body) const {
  if (!hasPlanetSeries(body)) return kNoSeries;
  DecodedBody& decoded = decodedBodies[static_cast<std::size_t>(body)];
  if (!decoded.valid) {
    decoded.series = decodePlanetSeries(body, indexCopy.bytes, termCopy.bytes);
    // Only a body decoded from files read whole is kept for the next one.
    decoded.valid = indexCopy.valid && termCopy.valid;
  }
  return decoded.series;
}

std::uint64_t PlanetFileCheck::fingerprint() const {
  if (!fingerprintValid) {
    copiesFingerprint = seriesFilesFingerprint(indexCopy.bytes, termCopy.bytes);
    fingerprintValid = indexCopy.valid && termCopy.valid;
  }
  return copiesFingerprint;
}

void rereadPlanetSeriesFiles() {
  indexCopy = FileCopy{};
  termCopy = FileCopy{};
  forgetDecodedBodies();
}

void loadPlanetSeries(int16 body) {
  seriesTerms.fill(SeriesTerm{});
  if (!hasPlanetSeries(body)) return;
  BodySeriesIndex& entries = seriesIndex[static_cast<std::size_t>(body)];
  entries = BodySeriesIndex{};  // empty until the load succeeds
  const PlanetSeries& series = PlanetFileCheck().series(body);
  for (std::size_t k = 1; k < series.terms.size() && k <= kMaxSeriesTerms; ++k) seriesTerms[k] = series.terms[k];
  entries = series.index;
}

SphericalPosition computeHeliocentricPosition(int16 body, double T) {
  SphericalPosition result;
  if (body >= 0 && body < static_cast<int16>(seriesIndex.size())) {
    PlanetSeries loaded;
    loaded.body = body;
    loaded.index = seriesIndex[static_cast<std::size_t>(body)];
    loaded.terms.assign(seriesTerms.begin(), seriesTerms.end());
    result = evaluatePlanetSeries(loaded, T);
  }
  heliocentricResult = result;
  return result;
}
