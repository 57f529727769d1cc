#!/usr/bin/env bash
# Installs what is missing, builds, and starts the editor; arguments go to the editor.
# The editor runs in the folder that holds the self-check's reference image.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-dependencies.sh
bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cd build/entry
exec ./voxmere-editor "$@"
