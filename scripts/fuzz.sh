#!/usr/bin/env bash
# Builds the libFuzzer targets (<library>/fuzz/*.cpp, clang with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs them side by side for a bounded time:
#   scripts/fuzz.sh [seconds per target, default 60]
# Fails when any target finds a crash, a hang, a memory error or undefined behaviour; the input that
# found it is kept in build-fuzz/fuzz-runs/<target>/findings/. What the targets learn is kept in
# build-fuzz/fuzz-runs/<target>/corpus/ and carried into the next run; the seeds in
# <library>/fuzz/corpus/<target>/ are only read.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
seconds=${1:-60}
dir=$root/build-fuzz

sources=()
for library in core traits formats storage audio toolkit graphics frontend editor entry; do
  for source in "$library"/fuzz/*.cpp; do
    [ -f "$source" ] && sources+=("$source")
  done
done
targets=()
for source in "${sources[@]}"; do
  targets+=("$(basename "$source" .cpp)")
done

CC=clang CXX=clang++ cmake -S . -B "$dir" -DVOXMERE_FUZZ=ON -DVOXMERE_TESTS=OFF -DVOXMERE_BENCHMARKS=OFF >/dev/null
cmake --build "$dir" -j "$(nproc)" --target "${targets[@]}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_AUDIODRIVER=dummy

pids=()
for source in "${sources[@]}"; do
  library=${source%%/*}
  name=$(basename "$source" .cpp)
  work=$dir/fuzz-runs/$name
  mkdir -p "$work/corpus" "$work/findings"
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -close_fd_mask=1 -print_final_stats=1
           -artifact_prefix="$work/findings/")
  dictionary=$root/$library/fuzz/$name.dict
  [ -f "$dictionary" ] && options+=(-dict="$dictionary")
  corpora=("$work/corpus")
  seeds=$root/$library/fuzz/corpus/$name
  [ -d "$seeds" ] && corpora+=("$seeds")
  echo "Fuzzing $name for $seconds s"
  "$dir/$library/$name" "${options[@]}" "${corpora[@]}" >"$work/log.txt" 2>&1 &
  pids+=("$!:$name")
done

passed=0
failed=0
for entry in "${pids[@]}"; do
  pid=${entry%%:*}
  name=${entry#*:}
  log=$dir/fuzz-runs/$name/log.txt
  if wait "$pid"; then
    passed=$((passed + 1))
    echo "$name: no finding, $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$log")"
  else
    failed=$((failed + 1))
    echo "$name: FINDING (log $log)"
    tail -n 60 "$log"
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
