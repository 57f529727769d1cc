# test-install.sh BUILD : `cmake --install` into a folder, which is then moved: the moved programs run from an
# empty folder on their own libraries and data (the self-check passes, the converter writes a .vox), nothing
# of theirs points back into the build tree, and the desktop files are where the desktop looks for them.
set -euo pipefail
source "$(dirname "$0")/../../testing/virtual-display.sh"
build=$1
work=$(mktemp -d)
trap 'stop_virtual_display; rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

cmake --install "$build" --prefix "$work/installed" >"$work/install.log" || fail "install: $(cat "$work/install.log")"
mv "$work/installed" "$work/moved"
tree=$work/moved
for file in bin/voxmere-editor bin/voxmere-convert share/voxmere/com.voxmere.screenshots.perfect.graphics \
    share/applications/voxmere.desktop share/metainfo/com.voxmere.Voxmere.metainfo.xml \
    share/mime/packages/voxmere.xml share/icons/hicolor/256x256/apps/voxmere.png \
    share/man/man1/voxmere-editor.1.gz share/man/man1/voxmere-convert.1.gz \
    share/doc/voxmere/copyright share/doc/voxmere/changelog.gz; do
    [ -f "$tree/$file" ] || fail "not installed: $file"
done
# The icon's PNG header: 256 by 256 pixels.
[ "$(od -An -tx1 -j16 -N8 "$tree/share/icons/hicolor/256x256/apps/voxmere.png" | tr -d ' \n')" = 0000010000000100 ] ||
    fail "the icon is not 256 by 256"
# The project's own libraries come from the moved tree, not from the build tree.
for program in "$tree"/bin/* "$tree"/lib/voxmere/*; do
    ! readelf -d "$program" | grep -F "$build" || fail "$program has a path into the build tree"
    ldd "$program" >"$work/ldd"
    ! grep -q 'not found' "$work/ldd" || fail "$program misses libraries: $(grep 'not found' "$work/ldd")"
    ! grep -F "$build" "$work/ldd" || fail "$program takes libraries from the build tree"
done
[ "$(ldd "$tree/bin/voxmere-editor" | grep -cF "$tree/bin/../lib/voxmere/")" -gt 5 ] || fail "the editor's libraries: $(ldd "$tree/bin/voxmere-editor")"

mkdir "$work/empty"
cd "$work/empty"
"$tree/bin/voxmere-editor" --version | grep -qx 'voxmere-editor [0-9.]*' || fail "no version"
start_virtual_display
status=0
"$tree/bin/voxmere-editor" -defaultTestRunner >"$work/stdout" 2>&1 || status=$?
[ $status -eq 0 ] || fail "the self-check ended with $status: $(tail -5 "$work/stdout")"
grep -qx "ScrenshotValidator - screenshot checks passed" "$work/stdout" || fail "nothing was compared"
echo '{"cubes": [[1,2,3,255,0,0]]}' >scene.json
"$tree/bin/voxmere-convert" scene.json scene.vox >"$work/stdout" || fail "conversion: $(cat "$work/stdout")"
[ "$(head -c 4 scene.vox)" = "VOX " ] || fail "no .vox written"
[ "$(ls -A)" = $'scene.json\nscene.vox' ] || fail "files left in the working directory: $(ls -A)"

# The MIME database made from the installed entry knows .vox files by name and by content.
update-mime-database "$tree/share/mime"
grep -qx '50:model/x-magicavoxel:\*.vox' "$tree/share/mime/globs2" || fail "no glob: $(cat "$tree/share/mime/globs2")"
grep -q 'model/x-magicavoxel' "$tree/share/mime/magic" || fail "no magic for .vox"
echo "PASS"
