# Shared by the converter's end-to-end tests, which source it: $work, a folder of their own that goes at the
# end with the virtual X display when one was started, and fail MESSAGE.
source "$(dirname "${BASH_SOURCE[0]}")/../../testing/virtual-display.sh"

work=$(mktemp -d)
cleanup() {
    stop_virtual_display
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

# goxel needs an X display even to export: start_goxel fails without goxel and starts a virtual display of the
# test's own; goxel_export IN OUT then has goxel read IN and write OUT, each in the format its extension names.
start_goxel() {
    command -v goxel >/dev/null || fail "goxel is not installed (scripts/install-dependencies.sh installs it)"
    start_virtual_display 640x480
}

goxel_export() {
    goxel "$1" -e "$2" >"$work/goxel.log" 2>&1 || fail "goxel $1 -e $2: $(tail -5 "$work/goxel.log")"
    [ -s "$2" ] || fail "goxel wrote no $2: $(tail -5 "$work/goxel.log")"
}
