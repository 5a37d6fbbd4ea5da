// Entry point of tolmera. The command line and the shell arrive with the
// platform layer; until then the program only answers --version.
#include <cstring>
#include <iostream>

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
    std::cout << "tolmera " << TOLMERA_VERSION << "\n";
    return 0;
  }
  std::cout << "tolmera " << TOLMERA_VERSION << "\n";
  return 0;
}
