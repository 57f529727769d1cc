#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once as users build it (and the Debian package made,
# installed, tried and removed again), once with AddressSanitizer and UndefinedBehaviorSanitizer.
# Prints how long each stage took, and a table of all stages at the end, also when a stage fails. The processor
# time beside it is what the stage's programs used; on a machine shared with other work it shows what the
# stage would take alone (about processor time / cores).
set -euo pipefail
cd "$(dirname "$0")/.."

stage_names=()
stage_seconds=()
stage_processor_seconds=()
current_stage=""
run_started=$SECONDS

minutes() { printf '%d:%02d' $(($1 / 60)) $(($1 % 60)); }

# Sets processor_total to the processor seconds (user and system) of all finished child processes so far.
# The shell's own times builtin knows them; a subshell would not, so it writes to a file.
times_file=$(mktemp)
read_processor_total() {
    times >"$times_file"
    # The second line holds the children's user and system time, each as "<minutes>m<seconds>s".
    processor_total=$(awk 'NR == 2 { split($1, usr, "m"); split($2, sys, "m") }
        END { printf "%d\n", usr[1] * 60 + usr[2] + sys[1] * 60 + sys[2] }' "$times_file")
}

print_stage_times() {
    read_processor_total
    rm -f "$times_file"
    echo
    echo "=== stage times ($(nproc) cores)       time  processor time"
    local index
    for index in "${!stage_names[@]}"; do
        printf '===   %-18s %7s %15s\n' "${stage_names[index]}" "$(minutes "${stage_seconds[index]}")" \
            "$(minutes "${stage_processor_seconds[index]}")"
    done
    [ -z "$current_stage" ] || printf '===   %-18s %7s %15s  FAILED\n' "$current_stage" \
        "$(minutes $((SECONDS - stage_started)))" "$(minutes $((processor_total - stage_processor_started)))"
    printf '===   %-18s %7s %15s\n' "total" "$(minutes $((SECONDS - run_started)))" "$(minutes "$processor_total")"
}
trap print_stage_times EXIT

# stage NAME COMMAND... : runs the command as one named, timed stage
stage() {
    current_stage=$1
    shift
    echo "=== stage $current_stage: $*"
    stage_started=$SECONDS
    read_processor_total
    stage_processor_started=$processor_total
    "$@"
    read_processor_total
    stage_names+=("$current_stage")
    stage_seconds+=($((SECONDS - stage_started)))
    stage_processor_seconds+=($((processor_total - stage_processor_started)))
    echo "=== stage $current_stage took $(minutes "${stage_seconds[-1]}")" \
        "(processor time $(minutes "${stage_processor_seconds[-1]}"))"
    current_stage=""
}

# Without a limit of its own a hung test would hold up the run for good; the end-to-end tests set theirs.
test_time_limit=600

stage install bash scripts/install-dependencies.sh
stage format bash scripts/check-format.sh

stage build bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
stage tests bash scripts/with-display.sh ctest --test-dir build --output-on-failure -j "$(nproc)" \
    --timeout "$test_time_limit"
stage package bash scripts/test-package.sh build
stage "browser test" bash scripts/test-web.sh

stage "sanitizer build" bash scripts/build.sh build-sanitize -DCMAKE_BUILD_TYPE=Debug -DVOXMERE_SANITIZE=ON \
    -DVOXMERE_BENCHMARKS=OFF
stage "sanitizer tests" bash scripts/with-display.sh ctest --test-dir build-sanitize --output-on-failure \
    -j "$(nproc)" --timeout "$test_time_limit"

stage fuzz bash scripts/fuzz.sh 60
