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
for f in bin/roadvane share/applications/com.roadvane.game.desktop share/roadvane/assets/ui/style.json \
         share/metainfo/com.roadvane.game.metainfo.xml share/man/man6/roadvane.6 share/doc/roadvane/copyright \
         share/roadvane/assets/fonts/NotoSans-Regular.ttf share/roadvane/assets/fonts/NotoSansCJK-Bold.ttc \
         share/roadvane/assets/fonts/OFL.txt \
         share/icons/hicolor/16x16/apps/com.roadvane.game.png share/icons/hicolor/256x256/apps/com.roadvane.game.png \
         share/icons/hicolor/512x512/apps/com.roadvane.game.png; do
  [[ -e "$prefix/$f" ]] || { echo "not installed: $f"; exit 1; }
done
desktop=$prefix/share/applications/com.roadvane.game.desktop
grep -qx 'Exec=roadvane' "$desktop"
grep -qx 'Icon=com.roadvane.game' "$desktop"
# The launcher and the store entry pass the desktop's own checkers (scripts/install-deps.sh).
desktop-file-validate "$desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/com.roadvane.game.metainfo.xml" >"$work/appstream.log" ||
  { cat "$work/appstream.log"; exit 1; }
# The man page is the help text, and names no build path.
grep -qF -- '--script FILE' "$prefix/share/man/man6/roadvane.6"
! grep -q "$(cd "$(dirname "$0")/../.." && pwd)" "$prefix/share/man/man6/roadvane.6"
# Neither does the game (a sanitizer build names its sources in its instrumentation).
[ -n "${ROADVANE_SANITIZED:-}" ] || ! grep -qaF "$(cd "$(dirname "$0")/../.." && pwd)" "$prefix/bin/roadvane" || { echo "the source path is in the binary"; exit 1; }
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
