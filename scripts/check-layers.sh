#!/usr/bin/env bash
# Fails when a file includes across the layers the wrong way:
#  - game/ or kits/ including a platform library header (GL, EGL, OpenAL, SDL, Bullet, SQLite,
#    FreeType, HarfBuzz, FriBiDi, fontconfig) or anything under main/;
#  - kits/ including game/; engine/ including kits/ or game/;
#  - a game folder including a game folder listed after it (or not listed at all) in the
#    folder table under "### game/" in docs/ARCHITECTURE.md: the table is the order, so the
#    doc and the check cannot drift apart.
# Usage: scripts/check-layers.sh [ROOT]   (ROOT defaults to the repository)
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root"

platform='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](SDL[^>"]*|GL/|GLES[0-9]*/|EGL/|KHR/|AL/|bt[A-Z][^>"]*|Bullet[A-Za-z]*/|LinearMath/|bullet/|sqlite3[^>"]*|ft2build\.h|freetype[^>"]*|hb\.h|hb-[^>"]*|harfbuzz/|fribidi[^>"]*|fontconfig/)'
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

# The game's folders, bottom up, as the doc's table lists them (first cell of each row).
doc=docs/ARCHITECTURE.md
game_order() {
    [ -f "$doc" ] || return 0
    awk '/^### game\/[[:space:]]*$/ { on = 1; next }
         on && /^#/ { exit }
         on && /^\|/ { split($0, cell, "|"); f = cell[2]; gsub(/[[:space:]`]/, "", f)
                       if (f != "" && f != "folder" && f !~ /^-+$/) print f }' "$doc"
}
gameincl='^[[:space:]]*#[[:space:]]*include[[:space:]]*"game/'
if [ -d game ] && sources game | tr '\n' '\0' | xargs -0r grep -lE "$gameincl" >/dev/null 2>&1; then
    order="$(game_order | tr '\n' ' ')"
    if [ -z "$order" ]; then
        report "$doc" "no game folder table under \"### game/\" to check the game's includes against"
    else
        # file:line:text of every game include -> one report line per include against the order.
        while IFS= read -r line; do report "${line%%|*}" "${line#*|}"; done < <(
            sources game | tr '\n' '\0' | xargs -0r grep -nHE "$gameincl" | awk -v order="$order" '
            BEGIN { n = split(order, folder, " ") }
            # The listed folder a path under game/ belongs to (the longest match), 0 if none.
            function rank(path,   i, best, len) {
                best = 0; len = 0
                for (i = 1; i <= n; i++)
                    if ((index(path, folder[i] "/") == 1) && length(folder[i]) > len) { best = i; len = length(folder[i]) }
                return best
            }
            function below(i,   j, s) {
                s = ""
                for (j = 1; j < i; j++) s = s (s == "" ? "" : ", ") folder[j]
                return s == "" ? "only itself" : "only itself and the folders listed before it (" s ")"
            }
            {
                c1 = index($0, ":"); file = substr($0, 1, c1 - 1); rest = substr($0, c1 + 1)
                c2 = index(rest, ":"); num = substr(rest, 1, c2 - 1); text = substr(rest, c2 + 1)
                sub(/^[[:space:]]+/, "", text)
                inc = text; sub(/^[^"]*"game\//, "", inc); sub(/".*$/, "", inc)
                from = rank(substr(file, 6)); to = rank(inc)
                if (from == 0) {
                    dir = substr(file, 6); sub(/\/[^\/]*$/, "", dir); if (dir == substr(file, 6)) dir = ""
                    print file ":" num "|game/" dir " is not a folder of the game folder table in docs/ARCHITECTURE.md (" text ")"
                } else if (to == 0) {
                    dir = inc; sub(/\/[^\/]*$/, "", dir); if (dir == inc) dir = ""
                    print file ":" num "|game/" dir " is not a folder of the game folder table in docs/ARCHITECTURE.md (" text ")"
                } else if (to > from) {
                    print file ":" num "|game/" folder[from] " includes game/" folder[to] ", listed after it in docs/ARCHITECTURE.md; game/" folder[from] " includes " below(from) " (" text ")"
                }
            }')
    fi
fi

if [ "$bad" -ne 0 ]; then echo "layer check failed"; exit 1; fi
echo "layer check: ok"
