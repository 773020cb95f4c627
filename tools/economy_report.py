#!/usr/bin/env python3
"""How long the progression takes: plays autopilot runs of each mode headless and prints the
income per run and the number of runs it takes to own every car, location, upgrade, paint and rim.

    tools/economy_report.py [--exe build/main/roadvane] [--seeds 3] [--seconds 180]
                            [--modes 0,1,4,5] [--scene Level1] [--jobs 4]

A run is `roadvane --headless --autopilot --seed N --scene S --set GameMode=i:M --seconds T
--dump FILE`; its income is the dump's `game.totalCoins` (the coins the run earned, credited
at its end). The autopilot survives one-way, shield and zombie runs, so a run is cut at
--seconds; two-way runs usually end in a crash before. Parking pays its own coins and is not
played. The prices are read from the assets as the game reads them (cars, locations,
progress/economy.json)."""
import argparse
import concurrent.futures
import json
import math
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MODE_NAMES = {0: "one-way", 1: "two-way", 4: "shield", 5: "zombie", 6: "parking"}
PARTS = ("engine", "brakes", "handling", "nitro")
START_COINS = 500 + 300  # the first-time grant and the welcome bonus pop-up


def load(rel):
    with open(os.path.join(ROOT, "assets", rel), encoding="utf-8") as f:
        return json.load(f)


def level_price(curve, level):
    # As Economy::Price: base * growth^level, rounded to tens (half away from zero).
    return int(math.floor(curve["basePrice"] * curve["priceGrowth"] ** level / 10.0 + 0.5) * 10)


def costs():
    cars = load("menus/garage.json")["cars"]
    locations = load("locations/catalog.json")["locations"]
    e = load("progress/economy.json")
    top = e.get("maxLevel", 5)
    per_car = {p: sum(level_price(e[p], k) for k in range(top)) for p in PARTS}
    paints = sum(p["price"] for p in e["paints"])
    rims = sum(r["price"] for r in e.get("rims", []))
    return {
        "cars": sum(c.get("price", 0) for c in cars),
        "locations": sum(c.get("price", 0) for c in locations),
        "upgrades": len(cars) * sum(per_car.values()),
        "paints": len(cars) * paints,
        "rims": len(cars) * rims,
    }, per_car, paints, rims, len(cars)


def play(exe, scene, mode, seed, seconds):
    with tempfile.TemporaryDirectory(prefix="rv-economy-") as tmp:
        dump = os.path.join(tmp, "dump.json")
        cmd = [exe, "--headless", "--autopilot", "--no-ads", "--seed", str(seed), "--data-dir",
               os.path.join(tmp, "data"), "--scene", scene, "--set", f"GameMode=i:{mode}",
               "--seconds", str(seconds), "--dump", dump]
        r = subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=600)
        if r.returncode != 0 or not os.path.exists(dump):
            return {"mode": mode, "seed": seed, "error": f"exit {r.returncode}"}
        with open(dump, encoding="utf-8") as f:
            g = json.load(f)["game"]
        last = (g.get("progress") or {}).get("lastRun") or {}
        return {"mode": mode, "seed": seed, "coins": int(g.get("totalCoins", 0)),
                "ended": bool(g.get("isFinished")), "time": last.get("time"),
                "distance": last.get("distance")}


def main():
    a = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    a.add_argument("--exe", default=os.path.join(ROOT, "build", "main", "roadvane"))
    a.add_argument("--seeds", type=int, default=3)
    a.add_argument("--seconds", type=float, default=180)
    a.add_argument("--modes", default="0,1,4,5")
    a.add_argument("--scene", default="Level1")
    a.add_argument("--jobs", type=int, default=4)
    o = a.parse_args()
    modes = [int(m) for m in o.modes.split(",")]
    jobs = [(m, s) for m in modes for s in range(1, o.seeds + 1)]
    with concurrent.futures.ThreadPoolExecutor(max_workers=o.jobs) as pool:
        runs = list(pool.map(lambda j: play(o.exe, o.scene, j[0], j[1], o.seconds), jobs))
    bad = [r for r in runs if "error" in r]
    for r in bad:
        print(f"mode {r['mode']} seed {r['seed']}: {r['error']}", file=sys.stderr)
    total, per_car, paints, rims, car_count = costs()
    need = sum(total.values()) - START_COINS
    print(f"Runs of {o.seconds:g} s at most on {o.scene}, seeds 1..{o.seeds}:")
    print(f"{'mode':<10}{'coins/run':>10}{'min':>7}{'max':>7}{'ended':>7}{'runs to own all':>17}")
    means = []
    for m in modes:
        coins = [r["coins"] for r in runs if r["mode"] == m and "error" not in r]
        if not coins:
            continue
        ended = [r for r in runs if r["mode"] == m and r.get("ended")]
        ends = ", ".join(f"{r['time']} s" for r in ended)
        mean = sum(coins) / len(coins)
        means.append(mean)
        runs_needed = math.ceil(need / mean) if mean > 0 else float("inf")
        print(f"{MODE_NAMES.get(m, m):<10}{mean:>10.0f}{min(coins):>7}{max(coins):>7}"
              f"{len(ended):>4}/{len(coins):<2}{runs_needed:>17}" + (f"   (ended at {ends})" if ends else ""))
    print("Prices: " + ", ".join(f"{k} {v}" for k, v in total.items()) +
          f"; per car {', '.join(f'{p} {v}' for p, v in per_car.items())}, paints {paints}, rims {rims} ({car_count} cars)")
    if means:
        mix = sum(means) / len(means)
        print(f"To own everything: {need} coins past the {START_COINS} of the first start; "
              f"{mix:.0f} coins a run with the modes played in turn: {math.ceil(need / mix)} runs "
              f"(the cars and locations alone: {math.ceil((total['cars'] + total['locations'] - START_COINS) / mix)})")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
