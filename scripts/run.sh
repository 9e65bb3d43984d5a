#!/usr/bin/env bash
# Sets up the machine, builds and starts Scorvane. Without a display it runs under Xvfb.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh" Debug
app="${BUILD_DIR:-$root/build}/Scorvane"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$app" "$@"
fi
echo "run: no display found, starting Scorvane under Xvfb" >&2
exec xvfb-run -a -s "-screen 0 1600x1000x24" "$app" "$@"
