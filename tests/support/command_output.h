// What a shell command prints on its standard output, read to its end (empty
// when the command cannot be started): for the tests that read a document
// back through poppler-utils (pdfinfo, pdftotext).
#pragma once

#include <cstdio>
#include <string>

inline std::string commandOutput(const std::string& command) {
  std::string text;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return text;
  char buffer[65536];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, n);
  ::pclose(pipe);
  return text;
}
