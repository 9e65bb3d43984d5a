#!/usr/bin/env bash
# Sets up the machine, builds and runs every test. Tests never touch the user's own settings.
# Usage: scripts/test.sh [--sanitize|--tsan] [ctest arguments]
#   --sanitize  builds into build-sanitize/ (or $BUILD_DIR) under AddressSanitizer and
#               UndefinedBehaviorSanitizer and runs the suite there; any report fails its test.
#   --tsan      builds into build-tsan/ (or $BUILD_DIR) under ThreadSanitizer and runs the suite
#               there; any data race fails its test. Hand-overs through Qt that ThreadSanitizer
#               cannot see are listed, each with its reason, in scripts/tsan.supp.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
sanitize=()
if [ "${1:-}" = "--sanitize" ]; then
  shift
  sanitize=(-DSCORVANE_SANITIZE=address,undefined)
  export BUILD_DIR="${BUILD_DIR:-$root/build-sanitize}"
  # Qt, fontconfig and the GPU stack keep memory until exit: leaks are not reported. Fatal signals
  # go to the program's own crash handler, which the crash-dump tests check.
  export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
elif [ "${1:-}" = "--tsan" ]; then
  shift
  sanitize=(-DSCORVANE_SANITIZE=thread)
  export BUILD_DIR="${BUILD_DIR:-$root/build-tsan}"
  # Fatal signals go to the program's own crash handler, as in the run above. The longest history
  # keeps both stacks of a report, which the suppressions need to find their frame.
  tsan_options="halt_on_error=1:history_size=7:second_deadlock_stack=1:handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:suppressions=$root/scripts/tsan.supp"
  # The build runs each test program once to list its tests: no reports there, only in the run.
  export TSAN_OPTIONS="report_bugs=0"
fi
"$root/scripts/setup.sh"
# The benchmarks are built too (not run), so they cannot stop compiling unseen.
"$root/scripts/build.sh" Debug -DSCORVANE_BUILD_BENCH=ON "${sanitize[@]}"
if [ -n "${tsan_options:-}" ]; then export TSAN_OPTIONS="$tsan_options"; fi
sandbox="$(mktemp -d)"
trap 'rm -rf "$sandbox"' EXIT
mkdir -p "$sandbox/home" "$sandbox/runtime" "$sandbox/tmp" && chmod 700 "$sandbox/runtime"
export HOME="$sandbox/home" XDG_CONFIG_HOME="$sandbox/home/.config" XDG_DATA_HOME="$sandbox/home/.local/share" \
       XDG_CACHE_HOME="$sandbox/home/.cache" XDG_RUNTIME_DIR="$sandbox/runtime" TMPDIR="$sandbox/tmp" \
       QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
# A hung test fails on its own instead of holding the whole run.
ctest --test-dir "${BUILD_DIR:-$root/build}" --output-on-failure --timeout 600 -j"$(nproc)" "$@"
