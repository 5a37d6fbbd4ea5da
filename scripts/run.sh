#!/usr/bin/env bash
# Builds the program and starts it in this terminal. Arguments go to tolmera.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target tolmera tolmera_data
exec ./build/tolmera "$@"
