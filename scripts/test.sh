#!/usr/bin/env bash
# Builds and runs every test twice: a plain build in which any warning of
# -Wall -Wextra fails the build, and a build under AddressSanitizer and
# UndefinedBehaviorSanitizer; then runs each fuzz target for a few seconds.
# The test that reruns the planet series generator needs node and the pinned
# astronomia package of tools/vsop87: both are installed here, so that it
# runs instead of being skipped; the package goes into the build tree
# (build/vsop87/node_modules), never into the source tree.
set -euo pipefail
cd "$(dirname "$0")/.."
extra=()
command -v node >/dev/null || extra+=(nodejs)
command -v npm >/dev/null || extra+=(npm)
bash scripts/setup.sh "${extra[@]}"
vsop87=build/vsop87
mkdir -p "$vsop87"
if ! cmp -s tools/vsop87/package-lock.json "$vsop87/package-lock.json" ||
   [ ! -f "$vsop87/node_modules/astronomia/package.json" ]; then
  cp tools/vsop87/package.json tools/vsop87/package-lock.json "$vsop87/"
  (cd "$vsop87" && npm ci --no-audit --no-fund >/dev/null)
fi
jobs=$(nproc)

echo "== plain build (warnings are errors)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLMERA_WERROR=ON -DTOLMERA_BENCH=ON >/dev/null
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure --no-tests=error -j"$jobs")

echo "== AddressSanitizer and UndefinedBehaviorSanitizer build"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTOLMERA_WERROR=ON -DTOLMERA_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build-asan && ctest --output-on-failure --no-tests=error -j"$jobs")

echo "== fuzz targets, a few seconds each"
bash scripts/fuzz.sh
