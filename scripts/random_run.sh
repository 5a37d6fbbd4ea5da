#!/usr/bin/env bash
# The long random run: 200 000 seeded random keys (tests/scenarios/random_keys.h)
# played into the program built under AddressSanitizer and
# UndefinedBehaviorSanitizer (build-asan). It fails on a crash, a sanitizer
# report, an exit status other than 0, a damaged SDATA3.DAT, or a key that
# keeps the program busy for a second or more.
#   bash scripts/random_run.sh [KEYS [SEED]]      # defaults: 200000, 1
set -euo pipefail
cd "$(dirname "$0")/.."
keys=${1:-200000}
seed=${2:-1}
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTOLMERA_WERROR=ON -DTOLMERA_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$(nproc)" --target tolmera scenarios_tests >/dev/null
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
TOLMERA_RANDOM_KEYS=$keys TOLMERA_RANDOM_SEED=$seed TOLMERA_RANDOM_KEY_LIMIT=1 \
  build-asan/tests/scenarios_tests --gtest_filter='RandomRun.*'
