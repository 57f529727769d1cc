#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, when any is missing.
set -euo pipefail
source "$(dirname "$0")/debian-packages.sh"

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libglew-dev libglm-dev nlohmann-json3-dev
  libsdl2-ttf-dev libfontconfig-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev
  clang libclang-rt-14-dev clang-format
  xvfb xauth xdotool x11-utils x11-xserver-utils xclip openbox libx11-dev libxtst-dev libgl1-mesa-dri libglx-mesa0
  goxel assimp-utils admesh nodejs
  desktop-file-utils appstream libxml2-utils shared-mime-info python3 lintian
)

missing_packages "${packages[@]}"
# The tests install the glTF validator with npm, which some Node.js builds carry themselves.
command -v npm >/dev/null || missing+=(npm)
install_packages "${missing[@]}"
