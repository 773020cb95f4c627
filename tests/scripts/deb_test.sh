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
         usr/share/icons/hicolor/256x256/apps/com.roadvane.game.png usr/share/doc/roadvane/copyright; do
  [[ -e "$root/$f" ]] || { echo "not in the package: $f"; exit 1; }
done
help=$(env -u ROADVANE_ASSETS "$root/usr/bin/roadvane" --help)
grep -qF "assets        $root/usr/share/roadvane/assets" <<<"$help" || { echo "$help"; exit 1; }
(cd "$work" && env -u ROADVANE_ASSETS ALSOFT_DRIVERS=null "$root/usr/bin/roadvane" --headless --seed 1 \
   --scene Level1 --frames 10 --data-dir "$work/data" --dump "$work/dump.json")
grep -q '"scene": *"Level1"' "$work/dump.json"
echo "packaged $(basename "$deb") and ran from $root"
