#!/usr/bin/env bash
# The engine's functions one call at a time against the peers' own per-call
# functions, in one run: the full place (apparent, topocentric, horizontal)
# of the Sun, the Moon, Mars and Jupiter at CASES (2000) seeded random
# instants and observers over 1600-2499 (tolmera computePlace;
# astronomy-engine Equator + Horizon; Swiss Ephemeris swe_calc_ut +
# swe_azalt, its Moshier ephemeris; PyEphem compute and the altitude and
# azimuth read), the Sun's rising and setting of a day and the civil
# twilight of a day (tolmera computeRiseTransitSet and computeTwilight, one
# call a day; the peers' searches, one a rising or setting: astronomy-engine
# SearchAltitude, Swiss swe_rise_trans_true_hor, PyEphem next_rising and
# next_setting). Each time is a call's (a day's for the events), the median
# of 5 rounds inside each program; the whole processes are timed too. Then
# the same-work check: the places and events within stated limits, set by
# the spread of the programs' Delta T at the ends of the range (up to a
# quarter of an hour in 2500: 1' for the Sun and the planets, 10' for the
# Moon) and by tolmera's rising and setting (the three-point method of the
# design, 15 s). "target not met" is printed where a ratio (computePlace at
# least twice as fast as astronomy-engine's place) or a check falls short.
#
#   bash scripts/bench_calls.sh [CASES [SEED]]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/peers_setup.sh >/dev/null
cases=${1:-2000}
seed=${2:-20270104}

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLMERA_BENCH=ON >/dev/null
cmake --build build -j"$(nproc)" --target calls_tolmera tolmera_data >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
/usr/bin/python3 - "$cases" "$seed" >"$work/instants.txt" <<'PY'
import random, sys
r = random.Random(int(sys.argv[2]))
for _ in range(int(sys.argv[1])):
    print("%.6f %.4f %.4f" % (r.uniform(2305447.5, 2634166.5), r.uniform(-60, 60), r.uniform(-180, 180)))
PY

now() { date +%s%N; }
# Runs a program, keeping its "time" lines in $1 and its whole process time.
run() {
  local times=$1
  shift
  local s e
  s=$(now)
  "$@" >"$times"
  e=$(now)
  awk -v a="$s" -v b="$e" 'BEGIN {printf "%.3f", (b - a) / 1e9}'
}
p_tolmera=$(run "$work/t.time" ./build/bench/calls_tolmera "$work/instants.txt" "$work/t.txt")
p_astronomy=$(run "$work/a.time" node bench/peers/calls_peers.js astronomy "$work/instants.txt" "$work/a.txt")
p_swiss=$(run "$work/s.time" node bench/peers/calls_peers.js swiss "$work/instants.txt" "$work/s.txt")
p_pyephem=$(run "$work/p.time" /usr/bin/python3 bench/peers/calls_pyephem.py "$work/instants.txt" "$work/p.txt")

value() { awk -v w="$2" '$1 == "time" && $2 == w {print $3}' "$1"; }
echo "== One call: $cases instants over 1600-2499 (seed $seed), median of 5 rounds, microseconds a call"
echo "(astronomy-engine $(node -p 'require("./bench/peers/node_modules/astronomy-engine/package.json").version')," \
  "Swiss Ephemeris (npm swisseph $(node -p 'require("./bench/peers/node_modules/swisseph/package.json").version'), Moshier)," \
  "PyEphem $(/usr/bin/python3 -c 'import ephem; print(ephem.__version__)'))"
printf '| work | tolmera | astronomy-engine | Swiss Ephemeris | PyEphem | tolmera faster than each |\n|---|---|---|---|---|---|\n'
for what in place_sun place_moon place_mars place_jupiter riseset_sun twilight_civil; do
  t=$(value "$work/t.time" $what)
  a=$(value "$work/a.time" $what)
  s=$(value "$work/s.time" $what)
  p=$(value "$work/p.time" $what)
  ratios=$(awk -v t="$t" -v a="$a" -v s="$s" -v p="$p" 'BEGIN {printf "%.1f x, %.1f x, %.1f x", a / t, s / t, p / t}')
  note=""
  if [[ $what == place_* ]] && awk -v t="$t" -v a="$a" 'BEGIN {exit !(a / t < 2.0)}'; then
    note="   target not met (at least 2 x astronomy-engine)"
  fi
  printf '| %s | %s | %s | %s | %s | %s |%s\n' "$what" "$t" "$a" "$s" "$p" "$ratios" "$note"
done
echo
echo "Whole processes (s): tolmera $p_tolmera, astronomy-engine $p_astronomy, Swiss Ephemeris $p_swiss, PyEphem $p_pyephem"
echo
echo "Same work (tolmera against each peer; limits: places 60\", the Moon 600\", events 15 s):"
for peer in "a astronomy-engine" "s Swiss_Ephemeris" "p PyEphem"; do
  read -r file name <<<"$peer"
  /usr/bin/python3 bench/peers/compare_calls.py "$work/t.txt" "$work/$file.txt" "$name" 60 600 15 || true
done
