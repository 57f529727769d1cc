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
