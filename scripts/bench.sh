#!/usr/bin/env bash
# Builds a Release tree and prints the editor's speed and memory figures on big scenes:
#   bash scripts/bench.sh [build dir, default build-bench] [runs of each timing, default 3]
# BENCH_CHECKOUT=FOLDER measures another checkout (an older commit, say) with this script, built in the build dir.
# BENCH_DISTINCT_SIDE (default 64) is the side of the block whose every cube has a colour of its own.
# BENCH_SIDES (default "16 32 64 100") are the sides of the blocks in the scale table: 4,096 to 1,000,000 cubes.
# Scenes: a 16 by 16 by 16 block of cubes in cells (6..21, 0..15, 0..15), standing in front of the starting
# camera, and a 32 by 32 by 32 block in cells (6..37, 0..31, 0..31); colours cycle through the palette.
# Timings are the median of the runs. Frames are timed at the buffer swap by scripts/bench/frameprobe.c,
# preloaded into the editor.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
source=${BENCH_CHECKOUT:-$root}
build=${1:-build-bench}
runs=${2:-3}
case $build in /*) ;; *) build=$root/$build ;; esac

if [ -z "${BENCH_DISPLAY_READY:-}" ]; then
    mkdir -p "$build"
    # The build's own messages go to a log, shown when it fails.
    if ! { cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=Release &&
        cmake --build "$build" -j "$(nproc)" --target voxmere-editor voxmere-convert BoxFillFrameBenchmark; } >"$build/bench-build.log" 2>&1; then
        cat "$build/bench-build.log"
        exit 1
    fi
    gcc -O2 -shared -fPIC -o "$build/frameprobe.so" scripts/bench/frameprobe.c $(sdl2-config --cflags) -ldl -pthread
    gcc -O2 -o "$build/floor" scripts/bench/floor.c $(sdl2-config --cflags --libs) -lGLEW -lGL -lm
    export BENCH_DISPLAY_READY=1
    # One virtual X server for every run, at the window's size, as the tests use.
    exec xvfb-run -a -s "-screen 0 1024x576x24 +extension GLX +render -noreset" bash "$0" "$build" "$runs"
fi
export LIBGL_ALWAYS_SOFTWARE=1

folder=$build/entry
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
probe=$build/frameprobe.so

# block SIDE [distinct]: the scene JSON of a SIDE-cube block; with distinct, every cube has a colour of its own
block() {
    awk -v side="$1" -v distinct="${2:-}" -f "$root/scripts/bench/block.awk"
}
block 16 >"$work/block16.json"
block 32 >"$work/block32.json"

now() { date +%s%N; }

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# seconds_to_exit ARGUMENTS... : wall time of one editor run to its end, from the program's folder
seconds_to_exit() {
    local start end
    start=$(now)
    (cd "$folder" && timeout -k 5 300 ./voxmere-editor "$@" >"$work/out" 2>"$work/err") || true
    end=$(now)
    echo "scale=3; ($end - $start) / 1000000000" | bc
}

timed() {
    local run
    for run in $(seq "$runs"); do seconds_to_exit "$@"; done | median
}

# until_first_frame NAME PID: waits until the run has drawn its first frame, or has ended
until_first_frame() {
    local deadline=$((SECONDS + 120))
    until grep -q '^first_frame_ms' "$work/$1.probe" 2>/dev/null; do
        kill -0 "$2" 2>/dev/null && [ $SECONDS -lt $deadline ] || return 1
        sleep 0.05
    done
}

editor_window() { xdotool search --onlyvisible --name '^VostrelEngineGameToolkitPelmo$' | head -n 1; }

# probe NAME ARGUMENTS... : one editor run with the frame probe; figures land in $work/NAME.probe. The editor
# draws only frames that differ, so the pointer is pushed a pixel right and left of the window centre, where the
# editor puts it back every frame: the view turns by a hair each frame and stays on the scene.
probe() {
    local name=$1
    shift
    rm -f "$work/$name.probe"
    (cd "$folder" && FRAMEPROBE_OUT="$work/$name.probe" LD_PRELOAD="$probe" timeout -k 5 300 \
        ./voxmere-editor "$@" >"$work/out" 2>"$work/err") &
    local pid=$! window="" mover=""
    if until_first_frame "$name" "$pid" && window=$(editor_window) && [ -n "$window" ]; then
        # A button held through the run (BENCH_HOLD_BUTTON=3: the orbit view's turning drag).
        if [ -n "${BENCH_HOLD_BUTTON:-}" ]; then
            xdotool mousemove --window "$window" 512 288 mousedown "$BENCH_HOLD_BUTTON"
        fi
        (while :; do
            xdotool mousemove --window "$window" 513 288 sleep 0.004 mousemove --window "$window" 511 288 \
                sleep 0.004 2>/dev/null || break
        done) &
        mover=$!
    fi
    wait "$pid" || true
    if [ -n "${BENCH_HOLD_BUTTON:-}" ]; then
        xdotool mouseup "$BENCH_HOLD_BUTTON" 2>/dev/null || true
    fi
    if [ -n "$mover" ]; then
        kill "$mover" 2>/dev/null || true
        wait "$mover" 2>/dev/null || true
    fi
}

# idle_probe NAME: an empty editor left alone for three seconds
idle_probe() {
    rm -f "$work/$1.probe"
    (cd "$folder" && FRAMEPROBE_OUT="$work/$1.probe" FRAMEPROBE_IDLE=3 LD_PRELOAD="$probe" timeout -k 5 300 \
        ./voxmere-editor >"$work/out" 2>"$work/err") || true
}

# figure NAME KEY: a value the probe wrote
figure() { awk -v key="$2" '$1 == key { print $2 }' "$work/$1.probe" 2>/dev/null; }

# probe_median NAME KEY ARGUMENTS... : median of a probe figure over the runs
probe_median() {
    local name=$1 key=$2 run
    shift 2
    for run in $(seq "$runs"); do
        probe "$name" "$@"
        figure "$name" "$key"
    done | median
}

idle_median() {
    local run
    for run in $(seq "$runs"); do
        idle_probe idle
        figure idle main_thread_cpu_percent
    done | median
}

# The file figures need the "@PATH" argument; a checkout without it reads the text as JSON and fails.
files_supported() {
    probe filecheck "@$work/block16.json"
    ! grep -q 'json.exception.parse_error' "$work/out"
}

# placement_once ARGUMENTS... : from the release of the use key to the end of the frame that drew its cube
placement_once() {
    local name=placement
    rm -f "$work/$name.probe"
    (cd "$folder" && FRAMEPROBE_OUT="$work/$name.probe" FRAMEPROBE_KEYUP=1 LD_PRELOAD="$probe" timeout -k 5 300 \
        ./voxmere-editor "$@" >"$work/out" 2>"$work/err") &
    local pid=$! window="" deadline=$((SECONDS + 120))
    if until_first_frame "$name" "$pid" && window=$(editor_window) && [ -n "$window" ]; then
        xdotool mousemove --window "$window" 512 288
        xdotool keydown e
        until grep -q '^Use key pressed$' "$work/out"; do
            [ $SECONDS -lt $deadline ] || break
            sleep 0.02
        done
        xdotool keyup e
    fi
    wait "$pid" || true
    echo "$(figure "$name" keyup_to_frame_ms) $(figure "$name" keyup_to_output_flushed_ms)"
}

# placement_ms ARGUMENTS... : the median time to the frame that shows the change, and in brackets the median time
# until standard output is flushed after that frame, when the scene line is out
placement_ms() {
    local run drawn="" out=""
    for run in $(seq "$runs"); do
        read -r frame flushed < <(placement_once "$@")
        drawn+="$frame"$'\n'
        out+="${flushed:-?}"$'\n'
    done
    echo "$(printf '%s' "$drawn" | median) ($(printf '%s' "$out" | median))"
}

row() { printf '%-62s %s\n' "$1" "$2"; }

echo "commit $(git -C "$source" rev-parse --short HEAD), $(nproc) cores, runs per timing: $runs"
row "start-up alone: empty self-check, start to end (s)" "$(timed -defaultTestRunner)"
row "open 4,096 cubes: first argument, start to end of self-check (s)" \
    "$(timed "$(cat "$work/block16.json")" -defaultTestRunner)"
row "frame period, 4,096-cube block in view (median ms)" \
    "$(probe_median block16 period_median_ms "$(cat "$work/block16.json")")"
rss_block=$(figure block16 resident_kb)
row "frame period, 4,096-cube block, without grid, strip, status (ms)" \
    "$(VOXMERE_VIEW_AIDS=off probe_median block16aids period_median_ms "$(cat "$work/block16.json")")"
row "main-thread CPU, idle empty editor (% of a core)" "$(idle_median)"
rss_empty=$(figure idle resident_kb)
row "resident memory per cube, 4,096-cube block (KB)" \
    "$(echo "scale=1; ($rss_block - $rss_empty) / 4096" | bc)"
row "one placement in 4,096 cubes, key release to drawn (line out, ms)" "$(placement_ms "$(cat "$work/block16.json")")"
if files_supported; then
    row "open 32,768 cubes from a file, to the first frame (s)" \
        "$(probe_median file32 first_frame_ms "@$work/block32.json" | awk '{ printf "%.2f", $1 / 1000 }')"
    row "frame period, 32,768-cube block in view (median ms)" \
        "$(probe_median file32 period_median_ms "@$work/block32.json")"
    rss_big=$(figure file32 resident_kb)
    row "resident memory per cube, 32,768-cube block (KB)" \
        "$(echo "scale=1; ($rss_big - $rss_empty) / 32768" | bc)"
    row "one placement in 32,768 cubes, key release to drawn (line out, ms)" "$(placement_ms "@$work/block32.json")"
    block 64 >"$work/block64.json"
    row "open 262,144 cubes from a file, to the first frame (s)" \
        "$(FRAMEPROBE_COUNT=1 FRAMEPROBE_SKIP=1 probe_median file64 first_frame_ms "@$work/block64.json" |
            awk '{ printf "%.2f", $1 / 1000 }')"
else
    row "file figures (32,768 and 262,144 cubes, placement)" "need the @PATH argument"
fi

# The scale table: each size opened from a file, side by side with goxel opening and exporting the same .vox and
# with the floor program drawing the same block from one buffer of its uncovered faces, shaded by side and corner as
# the editor shades them, into the same 4-sample frame; the editor draws with its shading on, as it starts.
if ! files_supported; then
    exit 0
fi
goxel_seconds() {
    local run
    for run in $(seq "$runs"); do
        local start end
        start=$(now)
        timeout -k 5 300 goxel "$work/$1.vox" -e "$work/$1-out.vox" >/dev/null 2>&1 || true
        end=$(now)
        echo "scale=3; ($end - $start) / 1000000000" | bc
    done | median
}
floor_busy() {
    local run
    for run in $(seq "$runs"); do "$build/floor" "$1" | awk '$1 == "busy_median_ms" { print $2 }'; done | median
}
# turning NAME FILE: probes while the view turns; sets open_s, busy_ms, period_ms and kb_per_cube (medians)
turning() {
    local name=$1 file=$2 cubes=$3 run opens="" busies="" periods="" rss=""
    for run in $(seq "$runs"); do
        FRAMEPROBE_NUDGE=1 FRAMEPROBE_SKIP=10 FRAMEPROBE_COUNT=60 probe "$name" "@$file"
        opens+="$(figure "$name" first_frame_ms)"$'\n'
        busies+="$(figure "$name" busy_median_ms)"$'\n'
        periods+="$(figure "$name" period_median_ms)"$'\n'
        rss+="$(figure "$name" resident_kb)"$'\n'
    done
    open_s=$(printf '%s' "$opens" | median | awk '{ printf "%.2f", $1 / 1000 }')
    busy_ms=$(printf '%s' "$busies" | median)
    period_ms=$(printf '%s' "$periods" | median)
    kb_per_cube=$(printf '%s' "$rss" | median | awk -v empty="$rss_empty" -v n="$cubes" '{ printf "%.2f", ($1 - empty) / n }')
}
echo
printf '%-9s %-22s %-22s %-10s %-16s %s\n' "cubes" "open s (goxel s)" "busy ms (floor ms)" "period ms" \
    "KB/cube" "place ms (line out)"
for side in ${BENCH_SIDES:-16 32 64 100}; do
    cubes=$((side * side * side))
    [ -f "$work/block$side.json" ] || block "$side" >"$work/block$side.json"
    "$build/convert/voxmere-convert" "$work/block$side.json" "$work/block$side.vox" >/dev/null
    turning "turn$side" "$work/block$side.json" "$cubes"
    printf '%-9s %-22s %-22s %-10s %-16s %-12s\n' "$cubes" "$open_s ($(goxel_seconds "block$side"))" \
        "$busy_ms ($(floor_busy "$side"))" "$period_ms" "$kb_per_cube" "$(placement_ms "@$work/block$side.json")"
done
# The 64-sided block opened in the orbit view (a file that keeps its camera so), turned round by a right drag: the
# nudged pointer turns the view by 0.8 degrees each frame. A checkout without the orbit view only flies.
orbit_side=64
[ -f "$work/block$orbit_side.json" ] || block "$orbit_side" >"$work/block$orbit_side.json"
sed 's/}$/, "camera": {"direction":[1.0,0.0,0.0],"position":[0.0,0.0,0.0],"view":"orbit"}}/' \
    "$work/block$orbit_side.json" >"$work/orbit$orbit_side.json"
BENCH_HOLD_BUTTON=3 turning "orbit$orbit_side" "$work/orbit$orbit_side.json" $((orbit_side ** 3))
row "orbiting round $((orbit_side ** 3)) cubes by a right drag: busy, period (median ms)" "$busy_ms, $period_ms"
# Colours live in vertices, not textures: a block of distinct colours opens like one of eight.
distinct=${BENCH_DISTINCT_SIDE:-64}
cubes=$((distinct * distinct * distinct))
[ -f "$work/block$distinct.json" ] || block "$distinct" >"$work/block$distinct.json"
block "$distinct" distinct >"$work/distinct$distinct.json"
for kind in block distinct; do
    turning "$kind$distinct" "$work/$kind$distinct.json" "$cubes"
    row "open $cubes cubes of $([ $kind = block ] && echo 8 || echo $cubes) colours (s, resident MB)" \
        "$open_s, $(figure "$kind$distinct" resident_kb | awk '{ printf "%.0f", $1 / 1024 }')"
done

# A 64 by 64 by 64 fill in the real editor and renderer, the frame after it, and its undo (one run each).
fill_ms() {
    (cd "$work" && "$build/editor/BoxFillFrameBenchmark" --benchmark_filter="block64/$1" --benchmark_format=csv \
        2>/dev/null) | awk -F, '/^"block64/ { printf "%.0f", $3 }'
}
row "fill of a 64 by 64 by 64 box and the frame after it (ms)" "$(fill_ms 0)"
row "the same fill, its frame, its undo and the frame after (ms)" "$(fill_ms 1)"

echo
bash "$root/scripts/bench-convert.sh" "$build" "$runs"
