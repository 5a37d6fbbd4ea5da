// Turns a UTF-8 text with LF line ends (the form people edit) into the code
// page 437 file with CR LF line ends that the program reads. Lines that begin
// with "#|" are notes for the people who edit the source and are left out.
//   cp437conv SOURCE TARGET
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/cp437.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: cp437conv SOURCE TARGET\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "cp437conv: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::ostringstream source;
  source << in.rdbuf();
  int badLine = 0;
  auto out = cp437::fromUtf8Source(source.str(), badLine);
  if (!out) {
    std::cerr << argv[1] << ":" << badLine << ": not UTF-8, or a character code page 437 lacks\n";
    return 1;
  }
  std::ofstream o(argv[2], std::ios::binary | std::ios::trunc);
  o << *out;
  if (!o) {
    std::cerr << "cp437conv: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
