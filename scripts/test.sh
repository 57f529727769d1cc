#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once as users build it,
# once with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-dependencies.sh

bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
bash scripts/with-display.sh ctest --test-dir build --output-on-failure -j "$(nproc)"

bash scripts/build.sh build-sanitize -DCMAKE_BUILD_TYPE=Debug -DVOXMERE_SANITIZE=ON -DVOXMERE_BENCHMARKS=OFF
bash scripts/with-display.sh ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)"
bash scripts/fuzz.sh 60
