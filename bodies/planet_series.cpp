#include "bodies/planet_series.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/angles.h"
#include "core/failure.h"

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
int16 readInt16(std::string_view bytes, std::size_t at) {
  const auto low = static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]));
  const auto high = static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at + 1]));
  return static_cast<int16>(static_cast<std::uint16_t>(low | (high << 8)));
}

double readDouble(std::string_view bytes, std::size_t at) {
  std::uint64_t bits = 0;
  for (int k = 7; k >= 0; --k) {
    bits = (bits << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(k)]);
  }
  return std::bit_cast<double>(bits);
}

// The index names where each series lies, so a fault found in the layout is
// the index's unless the terms file is shorter than the index says.
[[noreturn]] void raiseBadSeriesFile(int body, const std::string& what, const char* file = kIndexFileName) {
  raiseFileFailure(failure::kBadRecordNumber, file,
                   "planet series of body " + std::to_string(body) + ": " + what);
}

// Checks the 18 index records of one body against the files' sizes and the
// layout the decoder relies on (series one after the other from the first),
// and raises failure 63 where they do not hold.
void checkBodyIndex(int body, const BodySeriesIndex& records, std::size_t termRecords) {
  const int first = records[kSeriesLongitude][0].firstTerm;
  if (first < 1) {
    raiseBadSeriesFile(body, "first term record " + std::to_string(first) + " in " + kTermFileName);
  }
  int position = 1;  // where the next series goes in the body's terms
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

bool hasPlanetSeries(int16 body) { return body >= kFirstBodyInFiles && body <= kLastBodyInFiles; }

// Reads the 18 index records of the body and its terms, in the same order;
// each record's firstTerm becomes the position of its series in the terms.
PlanetSeries decodePlanetSeries(int16 body, std::string_view indexFile, std::string_view termFile) {
  PlanetSeries series;
  series.body = body;
  if (!hasPlanetSeries(body)) return series;

  const std::size_t indexStart =
      static_cast<std::size_t>(body - 1) * kRecordsPerBody * kIndexRecordBytes;
  if (indexFile.size() < indexStart + kRecordsPerBody * kIndexRecordBytes) {
    raiseBadSeriesFile(body, std::string(kIndexFileName) + " is too short (" +
                                 std::to_string(indexFile.size()) + " bytes)");
  }
  BodySeriesIndex records{};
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
  for (int c = kSeriesLongitude; c <= kSeriesRadius; ++c) {
    for (int j = 0; j < kSeriesPowers; ++j) {
      SeriesIndexRecord& record = records[c][j];
      for (int k = 0; k < record.termCount; ++k) {
        series.terms.push_back(SeriesTerm{readDouble(termFile, term), readDouble(termFile, term + 8),
                                          readDouble(termFile, term + 16)});
        term += kTermRecordBytes;
      }
      record.firstTerm = static_cast<int16>(record.firstTerm - first + 1);
    }
  }
  series.index = records;
  return series;
}

// T in Julian centuries from J2000.0; tau = T / 10 Julian millennia. Each
// coordinate sums its six series, each term by term in file order, times
// tau^0 .. tau^5. L in radians reduced to 0..2pi, B in radians, R in AU.
SphericalPosition evaluatePlanetSeries(const PlanetSeries& series, double T) {
  const double tau = T / 10.0;
  std::array<double, 4> sums{};
  const auto termCount = static_cast<int>(series.terms.size());
  for (int c = kSeriesLongitude; c <= kSeriesRadius; ++c) {
    double sum = 0.0;
    double tauPower = 1.0;
    for (int j = 0; j < kSeriesPowers; ++j) {
      const SeriesIndexRecord& record = series.index[static_cast<std::size_t>(c)][static_cast<std::size_t>(j)];
      double s = 0.0;
      // Decoded entries always lie inside the terms; the test keeps an
      // entry that no decoder has checked from reading past them.
      if (record.firstTerm >= 1 && record.firstTerm + record.termCount - 1 < termCount) {
        const SeriesTerm* t = series.terms.data() + record.firstTerm;
        for (int k = 0; k < record.termCount; ++k) {
          s += t[k].amplitude * std::cos(t[k].termPhase + t[k].frequency * tau);
        }
      }
      sum += s * tauPower;
      tauPower *= tau;
    }
    sums[static_cast<std::size_t>(c)] = sum;
  }
  SphericalPosition result;
  result.longitude = reduceAngle(sums[kSeriesLongitude]);
  result.latitude = sums[kSeriesLatitude];
  result.distance = sums[kSeriesRadius];
  return result;
}
