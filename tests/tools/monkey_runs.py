"""Random play with several seeds: a quarter of them from a fresh install, a quarter from a new role under the
tutorial's welcome, and half from a veteran's level screen.

    monkey_runs.py DRIVE INPUTS

INPUTS is the number of random inputs over all seeds; with MOSSVALE_LONG set in the environment it is 100,000. Any
fault that the client reports, an exception at a boundary included, fails drive and so the run.
"""

import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

SEEDS = range(1, 9)
STEPS = Path(__file__).parents[1] / "journeys" / "steps"
NEWCOMER, VETERAN = STEPS / "enter.drive", STEPS / "veteran.drive"
LONG_INPUTS = 100_000


def play(drive, seed, inputs):
    veteran = seed % 2 == 0
    start = VETERAN if veteran else NEWCOMER if seed % 4 == 3 else None
    script = (f"include {start}\n" if start else "") + f"monkey {inputs}\n"
    command = [drive, "--seed", str(seed), *(["--veteran"] if veteran else []), "-"]
    return seed, subprocess.run(command, input=script, capture_output=True, text=True)


def main():
    drive, inputs = sys.argv[1], LONG_INPUTS if os.environ.get("MOSSVALE_LONG") else int(sys.argv[2])
    each = -(-inputs // len(SEEDS))
    failures = 0
    with ThreadPoolExecutor(max(1, (os.cpu_count() or 2) // 2)) as pool:
        for seed, done in pool.map(lambda seed: play(drive, seed, each), SEEDS):
            if done.returncode != 0:
                failures += 1
                print(f"FAILED: seed {seed}, exit {done.returncode}\n{done.stderr[-4000:]}")
    print(f"{each * len(SEEDS)} random inputs over {len(SEEDS)} seeds, {failures} runs failed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
