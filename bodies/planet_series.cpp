#include "bodies/planet_series.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/angles.h"
#include "platform/datafiles.h"
#include "core/failure.h"

SeriesIndexTable seriesIndex{};
std::array<SeriesTerm, kMaxSeriesTerms + 1> seriesTerms{};
SphericalPosition heliocentricResult;

namespace {

constexpr char kIndexFileName[] = "SDATA6.DAT";
constexpr char kTermFileName[] = "SDATA5.DAT";
constexpr std::size_t kIndexRecordBytes = 4;
constexpr std::size_t kTermRecordBytes = 24;
constexpr int kFirstBodyInFiles = 1;
constexpr int kLastBodyInFiles = 8;
constexpr int kRecordsPerBody = 3 * kSeriesPowers;

// Little-endian fields of a record; the caller has checked that they lie
// inside the file.
int16 readInt16(const std::string& bytes, std::size_t at) {
  const auto low = static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]));
  const auto high = static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at + 1]));
  return static_cast<int16>(static_cast<std::uint16_t>(low | (high << 8)));
}

double readDouble(const std::string& bytes, std::size_t at) {
  std::uint64_t bits = 0;
  for (int k = 7; k >= 0; --k) {
    bits = (bits << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(k)]);
  }
  return std::bit_cast<double>(bits);
}

// The bytes of one data file as last read, with the path, size and
// modification time they were read at. A load reads the file again only when
// one of these has changed, so that the files are read once per run in
// practice while a replaced file is still seen.
struct FileCopy {
  bool valid = false;
  std::string path;
  std::uintmax_t size = 0;
  std::filesystem::file_time_type modified;
  std::string bytes;
};

FileCopy indexCopy;
FileCopy termCopy;

// What a load of one body leaves, decoded from the file copies above: a load
// of the same body from the same copies only copies it back. Emptied
// whenever either file is read again.
struct DecodedBody {
  bool valid = false;
  std::array<std::array<SeriesIndexRecord, kSeriesPowers>, 4> records{};
  std::array<SeriesTerm, kMaxSeriesTerms + 1> terms{};
};
std::array<DecodedBody, kLastBodyInFiles + 1> decodedBodies;

void forgetDecodedBodies() {
  for (DecodedBody& d : decodedBodies) d.valid = false;
}

// The current contents of a data file; raises 53 when it is missing (and 75
// when it cannot be read), as readDataFile does.
const std::string& currentContents(FileCopy& copy, const char* name) {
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
  return copy.bytes;
}

// The index names where each series lies, so a fault found in the layout is
// the index's unless the terms file is shorter than the index says.
[[noreturn]] void raiseBadSeriesFile(int body, const std::string& what, const char* file = kIndexFileName) {
  raiseFileFailure(failure::kBadRecordNumber, file,
                   "planet series of body " + std::to_string(body) + ": " + what);
}

using BodyIndex = std::array<std::array<SeriesIndexRecord, kSeriesPowers>, 4>;

// Checks the 18 index records of one body against the files' sizes and the
// layout the loader relies on (series one after the other from the first),
// and raises failure 63 where they do not hold.
void checkBodyIndex(int body, const BodyIndex& records, std::size_t termRecords) {
  const int first = records[kSeriesLongitude][0].firstTerm;
  if (first < 1) {
    raiseBadSeriesFile(body, "first term record " + std::to_string(first) + " in " + kTermFileName);
  }
  int position = 1;  // where the next series goes in seriesTerms
  for (int c = kSeriesLongitude; c <= kSeriesRadius; ++c) {
    for (int j = 0; j < kSeriesPowers; ++j) {
      const SeriesIndexRecord& record = records[c][j];
      const std::string series =
          "series " + std::to_string(c) + "/" + std::to_string(j) + " ";
      if (record.termCount < 0) {
        raiseBadSeriesFile(body, series + "has a negative term count " +
                                     std::to_string(record.termCount));
      }
      if (record.firstTerm != first + position - 1) {
        raiseBadSeriesFile(body, series + "starts at record " + std::to_string(record.firstTerm) +
                                     ", not where the series before it ends");
      }
      if (position - 1 + record.termCount > kMaxSeriesTerms) {
        raiseBadSeriesFile(body, "more than " + std::to_string(kMaxSeriesTerms) + " terms");
      }
      const auto last = static_cast<std::size_t>(first - 1 + position - 1 + record.termCount);
      if (last > termRecords) {
        raiseBadSeriesFile(body, series + "runs past the end of " + kTermFileName + " (record " +
                                     std::to_string(last) + " of " +
                                     std::to_string(termRecords) + ")",
                           kTermFileName);
      }
      position += record.termCount;
    }
  }
}

}  // namespace

