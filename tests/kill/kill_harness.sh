#!/usr/bin/env bash
# Kills a journey at a write to the save, restarts it, and checks the save each time.
#   kill_harness.sh SHIM DIR RUN_CMD CHECK_CMD
# SHIM is the preloaded library (KillShim), DIR a scratch folder for the save; RUN_CMD and
# CHECK_CMD are shell commands that find the save folder in $ROADVANE_KILL_DIR. RUN_CMD is run
# once to count the writes to settings.db*, then, for each chosen position N, from an empty
# folder: killed by SIGKILL at its N-th write; CHECK_CMD (the invariants of a part-done
# journey); RUN_CMD again without the shim (the player starting the game again); CHECK_CMD
# with ROADVANE_KILL_COMPLETE=1 (the journey finished, nothing paid twice).
# Positions: a spread of ROADVANE_KILL_SAMPLE (default 8) over the writes, first and last
# included; ROADVANE_KILL_ALL=1 runs every one.
set -uo pipefail
shim="$1" dir="$2" run="$3" check="$4"
export ROADVANE_KILL_DIR="$dir"
fresh() { rm -rf "$dir" && mkdir -p "$dir"; }

fresh
countFile="$(mktemp)"
if ! ROADVANE_KILL_AT=0 ROADVANE_KILL_COUNT="$countFile" LD_PRELOAD="$shim" bash -c "$run"; then
    echo "kill harness: the journey fails without a kill"; exit 1
fi
total="$(cat "$countFile")"; rm -f "$countFile"
if ! [ "${total:-0}" -gt 0 ]; then echo "kill harness: the journey wrote nothing to the save"; exit 1; fi
if ! ROADVANE_KILL_COMPLETE=1 bash -c "$check"; then echo "kill harness: an unkilled journey fails its check"; exit 1; fi

positions=()
if [ "${ROADVANE_KILL_ALL:-0}" = 1 ]; then
    for ((n = 1; n <= total; n++)); do positions+=("$n"); done
else
    sample="${ROADVANE_KILL_SAMPLE:-8}"
    for ((i = 0; i < sample; i++)); do positions+=($((1 + i * (total - 1) / (sample > 1 ? sample - 1 : 1)))); done
    mapfile -t positions < <(printf '%s\n' "${positions[@]}" | sort -nu)
fi
echo "kill harness: $total writes; killing at ${#positions[@]} of them"

passed=0 failed=0
for n in "${positions[@]}"; do
    fresh
    ROADVANE_KILL_AT="$n" LD_PRELOAD="$shim" bash -c "exec $run" >/dev/null 2>&1
    rc=$?
    why=""
    if [ "$rc" -ne 137 ]; then why="not killed (exit $rc)"
    elif ! out="$(bash -c "$check" 2>&1)"; then why="after the kill: $out"
    elif ! out="$(bash -c "$run" 2>&1)"; then why="the restart fails: $out"
    elif ! out="$(ROADVANE_KILL_COMPLETE=1 bash -c "$check" 2>&1)"; then why="after the restart: $out"
    fi
    if [ -z "$why" ]; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "kill at write $n: $why"; fi
done
rm -rf "$dir"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
