#!/usr/bin/env bash
# The menu entry, the AppStream data and the project file type pass the desktop's own validators.
# Usage: check_desktop_files.sh <packaging source folder> <packaging build folder>
set -euo pipefail
source_dir="$1" built_dir="$2"
for tool in desktop-file-validate appstreamcli xmllint; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/setup.sh installs it)"; exit 77; }
done
desktop-file-validate "$source_dir/org.scorvane.Scorvane.desktop"
appstreamcli validate --no-net --pedantic "$built_dir/org.scorvane.Scorvane.metainfo.xml"
xmllint --noout "$source_dir/org.scorvane.Scorvane.mime.xml"
grep -q '^Exec=Scorvane %u$' "$source_dir/org.scorvane.Scorvane.desktop"
grep -q '^MimeType=.*x-scheme-handler/vektan;' "$source_dir/org.scorvane.Scorvane.desktop"
echo "desktop files valid"
