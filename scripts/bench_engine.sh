#!/usr/bin/env bash
# The engine's figures in one run: one call of computePlace, rising and
# setting and twilight against astronomy-engine, Swiss Ephemeris and PyEphem
# (bench_calls.sh); a year of the hourly and the events tables against the
# same three (bench_almanac.sh); the almanac's peak memory for 1, 365 and
# 3650 days of each table (bench_memory.sh). Each part prints "target not
# met" where a ratio or a check falls short.
#
#   bash scripts/bench_engine.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/bench_calls.sh
echo
bash scripts/bench_almanac.sh
echo
bash scripts/bench_memory.sh
