#!/usr/bin/env python3
"""Pictures of every screen on the tour, at each shape, laid out side by side on contact sheets.

    tools/contact_sheets.py [--tutorial] [OUT]   # default /tmp/mossvale-sheets; needs build/drive and rsvg-convert

The tour's `buttons` lines mark the stops: each gets a picture, named after the screens that it checked. With
--tutorial, the stops are the tutorial's steps instead: a new role plays the main quest journey as far as the tutorial
leads, with a picture before each tap on what the tutorial points at.
"""
import re
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import sheets
import tour_stops
from tour_stops import JOURNEYS

SHAPES = {"9x16": "540x960", "9x21": "540x1260", "9x23": "540x1380"}
THUMB_WIDTH = 300
LABEL_HEIGHT = 34
PAIRS_PER_ROW, ROWS_PER_SHEET = 3, 2


def tour(folder: Path) -> tuple[list[str], list[str] | None]:
    """The tour's lines with a picture at each stop; its labels come from drive's output."""
    return tour_stops.with_shots(folder), None


def tutorial(folder: Path) -> tuple[list[str], list[str]]:
    """The main quest journey, its includes written out, up to the tutorial's last step, with a picture before each."""
    lines, labels, end = [], [], 0

    def write_out(script: Path) -> None:
        nonlocal end
        for line in script.read_text().splitlines():
            if included := re.fullmatch(r"include (\S+)", line.strip()):
                write_out(script.parent / included[1])
                continue
            if step := re.fullmatch(r"(maybe )?tap (UIGuidePanel/\S+)", line.strip()):
                maybe = step[1] or ""
                lines.extend([f"{maybe}see {step[2]}", "wait 1", f"{maybe}shot {folder / f'{len(labels):03}.png'}"])
                labels.append(f"{len(labels) + 1}. {step[2].split('/')[-1]}")
                end = len(lines) + 1
            lines.append(line)

    write_out(JOURNEYS / "main_quests.drive")
    return lines[:end], labels


def shoot(shape: str, size: str, out: Path, script) -> list[tuple[str, Path]]:
    """Plays the script at one shape, with a picture at each stop; gives each stop's label and picture."""
    folder = out / shape
    folder.mkdir(parents=True, exist_ok=True)
    lines, labels = script(folder)
    run = tour_stops.play(lines, size, options=() if labels else ("--veteran",))
    if run.returncode != 0:
        sys.exit(f"the {script.__name__} failed at {shape}:\n{run.stderr[-3000:]}")
    labels = labels or tour_stops.named(run.stdout)
    return [(label, folder / f"{stop:03}.png") for stop, label in enumerate(labels)]


def sheet(pairs: list[tuple[str, dict[str, Path]]], file: Path) -> None:
    """One sheet of screens, each at every shape side by side."""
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
    arguments = sys.argv[1:]
    script = tutorial if "--tutorial" in arguments else tour
    arguments = [argument for argument in arguments if argument != "--tutorial"]
    out = Path(arguments[0] if arguments else "/tmp/mossvale-sheets").resolve()
    with ThreadPoolExecutor() as pool:
        tours = dict(zip(SHAPES, pool.map(lambda shape: shoot(shape, SHAPES[shape], out, script), SHAPES)))
    stops = [(label, {shape: tours[shape][index][1] for shape in SHAPES})
             for index, (label, _) in enumerate(tours[next(iter(SHAPES))])]
    per_sheet = PAIRS_PER_ROW * ROWS_PER_SHEET
    for first in range(0, len(stops), per_sheet):
        file = out / f"sheet{first // per_sheet:02}.png"
        sheet(stops[first:first + per_sheet], file)
        print(file)


if __name__ == "__main__":
    main()
