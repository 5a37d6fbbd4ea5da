// The planet-series loader over arbitrary index and term files. The input is
// a body byte, a 16-bit little-endian length of the index file's bytes, the
// index file (SDATA6.DAT) and then the term file (SDATA5.DAT). The loader
// either loads the body or raises failure 53 or 63 with empty series; either
// way the evaluation reads nothing outside its tables. A second load of the
// same body, after a load of another one, gives the same series.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "bodies/planet_series.h"
#include "engine/planet_files.h"
#include "fuzz/fuzz_support.h"
#include "core/failure.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const int16 body = static_cast<int16>(data[0] % 12);
  const std::size_t indexLength = std::min<std::size_t>(data[1] | (data[2] << 8), size - 3);
  const std::string_view rest = bytesOf(data + 3, size - 3);
  fuzzDirectory();
  writeFuzzFile("SDATA6.DAT", rest.substr(0, indexLength));
  writeFuzzFile("SDATA5.DAT", rest.substr(indexLength));
  rereadPlanetSeriesFiles();
  bool loaded = true;
  try {
    loadPlanetSeries(body);
  } catch (const RuntimeFailure& f) {
    loaded = false;
    FUZZ_CHECK(f.code() == failure::kFileNotFound || f.code() == failure::kBadRecordNumber);
  }
  int total = 0;
  for (int coordinate = kSeriesLongitude; coordinate <= kSeriesRadius; ++coordinate) {
    for (int power = 0; power < kSeriesPowers; ++power) {
      const SeriesIndexRecord& record = seriesIndex[static_cast<std::size_t>(std::max<int>(body, 0) % 9)]
                                                   [static_cast<std::size_t>(coordinate)]
                                                   [static_cast<std::size_t>(power)];
      if (body >= 1 && body <= 8) {
        FUZZ_CHECK(record.termCount >= 0);
        if (!loaded) FUZZ_CHECK(record.termCount == 0);
        total += record.termCount;
      }
    }
  }
  FUZZ_CHECK(total <= kMaxSeriesTerms);
  for (double T : {-10.0, 0.0, 0.26, 10.0}) computeHeliocentricPosition(body, T);

  const SeriesIndexTable indexAfterFirst = seriesIndex;
  const auto termsAfterFirst = seriesTerms;
  const auto loadQuietly = [](int16 which) {
    try {
      loadPlanetSeries(which);
    } catch (const RuntimeFailure&) {
    }
  };
  loadQuietly(static_cast<int16>(body % 8 + 1));
  loadQuietly(body);
  for (std::size_t b = 0; b < seriesIndex.size(); ++b) {
    if (static_cast<int>(b) != body) continue;
    for (int coordinate = kSeriesLongitude; coordinate <= kSeriesRadius; ++coordinate) {
      for (int power = 0; power < kSeriesPowers; ++power) {
        const SeriesIndexRecord& now = seriesIndex[b][static_cast<std::size_t>(coordinate)][static_cast<std::size_t>(power)];
        const SeriesIndexRecord& then = indexAfterFirst[b][static_cast<std::size_t>(coordinate)][static_cast<std::size_t>(power)];
        FUZZ_CHECK(now.firstTerm == then.firstTerm && now.termCount == then.termCount);
      }
    }
  }
  for (std::size_t i = 0; i < seriesTerms.size(); ++i) {
    // Bytes compared, so that a NaN read from the file equals itself.
    FUZZ_CHECK(std::memcmp(&seriesTerms[i], &termsAfterFirst[i], sizeof(SeriesTerm)) == 0);
  }
  return 0;
}
