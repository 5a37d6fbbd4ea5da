#!/usr/bin/env bash
# Times the plotting sheet of `tolmera fix --window all` on logs of a
# round of three stars (2026-03-21 evening twilight at 45 N 30 W, running
# 045 at 15 knots) taken again and again: 3, 40, 2 000 and 20 000 sights
# whose lines all cross the sheet, and prints each sheet's size in bytes
# (SVG and PDF) and the time. The sheet draws at most its most lines and
# lists what fits, so its size stays bounded however long the log.
#   bash bench/plotting_sheet_bench.sh [BUILD_DIR]   (default build)
set -euo pipefail
build=${1:-build}
program=$build/tolmera
[ -x "$program" ] || { echo "no $program: build first"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for count in 3 40 2000 20000; do
  python3 - "$work/sights.csv" "$count" <<'PY'
import sys
# The lines of the fix command's test, each Hs moved by up to 1' so that
# the lines differ.
round_ = [("2026-03-21T20:24:00Z", "Sirius", 28, 7.258),
          ("2026-03-21T20:39:00Z", "Procyon", 47, 49.509),
          ("2026-03-21T20:54:00Z", "Regulus", 36, 29.175)]
with open(sys.argv[1], "w") as f:
    f.write("utc,body,hs_deg,hs_min,limb,ic_min,eye_m\n")
    for k in range(int(sys.argv[2])):
        stamp, body, deg, minutes = round_[k % 3]
        f.write("%s,%s,%d,%.3f,,1.5,3\n" % (stamp, body, deg, minutes + ((k * 7) % 11 - 5) * 0.2))
PY
  for format in svg pdf; do
    start=$(date +%s.%N)
    status=0
    "$program" fix "$work/sights.csv" --dr 45.25,-30.2 --course 45 --speed 15 --window all --format $format \
      --output "$work/sheet.$format" >/dev/null 2>&1 || status=$?
    end=$(date +%s.%N)
    printf '%6d sights, %s: %9d bytes, %6.2f s, status %d\n' "$count" "$format" \
      "$(stat -c %s "$work/sheet.$format" 2>/dev/null || echo 0)" "$(echo "$end - $start" | bc)" "$status"
  done
done
