#!/usr/bin/env bash
# Builds the program and starts it in this terminal, in the directory it was
# called from (where SDATA3.DAT, when there is one, and PRINTER.TXT are).
# Arguments go to tolmera. Installs only what building and running needs
# (scripts/setup.sh --run) and builds only the program and its data files,
# saying nothing when nothing changed; the build's messages are shown only
# when it fails. TOLMERA_BUILD_DIR names another build directory.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TOLMERA_BUILD_DIR:-$root/build}"
bash "$root/scripts/setup.sh" --run
[ -x "$build/tolmera" ] || echo "tolmera: building the program (the first time takes a few minutes)..."
log=$(mktemp)
if ! { cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
       cmake --build "$build" -j"$(nproc)" --target tolmera tolmera_data; } >"$log" 2>&1; then
  cat "$log" >&2
  rm -f "$log"
  echo "tolmera: the build failed (above)" >&2
  exit 1
fi
rm -f "$log"
exec "$build/tolmera" "$@"
