"""Any.icons -> one square PNG beside it for each "Name emoji" line."""

import base64
import tempfile

from job import CookError, Job, run, worded_lines
from pictures import rasterize

SIZE = 160


def plan(source):
    for number, words in worded_lines(source.read_text(encoding="utf-8")):
        if len(words) != 2:
            raise CookError(f"line {number}: expected a name and an emoji")
        yield Job(words[0] + ".png", words[1].encode(), draw)


def draw(emoji):
    # rsvg-convert draws colour glyphs black, so it only squares what Pango has drawn.
    with tempfile.TemporaryDirectory() as folder:
        text, image = f"{folder}/glyph.txt", f"{folder}/glyph.png"
        with open(text, "wb") as file:
            file.write(emoji)
        style = ["--font=Noto Color Emoji 96", "--background=transparent", "--margin=0"]
        run(["pango-view", "-q", *style, "-o", image, text])
        with open(image, "rb") as file:
            glyph = base64.b64encode(file.read()).decode()
    size = f'width="{SIZE}" height="{SIZE}"'
    picture = f'<image {size} href="data:image/png;base64,{glyph}"/>'
    return rasterize(f'<svg xmlns="http://www.w3.org/2000/svg" {size}>{picture}</svg>'.encode())
