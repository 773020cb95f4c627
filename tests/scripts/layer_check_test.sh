#!/usr/bin/env bash
# The layer check passes a clean tree and names every wrong include of a bad one, including a
# game folder reaching up past the order of docs/ARCHITECTURE.md's folder table.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
check="$here/../../scripts/check-layers.sh"
fixtures="$here/../fixtures/layers"

bash "$check" "$fixtures/good" || { echo "FAIL: the clean tree was rejected"; exit 1; }
out="$(bash "$check" "$fixtures/bad")" && { echo "FAIL: the bad tree passed"; exit 1; }
echo "$out"
expected=(game/Window.cpp:1 game/Scenes.cpp:1 game/Text.cpp:1 game/Text.cpp:2 kits/Car.h:1 kits/Car.h:2
          kits/Flags.cpp:1 engine/Physics.cpp:1
          "game/core/Prefs.cpp:2: game/core includes game/ui, listed after it"
          "game/content/meshes/Car.cpp:2: game/content includes game/core, listed after it"
          "game/modes/zombie/Spawner.cpp:1: game/modes/zombie includes game/modes/parking, listed after it"
          "game/modes/zombie/Spawner.cpp:2: game/extras is not a folder of the game folder table"
          "game/misc/Odd.cpp:1: game/misc is not a folder of the game folder table")
for e in "${expected[@]}"; do
    grep -qF "layer check: $e" <<<"$out" || { echo "FAIL: $e not reported"; exit 1; }
done
[ "$(grep -c '^layer check: .*:[0-9]*:' <<<"$out")" -eq "${#expected[@]}" ] || { echo "FAIL: extra reports"; exit 1; }

# Game includes with no folder table to check them against fail rather than pass unchecked.
tree="$(mktemp -d)"; trap 'rm -rf "$tree"' EXIT
cp -r "$fixtures/good/." "$tree"
rm "$tree/docs/ARCHITECTURE.md"
out="$(bash "$check" "$tree")" && { echo "FAIL: a tree without the folder table passed"; exit 1; }
echo "$out"
grep -q 'layer check: docs/ARCHITECTURE.md: no game folder table' <<<"$out" || { echo "FAIL: the missing table not named"; exit 1; }
echo "ok"
