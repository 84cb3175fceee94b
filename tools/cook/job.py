"""What all recipes share: the unit of work, the error, and ways to read lists and run programs."""

import subprocess
from typing import Callable, NamedTuple


class CookError(Exception):
    """A fault in a source or a missing program, worded for whoever has to mend it."""


class Job(NamedTuple):
    """One cooked file. `make(content)` gives its bytes, so equal content need not be cooked twice."""

    name: str  # relative to the source's folder
    content: bytes
    make: Callable[[bytes], bytes] = bytes


def run(command, stdin=b""):
    """Runs a program and gives what it printed."""
    try:
        result = subprocess.run(command, input=stdin, capture_output=True, check=False)
    except FileNotFoundError:
        raise CookError(f"{command[0]} is not installed (see packages.txt)") from None
    if result.returncode != 0:
        raise CookError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def worded_lines(text):
    """Gives (line number, words) for each line that is neither blank nor a # comment."""
    for number, line in enumerate(text.splitlines(), 1):
        words = line.split()
        if words and not words[0].startswith("#"):
            yield number, words
