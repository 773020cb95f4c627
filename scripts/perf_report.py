#!/usr/bin/env python3
# The JSON side of scripts/perf.sh: reads the game's dumps (and their files' modification
# times, which tell the wall clock when the game wrote them) and turns them into figures.
# Subcommands (each prints one line, or "-" when the figure cannot be had):
#   fps DUMP                     frames / real seconds of a run ("frame" / "realTime")
#   scene DUMP                   the dump's scene and frame, "Level1 123"
#   menuframe DUMP               from a headless run's dump: the frame number of the first
#                                frame of "MainMenu" (scenes activate at the end of a frame)
#   since LAUNCH DUMP            seconds from LAUNCH (epoch seconds) to the dump's writing
#   play DIR                     the play-to-driving figures of a scripted menu run (below)
#   cpu T0 W0 T1 W1              share of one core (%) between two samples of a process:
#                                T = utime + stime of /proc/PID/stat (clock ticks, all its
#                                threads), W = wall clock (epoch seconds)
#   table RESULTS [A B]          the summary table of a results file (label, metric, value)
# The play run leaves DIR/press.json (written on the frame of the press, before the click
# is handled), DIR/at-*.json (every 0.25 s after it) and DIR/end.json.
import glob
import json
import os
import statistics
import sys


def load(path):
    try:
        with open(path) as f:
            return json.load(f)
    except (OSError, ValueError):
        return None


def mtime(path):
    return os.stat(path).st_mtime_ns / 1e9


def fps(path):
    d = load(path)
    if not d or not d.get("realTime"):
        return "-"
    return f"{d['frame'] / d['realTime']:.1f}"


def scene(path):
    d = load(path)
    return f"{d['scene']} {d['frame']}" if d else "-"


def menuframe(path):
    # Headless frames are exactly 1/60 s: the event's real time counts the frames before it.
    d = load(path)
    if not d:
        return "-"
    for e in d.get("events", []):
        if e["kind"] == "scene" and e["text"] == "MainMenu":
            return str(round(e["t"] * 60) + 1)
    return "-"


def since(launch, path):
    if not os.path.exists(path):
        return "-"
    return f"{mtime(path) - float(launch):.3f}"


def play(folder):
    """Seconds from the press of PLAY to: the driving scene's activation (its build starts),
    the start of its first frame (build done), that frame drawn (one frame time later), and
    the first 0.25 s sample in which the player's car moves (includes the 3-2-1-GO! countdown).

    The dumps' real time is the game's clock (frame times, each capped at 0.1 s); wall times
    come from the dump files' modification times. A time on the game's clock maps to the wall
    clock through the nearest dump written after it with no long frame in between."""
    press_path = os.path.join(folder, "press.json")
    press = load(press_path)
    if not press:
        return "- - - -"
    anchors = []
    for p in sorted(glob.glob(os.path.join(folder, "at-*.json"))):
        d = load(p)
        if d:
            anchors.append((mtime(p), d))
    w_press, r_press = mtime(press_path), press["realTime"]
    end = load(os.path.join(folder, "end.json"))
    events = (end or (anchors[-1][1] if anchors else press)).get("events", [])
    target = None
    act = None
    for e in events:
        if act is None and e["kind"] == "scene" and e["t"] > r_press and e["text"].startswith(("Level", "Zombie")):
            act = e["t"]
            target = e["text"]
        elif act is not None and e["t"] > act + 1e-9:
            first = e["t"]  # an event of the scene's first frame (its components start)
            break
    else:
        first = None
    if act is None:
        return "- - - -"
    # The menu's frames between the press and the activation are short: map from the press.
    t_act = w_press + (act - r_press)
    t_first = None
    frame_time = None
    driving = [(w, d) for w, d in anchors if d["scene"] == target and d["realTime"] > (first or act)]
    if first is not None and driving:
        w_a, d_a = driving[0]
        t_first = w_a - (d_a["realTime"] - first)
        if len(driving) > 1:
            (w1, d1), (w2, d2) = driving[-2], driving[-1]
            if d2["frame"] > d1["frame"]:
                frame_time = (d2["realTime"] - d1["realTime"]) / (d2["frame"] - d1["frame"])
    moving = "-"
    for w, d in anchors:
        g = d.get("game", {})
        if d["scene"] == target and abs(g.get("speedKmh", 0.0)) > 1.0:
            moving = f"{w - w_press:.3f}"
            break

    def fmt(v):
        return f"{v:.3f}" if v is not None else "-"

    drawn = t_first - w_press + frame_time if t_first is not None and frame_time is not None else None
    return " ".join([fmt(t_act - w_press), fmt(t_first - w_press if t_first else None), fmt(drawn), moving])


def cpu(t0, w0, t1, w1):
    wall = float(w1) - float(w0)
    if wall <= 0:
        return "-"
    return f"{100.0 * (int(t1) - int(t0)) / os.sysconf('SC_CLK_TCK') / wall:.2f}"


def table(results, labels):
    rows = {}
    order = []
    for line in open(results):
        parts = line.rstrip("\n").split("\t")
        if len(parts) != 3:
            continue
        label, metric, value = parts
        if metric not in rows:
            rows[metric] = {}
            order.append(metric)
        try:
            rows[metric].setdefault(label, []).append(float(value))
        except ValueError:
            rows[metric].setdefault(label, [])
    if not labels:
        labels = sorted({l for r in rows.values() for l in r})
    head = f"{'figure':44}" + "".join(f"{l:>22}" for l in labels) + ("   ratio A/B" if len(labels) == 2 else "")
    print(head)
    print("-" * len(head))
    for metric in order:
        cells = []
        meds = []
        for l in labels:
            vals = rows[metric].get(l, [])
            if vals:
                med = statistics.median(vals)
                meds.append(med)
                spread = f" ({min(vals):g}-{max(vals):g})" if len(vals) > 1 else ""
                cells.append(f"{med:g}{spread}")
            else:
                meds.append(None)
                cells.append("-")
        line = f"{metric:44}" + "".join(f"{c:>22}" for c in cells)
        if len(labels) == 2 and meds[0] is not None and meds[1]:
            line += f"   {meds[0] / meds[1]:.2f}"
        print(line)
    print("(medians; the range of the runs in brackets; times in seconds, memory in MiB, CPU in % of one core)")


def main(argv):
    if len(argv) < 2:
        print(__doc__ or "", file=sys.stderr)
        return 2
    cmd, args = argv[1], argv[2:]
    if cmd == "fps":
        print(fps(args[0]))
    elif cmd == "scene":
        print(scene(args[0]))
    elif cmd == "menuframe":
        print(menuframe(args[0]))
    elif cmd == "since":
        print(since(args[0], args[1]))
    elif cmd == "play":
        print(play(args[0]))
    elif cmd == "cpu":
        print(cpu(*args[:4]))
    elif cmd == "table":
        table(args[0], args[1:])
    else:
        print(f"perf_report.py: unknown command '{cmd}'", file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
