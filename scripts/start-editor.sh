#!/usr/bin/env bash
# start-editor.sh BUILD [ARGUMENTS...] : starts BUILD/entry/voxmere-editor in the current folder, so that its
# pictures (F12) land there. Without arguments it opens the default scene file,
# ${XDG_DATA_HOME:-$HOME/.local/share}/voxmere/scene.json, so that the work is kept; without HOME the home
# folder is the user's own from the password database. Arguments go to the editor as they are, except that
# "@~/PATH" is taken from the home folder. When standard output is a terminal, the editor's trace (a line for
# every object it draws, the scene after every change) goes to
# ${XDG_STATE_HOME:-$HOME/.local/state}/voxmere/editor.log instead, and the script says so.
set -euo pipefail
editor=$1/entry/voxmere-editor
shift
home=${HOME:-}
[[ $home == /* ]] || home=$(getent passwd "$(id -u)" | cut -d: -f6)
[[ $home == /* ]] || { echo "No home folder: set HOME" >&2; exit 1; }

# Only an absolute XDG folder counts; anything else means the default.
xdg_folder() {
    if [[ $1 == /* ]]; then echo "$1"; else echo "$home/$2"; fi
}

if [ $# -eq 0 ]; then
    data_folder=$(xdg_folder "${XDG_DATA_HOME:-}" .local/share)/voxmere
    mkdir -p "$data_folder"
    set -- "@$data_folder/scene.json"
elif [[ $1 == "@~" || $1 == @~/* ]]; then
    set -- "@$home${1#@~}" "${@:2}"
fi
if [ -t 1 ]; then
    state_folder=$(xdg_folder "${XDG_STATE_HOME:-}" .local/state)/voxmere
    mkdir -p "$state_folder"
    echo "The editor's trace goes to $state_folder/editor.log"
    exec "$editor" "$@" >"$state_folder/editor.log"
fi
exec "$editor" "$@"
