#!/usr/bin/env bash
# Makes the Debian package from a build folder (default build), installs it on this machine with apt-get,
# checks the installed programs and desktop files, and removes the package again:
#   bash scripts/test-package.sh [BUILD]
# The editor's self-check runs from an empty folder; the editor is started with a .vox file through the desktop
# entry's command line and must open that file. Needs root or sudo, and refuses to run while a voxmere package
# is installed already, so as not to remove one it did not install.
set -euo pipefail
cd "$(dirname "$0")/.."
project=$PWD
build=$(realpath "${1:-build}")
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

fail() {
    echo "FAIL: $*"
    exit 1
}

# Two test runs on one machine take turns: the package is the machine's, not the run's.
exec 9>"${TMPDIR:-/tmp}/voxmere-package-test.lock"
flock 9
if dpkg-query -W -f='${Status}' voxmere 2>/dev/null | grep -q 'ok installed'; then
    fail "a voxmere package is installed already; remove it first (apt-get remove voxmere)"
fi
work=$(mktemp -d)
installed=false
# dpkg keeps a record of a removed package that had maintainer scripts; purging it leaves nothing behind.
remove_package() {
    $sudo apt-get -o DPkg::Lock::Timeout=900 remove -y -qq voxmere </dev/null >"$work/remove.log" 2>&1 &&
        $sudo dpkg --purge voxmere >>"$work/remove.log" 2>&1 || { cat "$work/remove.log"; return 1; }
    installed=false
}
cleanup() {
    cd /
    if $installed; then
        remove_package || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

rm -f "$build"/voxmere_*.deb
(cd "$build" && cpack -G DEB >"$work/cpack.log" 2>&1) || fail "cpack: $(tail -20 "$work/cpack.log")"
package=$(ls "$build"/voxmere_*_amd64.deb)
echo "Made $(basename "$package")"
dpkg-deb -f "$package" Depends | grep -q 'libsdl2-2.0-0' || fail "no dependencies found: $(dpkg-deb -f "$package" Depends)"

cp "$package" "$work/"
installed=true
(cd "$work" && DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 install -y -qq "./$(basename "$package")" </dev/null) \
    >"$work/install.log" 2>&1 || fail "apt-get install: $(tail -20 "$work/install.log")"
[ "$(command -v voxmere-editor)" = /usr/bin/voxmere-editor ] || fail "voxmere-editor is $(command -v voxmere-editor)"
desktop-file-validate /usr/share/applications/voxmere.desktop || fail "the installed desktop entry"
appstreamcli validate --no-net /usr/share/metainfo/com.voxmere.Voxmere.metainfo.xml >"$work/appstream.log" ||
    fail "the installed metainfo: $(cat "$work/appstream.log")"
grep -qx 'model/x-magicavoxel' <(grep -o '^[0-9]*:model/x-magicavoxel' /usr/share/mime/globs2 | cut -d: -f2) ||
    fail "the MIME database has no model/x-magicavoxel"

mkdir "$work/empty" "$work/files"
(cd "$work/empty" && bash "$project/scripts/with-display.sh" voxmere-editor -defaultTestRunner) >"$work/self-check.log" 2>&1 ||
    fail "the installed self-check: $(tail -5 "$work/self-check.log")"
grep -qx "ScrenshotValidator - screenshot checks passed" "$work/self-check.log" || fail "the self-check compared nothing"
[ -z "$(ls -A "$work/empty")" ] || fail "the self-check left files: $(ls -A "$work/empty")"
echo "The installed self-check passed"

cd "$work/files"
echo '{"cubes": [[8,2,-3,255,0,0],[10,-2,2,0,255,0]]}' >figure.json
voxmere-convert figure.json figure.vox >/dev/null || fail "the installed converter"
[ "$(head -c 4 figure.vox)" = "VOX " ] || fail "the installed converter wrote no .vox"
echo "The installed converter wrote figure.vox"

# The desktop entry's command line, %f replaced by the file's path as a file manager does.
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/voxmere.desktop)
read -r -a command <<<"${exec_line//%f/$work/files/figure.vox}"
# It adds the file's two cubes; a click then places a third, printed with them and saved to the file; Escape
# ends the editor with status 10.
export SDL_MOUSE_FOCUS_CLICKTHROUGH=1
bash "$project/scripts/with-display.sh" bash -s -- "${command[@]}" <<'OPEN' || fail "the desktop entry's command did not open figure.vox: $(grep -v '^[A-Z][a-z]* [-=]' editor.log | tail -20)"
"$@" </dev/null >editor.log 2>&1 &
editor=$!
# until_lines PATTERN COUNT : until editor.log holds COUNT lines matching PATTERN (fixed text)
until_lines() {
    local deadline=$((SECONDS + 120))
    until [ "$(grep -cF -- "$1" editor.log)" -ge "$2" ]; do
        kill -0 $editor 2>/dev/null && [ $SECONDS -lt $deadline ] || exit 1
        sleep 0.1
    done
}
until_lines "objectsContext->addObject(cube);" 2
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^VostrelEngineGameToolkitPelmo$' | head -n 1)
xdotool mousemove --window "$window" 512 288 mousedown 1
until_lines "Use key pressed" 1
xdotool mouseup 1
until_lines '{"cubes": [[8,2,-3,255,0,0],[10,-2,2,0,255,0],[' 1
xdotool key Escape
status=0
wait $editor || status=$?
[ $status -eq 10 ]
OPEN
voxmere-convert figure.vox saved.json >/dev/null || fail "cannot read figure.vox back"
[ "$(grep -o '\[[-0-9,]*\]' saved.json | wc -l)" -eq 3 ] || fail "figure.vox after a click: $(cat saved.json)"
echo "The desktop entry's command opened figure.vox"

remove_package || fail "apt-get remove"
[ ! -e /usr/bin/voxmere-editor ] && [ ! -e /usr/share/applications/voxmere.desktop ] && [ ! -e /usr/lib/voxmere ] ||
    fail "files of the package are left"
! grep -q 'model/x-magicavoxel' /usr/share/mime/globs2 || fail "the MIME database still has model/x-magicavoxel"
echo "Removed the package"
echo "PASS"
