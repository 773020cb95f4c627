#!/usr/bin/env bash
# cmake --install into a fresh prefix, then the installed game must list the installed
# assets as its own and play a headless run from there.
# usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log"
for f in bin/roadvane share/applications/roadvane.desktop share/roadvane/assets/ui/style.json \
         share/icons/hicolor/16x16/apps/roadvane.png share/icons/hicolor/256x256/apps/roadvane.png \
         share/icons/hicolor/512x512/apps/roadvane.png; do
  [[ -e "$prefix/$f" ]] || { echo "not installed: $f"; exit 1; }
done
grep -qx 'Exec=roadvane' "$prefix/share/applications/roadvane.desktop"
grep -qx 'Icon=roadvane' "$prefix/share/applications/roadvane.desktop"
# The installed game reads the installed assets, not the source tree's.
help=$(env -u ROADVANE_ASSETS "$prefix/bin/roadvane" --help)
grep -qF "assets        $prefix/share/roadvane/assets" <<<"$help" || { echo "$help"; exit 1; }
grep -qF -- "--script FILE" <<<"$help"
grep -qF "F11, Alt+Enter" <<<"$help"
# And plays from there.
(cd "$work" && env -u ROADVANE_ASSETS ALSOFT_DRIVERS=null "$prefix/bin/roadvane" --headless --seed 1 \
   --scene Level1 --frames 30 --data-dir "$work/data" --dump "$work/dump.json")
grep -q '"scene": *"Level1"' "$work/dump.json"
echo "installed and ran from $prefix"
