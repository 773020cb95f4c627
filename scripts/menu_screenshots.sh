#!/bin/bash
# Screenshots of every menu panel in every language, each from a plain launch walked by a
# scenario script, in a window under Xvfb.
#   bash scripts/menu_screenshots.sh OUT_DIR [SIZE...]
# Default sizes: 1280x720, 960x540, 700x700 (square), 1280x500 (wide and low) and 2560x1080
# (21:9). ROADVANE_EXE names another executable than build/main/roadvane; ROADVANE_SAFE_AREA
# (L,T,R,B pixels) plays a phone's notch; SHOT_LANGUAGES (codes such as "en de ar") and
# SHOT_PANELS (names such as "main garage") pick fewer shots.
# Writes OUT_DIR/<language code>-<size>/<panel>.png.
set -euo pipefail
out=${1:?output folder}; shift
if [ $# -gt 0 ]; then sizes=("$@"); else sizes=(1280x720 960x540 700x700 1280x500 2560x1080); fi
exe="${ROADVANE_EXE:-$(cd "$(dirname "$0")/.." && pwd)/build/main/roadvane}"
codes=(en fr ar cn de ja ko pt es)
locales=(en_US fr_FR ar_SA zh_CN de_DE ja_JP ko_KR pt_BR es_ES)  # a device of each language
close='{"at":1.0,"click":"Btn_ClosePromo"}'
clicks() {  # names -> script steps 0.2 s apart from 1.2 s, then quit
    local at=1.0 s="[$close"
    for c in "$@"; do at=$(echo "$at + 0.2" | bc); s+=",{\"at\":$at,\"click\":\"$c\"}"; done
    echo "$s,{\"at\":$(echo "$at + 1.4" | bc),\"quit\":true}]"
}
to_setup=(Btn_Next ModeCard0 CarCard0 LocationCard0)
declare -A panels=(
    [main]="$(clicks)"
    [modes]="$(clicks Btn_Next)"
    [garage]="$(clicks Btn_Share)"
    [locations]="$(clicks Btn_Share CarCard0)"
    [playsetup]="$(clicks "${to_setup[@]}")"
    [gamepad]="$(clicks "${to_setup[@]}" Btn_VrPlay)"
    [store]="$(clicks Btn_CoinBg)"
    [settings]="$(clicks Btn_Option)"
    [privacy]="$(clicks Btn_Option Btn_Privacy)"
    [quit]="$(clicks Btn_Exit)"
    [reward]="$(clicks Btn_Menu_VideoAvialable)"
    [noVideo]="$(clicks Btn_Menu_VideoAvialable Btn_WatchReward)"
    # The free-coins video watched from the store (it runs 5 s), then its cool-down.
    [storeCooldown]="[$close,{\"at\":1.2,\"click\":\"Btn_CoinBg\"},{\"at\":1.4,\"click\":\"Btn_Store_Watch_Now\"},{\"at\":6.6,\"click\":\"Btn_CloseAd\"},{\"at\":8.5,\"quit\":true}]"
    [menuCooldown]="[$close,{\"at\":1.2,\"click\":\"Btn_Menu_VideoAvialable\"},{\"at\":1.4,\"click\":\"Btn_WatchReward\"},{\"at\":6.6,\"click\":\"Btn_CloseAd\"},{\"at\":8.5,\"quit\":true}]"
    [promo]='[{"at":2.2,"quit":true}]'
    [loading]="[$close,{\"at\":1.2,\"click\":\"Btn_Next\"},{\"at\":1.4,\"click\":\"ModeCard0\"},{\"at\":1.6,\"click\":\"CarCard0\"},{\"at\":1.8,\"click\":\"LocationCard0\"},{\"at\":2.0,\"click\":\"Btn_PhonePlay\"},{\"at\":2.6,\"quit\":true}]"
)
wanted() {  # wanted LIST ITEM: whether ITEM is in the space-separated LIST (an empty LIST: all)
    [ -z "$1" ] || [[ " $1 " == *" $2 "* ]]
}
for size in "${sizes[@]}"; do
    for n in "${!codes[@]}"; do
        wanted "${SHOT_LANGUAGES:-}" "${codes[$n]}" || continue
        dir="$out/${codes[$n]}-$size"
        mkdir -p "$dir"
        for panel in "${!panels[@]}"; do
            wanted "${SHOT_PANELS:-}" "$panel" || continue
            tmp=$(mktemp -d)
            echo "${panels[$panel]}" > "$tmp/s.json"
            extra=()
            [ "$panel" = bonus ] || extra=(--set FirstTime=i:1 --set FirsTime=i:1)
            [ "$panel" = noVideo ] && extra+=(--no-ads)  # with adverts on, a video would play
            LP_NUM_THREADS=2 xvfb-run -a -s "-screen 0 ${size}x24" "$exe" --window "$size" --data-dir "$tmp/data" "${extra[@]}" \
                --set LanguageNumber=i:$n --set TotalCurrency=i:1250 --set ONETIMECASH=i:1 \
                --seconds 10 --script "$tmp/s.json" --screenshot "$dir/$panel.png" >/dev/null 2>&1 || echo "failed: $dir/$panel"
            rm -rf "$tmp"
        done
        # The first start on a device of that language: the consent dialog over the bonus
        # pop-up, and the bonus pop-up once the consent is given.
        for shot in consent bonus; do
            wanted "${SHOT_PANELS:-}" "$shot" || continue
            tmp=$(mktemp -d)
            echo '[{"at":2.2,"quit":true}]' > "$tmp/s.json"
            consent=()
            [ "$shot" = bonus ] && consent=(--set FirsTime=i:1)
            LANGUAGE= LC_ALL="${locales[$n]}.UTF-8" LP_NUM_THREADS=2 xvfb-run -a -s "-screen 0 ${size}x24" "$exe" --window "$size" --data-dir "$tmp/data" \
                "${consent[@]}" --seconds 8 --script "$tmp/s.json" --screenshot "$dir/$shot.png" >/dev/null 2>&1 || echo "failed: $dir/$shot"
            rm -rf "$tmp"
        done
    done
done
