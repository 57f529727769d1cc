#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once as users build it,
# once with AddressSanitizer and UndefinedBehaviorSanitizer.
# Prints how long each stage took, and a table of all stages at the end, also when a stage fails.
set -euo pipefail
cd "$(dirname "$0")/.."

stage_names=()
stage_seconds=()
current_stage=""
run_started=$SECONDS

minutes() { printf '%d:%02d' $(($1 / 60)) $(($1 % 60)); }

print_stage_times() {
    echo
    echo "=== stage times ($(nproc) cores)"
    local index
    for index in "${!stage_names[@]}"; do
        printf '===   %-18s %7s\n' "${stage_names[index]}" "$(minutes "${stage_seconds[index]}")"
    done
    [ -z "$current_stage" ] || printf '===   %-18s %7s  FAILED\n' "$current_stage" "$(minutes $((SECONDS - stage_started)))"
    printf '===   %-18s %7s\n' "total" "$(minutes $((SECONDS - run_started)))"
}
trap print_stage_times EXIT

# stage NAME COMMAND... : runs the command as one named, timed stage
stage() {
    current_stage=$1
    shift
    echo "=== stage $current_stage: $*"
    stage_started=$SECONDS
    "$@"
    stage_names+=("$current_stage")
    stage_seconds+=($((SECONDS - stage_started)))
    echo "=== stage $current_stage took $(minutes "${stage_seconds[-1]}")"
    current_stage=""
}

stage install bash scripts/install-dependencies.sh

stage build bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
stage tests bash scripts/with-display.sh ctest --test-dir build --output-on-failure -j "$(nproc)"

stage "sanitizer build" bash scripts/build.sh build-sanitize -DCMAKE_BUILD_TYPE=Debug -DVOXMERE_SANITIZE=ON \
    -DVOXMERE_BENCHMARKS=OFF
stage "sanitizer tests" bash scripts/with-display.sh ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)"

stage fuzz bash scripts/fuzz.sh 60
