#!/usr/bin/env bash
# Starts Scorvane with its cloud answering every request without end and watches its resident
# memory: fails when it goes above the limit while the program runs. Run by hand, on a build made
# by scripts/build.sh or scripts/test.sh; see docs/performance.md.
# Usage: scripts/hostile_cloud.sh [seconds (30)] [limit in MB (300)]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
seconds="${1:-30}"
limit_mb="${2:-300}"
app="$build/Scorvane"
peer="$build/tests/fakes/scorvane-fake-endless-cloud"
for program in "$app" "$peer"; do
  [ -x "$program" ] || { echo "hostile_cloud: $program is not built" >&2; exit 2; }
done

# The cloud addresses are build settings: the peer stands where this build looks for the cloud.
setting() { sed -n "s/^$1:STRING=//p" "$build/CMakeCache.txt"; }
api="$(setting SCORVANE_CLOUD_API_BASE)"
authority="${api#http://}"
authority="${authority%%/*}"
host="${authority%%:*}"
port="${authority##*:}"
[ "$port" != "$authority" ] || port=80
case "$host" in
  127.*|localhost) ;;
  *) echo "hostile_cloud: the build's cloud ($api) is not on loopback" >&2; exit 2 ;;
esac
for name in SCORVANE_CLOUD_ANALYTICS_BASE SCORVANE_CLOUD_FEEDBACK_BASE SCORVANE_FIRMWARE_SERVICE_BASE; do
  case "$(setting "$name")" in
    "http://$authority"*) ;;
    *) echo "hostile_cloud: note: $name is not at $authority and is not answered" >&2 ;;
  esac
done

sandbox="$(mktemp -d)"
peer_pid=""
app_pid=""
finish() {
  [ -z "$app_pid" ] || kill "$app_pid" 2>/dev/null || true
  [ -z "$peer_pid" ] || kill "$peer_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$sandbox"
}
trap finish EXIT
mkdir -p "$sandbox/home" "$sandbox/runtime" "$sandbox/tmp" && chmod 700 "$sandbox/runtime"
export HOME="$sandbox/home" XDG_CONFIG_HOME="$sandbox/home/.config" XDG_DATA_HOME="$sandbox/home/.local/share" \
       XDG_CACHE_HOME="$sandbox/home/.cache" XDG_RUNTIME_DIR="$sandbox/runtime" TMPDIR="$sandbox/tmp" \
       QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software

"$peer" --address "$host" --port "$port" > "$sandbox/peer.out" 2>&1 &
peer_pid=$!
for _ in $(seq 50); do
  [ -s "$sandbox/peer.out" ] && break
  kill -0 "$peer_pid" 2>/dev/null || break
  sleep 0.1
done
if ! kill -0 "$peer_pid" 2>/dev/null; then
  echo "hostile_cloud: the endless cloud did not start: $(cat "$sandbox/peer.out")" >&2
  exit 2
fi
echo "endless cloud at $(head -n1 "$sandbox/peer.out")"

"$app" > "$sandbox/app.out" 2>&1 &
app_pid=$!
peak_kb=0
for second in $(seq "$seconds"); do
  sleep 1
  if ! kill -0 "$app_pid" 2>/dev/null; then
    echo "hostile_cloud: Scorvane ended after ${second} s:" >&2
    tail -n 20 "$sandbox/app.out" >&2
    exit 1
  fi
  rss_kb="$(sed -n 's/^VmRSS:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$app_pid/status")"
  [ "${rss_kb:-0}" -le "$peak_kb" ] || peak_kb="$rss_kb"
  echo "${second} s: ${rss_kb:-?} kB"
done
peak_mb=$((peak_kb / 1024))
# What the program refused of the cloud, as its log says it.
echo "replies cut off: $(grep -c 'aborted: ' "$sandbox/app.out" || true)"
grep -o 'HTTP reply from .*aborted: .*bytes\|HTTP reply from .*aborted: .*ms' "$sandbox/app.out" | head -n 10 || true
if [ "$peak_mb" -ge "$limit_mb" ]; then
  echo "hostile_cloud: FAILED: ${peak_mb} MB at the peak, limit ${limit_mb} MB" >&2
  exit 1
fi
echo "hostile_cloud: passed: ${peak_mb} MB at the peak over ${seconds} s, limit ${limit_mb} MB"
