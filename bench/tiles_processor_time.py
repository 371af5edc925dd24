#!/usr/bin/env python3
"""Processor time (user + system) of quorvex-tiles convert beside a Qt Core
application that does nothing: RUNS rounds, each running the floor and both
conversions of a 255-tile tileset once, in turn, so that load on the machine
falls on all three alike; then the medians and each conversion's ratio to
the floor.

  bench/tiles_processor_time.py QUORVEX-TILES BARE-CORE-APPLICATION [RUNS]
"""

import os
import random
import statistics
import sys
import tempfile


def processor_seconds(argv):
    pid = os.fork()
    if pid == 0:
        devnull = os.open(os.devnull, os.O_RDWR)
        for stream in (0, 1, 2):
            os.dup2(devnull, stream)
        try:
            os.execv(argv[0], argv)
        finally:
            os._exit(127)
    _, status, usage = os.wait4(pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{' '.join(argv)} failed")
    return usage.ru_utime + usage.ru_stime


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    tiles, floor = (os.path.abspath(path) for path in sys.argv[1:3])
    runs = int(sys.argv[3]) if len(sys.argv) == 4 else 21
    os.environ.pop("DISPLAY", None)
    os.environ.pop("WAYLAND_DISPLAY", None)
    with tempfile.TemporaryDirectory() as work:
        source = os.path.join(work, "kvqbench.bin")
        rng = random.Random(255)
        with open(source, "wb") as f:
            f.write(b"R5Y_BENCH" + bytes([255, 0, 0]) + bytes(rng.randrange(256) for _ in range(8 * 255)))
        commands = {
            "QCoreApplication doing nothing": [floor],
            "convert .bin -> .8xp": [tiles, "convert", source, os.path.join(work, "out.8xp")],
            "convert .bin -> .png": [tiles, "convert", source, os.path.join(work, "out.png")],
        }
        times = {name: [] for name in commands}
        for _ in range(runs):
            for name, argv in commands.items():
                for made in ("out.8xp", "out.png"):
                    if os.path.exists(os.path.join(work, made)):
                        os.remove(os.path.join(work, made))
                times[name].append(processor_seconds(argv))
    medians = {name: statistics.median(values) for name, values in times.items()}
    floor_median = medians["QCoreApplication doing nothing"]
    print(f"Processor time (user + system), medians of {runs} alternating runs:")
    for name, median in medians.items():
        ratio = "" if name.startswith("QCore") else f"  {median / floor_median:.2f}x the floor"
        print(f"  {name:32} {median * 1000:6.1f} ms{ratio}")


if __name__ == "__main__":
    main()
