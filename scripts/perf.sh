#!/usr/bin/env bash
# The game's speed, memory and start-up figures in a window, on two pinned cores, for one
# executable or two side by side (A B A B, so both see the same load of the machine).
#
#   bash scripts/perf.sh [EXE] [BEFORE_EXE]
#
# EXE defaults to build-rel/main/roadvane (a Release build). With BEFORE_EXE every run is
# made for both, alternating, and the table shows both and the ratio A/B (A = EXE).
# Environment (all optional):
#   CORES=8,9          the two cores the game, llvmpipe (LP_NUM_THREADS=2) and Xvfb run on
#   REPEAT=1           rounds of every measurement (the table shows medians and ranges)
#   RUN_SECONDS=10     length of each frame-rate run
#   SCENES="Level1 Level2 Level3 Level4 ZombieMode"   scenes of the frame-rate runs
#   ONLY="fps hud rss startup menu text"              which groups to measure
#   (group "text": the headless main menu at 7680x4320, CPU a frame)
#   MENU_SECONDS=30    length of the still-menu CPU sample (group "menu")
#   QUALITY=4          the quality level every run is pinned to ("auto": the game chooses)
#   OUT=DIR            keep every dump, log and the results there (default: a temporary
#                      folder, removed at the end unless KEEP=1)
# Figures:
#   fps <scene> phone|vr   windowed frames / real seconds, autopilot, traffic, --max-fps 0
#   hud Level1 on/off      Level1 phone frame ms with the 2D layer drawn and with
#                          ROADVANE_NO_UI=1, and their difference: what the HUD costs
#   rss after 10 s         VmRSS (and VmHWM, the peak) of Level1 phone play, 10 s after launch,
#                          and the first round's resident memory by mapping (perf_smaps.py)
#   first frame            launch to the end of the splash's first frame (warm: a run before
#                          it loaded the files and the shader cache)
#   MainMenu interactive   launch to the end of the first frame of "MainMenu" (the frame
#                          number comes from a headless run; scenes load frame by frame)
#   play -> build / first frame / drawn / car moves   after pressing Btn_PhonePlay in the
#                          menus: the driving scene's build starts, its first frame starts,
#                          that frame is drawn, and the first 0.25 s sample with the car moving
#                          (after the 3-2-1-GO! countdown)
#   menu idle CPU      (group "menu") the still main menu: launch, the promotion pop-up
#                      closed at 1 s, then no input; the game's CPU (all its threads,
#                      /proc/PID/stat utime + stime) from 8 s for MENU_SECONDS, as a share
#                      of one core; with the menu's resident memory at the end: VmRSS,
#                      RssAnon (anonymous pages, the heap included) and the anonymous maps
#                      outside the heap (perf_smaps.py's "[anon]"), and the split by mapping
# Sound is left as the environment has it: on a machine without a sound device the game plays
# silently (ALSOFT_DRIVERS=null, a null sound device, adds OpenAL Soft's ~10 MB).
# A wall time is when the game wrote a dump (its file's modification time); the dumps'
# "realTime" and events place the moments between them. Exit code: 0 when every run ended
# normally, 1 when a run failed (its log is printed), 2 for a bad argument.
# A full run (two executables, five scenes, REPEAT=1) takes about 4.5 minutes; one executable
# about half that.
set -uo pipefail
cd "$(dirname "$0")/.."
A=${1:-build-rel/main/roadvane}
B=${2:-}
CORES=${CORES:-8,9}
REPEAT=${REPEAT:-1}
RUN_SECONDS=${RUN_SECONDS:-10}
SCENES=${SCENES:-"Level1 Level2 Level3 Level4 ZombieMode"}
ONLY=${ONLY:-"fps hud rss startup menu text"}
REPORT="python3 $(pwd)/scripts/perf_report.py"

for exe in "$A" ${B:+"$B"}; do
  if [ ! -x "$exe" ]; then echo "perf.sh: '$exe' is not an executable" >&2; exit 2; fi
done
case "$CORES" in *,*) ;; *) echo "perf.sh: CORES must name two cores, e.g. 8,9" >&2; exit 2 ;; esac
command -v Xvfb >/dev/null || { echo "perf.sh: Xvfb is needed (apt-get install xvfb)" >&2; exit 2; }

if [ -n "${OUT:-}" ]; then mkdir -p "$OUT"; WORK=$(cd "$OUT" && pwd); else WORK=$(mktemp -d); fi
RESULTS="$WORK/results.tsv"
: >"$RESULTS"
XPID=""
cleanup() {
  [ -n "$XPID" ] && kill "$XPID" 2>/dev/null
  [ -z "${OUT:-}" ] && [ "${KEEP:-0}" != 1 ] && rm -rf "$WORK"
}
trap cleanup EXIT
FAILED=0

