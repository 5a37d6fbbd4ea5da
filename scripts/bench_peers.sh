#!/usr/bin/env bash
# Speed against peers, in one run: the daily summary's almanac (rise,
# transit and set of the Sun, the Moon, Venus, Mars, Jupiter and Saturn, and
# the next four principal phases) for DAYS consecutive days at one place,
# with tolmera's engine, with PyEphem and with astronomy-engine; each one's
# time (the work alone, best of REPEATS runs), tolmera's speed ratio to it,
# and how closely its answers agree with tolmera's. Then the program's
# processor use while the time dialog shows the running clock (in tmux, over
# IDLE_SECONDS) and the time from start to the first screen in scripted mode.
#
#   bash scripts/bench_peers.sh [LAT LON ZONE YEAR MONTH DAY DAYS]
#   (default: Paris, 48.85 N 2.35 E, zone +1, 365 days from 2026-01-01)
#   REPEATS=3 IDLE_SECONDS=20 STARTS=20 in the environment change the counts.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/peers_setup.sh

place=("${@:-}")
[ $# -eq 7 ] || place=(48.85 2.35 1 2026 1 1 365)
repeats=${REPEATS:-3}
idle_seconds=${IDLE_SECONDS:-20}
starts=${STARTS:-20}

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLMERA_BENCH=ON >/dev/null
cmake --build build -j"$(nproc)" --target peers_tolmera tolmera tolmera_data >/dev/null

work=$(mktemp -d)
session="tolmera-idle-$$"
cleanup() {
  tmux kill-session -t "$session" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Best time of the runs of one program; its events of the last run in $2.
best_time() {
  local events=$1
  shift
  local best=""
  for _ in $(seq "$repeats"); do
    local s
    s=$("$@" "$events" | awk '/^seconds/ {print $2}')
    if [ -z "$best" ] || awk -v a="$s" -v b="$best" 'BEGIN {exit !(a < b)}'; then best=$s; fi
  done
  echo "$best"
}

echo "== The daily summary's almanac for ${place[6]} days from ${place[3]}-${place[4]}-${place[5]}" \
     "at ${place[0]}, ${place[1]} (zone ${place[2]}), best of $repeats"
t_tolmera=$(best_time "$work/tolmera.txt" ./build/bench/peers_tolmera almanac "${place[@]}")
t_pyephem=$(best_time "$work/pyephem.txt" /usr/bin/python3 bench/peers/pyephem_almanac.py "${place[@]}")
t_astronomy=$(best_time "$work/astronomy.txt" node bench/peers/astronomy_almanac.js "${place[@]}")
pyephem_version=$(/usr/bin/python3 -c 'import ephem; print(ephem.__version__)')
astronomy_version=$(node -p 'require("./bench/peers/node_modules/astronomy-engine/package.json").version')

printf '| program | time (s) | tolmera faster by |\n|---|---|---|\n'
printf '| tolmera (C++ engine) | %.3f | |\n' "$t_tolmera"
printf '| PyEphem %s | %.3f | %.2f x |\n' "$pyephem_version" "$t_pyephem" \
  "$(awk -v a="$t_pyephem" -v b="$t_tolmera" 'BEGIN {print a / b}')"
printf '| astronomy-engine %s (node %s) | %.3f | %.2f x |\n' "$astronomy_version" "$(node --version)" \
  "$t_astronomy" "$(awk -v a="$t_astronomy" -v b="$t_tolmera" 'BEGIN {print a / b}')"
echo
echo "Same work: PyEphem against tolmera:          $(node bench/peers/compare_events.js "$work/tolmera.txt" "$work/pyephem.txt")"
echo "Same work: astronomy-engine against tolmera: $(node bench/peers/compare_events.js "$work/tolmera.txt" "$work/astronomy.txt")"
echo "Same work: astronomy-engine against PyEphem: $(node bench/peers/compare_events.js "$work/pyephem.txt" "$work/astronomy.txt")"

# The program in tmux on a copy of the data directory: past the title
# screen, menu 1 item 1 (the time dialog with the running PC clock).
mkdir -p "$work/data"
cp build/data/* "$work/data/"
rm -f "$work/data/SDATA3.DAT"
wait_for() {
  for _ in $(seq 100); do
    tmux capture-pane -p -t "$session" 2>/dev/null | grep -q "$1" && return 0
    sleep 0.1
  done
  echo "tmux: no \"$1\" on the screen" >&2
  tmux capture-pane -p -t "$session" >&2 || true
  return 1
}
echo
echo "== Idle processor use in the time dialog (menu 1 item 1), over $idle_seconds s"
tmux new-session -d -s "$session" -x 80 -y 25 "exec ./build/tolmera --data '$work/data'"
wait_for "P r e s s"
tmux send-keys -t "$session" " "
wait_for "Quit"
tmux send-keys -t "$session" Enter
wait_for "Julian day"
tmux send-keys -t "$session" Enter
wait_for "PC clock"
pid=$(tmux list-panes -t "$session" -F '#{pane_pid}')
sleep 1
before=$(cut -d' ' -f1 "/proc/$pid/schedstat")
clock_before=$(tmux capture-pane -p -t "$session" | grep -o 'PC clock (UT): [0-9:]*' | head -1)
sleep "$idle_seconds"
after=$(cut -d' ' -f1 "/proc/$pid/schedstat")
clock_after=$(tmux capture-pane -p -t "$session" | grep -o 'PC clock (UT): [0-9:]*' | head -1)
awk -v a="$before" -v b="$after" -v s="$idle_seconds" \
  'BEGIN {printf "processor time %.1f ms in %d s: %.3f %% of one core (target under 1 %%)\n", (b - a) / 1e6, s, (b - a) / 1e7 / s}'
echo "clock shown before: $clock_before; after: $clock_after"
tmux kill-session -t "$session"

echo
echo "== Start to first screen in scripted mode (empty key script: the title screen is dumped), $starts runs"
times=()
for _ in $(seq "$starts"); do
  s=$(date +%s%N)
  ./build/tolmera --data "$work/data" --keys /dev/null --dump "$work/dump.txt"
  e=$(date +%s%N)
  times+=($(( (e - s) / 1000 )))
done
grep -q "P r e s s\|ALMANAC" "$work/dump.txt" || { echo "no title screen in the dump" >&2; exit 1; }
printf '%s\n' "${times[@]}" | sort -n | awk '{t[NR] = $1} END {printf "median %.1f ms, fastest %.1f ms, slowest %.1f ms (whole process, start to exit)\n", t[int((NR + 1) / 2)] / 1000, t[1] / 1000, t[NR] / 1000}'
