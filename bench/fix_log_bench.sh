#!/usr/bin/env bash
# Times `tolmera fix` on a sight log of about 9 MB (220 000 sights gathered
# over 200 years, a round each evening) whose latest round, three stars of
# 2026-03-21 evening twilight at 45 N 30 W, running 045 at 15 knots, gives
# the fix; then the same with --window all (every one of the 220 000
# sights reduced at each round of the fix), and the ratio of the two times.
#   bash bench/fix_log_bench.sh [BUILD_DIR]   (default build)
# TOLMERA_BENCH_LIMIT caps each run in seconds (default 900); a run cut
# there is printed as such.
set -euo pipefail
build=${1:-build}
program=$build/tolmera
[ -x "$program" ] || { echo "no $program: build first"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$work/sights.csv" <<'PY'
import sys, datetime
# The latest round, written by the engine for the place above (the lines
# of the fix command's test).
recent = [("2026-03-21T20:24:00Z", "Sirius,28,7.258,,1.5,3"),
          ("2026-03-21T20:39:00Z", "Procyon,47,49.509,,1.5,3"),
          ("2026-03-21T20:54:00Z", "Regulus,36,29.175,,1.5,3")]
with open(sys.argv[1], "w") as f:
    f.write("utc,body,hs_deg,hs_min,limb,ic_min,eye_m\n")
    rounds = 220000 // 3
    for k in range(rounds, 0, -1):
        for stamp, rest in recent:
            t = datetime.datetime.strptime(stamp, "%Y-%m-%dT%H:%M:%SZ") - datetime.timedelta(days=k)
            f.write(t.strftime("%Y-%m-%dT%H:%M:%SZ") + "," + rest + "\n")
    for stamp, rest in recent:
        f.write(stamp + "," + rest + "\n")
PY
echo "log: $(wc -l < "$work/sights.csv") lines, $(stat -c %s "$work/sights.csv") bytes"
declare -A seconds
for window in "" "--window all"; do
  start=$(date +%s.%N)
  status=0
  # shellcheck disable=SC2086
  timeout "${TOLMERA_BENCH_LIMIT:-900}" "$program" fix "$work/sights.csv" --dr 45.25,-30.2 --course 45 --speed 15 $window >"$work/out.txt" 2>"$work/err.txt" || status=$?
  end=$(date +%s.%N)
  if [ "$status" = 124 ]; then
    printf 'tolmera fix %-13s cut after %s s\n' "${window:-(12 h window)}" "${TOLMERA_BENCH_LIMIT:-900}"
    continue
  fi
  seconds[${window:-default}]=$(echo "$end - $start" | bc)
  # The fix, or else the reason for none (the last line of standard error:
  # the warnings come first).
  printf 'tolmera fix %-13s %6.2f s, status %d; %s\n' "${window:-(12 h window)}" "${seconds[${window:-default}]}" \
    "$status" "$(grep -m1 '^Fix at' "$work/out.txt" || tail -1 "$work/err.txt")"
  grep -m1 'older than' "$work/out.txt" || true
done
if [ -n "${seconds[default]:-}" ] && [ -n "${seconds[--window all]:-}" ]; then
  printf 'every sight / the 12 h window: %.1f times the time\n' "$(echo "${seconds[--window all]} / ${seconds[default]}" | bc -l)"
fi
