#!/usr/bin/env bash
# Fails when a file includes across the layers the wrong way:
#  - game/ or kits/ including a platform library header (GL, EGL, OpenAL, SDL, Bullet, SQLite,
#    FreeType, HarfBuzz, FriBiDi) or anything under main/;
#  - kits/ including game/; engine/ including kits/ or game/.
# Usage: scripts/check-layers.sh [ROOT]   (ROOT defaults to the repository)
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root"

platform='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](SDL[^>"]*|GL/|GLES[0-9]*/|EGL/|KHR/|AL/|bt[A-Z][^>"]*|Bullet[A-Za-z]*/|LinearMath/|bullet/|sqlite3[^>"]*|ft2build\.h|freetype[^>"]*|hb\.h|hb-[^>"]*|harfbuzz/|fribidi[^>"]*)'
# FreeType's macro includes (#include FT_FREETYPE_H) name no file.
ftmacro='^[[:space:]]*#[[:space:]]*include[[:space:]]+FT_[A-Z_]+_H'

sources() { [ -d "$1" ] && find "$1" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.c' \) | sort; }

bad=0
report() { echo "layer check: $1: $2"; bad=1; }
check() {  # folder, regex, reason
    local f line
    while IFS= read -r f; do
        while IFS= read -r line; do report "$f:${line%%:*}" "$3 (${line#*:})"; done \
            < <(grep -nE "$2" "$f" || true)
    done < <(sources "$1")
}

for layer in game kits; do
    check "$layer" "$platform" "a platform library header outside engine/"
    check "$layer" "$ftmacro" "a platform library header outside engine/"
    check "$layer" '^[[:space:]]*#[[:space:]]*include[[:space:]]*"main/' "includes main/"
done
check kits '^[[:space:]]*#[[:space:]]*include[[:space:]]*"game/' "kits include the game"
check engine '^[[:space:]]*#[[:space:]]*include[[:space:]]*"(kits|game|main)/' "the engine includes a higher layer"

if [ "$bad" -ne 0 ]; then echo "layer check failed"; exit 1; fi
echo "layer check: ok"
