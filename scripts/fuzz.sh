#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer and UndefinedBehaviorSanitizer over the
# whole program) into build-fuzz/ and runs one of them with memory and time limits.
# Usage: scripts/fuzz.sh <target> [seconds] [libFuzzer options]
#   targets: fuzz_vnx_open fuzz_vnx_reader fuzz_dxf_reader fuzz_svg_reader (the user's files) and
#   fuzz_udp_announcement fuzz_status_channel fuzz_record_store fuzz_engraver_calibration
#   fuzz_offline_focus fuzz_firmware_reply fuzz_cloud_reply (what the program reads from its peers)
# Several targets at once: build once, then run each with FUZZ_SKIP_BUILD=1 so that they do not
# configure and build the same tree together.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
target="${1:?name a fuzz target}"; shift
seconds="${1:-300}"; shift || true
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
if [ -z "${FUZZ_SKIP_BUILD:-}" ]; then
  BUILD_DIR="$build" CC=clang CXX=clang++ "$root/scripts/build.sh" RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DSCORVANE_BUILD_FUZZ=ON -DSCORVANE_BUILD_TESTS=OFF \
    -DSCORVANE_SANITIZE=address,undefined
fi
# A peer's reply is small: reading one may take 1 GB at most. A user's project may take 2 GB.
rss=2048
case "$target" in
  fuzz_vnx_open|fuzz_vnx_reader) seeds=("$root/tests/data/vnx" "$root/tests/data/vnx/fuzz") ;;
  fuzz_dxf_reader) seeds=("$root/tests/data/import" "$root/tests/data/import/fuzz") ;;
  fuzz_svg_reader) seeds=("$root/tests/data/import/svg-seeds") ;;
  fuzz_udp_announcement|fuzz_status_channel|fuzz_record_store|fuzz_engraver_calibration|fuzz_offline_focus|\
  fuzz_firmware_reply|fuzz_cloud_reply)
    seeds=("$root/tests/data/fuzz/${target#fuzz_}"); rss=1024 ;;
  *) echo "unknown fuzz target $target"; exit 2 ;;
esac
corpus="$build/corpus-$target"
mkdir -p "$corpus" "$build/findings"
# Fontconfig and Qt keep memory to the end: leaks are not findings. A process over its limit or an
# input over 10 s is one; so is a single allocation over 1 GB.
export ASAN_OPTIONS="detect_leaks=0:allocator_may_return_null=1" UBSAN_OPTIONS="print_stacktrace=1"
export QT_QPA_PLATFORM=offscreen
exec "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb="$rss" -malloc_limit_mb=1024 \
  -artifact_prefix="$build/findings/" "$@" "$corpus" "${seeds[@]}"
