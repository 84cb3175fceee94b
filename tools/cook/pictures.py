"""Name.svg -> Name.png, with Name.slice for a nine-sliced picture and one more PNG for each <view>."""

import re
from xml.etree import ElementTree

import paints
import parts
from job import CookError, Job, run


def plan(source):
    picture = parts.assemble(source)
    paints.resolve(picture)
    picture.set("xmlns", "http://www.w3.org/2000/svg")

    borders = picture.attrib.pop("data-slice", None)
    if borders is not None:
        if not re.fullmatch(r"\d+( \d+){3}", borders):
            raise CookError('data-slice must be "left top right bottom" in pixels')
        yield Job(source.stem + ".slice", f"{borders}\n".encode())
    yield Job(source.stem + ".png", ElementTree.tostring(picture), rasterize)

    for view in picture.iter("view"):
        if view.attrib.keys() != {"name", "viewBox", "width", "height"}:
            raise CookError("a <view> takes name, viewBox, width and height")
        picture.attrib.update(view.attrib)
        yield Job(view.get("name") + ".png", ElementTree.tostring(picture), rasterize)


def rasterize(svg):
    return run(["rsvg-convert"], svg)
