#!/usr/bin/env python3
"""Writes assets/parking/levels.json from the hand-drawn lots of tools/parking_levels.txt.

Every level there is a picture of its lot, one text line a row (row 0 on top):

  .   free cell
  a   a car cell; one letter a car, a straight line of cells one wide. The capital letter
      is the car's nose: `A` over `a` faces up, `a` over `A` faces down, `aA` faces right,
      `Aa` faces left. Cars are written in letter order, so car `a` is the level's first car
      (the tutorial's car on the first level). Lots of more than 26 cars go on with Greek
      letters (any letter with a capital form will do).
  +   cone          =   barrel
  !!  police car (two cells in a line; touching it loses)
  &   construction man (touching him loses)

A line `level NAME` starts a level; `#` starts a comment. The script only translates the
pictures; `build/tools/parking_solver` then checks every level (solvable, fewest swipes,
cars blocked at the start, the depth of the blocking chain).

  tools/make_parking_levels.py [GRIDS] [OUT]
"""
import json
import sys

CONES, BARREL, POLICE, WORKER = 0, 3, 1, 2


def rotate(angle, v):
    q = (angle // 90) % 4
    x, z = v
    return [(x, z), (z, -x), (-x, -z), (-z, x)][q]


def rect(size, at, angle, h):
    """The cells [x0, x1) x [z0, z1) of an element, as Placement puts it in the world."""
    vx, vz = rotate(angle, (size[0], -size[1]))
    px, pz = at[0] + vx / 2, h - at[1] + vz / 2
    if angle == 90: px += 1
    elif angle == 180: px += 1; pz -= 1
    elif angle == 270: pz -= 1
    hx, hz = abs(vx) / 2, abs(vz) / 2
    return (round(px - hx), round(pz - hz), round(px + hx), round(pz + hz))


def cells_rect(cells, h):
    """World rectangle of a set of (column, row) cells."""
    cols = [c for c, _ in cells]
    rows = [r for _, r in cells]
    return (min(cols), h - 1 - max(rows) + 0, max(cols) + 1, h - min(rows))


def anchor(size, angle, want, w, h):
    for c in range(-5, w + 5):
        for r in range(-5, h + 5):
            if rect(size, [c, r], angle, h) == want:
                return [c, r]
    raise SystemExit(f"no anchor for {size} {angle} {want}")


def line_of(cells, what):
    cols = {c for c, _ in cells}
    rows = {r for _, r in cells}
    if len(cols) == 1 and sorted(r for _, r in cells) == list(range(min(rows), max(rows) + 1)):
        return False  # a column: along z
    if len(rows) == 1 and sorted(c for c, _ in cells) == list(range(min(cols), max(cols) + 1)):
        return True   # a row: along x
    raise SystemExit(f"{what} is not a straight line: {sorted(cells)}")


def parse(name, rows):
    h, w = len(rows), max(len(r) for r in rows)
    if any(len(r) != w for r in rows):
        raise SystemExit(f"{name}: rows differ in length")
    cars, police, obstacles = {}, [], []
    for r, line in enumerate(rows):
        for c, ch in enumerate(line):
            if ch.isalpha():
                cars.setdefault(ch.lower(), []).append((c, r, ch.isupper()))
            elif ch == '!':
                police.append((c, r))
            elif ch in '+=&':
                shop = {'+': CONES, '=': BARREL, '&': WORKER}[ch]
                obstacles.append({"at": anchor([1, 1], 0, cells_rect([(c, r)], h), w, h), "angle": 0,
                                  "size": [1, 1], "shop": shop})
            elif ch != '.':
                raise SystemExit(f"{name}: unknown cell {ch!r}")
    # Police cars: pair each cell with its right or lower neighbour.
    left = sorted(police, key=lambda p: (p[1], p[0]))
    taken = set()
    for p in left:
        if p in taken: continue
        for q in ((p[0] + 1, p[1]), (p[0], p[1] + 1)):
            if q in police and q not in taken:
                taken |= {p, q}
                along_x = q[1] == p[1]
                angle = 90 if along_x else 0
                obstacles.append({"at": anchor([1, 2], angle, cells_rect([p, q], h), w, h), "angle": angle,
                                  "size": [1, 2], "shop": POLICE})
                break
        else:
            raise SystemExit(f"{name}: a lone police cell at {p}")
    out = []
    for k, letter in enumerate(sorted(cars)):
        cs = cars[letter]
        noses = [(c, r) for c, r, up in cs if up]
        if len(noses) != 1:
            raise SystemExit(f"{name}: car {letter} needs one capital nose")
        along_x = line_of([(c, r) for c, r, _ in cs], f"{name} car {letter}") if len(cs) > 1 else False
        n = noses[0]
        if along_x:
            angle = 90 if n[0] == max(c for c, _, _ in cs) else 270
        else:
            angle = 0 if n[1] == min(r for _, r, _ in cs) else 180
        if len(cs) > 1 and n not in ((min(c for c, _, _ in cs), min(r for _, r, _ in cs)),
                                     (max(c for c, _, _ in cs), max(r for _, r, _ in cs))):
            raise SystemExit(f"{name}: car {letter}'s nose is not at an end")
        size = [1, len(cs)]
        want = cells_rect([(c, r) for c, r, _ in cs], h)
        out.append({"at": anchor(size, angle, want, w, h), "angle": angle, "size": size,
                    "shop": (ord(letter) - ord('a')) % 6})
    return {"name": name, "size": [w, h], "cars": out, "obstacles": obstacles}


def read(path):
    levels, name, rows = [], None, []
    def close():
        if name is not None:
            if not rows: raise SystemExit(f"{name}: no rows")
            levels.append(parse(name, rows))
    for raw in open(path):
        line = raw.split('#', 1)[0].strip()
        if line.startswith("level "):
            close()
            name, rows = line.split()[1], []
        elif line:
            rows.append(line)
    close()
    return levels


def write(levels, path):
    out = {"configuration": {"collisionData": [
        {"easeFunction": 14, "duration": 0.08, "offset": 9.0},
        {"easeFunction": 15, "duration": 0.12, "offset": -4.0},
        {"easeFunction": 13, "duration": 0.10, "offset": 0.0}]},
        "levels": levels}
    text = json.dumps(out, separators=(",", ":"))
    # One level per line keeps the file readable and its diffs small.
    text = text.replace('"levels":[{', '"levels":[\n{').replace('},{"name"', '},\n{"name"')
    with open(path, "w") as f:
        f.write(text + "\n")


def main():
    args = sys.argv[1:]
    grids = args[0] if args else "tools/parking_levels.txt"
    out = args[1] if len(args) > 1 else "assets/parking/levels.json"
    levels = read(grids)
    write(levels, out)
    print(f"{len(levels)} levels written to {out}")


if __name__ == "__main__":
    main()
