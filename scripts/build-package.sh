#!/usr/bin/env bash
# Makes the release packages from a Release build of their own in build-package/ (or the folder given):
#   bash scripts/build-package.sh [BUILD]
# gives BUILD/voxmere_VERSION_amd64.deb, with the programs and libraries stripped, and beside it
# BUILD/voxmere-dbgsym_VERSION_amd64.ddeb with their debug information, which the build keeps (-g) for it.
# Installs what is missing first. Tests and benchmarks are not built: scripts/test-package.sh tries a package.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-package}
bash scripts/install-dependencies.sh
bash scripts/build.sh "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS=-g -DVOXMERE_TESTS=OFF \
    -DVOXMERE_BENCHMARKS=OFF -DVOXMERE_SANITIZE=OFF -DVOXMERE_FUZZ=OFF -DVOXMERE_WEB=OFF
rm -f "$build"/voxmere_*.deb "$build"/voxmere-dbgsym_*.ddeb
(cd "$build" && cpack -G DEB)
ls "$build"/voxmere_*.deb "$build"/voxmere-dbgsym_*.ddeb
