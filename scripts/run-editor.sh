#!/usr/bin/env bash
# Installs what is missing, builds, and starts the editor in the folder the script was started from (see
# scripts/start-editor.sh for the arguments, the default scene file and where the trace goes).
set -euo pipefail
start_folder=$PWD
project=$(cd "$(dirname "$0")/.." && pwd)
cd "$project"
bash scripts/install-dependencies.sh
bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cd "$start_folder"
exec bash "$project/scripts/start-editor.sh" "$project/build" "$@"
