#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the benchmarks need,
# and any further packages named as arguments, only those that are missing;
# safe to run any number of times.
set -euo pipefail
packages=(build-essential cmake pkg-config libncurses-dev libgtest-dev
          libbenchmark-dev tmux python3-ephem clang libclang-rt-14-dev
          libcairo2-dev libfontconfig-dev fonts-dejavu-core dpkg-dev poppler-utils "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq "${missing[@]}"
fi
