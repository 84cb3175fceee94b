"""Lays PNG pictures out on one sheet: an SVG that places them, drawn by rsvg-convert."""

import html
import os
import struct
import subprocess
import tempfile
from pathlib import Path


def size_of(picture: Path) -> tuple[int, int]:
    """Width and height, from the PNG's header."""
    with open(picture, "rb") as file:
        header = file.read(24)
    return struct.unpack(">II", header[16:24])


def draw(out: Path, width: int, height: int, background: str, pictures, labels=()) -> None:
    """pictures: (x, y, width, height, path) each; labels: (x, y, text) each, white on the background."""
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{width}" '
             f'height="{height}"><rect width="100%" height="100%" fill="{background}"/>']
    for x, y, text in labels:
        parts.append(f'<text x="{x}" y="{y}" font-family="sans-serif" font-size="20" fill="#fff">{html.escape(text)}'
                     "</text>")
    for x, y, w, h, picture in pictures:
        parts.append(f'<image x="{x}" y="{y}" width="{w}" height="{h}" xlink:href="file://{Path(picture).resolve()}"/>')
    parts.append("</svg>")
    # rsvg-convert loads only pictures that lie in the SVG's folder or below it.
    folder = os.path.commonpath([Path(picture).resolve().parent for *_, picture in pictures])
    with tempfile.NamedTemporaryFile("w", suffix=".svg", dir=folder) as svg:
        svg.write("\n".join(parts))
        svg.flush()
        subprocess.run(["rsvg-convert", "-o", str(out), svg.name], check=True)
