#!/usr/bin/env bash
# One journey through the game executable for the kill harness, on the save in
# $ROADVANE_KILL_DIR:   game_journey.sh ROADVANE CHECKER KIND
# KIND menus: 5000 coins (seeded once by the checker, outside the kill shim) buy the second car
# and the second location; upgrades: the same 5000 coins buy engine, brakes and nitro levels
# and a paint for the first car in the garage (the cheap ones first, so a replay after a kill
# still affords every kind); parking: two levels won and paid; first: a first start (the
# welcome bonus). Run again after a kill, the same journey resumes the player's save.
# ROADVANE_EMULATOR (words, may be empty) starts the programs of a build for another CPU.
set -euo pipefail
read -r -a emu <<<"${ROADVANE_EMULATOR:-}"
game="$1" checker="$2" kind="$3"
here="$(cd "$(dirname "$0")" && pwd)"
db="$ROADVANE_KILL_DIR/settings.db"
args=()
case "$kind" in
    # The garage opens on the chosen car: the second car, bought or not, is the one shown.
    menus) LD_PRELOAD="" "${emu[@]}" "$checker" seed menus "$db" && args=(--set CurrentCar=i:1) ;;
    upgrades) LD_PRELOAD="" "${emu[@]}" "$checker" seed upgrades "$db" ;;
    parking) args=(--scene ParkingJamMode) ;;
    first) ;;
    *) echo "game_journey: unknown journey '$kind'" >&2; exit 2 ;;
esac
exec "${emu[@]}" "$game" --headless --seed 1 --no-ads --data-dir "$ROADVANE_KILL_DIR" --script "$here/journeys/$kind.json" "${args[@]}"
