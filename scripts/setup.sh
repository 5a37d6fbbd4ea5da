#!/usr/bin/env bash
# Installs the Debian packages that are missing, and any further packages
# named as arguments; safe to run any number of times.
#   bash scripts/setup.sh          what the build, the tests and the benchmarks need
#   bash scripts/setup.sh --run    only what building and running the program needs
set -euo pipefail
run_packages=(build-essential cmake pkg-config libncurses-dev libcairo2-dev libfontconfig-dev
              fonts-dejavu-core)
# The tests (GoogleTest, tmux for the terminal tests, man-db for the manual
# page, PyEphem for the reference values, poppler-utils to read the PDF
# pages back, file for cpack's Debian package), the benchmarks and the
# sanitizers and fuzz targets (clang and its runtime).
test_packages=(libgtest-dev libbenchmark-dev tmux python3-ephem clang libclang-rt-14-dev man-db
               poppler-utils file)
if [ "${1:-}" = "--run" ]; then
  shift
  packages=("${run_packages[@]}" "$@")
else
  packages=("${run_packages[@]}" "${test_packages[@]}" "$@")
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq "${missing[@]}"
fi
