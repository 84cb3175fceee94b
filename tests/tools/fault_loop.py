"""Plays each journey once to learn its requests, then again for each request and each fault, with that one spoiled.

    fault_loop.py DRIVE JOURNEY... [--sample N] [--jobs N]

Every spoiled run must come through: see CheckRecovery in tools/drive. Without --sample, or with MOSSVALE_LONG set in
the environment, every request is spoiled; otherwise N of each journey's, spread over it.
"""

import argparse
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

FAULTS = ["refuse", "drop", "garble", "delay:3"]


def command_for(drive, journey):
    first = Path(journey).read_text().splitlines()[0]
    return [drive, *(first.removeprefix("# drive ").split() if first.startswith("# drive ") else [])]


def requests_of(command, journey):
    with tempfile.TemporaryDirectory() as folder:
        listing = Path(folder) / "requests"
        clean = subprocess.run([*command, "--requests", listing, journey], capture_output=True, text=True)
        if clean.returncode != 0:
            sys.exit(f"{journey} fails even unspoiled:\n{clean.stderr[-3000:]}")
        return listing.read_text().splitlines()


def places(count, sample):
    if not sample or sample >= count:
        return list(range(count))
    return sorted({round(i * (count - 1) / (sample - 1)) for i in range(sample)}) if sample > 1 else [count // 2]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("drive")
    parser.add_argument("journeys", nargs="+")
    parser.add_argument("--sample", type=int, default=0)
    parser.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2))
    arguments = parser.parse_args()
    sample = 0 if os.environ.get("MOSSVALE_LONG") else arguments.sample

    runs = []
    for journey in arguments.journeys:
        command = command_for(arguments.drive, journey)
        paths = requests_of(command, journey)
        runs += [(journey, command, place, paths[place], fault) for place in places(len(paths), sample) for fault in FAULTS]

    def spoil(run):
        journey, command, place, _, fault = run
        return run, subprocess.run([*command, "--spoil", f"{place}:{fault}", journey], capture_output=True, text=True)

    failures = 0
    with ThreadPoolExecutor(arguments.jobs) as pool:
        for (journey, _, place, path, fault), done in pool.map(spoil, runs):
            if done.returncode != 0:
                failures += 1
                print(f"FAILED: {Path(journey).name}, request {place} ({path}) {fault}, exit {done.returncode}\n"
                      f"{done.stderr[-3000:]}")
    print(f"{len(runs)} spoiled runs of {len(arguments.journeys)} journeys, {failures} failed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