void rereadPlanetSeriesFiles() {
  indexCopy = FileCopy{};
  termCopy = FileCopy{};
  forgetDecodedBodies();
}

// Reads the 18 index records of the body from SDATA6.DAT and its terms, in
// the same order, from SDATA5.DAT into seriesTerms from position 1; each
// record's firstTerm becomes the position of its series in seriesTerms.
void loadPlanetSeries(int16 body) {
  if (body < kFirstBodyInFiles || body > kLastBodyInFiles) {
    seriesTerms.fill(SeriesTerm{});
    return;
  }
  BodyIndex& entries = seriesIndex[static_cast<std::size_t>(body)];
  entries = BodyIndex{};  // empty until the load succeeds

  seriesTerms.fill(SeriesTerm{});
  const std::string& indexFile = currentContents(indexCopy, kIndexFileName);
  const std::string& termFile = currentContents(termCopy, kTermFileName);
  DecodedBody& decoded = decodedBodies[static_cast<std::size_t>(body)];
  if (decoded.valid) {
    seriesTerms = decoded.terms;
    entries = decoded.records;
    return;
  }

  const std::size_t indexStart =
      static_cast<std::size_t>(body - 1) * kRecordsPerBody * kIndexRecordBytes;
  if (indexFile.size() < indexStart + kRecordsPerBody * kIndexRecordBytes) {
    raiseBadSeriesFile(body, std::string(kIndexFileName) + " is too short (" +
                                 std::to_string(indexFile.size()) + " bytes)");
  }
  BodyIndex records{};
  std::size_t at = indexStart;
  for (int c = kSeriesLongitude; c <= kSeriesRadius; ++c) {
    for (int j = 0; j < kSeriesPowers; ++j) {
      records[c][j].firstTerm = readInt16(indexFile, at);
      records[c][j].termCount = readInt16(indexFile, at + 2);
      at += kIndexRecordBytes;
    }
  }
  checkBodyIndex(body, records, termFile.size() / kTermRecordBytes);

  const int first = records[kSeriesLongitude][0].firstTerm;
  std::size_t term = static_cast<std::size_t>(first - 1) * kTermRecordBytes;
  std::size_t position = 1;
  for (int c = kSeriesLongitude; c <= kSeriesRadius; ++c) {
    for (int j = 0; j < kSeriesPowers; ++j) {
      SeriesIndexRecord& record = records[c][j];
      for (int k = 0; k < record.termCount; ++k) {
        seriesTerms[position].amplitude = readDouble(termFile, term);
        seriesTerms[position].termPhase = readDouble(termFile, term + 8);
        seriesTerms[position].frequency = readDouble(termFile, term + 16);
        term += kTermRecordBytes;
        ++position;
      }
      record.firstTerm = static_cast<int16>(record.firstTerm - first + 1);
    }
  }
  entries = records;
  // Only a load that read both files whole is kept for the next one.
  if (indexCopy.valid && termCopy.valid) {
    decoded.records = records;
    decoded.terms = seriesTerms;
    decoded.valid = true;
  }
}

// T in Julian centuries from J2000.0; tau = T / 10 Julian millennia. Each
// coordinate sums its six series, each term by term in file order, times
// tau^0 .. tau^5. L in radians reduced to 0..2pi, B in radians, R in AU.
SphericalPosition computeHeliocentricPosition(int16 body, double T) {
  SphericalPosition result;
  if (body >= 0 && body < static_cast<int16>(seriesIndex.size())) {
    const double tau = T / 10.0;
    std::array<double, 4> sums{};
    for (int c = kSeriesLongitude; c <= kSeriesRadius; ++c) {
      double sum = 0.0;
      double tauPower = 1.0;
      for (int j = 0; j < kSeriesPowers; ++j) {
        const SeriesIndexRecord& record = seriesIndex[static_cast<std::size_t>(body)][c][j];
        double s = 0.0;
        // Loaded entries always lie inside seriesTerms; the test keeps an
        // entry that no load has checked from reading past it.
        if (record.firstTerm >= 1 && record.firstTerm + record.termCount - 1 <= kMaxSeriesTerms) {
          for (int k = 0; k < record.termCount; ++k) {
            const SeriesTerm& t = seriesTerms[static_cast<std::size_t>(record.firstTerm + k)];
            s += t.amplitude * std::cos(t.termPhase + t.frequency * tau);
          }
        }
        sum += s * tauPower;
        tauPower *= tau;
      }
      sums[static_cast<std::size_t>(c)] = sum;
    }
    result.longitude = reduceAngle(sums[kSeriesLongitude]);
    result.latitude = sums[kSeriesLatitude];
    result.distance = sums[kSeriesRadius];
  }
  heliocentricResult = result;
  return result;
}
