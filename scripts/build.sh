#!/usr/bin/env bash
# Configures and builds into build/ (or $BUILD_DIR), $JOBS compile jobs at once (default: all cores). Usage: scripts/build.sh [Debug|Release] [extra cmake args]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
type="${1:-Debug}"; shift || true
build="${BUILD_DIR:-$root/build}"
launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -G Ninja -S "$root" -B "$build" -DCMAKE_BUILD_TYPE="$type" -DCMAKE_UNITY_BUILD="${UNITY:-ON}" "${launcher[@]}" "$@" >/dev/null
cmake --build "$build" -j"${JOBS:-$(nproc)}"
