#!/usr/bin/env bash
# Builds the program and starts it in this terminal, in the directory it was
# called from (where SDATA3.DAT, when there is one, and PRINTER.TXT are).
# Arguments go to tolmera.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" -j"$(nproc)" --target tolmera tolmera_data
exec "$root/build/tolmera" "$@"
