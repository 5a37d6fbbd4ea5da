#!/usr/bin/env bash
# The year benchmark: tolmera's engine against PyEphem and astronomy-engine
# on the same work, in one run, with each one's time (the work alone, best
# of REPEATS runs), tolmera's speed ratio to it, and a check that the
# programs did the same work.
#
#   (a) the hourly almanac: the apparent geocentric GHA and declination of
#       the Sun, the Moon, Venus, Mars, Jupiter and Saturn every hour of
#       DAYS days (52 560 places for 365), the Sun's and the Moon's rising,
#       transit and setting each day, and the phases of the Moon;
#   (b) the summary's year: the rising, transit and setting of the six
#       bodies and the summary's four phases, each day.
#
# The same-work check: places within 1" (the Sun and the planets) and 10"
# (the Moon) along the sky, events within a minute. astronomy-engine
# documents its places to +-1' only, so its places are checked against that
# limit (and shown against 1"/10").
#
#   bash scripts/bench_year.sh [LAT LON ZONE YEAR DAYS]
#   (default: Paris, 48.85 N 2.35 E, zone +1, 365 days of 2026)
#   REPEATS=3 in the environment changes the count.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/peers_setup.sh >/dev/null

args=("$@")
[ $# -eq 5 ] || args=(48.85 2.35 1 2026 365)
read -r lat lon zone year days <<<"${args[*]}"
repeats=${REPEATS:-3}

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLMERA_BENCH=ON >/dev/null
cmake --build build -j"$(nproc)" --target tolmera_year tolmera_data >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Best time of the runs of one program; the files of its last run are kept.
best_time() {
  local best=""
  for _ in $(seq "$repeats"); do
    local s
    s=$("$@" | awk '/^seconds/ {print $2}')
    if [ -z "$best" ] || awk -v a="$s" -v b="$best" 'BEGIN {exit !(a < b)}'; then best=$s; fi
  done
  echo "$best"
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.1f", a / b}'; }

pyephem_version=$(/usr/bin/python3 -c 'import ephem; print(ephem.__version__)')
astronomy_version=$(node -p 'require("./bench/peers/node_modules/astronomy-engine/package.json").version')
echo "tolmera $(git rev-parse --short HEAD), PyEphem $pyephem_version (/usr/bin/python3), astronomy-engine" \
     "$astronomy_version (node $(node --version)); $days days of $year at $lat, $lon (zone $zone);" \
     "best of $repeats; load average $(cut -d' ' -f1-3 /proc/loadavg)"

echo
echo "== (a) The hourly almanac: $((days * 24 * 6)) places, the Sun's and the Moon's events, the phases"
ta_t=$(best_time ./build/bench/tolmera_year hourly "$lat" "$lon" "$zone" "$year" "$days" \
       "$work/a_tolmera_places.txt" "$work/a_tolmera_events.txt")
ta_p=$(best_time /usr/bin/python3 bench/peers/pyephem_year.py "$lat" "$lon" "$zone" "$year" "$days" \
       "$work/a_pyephem_places.txt" "$work/a_pyephem_events.txt")
ta_a=$(best_time node bench/peers/astronomy_year.js "$lat" "$lon" "$zone" "$year" "$days" \
       "$work/a_astronomy_places.txt" "$work/a_astronomy_events.txt")

echo "== (b) The summary's year: six bodies' rising, transit and setting and four phases a day"
tb_t=$(best_time ./build/bench/tolmera_year summary "$lat" "$lon" "$zone" "$year" "$days" \
       "$work/b_tolmera_events.txt")
tb_p=$(best_time /usr/bin/python3 bench/peers/pyephem_almanac.py "$lat" "$lon" "$zone" "$year" 1 1 "$days" \
       "$work/b_pyephem_events.txt")
tb_a=$(best_time node bench/peers/astronomy_almanac.js "$lat" "$lon" "$zone" "$year" 1 1 "$days" \
       "$work/b_astronomy_events.txt")

fastest_a=$(awk -v p="$ta_p" -v a="$ta_a" 'BEGIN {print (p < a ? p : a)}')
fastest_b=$(awk -v p="$tb_p" -v a="$tb_a" 'BEGIN {print (p < a ? p : a)}')
echo
printf '| program | (a) hourly year (s) | tolmera faster by | (b) summary year (s) | tolmera faster by |\n'
printf '|---|---|---|---|---|\n'
printf '| tolmera | %.3f | | %.3f | |\n' "$ta_t" "$tb_t"
printf '| PyEphem %s | %.3f | %s x | %.3f | %s x |\n' "$pyephem_version" "$ta_p" "$(ratio "$ta_p" "$ta_t")" \
  "$tb_p" "$(ratio "$tb_p" "$tb_t")"
printf '| astronomy-engine %s | %.3f | %s x | %.3f | %s x |\n' "$astronomy_version" "$ta_a" \
  "$(ratio "$ta_a" "$ta_t")" "$tb_a" "$(ratio "$tb_a" "$tb_t")"
echo
echo "Against the faster peer: (a) $(ratio "$fastest_a" "$ta_t") x, (b) $(ratio "$fastest_b" "$tb_t") x (target 10 x)"
for pair in "a $fastest_a $ta_t" "b $fastest_b $tb_t"; do
  read -r what peer ours <<<"$pair"
  if awk -v p="$peer" -v t="$ours" 'BEGIN {exit !(p / t < 10)}'; then echo "target not met: ($what) below 10 x"; fi
done

# The whole processes, start to exit (one run each), beside the work alone.
now() { date +%s%N; }
whole() {
  local s e
  s=$(now)
  "$@" >/dev/null
  e=$(now)
  awk -v a="$s" -v b="$e" 'BEGIN {printf "%.3f", (b - a) / 1e9}'
}
echo
echo "Whole processes (s), (a): tolmera $(whole ./build/bench/tolmera_year hourly "$lat" "$lon" "$zone" "$year" "$days"), PyEphem $(whole /usr/bin/python3 bench/peers/pyephem_year.py "$lat" "$lon" "$zone" "$year" "$days"), astronomy-engine $(whole node bench/peers/astronomy_year.js "$lat" "$lon" "$zone" "$year" "$days")"
echo "Whole processes (s), (b): tolmera $(whole ./build/bench/tolmera_year summary "$lat" "$lon" "$zone" "$year" "$days"), PyEphem $(whole /usr/bin/python3 bench/peers/pyephem_almanac.py "$lat" "$lon" "$zone" "$year" 1 1 "$days"), astronomy-engine $(whole node bench/peers/astronomy_almanac.js "$lat" "$lon" "$zone" "$year" 1 1 "$days")"

echo
echo "== Same work"
# A check that fails is said so: "target not met" at the end.
# (each check runs in a subshell: its failures are counted in a file).
check() { "$@" || { echo x >>"$work/failed_checks"; echo " (NOT the same)"; }; }
echo "(a) places, PyEphem - tolmera:          $(check node bench/peers/compare_places.js "$work/a_tolmera_places.txt" "$work/a_pyephem_places.txt")"
echo "(a) places, astronomy-engine - tolmera: $(check node bench/peers/compare_places.js "$work/a_tolmera_places.txt" "$work/a_astronomy_places.txt")"
echo "(a) places, astronomy-engine - tolmera, against its documented 60\": $(check node bench/peers/compare_places.js "$work/a_tolmera_places.txt" "$work/a_astronomy_places.txt" 60)"
echo "(a) places, astronomy-engine - PyEphem: $(check node bench/peers/compare_places.js "$work/a_pyephem_places.txt" "$work/a_astronomy_places.txt")"
echo "(a) events, PyEphem - tolmera:          $(check node bench/peers/compare_events.js "$work/a_tolmera_events.txt" "$work/a_pyephem_events.txt" 60)"
echo "(a) events, astronomy-engine - tolmera: $(check node bench/peers/compare_events.js "$work/a_tolmera_events.txt" "$work/a_astronomy_events.txt" 60)"
echo "(b) events, PyEphem - tolmera:          $(check node bench/peers/compare_events.js "$work/b_tolmera_events.txt" "$work/b_pyephem_events.txt" 60)"
echo "(b) events, astronomy-engine - tolmera: $(check node bench/peers/compare_events.js "$work/b_tolmera_events.txt" "$work/b_astronomy_events.txt" 60)"
if [ -s "$work/failed_checks" ]; then
  echo "target not met: $(wc -l <"$work/failed_checks") of the same-work checks fall short"
fi
