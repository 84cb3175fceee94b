"""The tour of every screen, tests/journeys/steps/tour.drive, played by build/drive with a picture at each stop: each
`buttons` line is a stop, and drive's output names the screens that it checked there."""

import re
import subprocess
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
JOURNEYS = ROOT / "tests" / "journeys"
DRIVE = ROOT / "build" / "drive"


def with_shots(folder: Path) -> list[str]:
    """The tour's lines, with a picture 000.png, 001.png ... in the folder at each stop."""
    lines, stops = [], 0
    for line in (JOURNEYS / "steps" / "tour.drive").read_text().splitlines():
        lines.append(line)
        if line.strip() == "buttons":
            lines += ["wait 1", f"shot {folder / f'{stops:03}.png'}"]  # once the popups have sprung open
            stops += 1
    return lines


def play(lines: list[str], size: str, options=("--veteran",), drive: Path = DRIVE) -> subprocess.CompletedProcess:
    """Plays the lines as a journey in a window of that size, from the journeys' folder."""
    return subprocess.run([str(drive), *options, "--size", size, "-"], input="\n".join(lines), cwd=JOURNEYS,
                          capture_output=True, text=True)


def named(output: str) -> list[str]:
    """The screens that each stop checked, from drive's output."""
    return re.findall(r"^buttons within reach on (.+)$", output, re.MULTILINE)