# One X server for every run, on the same two cores as the game (as `taskset xvfb-run` does).
exec 3>"$WORK/display"
taskset -c "$CORES" Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
XPID=$!
exec 3>&-
for _ in $(seq 50); do [ -s "$WORK/display" ] && break; sleep 0.1; done
[ -s "$WORK/display" ] || { echo "perf.sh: Xvfb did not start" >&2; cat "$WORK/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -1 "$WORK/display")"

LABELS=(A); EXES=("$A")
[ -n "$B" ] && LABELS+=(B) && EXES+=("$B")
# Each executable keeps its own data folder (a warm store, later starts), so one's settings
# or caches never help the other.
for l in "${LABELS[@]}"; do mkdir -p "$WORK/data-$l"; done

record() { printf '%s\t%s\t%s\n' "$1" "$2" "$3" >>"$RESULTS"; }

# run LABEL EXE NAME [game arguments...]: a windowed run on the pinned cores; its log is
# $WORK/NAME.log. Sets LAUNCH (epoch seconds just before the start) and PID while running
# when called with RUN_BG=1; otherwise waits and returns the game's exit code.
run() {
  local label=$1 exe=$2 name=$3
  shift 3
  LAUNCH=$(date +%s.%N)
  # The quality level is pinned (QUALITY, default 4: full size, no MSAA) so that a fresh data
  # folder's own frame-time measuring cannot pick another level for one run; QUALITY=auto
  # leaves the game to choose.
  local quality=()
  [ "${QUALITY:-4}" != auto ] && quality=(--set "QualityLevel=i:${QUALITY:-4}")
  LP_NUM_THREADS=2 taskset -c "$CORES" "$exe" --data-dir "$WORK/data-$label" \
    --set FirstTime=i:1 --set FirsTime=i:1 "${quality[@]}" "$@" >"$WORK/$name.log" 2>&1 &
  PID=$!
  [ "${RUN_BG:-0}" = 1 ] && return 0
  wait "$PID"
  local code=$?
  if [ "$code" -ne 0 ]; then
    echo "perf.sh: run $name ($exe) ended with exit code $code:" >&2
    tail -5 "$WORK/$name.log" >&2
    FAILED=1
  fi
  return "$code"
}

# Warm-up: the first start of each data folder (welcome dialogs), files into the page cache
# and Mesa's shader cache filled for every scene measured.
for i in "${!LABELS[@]}"; do
  run "${LABELS[$i]}" "${EXES[$i]}" "warm-${LABELS[$i]}" --frames 30
  for s in $SCENES; do run "${LABELS[$i]}" "${EXES[$i]}" "warm-${LABELS[$i]}-$s" --scene "$s" --frames 10; done
done

t_start=$(date +%s)
for round in $(seq "$REPEAT"); do
  if [[ " $ONLY " == *" fps "* ]]; then
    for s in $SCENES; do
      for mode in phone vr; do
        vr=0; [ "$mode" = vr ] && vr=1
        for i in "${!LABELS[@]}"; do
          l=${LABELS[$i]}
          n="fps-$l-$s-$mode-$round"
          run "$l" "${EXES[$i]}" "$n" --scene "$s" --set VrMode=i:$vr --seconds "$RUN_SECONDS" --autopilot \
            --max-fps 0 --dump "$WORK/$n.json" &&
            record "$l" "fps $s $mode" "$($REPORT fps "$WORK/$n.json")"
        done
      done
    done
  fi
  if [[ " $ONLY " == *" hud "* ]]; then
    for i in "${!LABELS[@]}"; do
      l=${LABELS[$i]}
      for hud in on off; do
        n="hud-$l-$hud-$round"
        if [ $hud = off ]; then export ROADVANE_NO_UI=1; else unset ROADVANE_NO_UI; fi
        run "$l" "${EXES[$i]}" "$n" --scene Level1 --set VrMode=i:0 --seconds "$RUN_SECONDS" --autopilot \
          --max-fps 0 --dump "$WORK/$n.json" &&
          ms=$(awk -v f="$($REPORT fps "$WORK/$n.json")" 'BEGIN {printf "%.2f", 1000 / f}') &&
          record "$l" "hud Level1 phone frame, HUD $hud (ms)" "$ms" &&
          if [ $hud = on ]; then ms_on=$ms; else ms_off=$ms; fi
      done
      unset ROADVANE_NO_UI
      [ -n "${ms_on:-}" ] && [ -n "${ms_off:-}" ] &&
        record "$l" "hud Level1 phone, HUD cost (ms)" "$(awk "BEGIN {printf \"%.2f\", $ms_on - $ms_off}")"
      unset ms_on ms_off
    done
  fi
  if [[ " $ONLY " == *" rss "* ]]; then
    for i in "${!LABELS[@]}"; do
      l=${LABELS[$i]}
      n="rss-$l-$round"
      RUN_BG=1 run "$l" "${EXES[$i]}" "$n" --scene Level1 --set VrMode=i:0 --seconds 12 --autopilot
      # 10 s after launch (the scene is up ~0.3 s after it): resident and peak memory.
      sleep "$(python3 -c "import time; print(max(0.0, $LAUNCH + 10.0 - time.time()))")"
      rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$PID/status" 2>/dev/null)
      hwm=$(awk '/^VmHWM:/ {print $2}' "/proc/$PID/status" 2>/dev/null)
      [ -n "$rss" ] && cp "/proc/$PID/smaps" "$WORK/$n.smaps" 2>/dev/null
      if wait "$PID" && [ -n "$rss" ]; then
        record "$l" "rss after 10 s Level1 (MiB)" "$(awk "BEGIN {printf \"%.1f\", $rss / 1024}")"
        record "$l" "peak rss by 10 s Level1 (MiB)" "$(awk "BEGIN {printf \"%.1f\", $hwm / 1024}")"
      else
        echo "perf.sh: memory run $n failed" >&2; tail -5 "$WORK/$n.log" >&2; FAILED=1
      fi
    done
  fi
  if [[ " $ONLY " == *" startup "* ]]; then
    for i in "${!LABELS[@]}"; do
      l=${LABELS[$i]}
      exe=${EXES[$i]}
      # The frame on which "MainMenu" first shows, counted headless (loads advance per frame).
      LP_NUM_THREADS=2 taskset -c "$CORES" "$exe" --headless --data-dir "$WORK/data-$l" --frames 60 \
        --dump "$WORK/menu-$l.json" >"$WORK/menu-$l.log" 2>&1
      menu=$($REPORT menuframe "$WORK/menu-$l.json")
      for k in 1 2 3; do
        n="first-$l-$round-$k"
        run "$l" "$exe" "$n" --frames 1 --dump "$WORK/$n.json" &&
          record "$l" "first frame (s)" "$($REPORT since "$LAUNCH" "$WORK/$n.json")"
        if [ "$menu" != "-" ]; then
          n="menu-$l-$round-$k"
          run "$l" "$exe" "$n" --frames "$menu" --dump "$WORK/$n.json" &&
            case "$($REPORT scene "$WORK/$n.json")" in
              MainMenu*) record "$l" "MainMenu interactive (s)" "$($REPORT since "$LAUNCH" "$WORK/$n.json")" ;;
              *) echo "perf.sh: frame $menu of $exe is not in MainMenu ($($REPORT scene "$WORK/$n.json"))" >&2 ;;
            esac
        fi
      done
      # Through the menus to a phone run of the city, as a player does.
      n="play-$l-$round"
      mkdir -p "$WORK/$n"
      python3 - "$WORK/$n" >"$WORK/$n/script.json" <<'EOF'
