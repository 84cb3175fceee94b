#!/usr/bin/env python3
"""Pictures of every screen on the tour, at both shapes, laid out side by side on contact sheets.

    tools/contact_sheets.py [OUT]      # default /tmp/mossvale-sheets; needs build/drive and rsvg-convert

The tour's `buttons` lines mark the stops: each gets a picture, named after the screens that it checked.
"""
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import sheets

ROOT = Path(__file__).resolve().parent.parent
JOURNEYS = ROOT / "tests" / "journeys"
SHAPES = {"9x16": "540x960", "9x21": "540x1260"}
THUMB_WIDTH = 300
LABEL_HEIGHT = 34
PAIRS_PER_ROW, ROWS_PER_SHEET = 3, 2


def shoot(shape: str, size: str, out: Path) -> list[tuple[str, Path]]:
    """Plays the tour at one shape, with a picture at each stop; gives each stop's label and picture."""
    folder = out / shape
    folder.mkdir(parents=True, exist_ok=True)
    lines, stops = [], 0
    for line in (JOURNEYS / "steps" / "tour.drive").read_text().splitlines():
        lines.append(line)
        if line.strip() == "buttons":
            lines += ["wait 1", f"shot {folder / f'{stops:03}.png'}"]  # once the popups have sprung open
            stops += 1
    run = subprocess.run([str(ROOT / "build" / "drive"), "--veteran", "--size", size, "-"], input="\n".join(lines),
                         cwd=JOURNEYS, capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f"the tour failed at {shape}:\n{run.stderr[-3000:]}")
    labels = re.findall(r"^buttons within reach on (.+)$", run.stdout, re.MULTILINE)
    return [(label, folder / f"{stop:03}.png") for stop, label in enumerate(labels)]


def sheet(pairs: list[tuple[str, dict[str, Path]]], file: Path) -> None:
    """One sheet of screens, each at both shapes next to each other."""
    heights = {shape: THUMB_WIDTH * int(size.split("x")[1]) // int(size.split("x")[0]) for shape, size in SHAPES.items()}
    cell_width = THUMB_WIDTH * len(SHAPES) + 30
    cell_height = max(heights.values()) + LABEL_HEIGHT + 20
    pictures, labels = [], []
    for index, (label, shots) in enumerate(pairs):
        x0, y0 = cell_width * (index % PAIRS_PER_ROW) + 10, cell_height * (index // PAIRS_PER_ROW) + 10
        labels.append((x0, y0 + 24, label))
        for column, shape in enumerate(SHAPES):
            pictures.append((x0 + column * (THUMB_WIDTH + 10), y0 + LABEL_HEIGHT, THUMB_WIDTH, heights[shape],
                             shots[shape]))
    rows = (len(pairs) + PAIRS_PER_ROW - 1) // PAIRS_PER_ROW
    sheets.draw(file, cell_width * PAIRS_PER_ROW, cell_height * rows, "#333", pictures, labels)


def main() -> None:
    out = Path(sys.argv[1] if len(sys.argv) > 1 else "/tmp/mossvale-sheets").resolve()
    with ThreadPoolExecutor() as pool:
        tours = dict(zip(SHAPES, pool.map(lambda shape: shoot(shape, SHAPES[shape], out), SHAPES)))
    stops = [(label, {shape: tours[shape][index][1] for shape in SHAPES})
             for index, (label, _) in enumerate(tours[next(iter(SHAPES))])]
    per_sheet = PAIRS_PER_ROW * ROWS_PER_SHEET
    for first in range(0, len(stops), per_sheet):
        file = out / f"sheet{first // per_sheet:02}.png"
        sheet(stops[first:first + per_sheet], file)
        print(file)


if __name__ == "__main__":
    main()
