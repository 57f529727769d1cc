# The self-check as the README runs it, from the program's folder where the build puts the reference image,
# passes ten times in a row. "-defaultTestRunner" is also the first argument, so the scene loader reports it
# as a parse error and the check runs on the empty scene.
source "$(dirname "$0")/common.sh"

start_display
folder=$(dirname "$editor")
[ -f "$folder/com.voxmere.screenshots.perfect.graphics" ] || fail "no reference image next to the program"
cmp -s "$folder/com.voxmere.screenshots.perfect.graphics" "$reference" || fail "the reference next to the program is stale"

for run in 1 2 3 4 5 6 7 8 9 10; do
    status=0
    (cd "$folder" && exec timeout -k 5 "$editor_time_limit" ./voxmere-editor -defaultTestRunner >"$output" 2>"$errors") ||
        status=$?
    [ "$status" -eq 0 ] || fail "run $run: exit status $status"
    expect_line "screenshotWidth: 1024 ; screenshotHeight: 576"
    expect_line "ScrenshotValidator - screenshot checks passed"
    grep -q '^\[json.exception.parse_error.101\] ' "$output" || fail "run $run: no parse error for the switch"
    [ "$(count_lines "ARGUMENT:-defaultTestRunner")" -eq 2 ] || fail "run $run: switch not echoed twice"
    [ "$(count_lines "ADDDED TEST RUNNER")" -eq 1 ] || fail "run $run: not exactly one runner"
    [ "$(grep -A 1 -xF "ARGUMENT:-defaultTestRunner" "$output" | tail -n 1)" = "ADDDED TEST RUNNER" ] ||
        fail "run $run: the runner line does not follow the second echo of the switch"
    echo "run $run passed"
done
echo "PASS"
