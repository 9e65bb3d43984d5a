#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer and UndefinedBehaviorSanitizer over the
# whole program) into build-fuzz/ and runs one of them with memory and time limits.
# Usage: scripts/fuzz.sh <fuzz_vnx_open|fuzz_vnx_reader|fuzz_dxf_reader|fuzz_svg_reader> [seconds] [libFuzzer options]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
target="${1:?name a fuzz target}"; shift
seconds="${1:-300}"; shift || true
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
BUILD_DIR="$build" CC=clang CXX=clang++ "$root/scripts/build.sh" RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DSCORVANE_BUILD_FUZZ=ON -DSCORVANE_BUILD_TESTS=OFF \
  -DSCORVANE_SANITIZE=address,undefined
case "$target" in
  fuzz_vnx_open|fuzz_vnx_reader) seeds=("$root/tests/data/vnx" "$root/tests/data/vnx/fuzz") ;;
  fuzz_dxf_reader) seeds=("$root/tests/data/import" "$root/tests/data/import/fuzz") ;;
  fuzz_svg_reader) seeds=("$root/tests/data/import/svg-seeds") ;;
  *) echo "unknown fuzz target $target"; exit 2 ;;
esac
corpus="$build/corpus-$target"
mkdir -p "$corpus" "$build/findings"
# Fontconfig and Qt keep memory to the end: leaks are not findings. A process over 2 GB or an
# input over 10 s is one; so is a single allocation over 1 GB.
export ASAN_OPTIONS="detect_leaks=0:allocator_may_return_null=1" UBSAN_OPTIONS="print_stacktrace=1"
export QT_QPA_PLATFORM=offscreen
exec "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=1024 \
  -artifact_prefix="$build/findings/" "$@" "$corpus" "${seeds[@]}"
