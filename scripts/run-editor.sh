#!/usr/bin/env bash
# Installs what is missing, builds, and starts the editor. Without arguments it opens the default scene file,
# ${XDG_DATA_HOME:-$HOME/.local/share}/voxmere/scene.json, so that the work is kept; arguments go to the editor
# as they are, except that a relative @PATH is made absolute, so that it still names a file in the folder the
# script was started from.
# The editor runs in the folder that holds the self-check's reference image.
set -euo pipefail
start_folder=$PWD
cd "$(dirname "$0")/.."
bash scripts/install-dependencies.sh
bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ $# -eq 0 ]; then
    data_home=${XDG_DATA_HOME:-}
    # Only an absolute data folder counts; anything else means the default.
    [[ $data_home == /* ]] || data_home=$HOME/.local/share
    mkdir -p "$data_home/voxmere"
    set -- "@$data_home/voxmere/scene.json"
elif [[ $1 == @?* && $1 != @/* ]]; then
    set -- "@$start_folder/${1#@}" "${@:2}"
fi
cd build/entry
exec ./voxmere-editor "$@"
