#!/usr/bin/env bash
# The almanac's speed against its peers, in one run: a year of hourly values
# (GHA of Aries; GHA and Dec of the Sun, the Moon and the eight planets
# Mercury to Pluto; the Moon's HP; the planets' magnitudes) with
#   tolmera almanac --days 365 --format csv --table hourly
# (the whole process, output written), with astronomy-engine, Swiss
# Ephemeris (npm swisseph, Moshier) and PyEphem (their work and their CSV
# text; their whole process too); the ratios; how closely the values agree;
# then a year of the events table (the 31 latitudes' sunrise, sunset, civil
# and nautical twilight, moonrise and moonset) with
#   tolmera almanac --days 365 --format csv --table events
# against the same peers' searches, the ratios (target: at least 100 times
# astronomy-engine's searches, "target not met" below) and the agreement
# of the events within stated limits; and the time of a year's PDF. Each
# time is the best of REPEATS runs.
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
swiss=(node bench/peers/swiss_hourly.js "$year" "$month" "$day" "$days" "$work/swiss.csv")

t_tolmera=$(best_wall "${tolmera[@]}")
w_astronomy=$(best_work "${astronomy[@]}")
t_astronomy=$(best_wall "${astronomy[@]}")
w_pyephem=$(best_work "${pyephem[@]}")
t_pyephem=$(best_wall "${pyephem[@]}")
w_swiss=$(best_work "${swiss[@]}")
t_swiss=$(best_wall "${swiss[@]}")
astronomy_version=$(node -p 'require("./bench/peers/node_modules/astronomy-engine/package.json").version')
pyephem_version=$(/usr/bin/python3 -c 'import ephem; print(ephem.__version__)')

echo "== A year of hourly values: $days days from $from, 11 bodies, best of $repeats"
echo "(tolmera's whole process, start to exit with the file written, against each peer's work alone and its whole process)"
printf '| program | work (s) | whole process (s) | tolmera faster than its work | than its process |\n|---|---|---|---|---|\n'
printf '| tolmera almanac --format csv --table hourly | | %.3f | | |\n' "$t_tolmera"
printf '| astronomy-engine %s (node %s) | %.3f | %.3f | %s x | %s x |\n' "$astronomy_version" "$(node --version)" \
  "$w_astronomy" "$t_astronomy" "$(ratio "$w_astronomy" "$t_tolmera")" "$(ratio "$t_astronomy" "$t_tolmera")"
printf '| Swiss Ephemeris (npm swisseph, Moshier) | %.3f | %.3f | %s x | %s x |\n' "$w_swiss" "$t_swiss" \
  "$(ratio "$w_swiss" "$t_tolmera")" "$(ratio "$t_swiss" "$t_tolmera")"
printf '| PyEphem %s | %.3f | %.3f | %s x | %s x |\n' "$pyephem_version" "$w_pyephem" "$t_pyephem" \
  "$(ratio "$w_pyephem" "$t_tolmera")" "$(ratio "$t_pyephem" "$t_tolmera")"
echo
# Limits: 5" for the Sun and the planets, 15" for the Moon and Pluto
# (PyEphem and Swiss Ephemeris); astronomy-engine documents its places to
# 1' and is held to that.
echo "Agreement, PyEphem against tolmera (limits 5\", the Moon and Pluto 15\"):"
/usr/bin/python3 bench/peers/compare_hourly.py "$work/pyephem.csv" "$work/tolmera.csv" 5 15 || true
echo "Agreement, astronomy-engine against tolmera (limit 60\"):"
/usr/bin/python3 bench/peers/compare_hourly.py "$work/astronomy.csv" "$work/tolmera.csv" 60 60 || true
echo "Agreement, Swiss Ephemeris against tolmera (limits 5\", the Moon and Pluto 15\"):"
/usr/bin/python3 bench/peers/compare_hourly.py "$work/swiss.csv" "$work/tolmera.csv" 5 15 || true

echo
echo "== A year of the events table: $days days from $from, 31 latitudes, best of $repeats"
events=(./build/tolmera almanac --from "$from" --days "$days" --format csv --table events --output "$work/events.csv")
t_events=$(best_wall "${events[@]}")
/usr/bin/python3 - "$work/events.csv" >"$work/events.txt" <<'PY'
import sys
for row in open(sys.argv[1]).read().splitlines()[1:]:
    date, lat, event, utc, state = row.split(',')
    if utc:
        print('%s %s %s %s' % (date[5:].replace('-', ''), lat, event, utc[11:19]))
PY
e_astronomy=(node bench/peers/events_peers.js astronomy "$year" "$month" "$day" "$days" "$work/events_astronomy.txt")
e_pyephem=(/usr/bin/python3 bench/peers/events_pyephem.py "$year" "$month" "$day" "$days" "$work/events_pyephem.txt")
# Swiss Ephemeris's searches take about 1.5 ms each: one run.
e_swiss=(node bench/peers/events_peers.js swiss "$year" "$month" "$day" "$days" "$work/events_swiss.txt")
we_astronomy=$(best_work "${e_astronomy[@]}")
te_astronomy=$(best_wall "${e_astronomy[@]}")
we_pyephem=$(best_work "${e_pyephem[@]}")
te_pyephem=$(best_wall "${e_pyephem[@]}")
we_swiss=$(repeats=1; best_work "${e_swiss[@]}")
te_swiss=$we_swiss
printf '| program | work (s) | whole process (s) | tolmera faster than its work | than its process |\n|---|---|---|---|---|\n'
printf '| tolmera almanac --format csv --table events | | %.3f | | |\n' "$t_events"
for peer in "astronomy-engine $we_astronomy $te_astronomy" "Swiss_Ephemeris $we_swiss $te_swiss" \
            "PyEphem $we_pyephem $te_pyephem"; do
  read -r peer_name peer_work peer_whole <<<"$peer"
  printf '| %s | %.3f | %.3f | %s x | %s x |\n' "$peer_name" "$peer_work" "$peer_whole" \
    "$(ratio "$peer_work" "$t_events")" "$(ratio "$peer_whole" "$t_events")"
done
if awk -v a="$we_astronomy" -v t="$t_events" 'BEGIN {exit !(a / t < 100)}'; then
  echo "target not met: the events table $(ratio "$we_astronomy" "$t_events") x faster than astronomy-engine's searches (target 100 x)"
fi
echo "Agreement of the first time of each event, tolmera against each (limit 120 s: the almanac's places are"
echo "geocentric, so the Sun's 9\" parallax moves a grazing crossing near the poles by a minute or two):"
for peer in "astronomy astronomy-engine" "swiss Swiss_Ephemeris" "pyephem PyEphem(Moon_58S-58N)"; do
  read -r peer_file peer_name <<<"$peer"
  /usr/bin/python3 bench/peers/compare_events_table.py "$work/events.txt" "$work/events_$peer_file.txt" "$peer_name" 120 || true
done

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
