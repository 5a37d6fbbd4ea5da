// Helpers shared by the fuzz targets: a private working directory for the
// targets that read files, keys made from input bytes, and the check that
// stops a run on a broken invariant.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "platform/datafiles.h"
#include "platform/keyboard.h"
#include "platform/key_script.h"
#include "platform/scripted_backend.h"

// A broken invariant is a finding: report it and abort, so that libFuzzer
// keeps the input.
#define FUZZ_CHECK(condition)                                                  \
  do {                                                                         \
    if (!(condition)) {                                                        \
      std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", #condition,      \
                   __FILE__, __LINE__);                                        \
      std::abort();                                                            \
    }                                                                          \
  } while (0)

inline std::string_view bytesOf(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Makes a fresh directory the working directory and the data directory, once
// per process, so that data files written by a target are the ones read.
inline const std::filesystem::path& fuzzDirectory() {
  static const std::filesystem::path directory = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "tolmera-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    std::filesystem::current_path(pattern);
    setDataDirectory(pattern);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(std::filesystem::current_path(ec), ec);
    });
    return std::filesystem::path(pattern);
  }();
  return directory;
}

inline void writeFuzzFile(const std::string& name, std::string_view contents) {
  std::ofstream out(fuzzDirectory() / name, std::ios::binary | std::ios::trunc);
  out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
}

// The keys of a byte string: a 0 byte followed by another byte is the
// extended key of that scan code, any other byte the key of that byte.
inline KeyScript keysFromBytes(std::string_view bytes) {
  KeyScript script;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    ScriptStep step;
    if (bytes[i] == '\0' && i + 1 < bytes.size()) {
      step.key = extendedKey(static_cast<unsigned char>(bytes[++i]));
    } else {
      step.key = Key(1, bytes[i]);
    }
    script.push_back(step);
  }
  return script;
}

// Installs a scripted backend that reads these keys and drops its dumps;
// when the keys run out the program's next read ends it (ProgramEnd).
inline void installFuzzKeys(KeyScript script) {
  installBackend(std::make_unique<ScriptedBackend>(std::move(script), DumpSink{}));
}
