#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang (build-fuzz/) and runs each
# on its seed corpus for a few seconds (FUZZ_SECONDS, default 5), at most
# FUZZ_JOBS at once (default 4). New inputs go to build-fuzz/work/<target>/,
# findings to build-fuzz/artifacts/; any finding fails the script.
#   bash scripts/fuzz.sh                         # the short run of the test command
#   FUZZ_SECONDS=600 FUZZ_JOBS=6 bash scripts/fuzz.sh   # the long runs
#   bash scripts/fuzz.sh picture_format key_script      # some targets only
# Skips with a message when clang or its fuzzer runtime is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
seconds=${FUZZ_SECONDS:-5}
jobs=${FUZZ_JOBS:-4}

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ is missing; the fuzz targets are skipped"
  exit 0
fi
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' >"$probe/p.cpp"
if ! clang++ -fsanitize=fuzzer "$probe/p.cpp" -o "$probe/p" >/dev/null 2>&1; then
  echo "fuzz: clang++ has no libFuzzer runtime (libclang-rt-14-dev); the fuzz targets are skipped"
  exit 0
fi

build="$root/build-fuzz"
CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLMERA_FUZZ=ON >/dev/null
cmake --build "$build" --target fuzz_all -j"$(nproc)" >/dev/null
read -r -a targets <"$build/fuzz_targets.txt" || true
targets=(${targets[@]//;/ })
[ $# -gt 0 ] && targets=("$@")

mkdir -p "$build/work" "$build/artifacts"
# The readers of sight logs and typed numbers meet fields and numbers of
# tens of thousands of characters; the others are fuzzed with shorter inputs.
max_len_of() {
  case $1 in
    sight_log|number_entry) echo 65536 ;;
    *) echo 8192 ;;
  esac
}
run_target() {
  local t=$1
  mkdir -p "$build/work/$t"
  if "$build/fuzz/${t}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -max_len="$(max_len_of "$t")" -print_final_stats=1 -artifact_prefix="$build/artifacts/$t-" \
       "$build/work/$t" "$root/fuzz/corpus/$t" >"$build/work/$t.log" 2>&1; then
    local runs
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/work/$t.log" | grep -o '[0-9]*$')
    echo "fuzz: $t: ${seconds} s, ${runs:-?} executions, no finding"
  else
    echo "fuzz: $t: FINDING (log: $build/work/$t.log)"
    grep -E 'ERROR|fuzz check|SUMMARY|Test unit written' "$build/work/$t.log" | head -5
    return 1
  fi
}

status=0
pids=()
names=()
for t in "${targets[@]}"; do
  run_target "$t" &
  pids+=($!)
  names+=("$t")
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 1; done
done
for p in "${pids[@]}"; do wait "$p" || status=1; done
exit $status
