#!/usr/bin/env python3
"""Lays out the parking levels of assets/parking/levels.json.

Each level is drawn from a seeded layout of the level's lot size, car count and obstacles
(the difficulty ramp below) and kept only when a breadth-first search over swipes empties
it, with the fewest swipes rising along the ramp. The game's own solver
(parking_solver) checks the written file again; this script only composes.
"""
import json, random, sys
from collections import deque

def rotate(angle, v):
    q = ((angle // 90) % 4 + 4) % 4 if angle >= 0 else ((-((-angle) // 90)) % 4 + 4) % 4
    x, z = v
    return [(x, z), (z, -x), (-x, -z), (-z, x)][q]

def rect(size, at, angle, h):
    vx, vz = rotate(angle, (size[0], -size[1]))
    ox, oz = vx / 2, vz / 2
    px, pz = at[0] + ox, h - at[1] + oz
    if angle in (90, -270): px += 1
    elif angle in (180, -180): px += 1; pz -= 1
    elif angle in (270, -90): pz -= 1
    hx, hz = abs(vx) / 2, abs(vz) / 2
    return (round(px - hx), round(pz - hz), round(px + hx), round(pz + hz), angle % 180 != 0)

HAZARD = {1, 2}

def solve(w, h, cars, fixed, limit=40000):
    n = len(cars)
    start = tuple(c[0] if c[4] else c[1] for c in cars)
    seen = {start: 0}
    q = deque([start])
    while q:
        s = q.popleft(); d = seen[s]
        if all(v is None for v in s): return d
        if len(seen) > limit: return None
        now = []
        for i, c in enumerate(cars):
            if s[i] is None: now.append(None); continue
            x0, z0, x1, z1, ax = c
            if ax: now.append((s[i], z0, s[i] + (x1 - x0), z1, ax))
            else: now.append((x0, s[i], x1, s[i] + (z1 - z0), ax))
        for i, me in enumerate(now):
            if me is None: continue
            x0, z0, x1, z1, ax = me
            for dr in (1, -1):
                lim = (w - x1 if dr > 0 else x0) if ax else (h - z1 if dr > 0 else z0)
                blocked = False; hz = False
                others = [(o, False) for j, o in enumerate(now) if j != i and o is not None] + [(f[:5], f[5]) for f in fixed]
                for o, ish in others:
                    if ax:
                        if o[3] <= z0 or o[1] >= z1: continue
                        gap = o[0] - x1 if dr > 0 else x0 - o[2]
                    else:
                        if o[2] <= x0 or o[0] >= x1: continue
                        gap = o[1] - z1 if dr > 0 else z0 - o[3]
                    if gap < 0: continue
                    if gap < lim or (gap == lim and not blocked): lim = gap; blocked = True; hz = ish
                    elif gap == lim and ish: hz = True
                if hz: continue
                nxt = list(s)
                if not blocked: nxt[i] = None
                else:
                    if lim == 0: continue
                    nxt[i] = s[i] + dr * lim
                nxt = tuple(nxt)
                if nxt not in seen: seen[nxt] = d + 1; q.append(nxt)
    return None

def ramp(i):
    """Lot size, cars, obstacles, hazards and the wanted fewest swipes of level i."""
    boss = i in (5, 15, 25, 30)
    w = min(4 + i // 6, 7); h = min(5 + i // 5, 9)
    cars = min(3 + i // 3, 12) + (2 if boss else 0)
    obstacles = 0 if i < 3 else min(1 + i // 10, 4)
    hazards = []
    if i >= 10: hazards.append(1)   # the police car from level 10 on
    if i >= 20: hazards.append(2)   # the construction man from level 20 on
    return w, h, cars, obstacles, hazards, boss

SOLVER = "build/tools/parking_solver"

def candidate(i, rng):
    """One random layout of level i (None when the pieces did not fit)."""
    w, h, ncars, nobs, hazards, boss = ramp(i)
    occ = set(); jcars = []; jobs = []
    def place(size, angle):
        for _ in range(80):
            at = [rng.randrange(-3, w + 3), rng.randrange(-3, h + 3)]
            r = rect(size, at, angle, h)
            if r[0] < 0 or r[1] < 0 or r[2] > w or r[3] > h: continue
            cells = {(x, z) for x in range(r[0], r[2]) for z in range(r[1], r[3])}
            if cells & occ: continue
            occ.update(cells); return at
        return None
    plain = max(0, nobs - len(hazards))
    for shop in hazards + [0 if k % 2 == 0 else 3 for k in range(plain)]:
        size = [1, 2] if shop == 1 else [1, 1]
        angle = rng.choice([0, 90, 180, 270])
        at = place(size, angle)
        if at is not None: jobs.append({"at": at, "angle": angle, "size": size, "shop": shop})
    for k in range(ncars):
        length = 3 if rng.random() < (0.15 + 0.01 * i) else 2
        angle = rng.choice([0, 90, 180, 270, -90])
        at = place([1, length], angle)
        if at is None: return None
        jcars.append({"at": at, "angle": angle, "size": [1, length], "shop": rng.randrange(0, 6)})
    return {"name": f"L{i + 1}", "size": [w, h], "cars": jcars, "obstacles": jobs}

def compose(i, rng, tries):
    """The hardest of `tries` solvable layouts (within a boss level's budget), by our solver."""
    import subprocess, tempfile, os
    boss_budget = {5: 25, 15: 30, 25: 33, 30: 30}.get(i)
    for attempt in range(20):
        cands = [c for c in (candidate(i, rng) for _ in range(tries)) if c]
        for k, c in enumerate(cands): c["name"] = f"C{k}"
        fd, path = tempfile.mkstemp(suffix=".json"); os.close(fd)
        json.dump({"levels": cands}, open(path, "w"))
        res = subprocess.run([SOLVER, "--json", "--limit", "150000", path], capture_output=True, text=True)
        os.unlink(path)
        results = json.loads(res.stdout.strip().splitlines()[-1])
        best = None
        for r in results:
            if not r["solved"]: continue
            if boss_budget and r["moves"] > boss_budget - 4: continue
            if best is None or r["moves"] > best[0]: best = (r["moves"], cands[int(r["name"][1:])])
        if best:
            lvl = best[1]; lvl["name"] = f"L{i + 1}"; lvl["fewestMoves"] = best[0]
            return lvl
    raise SystemExit(f"level {i}: no solvable layout")

def main():
    # Each level has its own seed, so levels can be composed apart (in parallel) and alike.
    args = sys.argv[1:]
    if args and args[0] == "--part":
        first, last, out = int(args[1]), int(args[2]), args[3]
        levels = []
        for i in range(first, last):
            levels.append(compose(i, random.Random(1717 + i), 40))
            print("composed", i, levels[-1]["fewestMoves"], flush=True)
        json.dump(levels, open(out, "w"))
        return
    if args and args[0] == "--merge":
        out_path, parts = args[1], args[2:]
        levels = []
        for part in parts: levels += json.load(open(part))
        write(levels, out_path)
        return
    write([compose(i, random.Random(1717 + i), 40) for i in range(40)],
          args[0] if args else "assets/parking/levels.json")

def write(levels, path):
    out = {"configuration": {"collisionData": [
        {"easeFunction": 14, "duration": 0.08, "offset": 9.0},
        {"easeFunction": 15, "duration": 0.12, "offset": -4.0},
        {"easeFunction": 13, "duration": 0.10, "offset": 0.0}]},
        "levels": levels}
    text = json.dumps(out, separators=(",", ":"))
    # One level per line keeps the file readable and its diffs small.
    text = text.replace('"levels":[{', '"levels":[\n{').replace('},{"name"', '},\n{"name"')
    open(path, "w").write(text + "\n")
    for l in levels: print(l["name"], l["size"], len(l["cars"]), "cars", len(l["obstacles"]), "obstacles", l["fewestMoves"], "moves")

main()
