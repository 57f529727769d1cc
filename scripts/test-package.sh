#!/usr/bin/env bash
# Makes the Debian package and its debug package from a build folder (default build), checks both with
# lintian, installs them on this machine with apt-get, checks the installed programs, their debug information
# and the desktop files, and removes and purges the packages again, leaving none of their files behind:
#   bash scripts/test-package.sh [BUILD]
# Lintian fails the test on any error or warning. The editor's self-check runs from an empty folder; the editor
# is started with a .vox file through the desktop entry's command line and must open that file. Needs root or
# sudo, and refuses to run while a voxmere package is installed already, so as not to remove one it did not
# install.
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
packages=(voxmere voxmere-dbgsym)
# known_packages : those of the packages dpkg keeps a record of, installed or removed but not purged
known_packages() {
    dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null | grep -v ' not-installed$' |
        cut -d' ' -f1 || true
}
if [ -n "$(known_packages)" ]; then
    fail "a voxmere package is installed already; remove it first (apt-get purge $(known_packages | xargs))"
fi
work=$(mktemp -d)
installed=false
# Purging drops what dpkg may keep of a removed package, so that nothing of it is left behind.
remove_package() {
    $sudo apt-get -o DPkg::Lock::Timeout=900 remove -y -qq $(known_packages) </dev/null >"$work/remove.log" 2>&1 &&
        { [ -z "$(known_packages)" ] || $sudo dpkg --purge $(known_packages) >>"$work/remove.log" 2>&1; } ||
        { cat "$work/remove.log"; return 1; }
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

rm -f "$build"/voxmere_*.deb "$build"/voxmere-dbgsym_*.ddeb
(cd "$build" && cpack -G DEB >"$work/cpack.log" 2>&1) || fail "cpack: $(tail -20 "$work/cpack.log")"
package=$(ls "$build"/voxmere_*_amd64.deb)
debug_package=$(ls "$build"/voxmere-dbgsym_*_amd64.ddeb)
echo "Made $(basename "$package") and $(basename "$debug_package")"
dpkg-deb -f "$package" Depends | grep -q 'libsdl2-2.0-0' || fail "no dependencies found: $(dpkg-deb -f "$package" Depends)"

# Lintian warns of running as root, on standard error; what it finds goes to standard output.
lintian --fail-on error,warning "$package" "$debug_package" >"$work/lintian.log" 2>"$work/lintian.errors" ||
    fail "lintian: $(cat "$work/lintian.log" "$work/lintian.errors")"
echo "lintian: $(grep -c '^E: ' "$work/lintian.log") errors, $(grep -c '^W: ' "$work/lintian.log") warnings"

# Lintian reads the copyright file's machine-readable form only in a source package, so the packaged one is
# checked in one made of the project's file names (as empty files), whose other parts nothing checks; the
# packaged changelog's newest entry is the package's version.
version=$(dpkg-deb -f "$package" Version)
source_tree=$work/source/voxmere-$version
mkdir -p "$source_tree/debian/source"
(cd "$project" && find . \( -path './build*' -o -path ./.git -o -path ./.cache \) -prune -o -type d -print0) |
    (cd "$source_tree" && xargs -0 mkdir -p)
(cd "$project" && find . \( -path './build*' -o -path ./.git -o -path ./.cache \) -prune -o -type f -print0) |
    (cd "$source_tree" && xargs -0 touch)
packaged() {
    dpkg-deb --fsys-tarfile "$package" | tar -xO "./usr/share/doc/voxmere/$1"
}
packaged copyright >"$source_tree/debian/copyright"
packaged changelog.gz | zcat >"$source_tree/debian/changelog"
[ "$(dpkg-parsechangelog -l "$source_tree/debian/changelog" -S Version)" = "$version" ] ||
    fail "the changelog's newest entry is not the package's version: $(head -1 "$source_tree/debian/changelog")"
echo "3.0 (native)" >"$source_tree/debian/source/format"
printf 'Source: voxmere\nMaintainer: %s\n\nPackage: voxmere\nArchitecture: any\nDescription: %s\n' \
    "$(dpkg-deb -f "$package" Maintainer)" "$(dpkg-deb -f "$package" Description | head -1)" \
    >"$source_tree/debian/control"
(cd "$work/source" && dpkg-source --build "voxmere-$version" >"$work/source.log" 2>&1) ||
    fail "dpkg-source: $(cat "$work/source.log")"
lintian --fail-on error,warning --check-part debian/copyright,debian/copyright/dep5 \
    "$work/source/voxmere_$version.dsc" >"$work/lintian-copyright.log" 2>"$work/lintian.errors" ||
    fail "lintian: $(cat "$work/lintian-copyright.log" "$work/lintian.errors")"
echo "lintian on the copyright file: $(grep -c '^[EW]: ' "$work/lintian-copyright.log") errors and warnings"

cp "$package" "$debug_package" "$work/"
installed=true
(cd "$work" && DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 install -y -qq \
    "./$(basename "$package")" "./$(basename "$debug_package")" </dev/null) >"$work/install.log" 2>&1 ||
    fail "apt-get install: $(tail -20 "$work/install.log")"
[ "$(command -v voxmere-editor)" = /usr/bin/voxmere-editor ] || fail "voxmere-editor is $(command -v voxmere-editor)"
desktop-file-validate /usr/share/applications/voxmere.desktop || fail "the installed desktop entry"
appstreamcli validate --no-net /usr/share/metainfo/com.voxmere.Voxmere.metainfo.xml >"$work/appstream.log" ||
    fail "the installed metainfo: $(cat "$work/appstream.log")"
grep -qx 'model/x-magicavoxel' <(grep -o '^[0-9]*:model/x-magicavoxel' /usr/share/mime/globs2 | cut -d: -f2) ||
    fail "the MIME database has no model/x-magicavoxel"

# The programs and libraries are stripped, and the debug package holds the debug information of each, found
# by its build ID: addr2line on the installed editor names the source line of its main function.
# (readelf complains on standard error of a debug file's program interpreter, which only the program holds.)
for file in /usr/bin/voxmere-editor /usr/bin/voxmere-convert /usr/lib/voxmere/*.so; do
    ! grep -qE '\.(symtab|debug_info) ' <(readelf -S "$file") || fail "$file is not stripped"
    id=$(readelf -n "$file" | sed -n 's/^ *Build ID: //p')
    grep -q '\.debug_info ' <(readelf -S "/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug" 2>/dev/null) ||
        fail "no debug information for $file (build ID $id)"
done
id=$(readelf -n /usr/bin/voxmere-editor | sed -n 's/^ *Build ID: //p')
main=$(nm "/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug" | sed -n 's/^\([0-9a-f]*\) T main$/\1/p')
line=$(addr2line -e /usr/bin/voxmere-editor "$main")
[[ $line =~ \.cpp:[0-9]+$ ]] || fail "addr2line does not find main in the debug information: $line"
echo "The debug information is installed apart: main is at ${line##*/}"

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
[ -z "$(known_packages)" ] || fail "dpkg still knows $(known_packages | xargs)"
# Every file and folder of the packages is gone, but for folders that other packages own too.
dpkg-deb --fsys-tarfile "$package" | tar -t >"$work/files.txt"
dpkg-deb --fsys-tarfile "$debug_package" | tar -t >>"$work/files.txt"
while read -r path; do
    path=/${path#./}
    path=${path%/}
    if [ -e "$path" ] || [ -L "$path" ]; then
        dpkg-query -S "$path" >/dev/null 2>&1 || fail "$path of the package is left"
    fi
done <"$work/files.txt"
! grep -q 'model/x-magicavoxel' /usr/share/mime/globs2 || fail "the MIME database still has model/x-magicavoxel"
echo "Removed the package"
echo "PASS"
