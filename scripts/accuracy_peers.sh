#!/usr/bin/env bash
# Accuracy against Swiss Ephemeris (npm swisseph with its bundled ephemeris
# files): for CASES (500) seeded random instants from 1900 to 2100 and places
# from 70 S to 70 N, the largest and the RMS difference of tolmera's apparent
# geocentric Greenwich hour angle and declination of the Sun, the Moon,
# Venus, Mars, Jupiter, Saturn and the navigational stars, of the summary's
# rise, transit and set times (same standard altitudes, no refraction) and
# of its Moon phases. bench/peers/swiss_accuracy.js says what is compared.
#
#   bash scripts/accuracy_peers.sh [CASES [SEED]]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/peers_setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLMERA_BENCH=ON >/dev/null
cmake --build build -j"$(nproc)" --target peers_tolmera tolmera_data >/dev/null
node bench/peers/swiss_accuracy.js ./build/bench/peers_tolmera "${1:-500}" "${2:-20261222}"
