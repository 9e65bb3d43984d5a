#!/usr/bin/env bash
# Gathers the interface's texts into translations/<code>.ts for every language the settings offer,
# keeping what is already translated. Run after changing texts, then translate the unfinished ones.
# Usage: scripts/update-translations.sh [code ...]   (default: every language)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
lupdate_bin="$(command -v lupdate || echo /usr/lib/qt5/bin/lupdate)"
sources=(app autofill camera canvas cloud device document firmware focus gcode geometry imageedit import net qml
         source vg_av)
# The program's language codes and the locale each one's plural rules follow.
declare -A locales=([en]=en [zh_CN]=zh_CN [zh_TW]=zh_TW [de-de]=de_DE [es-es]=es_ES [fr-fr]=fr_FR [ja-jp]=ja_JP
                    [it-it]=it_IT [tur-tur]=tr_TR)
codes=("$@")
if [ ${#codes[@]} -eq 0 ]; then codes=("${!locales[@]}"); fi
for code in "${codes[@]}"; do
  if [ -z "${locales[$code]:-}" ]; then echo "unknown language code: $code" >&2; exit 1; fi
  "$lupdate_bin" -silent -no-obsolete -locations none -extensions cpp,h,qml,js -target-language "${locales[$code]}" \
      "${sources[@]}" -ts "translations/$code.ts"
done
