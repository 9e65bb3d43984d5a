#!/usr/bin/env bash
# The Debian packages made from this build hold what a desktop needs, and the program unpacked from
# them runs as an installed program does: it starts with a fresh home and writes nothing under its
# prefix, the desktop names it for "vektan://" links and project files, and a link the desktop
# opens reaches the instance that runs. Every wait is for something seen, bounded for a loaded machine.
# Usage: check_package.sh <build folder>
set -euo pipefail
build="$1"
for tool in cpack dpkg-deb dpkg-shlibdeps xdg-mime xdg-open update-desktop-database update-mime-database; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/setup.sh installs it)"; exit 77; }
done
scratch="$(mktemp -d)"
running=""
cleanup() {
  if [ -n "$running" ]; then kill "$running" 2>/dev/null || true; wait "$running" 2>/dev/null || true; fi
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; [ -f "$scratch/first.log" ] && tail -40 "$scratch/first.log"; exit 1; }
# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
  local limit=$(( $1 * 10 )); shift
  for _ in $(seq "$limit"); do "$@" && return 0; sleep 0.1; done
  return 1
}

# The packages, as scripts/package.sh makes them, from this build.
(cd "$build" && cpack -G DEB -B "$scratch/cpack" -D CPACK_PACKAGING_INSTALL_PREFIX=/usr >"$scratch/cpack.log" 2>&1) ||
  { tail -30 "$scratch/cpack.log"; fail "cpack"; }
program_deb="$(ls "$scratch"/cpack/scorvane_*_amd64.deb)"
fakes_deb="$(ls "$scratch"/cpack/scorvane-fakes_*_amd64.deb)"
depends="$(dpkg-deb -f "$program_deb" Depends)"
for needed in libqt5core5a libopencv-core406 libc6 qml-module-qtquick2; do
  [[ "$depends" == *"$needed"* ]] || fail "the program's package does not depend on $needed: $depends"
done

root="$scratch/root"
dpkg-deb -x "$program_deb" "$root"
dpkg-deb -x "$fakes_deb" "$root"
libdir="$(cd "$root" && find usr/lib -maxdepth 2 -type d -name scorvane | head -1)"
for file in usr/bin/Scorvane "$libdir/libvxconfig.so" "$libdir/libvxcodecs.so" \
            usr/libexec/scorvane/svgcleaner-cli \
            usr/share/applications/org.scorvane.Scorvane.desktop usr/share/mime/packages/org.scorvane.Scorvane.xml \
            usr/share/metainfo/org.scorvane.Scorvane.metainfo.xml \
            usr/share/icons/hicolor/scalable/apps/org.scorvane.Scorvane.svg \
            usr/share/icons/hicolor/48x48/apps/org.scorvane.Scorvane.png \
            usr/share/icons/hicolor/256x256/apps/org.scorvane.Scorvane.png \
            usr/share/doc/scorvane/copyright usr/share/doc/scorvane-fakes/changelog.gz \
            usr/bin/scorvane-fake-engraver usr/bin/scorvane-fake-net-engraver; do
  [ -e "$root/$file" ] || fail "the packages lack $file"
done
dpkg-deb -c "$fakes_deb" | grep -q 'usr/bin/Scorvane$' && fail "the fakes' package holds the program"

# A fresh home and a desktop that knows nothing but this root.
home="$scratch/home"
mkdir -p "$home" "$scratch/runtime" "$scratch/tmp" && chmod 700 "$scratch/runtime"
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" XDG_CACHE_HOME="$home/.cache" \
       XDG_RUNTIME_DIR="$scratch/runtime" TMPDIR="$scratch/tmp" XDG_DATA_DIRS="$root/usr/share" \
       XDG_CONFIG_DIRS="$scratch/xdg-config" PATH="$root/usr/bin:$PATH" \
       QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID
export DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/no-bus"

# The program from the root starts and shows its window; its prefix stays as unpacked.
touch "$scratch/unpacked"
Scorvane >"$scratch/first.log" 2>&1 &
running=$!
wait_for 180 grep -q "main window complete" "$scratch/first.log" || fail "the installed program shows no window"
kill -0 "$running" || fail "the installed program ended"
written="$(find "$root" -newer "$scratch/unpacked" | head -5)"
[ -z "$written" ] || fail "the running program wrote under its prefix: $written"

# The desktop's view, as the packages' triggers make it.
update-desktop-database "$root/usr/share/applications"
update-mime-database "$root/usr/share/mime"
handler="$(xdg-mime query default x-scheme-handler/vektan)"
[ "$handler" = "org.scorvane.Scorvane.desktop" ] || fail "vektan links go to '$handler'"
# (xdg-mime asks file(1) for a file's type without a desktop; the desktops read the database.)
grep -q '^[0-9]*:application/x-scorvane-project:\*\.vnx$' "$root/usr/share/mime/globs2" ||
  fail "the MIME database does not know *.vnx"
project_handler="$(xdg-mime query default application/x-scorvane-project)"
[ "$project_handler" = "org.scorvane.Scorvane.desktop" ] || fail "project files go to '$project_handler'"

# A login hand-back opened by the desktop reaches the running instance, and its second start ends.
# xdg-open takes the desktop's link handlers only in a graphical session; the program itself draws offscreen.
DISPLAY="${DISPLAY:-:0}" xdg-open "vektan://login?code=package-check-code" >"$scratch/open.log" 2>&1 || { cat "$scratch/open.log"; fail "xdg-open"; }
wait_for 60 grep -q 'Message type: "login"' "$scratch/first.log" || fail "the link did not reach the running instance"
echo "package installs"
