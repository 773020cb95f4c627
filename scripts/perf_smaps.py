#!/usr/bin/env python3
# Resident memory of a process by mapping, from /proc/PID/smaps (or a saved copy):
#   python3 scripts/perf_smaps.py PID|FILE [TOP]
#   python3 scripts/perf_smaps.py PID|FILE --group NAME    one line: NAME's resident MiB
# Lines: resident MiB, then what holds it: a library or file by name, "[heap]" (malloc's
# main arena: the game's own objects, Mesa's small allocations), "[anon]" (anonymous maps:
# large malloc blocks, other threads' arenas, llvmpipe's buffers and JIT code), "[stack]".
import collections
import os
import sys


def read(source):
    path = f"/proc/{source}/smaps" if source.isdigit() else source
    groups = collections.Counter()
    name = None
    with open(path) as f:
        for line in f:
            parts = line.split()
            if not parts:
                continue
            if "-" in parts[0] and len(parts) >= 5 and not parts[0].endswith(":"):
                target = parts[5] if len(parts) >= 6 else ""
                if not target:
                    name = "[anon]"
                elif target.startswith("["):
                    name = "[stack]" if target.startswith("[stack") else target
                else:
                    name = os.path.basename(target)
            elif parts[0] == "Rss:" and name is not None:
                groups[name] += int(parts[1])
    return groups


def main(argv):
    if len(argv) < 2:
        print("usage: perf_smaps.py PID|FILE [TOP]", file=sys.stderr)
        return 2
    groups = read(argv[1])
    if len(argv) > 3 and argv[2] == "--group":
        print(f"{groups.get(argv[3], 0) / 1024:.1f}")
        return 0
    top = int(argv[2]) if len(argv) > 2 else 15
    total = sum(groups.values())
    print(f"{total / 1024:8.1f} MiB resident in all")
    rest = total
    for name, kb in groups.most_common(top):
        print(f"{kb / 1024:8.1f} MiB  {name}")
        rest -= kb
    print(f"{rest / 1024:8.1f} MiB  everything else")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
