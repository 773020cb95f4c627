#!/usr/bin/env bash
# cpack -G DEB, then the package unpacked into a temporary root (dpkg -x, no install) must
# carry the game, its assets, launcher, store entry and man page, and play a headless level
# with the assets under <root>/usr/share/roadvane.
# usage: deb_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log") ||
  { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/roadvane_*.deb)
info=$(dpkg-deb --info "$deb")
grep -q 'Package: roadvane' <<<"$info"
grep -q 'Depends: .*libsdl2' <<<"$info" || { echo "$info"; exit 1; }
root=$work/root
dpkg -x "$deb" "$root"
for f in usr/bin/roadvane usr/share/roadvane/assets/ui/style.json usr/share/applications/com.roadvane.game.desktop \
         usr/share/metainfo/com.roadvane.game.metainfo.xml usr/share/man/man6/roadvane.6 \
         usr/share/icons/hicolor/256x256/apps/com.roadvane.game.png usr/share/doc/roadvane/copyright \
         usr/share/roadvane/assets/fonts/NotoSans-Regular.ttf usr/share/roadvane/assets/fonts/OFL.txt; do
  [[ -e "$root/$f" ]] || { echo "not in the package: $f"; exit 1; }
done
help=$(env -u ROADVANE_ASSETS "$root/usr/bin/roadvane" --help)
grep -qF "assets        $root/usr/share/roadvane/assets" <<<"$help" || { echo "$help"; exit 1; }
# With the system's fonts out of reach (an empty fontconfig, no fallback folders): the
# package's own faces serve, and no face is reported missing.
printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' >"$work/empty.conf"
(cd "$work" && env -u ROADVANE_ASSETS ALSOFT_DRIVERS=null FONTCONFIG_FILE="$work/empty.conf" ROADVANE_FONT_FALLBACK_DIRS= \
   "$root/usr/bin/roadvane" --headless --seed 1 --scene Level1 --frames 10 --data-dir "$work/data" \
   --dump "$work/dump.json" 2>"$work/stderr.txt") || { cat "$work/stderr.txt"; exit 1; }
grep -q '"scene": *"Level1"' "$work/dump.json"
! grep -F 'Font ' "$work/stderr.txt" || { echo "a face of the package did not load"; exit 1; }
echo "packaged $(basename "$deb") and ran from $root"
