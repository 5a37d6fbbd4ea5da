#!/usr/bin/env bash
# The almanac's speed against its peers, in one run: a year of hourly values
# (GHA of Aries; GHA and Dec of the Sun, the Moon and the eight planets
# Mercury to Pluto; the Moon's HP; the planets' magnitudes) with
#   tolmera almanac --days 365 --format csv --table hourly
# (the whole process, output written), with astronomy-engine and with
# PyEphem (their work and their CSV text; their whole process too); the
# ratios; how closely the values agree; and the time of a year's PDF.
# Each time is the best of REPEATS runs.
#
#   bash scripts/bench_almanac.sh [YEAR-MONTH-DAY [DAYS]]   (default 2027-01-01, 365)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/peers_setup.sh

from=${1:-2027-01-01}
days=${2:-365}
repeats=${REPEATS:-5}
IFS=- read -r year month day <<<"$from"
month=$((10#$month))
day=$((10#$day))

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target tolmera tolmera_data >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

now() { date +%s%N; }
# Best wall time (s) of a command over the runs.
best_wall() {
  local best=""
  for _ in $(seq "$repeats"); do
    local s e t
    s=$(now)
    "$@" >/dev/null
    e=$(now)
    t=$(awk -v a="$s" -v b="$e" 'BEGIN {printf "%.4f", (b - a) / 1e9}')
    if [ -z "$best" ] || awk -v a="$t" -v b="$best" 'BEGIN {exit !(a < b)}'; then best=$t; fi
  done
  echo "$best"
}
# Best "seconds S" a peer reports for its work.
best_work() {
  local best=""
  for _ in $(seq "$repeats"); do
    local t
    t=$("$@" | awk '/^seconds/ {print $2}')
    if [ -z "$best" ] || awk -v a="$t" -v b="$best" 'BEGIN {exit !(a < b)}'; then best=$t; fi
  done
  echo "$best"
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.1f", a / b}'; }

tolmera=(./build/tolmera almanac --from "$from" --days "$days" --format csv --table hourly --output "$work/tolmera.csv")
astronomy=(node bench/peers/astronomy_hourly.js "$year" "$month" "$day" "$days" "$work/astronomy.csv")
pyephem=(/usr/bin/python3 bench/peers/pyephem_hourly.py "$year" "$month" "$day" "$days" "$work/pyephem.csv")

t_tolmera=$(best_wall "${tolmera[@]}")
w_astronomy=$(best_work "${astronomy[@]}")
t_astronomy=$(best_wall "${astronomy[@]}")
w_pyephem=$(best_work "${pyephem[@]}")
t_pyephem=$(best_wall "${pyephem[@]}")
astronomy_version=$(node -p 'require("./bench/peers/node_modules/astronomy-engine/package.json").version')
pyephem_version=$(/usr/bin/python3 -c 'import ephem; print(ephem.__version__)')

echo "== A year of hourly values: $days days from $from, 11 bodies, best of $repeats"
echo "(tolmera's whole process, start to exit with the file written, against each peer's work alone and its whole process)"
printf '| program | work (s) | whole process (s) | tolmera faster than its work | than its process |\n|---|---|---|---|---|\n'
printf '| tolmera almanac --format csv --table hourly | | %.3f | | |\n' "$t_tolmera"
printf '| astronomy-engine %s (node %s) | %.3f | %.3f | %s x | %s x |\n' "$astronomy_version" "$(node --version)" \
  "$w_astronomy" "$t_astronomy" "$(ratio "$w_astronomy" "$t_tolmera")" "$(ratio "$t_astronomy" "$t_tolmera")"
printf '| PyEphem %s | %.3f | %.3f | %s x | %s x |\n' "$pyephem_version" "$w_pyephem" "$t_pyephem" \
  "$(ratio "$w_pyephem" "$t_tolmera")" "$(ratio "$t_pyephem" "$t_tolmera")"
echo
echo "Agreement, PyEphem against tolmera:"
/usr/bin/python3 bench/peers/compare_hourly.py "$work/pyephem.csv" "$work/tolmera.csv"
echo "Agreement, astronomy-engine against tolmera:"
/usr/bin/python3 bench/peers/compare_hourly.py "$work/astronomy.csv" "$work/tolmera.csv"

echo
echo "== A year's PDF (two A4 pages, an opening, per three days), best of $repeats"
pdf=(./build/tolmera almanac --from "$from" --days "$days" --format pdf --output "$work/year.pdf")
t_pdf=$(best_wall "${pdf[@]}")
cpu=$( { /usr/bin/time -f '%U %S' "${pdf[@]}"; } 2>&1 | tail -1 | awk '{printf "%.3f", $1 + $2}')
printf 'wall %.3f s, processor %s s (one thread), %s bytes\n' "$t_pdf" "$cpu" "$(stat -c %s "$work/year.pdf")"

echo
echo "== The year's book (--year $year: front pages, daily openings, tables) on one core, best of $repeats (target: under 3 s)"
book=(taskset -c 0 ./build/tolmera almanac --year "$year" --format pdf --output "$work/book.pdf")
t_book=$(best_wall "${book[@]}")
printf 'wall %.3f s, %s pages, %s bytes\n' "$t_book" "$(pdfinfo "$work/book.pdf" | awk '/^Pages:/ {print $2}')" \
  "$(stat -c %s "$work/book.pdf")"
