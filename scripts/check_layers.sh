#!/usr/bin/env bash
# Fails when a source file includes a header of a layer above its own.
# The layers, from the ground up:
#   core -> bodies -> engine -> ui -> screens -> shell; report and almanac sit
#   on ui and engine; platform is the ground of the program's own services,
#   which core and bodies never use and the engine uses only for data files.
# Usage: scripts/check_layers.sh [source root] (default: the repository).
set -euo pipefail
root=${1:-"$(cd "$(dirname "$0")/.." && pwd)"}
cd "$root"

# What each folder may include, besides itself and the standard headers.
allowed() {
  case "$1" in
    core)     echo "" ;;
    bodies)   echo "core" ;;
    engine)   echo "bodies core platform/datafiles.h" ;;
    platform) echo "core/failure.h" ;;
    ui)       echo "engine bodies core platform" ;;
    screens)  echo "ui engine bodies core platform" ;;
    report)   echo "ui engine bodies core platform" ;;
    almanac)  echo "ui engine bodies core platform" ;;
    shell)    echo "screens report almanac ui engine bodies core platform" ;;
  esac
}

# Known exceptions: "file included-header", one a line, each with its reason.
exceptions_file=scripts/layer_exceptions.txt

bad=0
for layer in core bodies engine platform ui screens report almanac shell; do
  [ -d "$layer" ] || continue
  ok=" $layer $(allowed "$layer") "
  while IFS=: read -r file line include; do
    target=$(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"$include")
    folder=${target%%/*}
    case "$ok" in
      *" $folder "*|*" $target "*) continue ;;
    esac
    if [ -f "$exceptions_file" ] && grep -qxF "$file $target" <(grep -v '^#' "$exceptions_file" | sed -E 's/[[:space:]]+#.*//'); then
      continue
    fi
    echo "layer check: $file:$line includes $target (not a layer below $layer)"
    bad=1
  done < <(grep -Hn '^[[:space:]]*#[[:space:]]*include "' "$layer"/*.h "$layer"/*.cpp 2>/dev/null || true)
done
# The engine's private headers: only the engine's own sources include them,
# never an engine header (so that the installed API does not expose them)
# nor a layer above.
for private in engine/planet_series_numbers.h; do
  while IFS=: read -r file line _; do
    case "$file" in
      engine/*.cpp) continue ;;
    esac
    echo "layer check: $file:$line includes $private (private to the engine's sources)"
    bad=1
  done < <(grep -Hn "^[[:space:]]*#[[:space:]]*include \"$private\"" core/* bodies/* engine/* platform/* ui/* \
             screens/* report/* almanac/* shell/* 2>/dev/null || true)
done
if [ "$bad" -ne 0 ]; then
  echo "layer check: includes must point down the layers (see the comment at the top of $0)"
  exit 1
fi
echo "layer check: every include points down the layers"