import json, sys
d = sys.argv[1]
steps = [{"at": 1.0, "click": "Btn_ClosePromo"}, {"at": 1.2, "click": "Btn_Next"},
         {"at": 1.4, "click": "ModeCard0"}, {"at": 1.6, "click": "CarCard0"},
         {"at": 1.8, "click": "LocationCard0"}, {"at": 2.0, "dump": f"{d}/press.json"},
         {"at": 2.0, "click": "Btn_PhonePlay"}]
steps += [{"at": round(2.0 + 0.25 * i, 2), "dump": f"{d}/at-{i:03d}.json"} for i in range(1, 29)]
steps.append({"at": 9.5, "quit": True})
print(json.dumps(steps))
EOF
      run "$l" "$exe" "$n" --set VrMode=i:0 --script "$WORK/$n/script.json" --dump "$WORK/$n/end.json" &&
        read -r build first drawn moves <<<"$($REPORT play "$WORK/$n")" &&
        record "$l" "play -> driving scene build starts (s)" "$build" &&
        record "$l" "play -> its first frame starts (s)" "$first" &&
        record "$l" "play -> first driving frame drawn (s)" "$drawn" &&
        record "$l" "play -> car moves (0.25 s steps) (s)" "$moves"
    done
  fi
  if [[ " $ONLY " == *" text "* ]]; then
    for i in "${!LABELS[@]}"; do
      l=${LABELS[$i]}
      # Text at a huge size: the headless main menu at 7680x4320 (the canvas scaled 6x), the
      # CPU of 3000 frames after the first 60 (start-up and the first rasterizing left out).
      ms=$(python3 - "${EXES[$i]}" "$WORK/data-$l" "$CORES" <<'EOF'
import resource, subprocess, sys
exe, data, cores = sys.argv[1:4]
def cpu(frames):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    subprocess.run(["taskset", "-c", cores, exe, "--headless", "--data-dir", data, "--scene", "MainMenu",
                    "--window", "7680x4320", "--frames", str(frames)],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
print(f"{max(0.0, cpu(3060) - cpu(60)) / 3000 * 1000:.3f}")
EOF
      ) && record "$l" "text MainMenu 7680x4320 headless, CPU a frame (ms)" "$ms" ||
        { echo "perf.sh: the 7680x4320 menu run of ${EXES[$i]} failed" >&2; FAILED=1; }
    done
  fi
  if [[ " $ONLY " == *" menu "* ]]; then
    menu_seconds=${MENU_SECONDS:-30}
    echo '[{"at": 1.0, "click": "Btn_ClosePromo"}]' >"$WORK/menu-idle.json"
    for i in "${!LABELS[@]}"; do
      l=${LABELS[$i]}
      n="menuidle-$l-$round"
      RUN_BG=1 run "$l" "${EXES[$i]}" "$n" --script "$WORK/menu-idle.json" \
        --seconds "$(awk "BEGIN {print $menu_seconds + 12}")"
      # 8 s in: the menu is up, its start-up tweens are over and the scene's memory trimmed.
      sleep "$(python3 -c "import time; print(max(0.0, $LAUNCH + 8.0 - time.time()))")"
      t0=$(awk '{print $14 + $15}' "/proc/$PID/stat" 2>/dev/null); w0=$(date +%s.%N)
      sleep "$menu_seconds"
      t1=$(awk '{print $14 + $15}' "/proc/$PID/stat" 2>/dev/null); w1=$(date +%s.%N)
      rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$PID/status" 2>/dev/null)
      anon=$(awk '/^RssAnon:/ {print $2}' "/proc/$PID/status" 2>/dev/null)
      [ -n "$rss" ] && cp "/proc/$PID/smaps" "$WORK/$n.smaps" 2>/dev/null
      if wait "$PID" && [ -n "$t0" ] && [ -n "$t1" ] && [ -n "$rss" ]; then
        record "$l" "menu idle CPU (% of a core)" "$($REPORT cpu "$t0" "$w0" "$t1" "$w1")"
        record "$l" "menu rss (MiB)" "$(awk "BEGIN {printf \"%.1f\", $rss / 1024}")"
        record "$l" "menu anon, heap included (MiB)" "$(awk "BEGIN {printf \"%.1f\", $anon / 1024}")"
        record "$l" "menu anon maps, no heap (MiB)" "$(python3 scripts/perf_smaps.py "$WORK/$n.smaps" --group '[anon]')"
      else
        echo "perf.sh: menu run $n failed" >&2; tail -5 "$WORK/$n.log" >&2; FAILED=1
      fi
    done
  fi
done
if [[ " $ONLY " == *" menu "* ]]; then
  for l in "${LABELS[@]}"; do
    if [ -f "$WORK/menuidle-$l-1.smaps" ]; then
      echo "Resident memory of $l in the still main menu, by mapping:"
      python3 scripts/perf_smaps.py "$WORK/menuidle-$l-1.smaps" 8 | sed 's/^/  /'
    fi
  done
fi
if [[ " $ONLY " == *" rss "* ]]; then
  for l in "${LABELS[@]}"; do
    if [ -f "$WORK/rss-$l-1.smaps" ]; then
      echo "Resident memory of $l after 10 s of Level1, by mapping:"
      python3 scripts/perf_smaps.py "$WORK/rss-$l-1.smaps" 8 | sed 's/^/  /'
    fi
  done
fi
echo "perf.sh: measured in $(( $(date +%s) - t_start )) s (after the warm-up) on cores $CORES; files in $WORK"
echo "A = $A${B:+, B = $B}"
$REPORT table "$RESULTS" "${LABELS[@]}"
exit "$FAILED"
