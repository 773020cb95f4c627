#!/usr/bin/env bash
# The layer check passes a clean tree and names every wrong include of a bad one.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
check="$here/../../scripts/check-layers.sh"
fixtures="$here/../fixtures/layers"

bash "$check" "$fixtures/good" || { echo "FAIL: the clean tree was rejected"; exit 1; }
out="$(bash "$check" "$fixtures/bad")" && { echo "FAIL: the bad tree passed"; exit 1; }
echo "$out"
expected=(game/Window.cpp:1 game/Scenes.cpp:1 game/Text.cpp:1 game/Text.cpp:2 kits/Car.h:1 kits/Car.h:2
          kits/Flags.cpp:1 engine/Physics.cpp:1)
for e in "${expected[@]}"; do
    grep -q "layer check: $e:" <<<"$out" || { echo "FAIL: $e not reported"; exit 1; }
done
[ "$(grep -c '^layer check: .*:[0-9]*:' <<<"$out")" -eq "${#expected[@]}" ] || { echo "FAIL: extra reports"; exit 1; }
echo "ok"
