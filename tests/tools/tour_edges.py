"""Plays the tour at 9:21 and in taller shapes, with a picture at each stop, and fails where a taller shape shows near
the game's top or bottom edge a band that the same stop does not show at 9:21: the sign that a screen's art stops short
of the edge and leaves bare what lies behind it, the parchment of a page or the black of no page at all.

    tour_edges.py DRIVE [--keep FOLDER] [--jobs N]

Such a band is plain and ends in a straight line where the art begins: going in from the edge, one colour holds down
a column for BAND units or more and then changes sharply, on the same row across WIDTH_SHARE of the game's width or
more, within DEPTH of the edge. Art that reaches the edge goes on smoothly instead, as a sky goes on into its gradient.
A column does not count where 9:21 shows that colour in it too, as far from the same edge or nearer to it by as much
as the taller shape has more (art anchored to the middle or to the other edge comes nearer by up to that), so bars and
pages that look alike at every shape pass.
"""

import argparse
import os
import sys
import tempfile
from collections import Counter
from concurrent.futures import ProcessPoolExecutor, ThreadPoolExecutor
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
import png  # noqa: E402
import tour_stops  # noqa: E402

REFERENCE = "540x1260"
TALLER = ("540x1380", "360x900", "300x1500")
DESIGN_WIDTH = 1080
# In design units: how far from an edge a band may end, how finely a row is sampled across, the least band that counts
# and how far it may stand from its like at 9:21 beyond what the shapes explain.
DEPTH, SAMPLE_STEP, BAND, SLACK = 400, 6, 30, 6
# The least share of the game's width across which a band must end in one line.
WIDTH_SHARE = 0.25
# How much a channel may vary within a plain band; how much it must change where the band ends (within two rows, for
# an edge that falls between pixels); how far a band's colour may be from its like at 9:21.
PLAIN, SHARP, LIKE = 2, 20, 12


class Picture:
    """A shot's rows, each sampled across at the same places in design units."""

    def __init__(self, path: Path):
        rows = png.read(path)
        self.unit = DESIGN_WIDTH / (len(rows[0]) // 3)
        self.height = len(rows) * self.unit
        columns = [int(x / self.unit) * 3 for x in range(SAMPLE_STEP // 2, DESIGN_WIDTH, SAMPLE_STEP)]
        self.rows = [[row[at:at + 3] for at in columns] for row in rows]


def differs(a: bytes, b: bytes, by: int) -> bool:
    return abs(a[0] - b[0]) > by or abs(a[1] - b[1]) > by or abs(a[2] - b[2]) > by


def shows(column: list[bytes], colour: bytes, first: float, last: float, unit: float) -> bool:
    """Whether the column, counted from the edge, shows the colour for half a band or more between the distances."""
    run, least = 0, BAND / 2 / unit
    for index in range(max(0, int((first - BAND) / unit)), min(len(column), int(last / unit) + 1)):
        run = run + 1 if not differs(column[index], colour, LIKE) else 0
        if run >= least and index * unit >= first:
            return True
    return False


def bands(picture: Picture, reference: Picture) -> list[tuple[str, float, float, bytes]]:
    """Plain bands of the picture that end in a sharp line across the game near either edge, where the reference does
    not show them: the edge, how far from it the band ends, its least height there, and its colour."""
    found = []
    extra = picture.height - reference.height
    least = BAND / picture.unit
    for edge in ("top", "bottom"):
        rows = picture.rows if edge == "top" else picture.rows[::-1]
        shown = list(zip(*(reference.rows if edge == "top" else reference.rows[::-1])))
        starts = [0] * len(rows[0])
        ends, heights = Counter(), {}
        for index in range(1, min(len(rows) - 1, int(DEPTH / picture.unit) + 1)):
            distance = index * picture.unit
            for column, pixel in enumerate(rows[index]):
                colour = rows[starts[column]][column]
                if not differs(pixel, colour, PLAIN):
                    continue
                if (index - starts[column] >= least and
                        (differs(pixel, colour, SHARP) or differs(rows[index + 1][column], colour, SHARP)) and
                        not shows(shown[column], colour, distance - extra - SLACK, distance + SLACK, reference.unit)):
                    ends[index, colour] += 1
                    heights[index, colour] = min(heights.get((index, colour), index), index - starts[column])
                starts[column] = index
        found += [(edge, index * picture.unit, heights[index, colour] * picture.unit, colour)
                  for (index, colour), count in ends.items() if count >= WIDTH_SHARE * len(rows[0])]
    return found


def check_stop(stop: int, label: str, folder: Path) -> list[str]:
    """What is wrong at one stop, a line each."""
    reference = Picture(folder / REFERENCE / f"{stop:03}.png")
    faults = []
    for shape in TALLER:
        for edge, distance, height, colour in bands(Picture(folder / shape / f"{stop:03}.png"), reference):
            faults.append(f"stop {stop + 1} ({label}) at {shape}: a plain band of #{colour.hex().upper()} at the "
                          f"{edge} edge, {height:.0f} units high or more, that ends {distance:.0f} units from that "
                          "edge, and that 9:21 does not show")
    return faults


def play(drive: Path, size: str, folder: Path) -> list[str]:
    shots = folder / size
    shots.mkdir(parents=True, exist_ok=True)
    run = tour_stops.play(tour_stops.with_shots(shots), size, drive=drive)
    if run.returncode != 0:
        sys.exit(f"the tour failed at {size}:\n{run.stderr[-3000:]}")
    return tour_stops.named(run.stdout)


def main() -> None:
    parser = argparse.ArgumentParser()
    parser.add_argument("drive", type=Path)
    parser.add_argument("--keep", type=Path, help="a folder for the pictures, which are kept")
    parser.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 2))
    arguments = parser.parse_args()
    with tempfile.TemporaryDirectory() as temporary:
        folder = arguments.keep or Path(temporary)
        sizes = (REFERENCE, *TALLER)
        with ThreadPoolExecutor(len(sizes)) as pool:
            tours = list(pool.map(lambda size: play(arguments.drive.resolve(), size, folder), sizes))
        if any(stops != tours[0] for stops in tours):
            sys.exit("the tour stopped at other screens in other shapes: " + str(dict(zip(sizes, tours))))
        with ProcessPoolExecutor(arguments.jobs) as pool:
            faults = [fault for found in pool.map(check_stop, range(len(tours[0])), tours[0],
                                                  [folder] * len(tours[0])) for fault in found]
    print("\n".join(faults) or f"no bands at the edges of {len(tours[0])} stops in {', '.join(TALLER)}")
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
