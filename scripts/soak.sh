#!/usr/bin/env bash
# Soak: headless autopilot runs through the four locations, one after another (a run that
# ends or fails is retried with the next), for N minutes of wall time, sampling the resident
# memory of the running game every second.
#   bash scripts/soak.sh [MINUTES] [BUILD_DIR] [GAME_SECONDS_PER_RUN]
# MINUTES defaults to 3, GAME_SECONDS_PER_RUN to 3600 (headless runs faster than real time;
# one game hour takes ~10 s on one core). Prints one line per run (location, exit code,
# resident memory a second in and at its peak) and a summary; fails if any run fails. A run
# that reaches its end is checked from its dump: the car must still be driving (a run that
# ended on the end screen would have soaked the end screen, not driving), so it counts as
# failed otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
MINUTES=${1:-3}
BUILD=${2:-build}
RUN_SECONDS=${3:-3600}
EXE="$BUILD/main/roadvane"
[ -x "$EXE" ] || cmake --build "$BUILD" -j"$(nproc)" --target roadvane
DATA=$(mktemp -d)
trap 'rm -rf "$DATA"' EXIT
end=$(( $(date +%s) + MINUTES * 60 ))
runs=0; failed=0; peak_all=0; first_peak=0; last_peak=0; level=1
while [ "$(date +%s)" -lt "$end" ]; do
  left=$(( end - $(date +%s) ))
  # A run long enough to crash, revive and drive on many times; the last one is cut at the end
  # of the soak.
  rm -f "$DATA/end.json"
  "$EXE" --headless --data-dir "$DATA" --scene "Level$level" --autopilot --seed "$runs" --seconds "$RUN_SECONDS" \
    --dump "$DATA/end.json" >/dev/null 2>"$DATA/stderr.txt" &
  pid=$!
  start_rss=0; peak=0; samples=0; cut=0
  while kill -0 "$pid" 2>/dev/null; do
    sleep 1
    rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
    rss=${rss:-0}
    samples=$((samples + 1))
    [ "$samples" -eq 1 ] && start_rss=$rss
    [ "$rss" -gt "$peak" ] && peak=$rss
    if [ "$(date +%s)" -ge "$end" ]; then kill "$pid" 2>/dev/null || true; cut=1; fi
  done
  set +e; wait "$pid"; code=$?; set -e
  [ "$cut" -eq 1 ] && code=0  # stopped by the soak's end, not a failure
  if [ "$cut" -eq 0 ] && [ "$code" -eq 0 ]; then
    ended=$(python3 -c 'import json, sys
g = json.load(open(sys.argv[1]))["game"]
crash = [e["t"] for e in json.load(open(sys.argv[1]))["events"] if e["text"] == "Crash"]
print(("ended at %.1f s of game time" % crash[0]) if g["isFinished"] and crash else ("ended" if g["isFinished"] else ""))' \
      "$DATA/end.json" 2>/dev/null || echo "left no readable dump")
    if [ -n "$ended" ]; then echo "run $((runs + 1)) Level$level: the run $ended before its $RUN_SECONDS s"; code=3; fi
  fi
  runs=$((runs + 1))
  [ "$code" -ne 0 ] && failed=$((failed + 1)) && tail -3 "$DATA/stderr.txt"
  [ "$first_peak" -eq 0 ] && first_peak=$peak
  last_peak=$peak
  [ "$peak" -gt "$peak_all" ] && peak_all=$peak
  echo "run $runs Level$level exit $code rss after 1 s $((start_rss / 1024)) MiB peak $((peak / 1024)) MiB" \
       "($samples samples)"
  level=$(( level % 4 + 1 ))
done
echo "soak: $runs runs in $MINUTES min, $failed failed; peak resident memory $((peak_all / 1024)) MiB" \
     "(first run $((first_peak / 1024)) MiB, last run $((last_peak / 1024)) MiB)"
[ "$failed" -eq 0 ]
