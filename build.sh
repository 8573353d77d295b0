#!/usr/bin/env bash
# Configures and builds Fennick into ./build (Release with debug info).
set -euo pipefail
cd "$(dirname "$0")"
launcher=()
if command -v ccache >/dev/null; then
  # Paths inside this checkout are hashed relative to it, so a fresh clone in
  # another folder reuses what an earlier build compiled.
  export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
cmake --build build --parallel
