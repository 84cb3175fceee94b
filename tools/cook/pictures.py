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

    views = [(parent, view) for parent in picture.iter() for view in parent.findall("view")]
    for parent, view in views:
        parent.remove(view)
    yield Job(source.stem + ".png", ElementTree.tostring(picture), rasterize)
    for _, view in views:
        yield plan_view(view, picture)


def plan_view(view, picture):
    """A view is a picture of its own, in which <use href="#picture"/> draws the one that held it."""
    if "name" not in view.attrib:
        raise CookError("a <view> needs a name")
    view.tag = "svg"
    view.set("xmlns", picture.get("xmlns"))
    definitions = ElementTree.SubElement(view, "defs")
    ElementTree.SubElement(definitions, "g", id="picture").extend(picture)
    return Job(view.attrib.pop("name") + ".png", ElementTree.tostring(view), rasterize)


def rasterize(svg):
    return run(["rsvg-convert"], svg)
