#!/usr/bin/env bash
# Builds the editor for a web browser into build-web/: index.html with its .js, .wasm and .data.
# Needs only Debian's packages and the sources under third_party/. The SDL libraries are built once into
# build-web/deps and kept; delete that folder to build them again.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$root/build-web
deps=$out/deps
jobs=$(nproc)
source scripts/debian-packages.sh

packages=(emscripten cmake ninja-build fonts-dejavu-core python3)
missing_packages "${packages[@]}"
install_packages "${missing[@]}"

# emcc's JavaScript optimizer needs acorn, which Debian keeps here.
export NODE_PATH=/usr/share/nodejs
# Debian's Emscripten cache is frozen: whatever system library it lacks is built into a copy of it.
cache=$out/emscripten-cache
if [ ! -d "$cache" ]; then
  mkdir -p "$out"
  cp -a "$(em-config CACHE)" "$cache.partial"
  mv "$cache.partial" "$cache"
fi
export EM_CACHE=$cache EM_FROZEN_CACHE=

# The SDL libraries, from the release sources under third_party/. Their build is kept as long as the sources, the
# answers to SDL's configure checks and the options below stay the same (the last number counts changes of them).
stamp=$( (cat third_party/*.tar.xz scripts/web/SDL2-checks.cmake; echo 1) | sha256sum | cut -d' ' -f1)
if [ "$(cat "$deps/built" 2>/dev/null)" != "$stamp" ]; then
  echo "Building the SDL libraries into $deps"
  rm -rf "$deps"
  mkdir -p "$deps/src"
  for tarball in third_party/*.tar.xz; do
    tar -xJf "$tarball" -C "$deps/src"
  done
  configure() {
    local source=$1
    shift
    emcmake cmake -G Ninja -S "$deps/src/$source" -B "$deps/build/$source" -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_INSTALL_PREFIX="$deps" -DBUILD_SHARED_LIBS=OFF "$@" >/dev/null
    cmake --build "$deps/build/$source" -j "$jobs" >/dev/null
    cmake --install "$deps/build/$source" >/dev/null
  }
  # SDL's own checks would each run emcc, some 160 times; their answers are given instead.
  configure SDL-release-2.26.5 -C "$root/scripts/web/SDL2-checks.cmake" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
  # PNG only, through its own decoder.
  other_formats=()
  for format in AVIF BMP GIF JPG JXL LBM PCX PNM QOI SVG TGA TIF WEBP XCF XPM XV; do
    other_formats+=("-DSDL2IMAGE_$format=OFF")
  done
  sdl=-DSDL2_DIR=$deps/lib/cmake/SDL2
  configure SDL_image-release-2.6.3 "$sdl" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_PNG=ON "${other_formats[@]}"
  # Its own FreeType, no HarfBuzz.
  configure SDL_ttf-release-2.20.1 "$sdl" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=ON -DSDL2TTF_HARFBUZZ=OFF
  # The header-only libraries from the system, without the rest of /usr/include.
  mkdir -p "$deps/system-headers"
  ln -s /usr/include/glm /usr/include/nlohmann "$deps/system-headers/"
  rm -rf "$deps/src" "$deps/build"
  echo "$stamp" >"$deps/built"
  echo "The SDL libraries took $SECONDS s"
fi

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
emcmake cmake -G Ninja -S . -B "$out" -DCMAKE_BUILD_TYPE=Release -DVOXMERE_WEB=ON -DVOXMERE_WEB_DEPS="$deps" \
  -DVOXMERE_TESTS=OFF -DVOXMERE_BENCHMARKS=OFF "${launcher[@]}" >/dev/null
cmake --build "$out" -j "$jobs" --target voxmere-editor
echo "Built in $SECONDS s:"
ls -l "$out"/index.html "$out"/index.js "$out"/index.wasm "$out"/index.data
