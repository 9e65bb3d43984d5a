#!/usr/bin/env bash
# Sets up the machine, makes a Release build of its own (build-package/, or $BUILD_DIR) with the
# fakes and without the tests, and makes the Debian packages scorvane_<version>_amd64.deb and
# scorvane-fakes_<version>_amd64.deb in dist/ (or $DIST_DIR), which lintian then checks.
# Install with: sudo apt install ./dist/scorvane_*.deb [./dist/scorvane-fakes_*.deb]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build-package}"
dist="${DIST_DIR:-$root/dist}"
"$root/scripts/setup.sh"
BUILD_DIR="$build" "$root/scripts/build.sh" Release -DSCORVANE_BUILD_TESTS=OFF -DSCORVANE_BUILD_FAKES=ON \
  -DSCORVANE_DEBUG_READER_ARCHIVES=OFF -DCMAKE_INSTALL_PREFIX=/usr
rm -rf "$dist" && mkdir -p "$dist"
(cd "$build" && cpack -G DEB -B "$dist/.cpack" >/dev/null)
mv "$dist"/.cpack/*.deb "$dist"/ && rm -rf "$dist/.cpack"
lintian --fail-on error "$dist"/*.deb
ls -1 "$dist"/*.deb
