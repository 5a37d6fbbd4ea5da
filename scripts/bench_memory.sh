#!/usr/bin/env bash
# The almanac's peak memory (maximum resident set, /usr/bin/time) and time
# for 1, 365 and 3650 days of each table: the hourly and events CSV, the
# text pages and the PDF. The almanac writes as it computes, so the peak
# should not grow with the days: "target not met" where one passes 30 MiB.
#
#   bash scripts/bench_memory.sh [FROM]     (default 2027-01-01)
set -euo pipefail
cd "$(dirname "$0")/.."
from=${1:-2027-01-01}
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target tolmera tolmera_data >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
limit_kib=$((30 * 1024))
echo "== Peak memory of tolmera almanac from $from (limit 30 MiB)"
printf '| table | days | peak (MiB) | time (s) | output (MB) |\n|---|---|---|---|---|\n'
for days in 1 365 3650; do
  for table in "csv hourly" "csv events" "text -" "pdf -"; do
    read -r format kind <<<"$table"
    args=(--from "$from" --days "$days" --format "$format" --output "$work/out")
    [ "$kind" != - ] && args+=(--table "$kind")
    read -r kib seconds < <({ /usr/bin/time -f '%M %e' ./build/tolmera almanac "${args[@]}"; } 2>&1 | tail -1)
    note=""
    [ "$kib" -gt "$limit_kib" ] && note="   target not met"
    printf '| %s %s | %d | %.1f | %s | %.1f |%s\n' "$format" "$kind" "$days" "$(awk -v k="$kib" 'BEGIN {print k / 1024}')" \
      "$seconds" "$(awk -v b="$(stat -c %s "$work/out")" 'BEGIN {print b / 1e6}')" "$note"
  done
done
