"""Lets pictures share drawings.

A file named _anything.svg holds <part id="Tree" leaf="#4E9A58"> elements for the pictures in its
folder and below. <Tree leaf="#C84" at="40 90" scale="2"/> draws one: $leaf stands for the value given
there, else for the default, else for an enclosing part's. <slot/> stands for the children given, and
<slot name="hat"/> for those marked slot="hat".
"""

import re
from functools import cache
from xml.etree import ElementTree

from job import CookError

PLACEMENT = {"at": "translate", "turn": "rotate", "scale": "scale"}


def assemble(source):
    """Gives the picture as plain SVG. It may hold parts of its own."""
    picture = parse(source)
    library = {**library_of(source.parent), **parts_in(picture)}
    return expand(picture, library, {}, {})[0]


def parse(path):
    try:
        root = ElementTree.parse(path).getroot()
    except ElementTree.ParseError as error:
        raise CookError(f"{path.name} is not well formed: {error}") from None
    for element in root.iter():
        element.tag = element.tag.rpartition("}")[2]
    return root


def parts_in(root):
    return {part.get("id"): part for part in root.iter("part")}


@cache
def library_of(folder):
    library = dict(library_of(folder.parent)) if folder.name not in ("assets", "") else {}
    for path in sorted(folder.glob("_*.svg")):
        library.update(parts_in(parse(path)))
    return library


def expand(element, library, values, slots):
    """Gives the plain elements that `element` stands for."""
    if element.tag == "part":
        return []
    if element.tag == "slot":
        return slots.get(element.get("name"), [])

    attributes = {key: substitute(text, values) for key, text in element.items() if key != "slot"}
    steps = [f"{step}({attributes.pop(key)})" for key, step in PLACEMENT.items() if key in attributes]
    children = element
    if element.tag[0].isupper():
        if element.tag not in library:
            raise CookError(f"there is no part <{element.tag}>")
        children = library[element.tag]
        result = ElementTree.Element("g", opacity=attributes.pop("opacity", "1"))
        values = {**values, **children.attrib, **attributes}
        slots = fill_slots(element, library, values, slots)
    else:
        result = ElementTree.Element(element.tag, attributes)
        result.text = element.text
    if steps:
        result.set("transform", " ".join(steps))
    for child in children:
        result.extend(expand(child, library, values, slots))
    return [result]


def fill_slots(element, library, values, outer_slots):
    slots = {}
    for child in element:
        slots.setdefault(child.get("slot"), []).extend(expand(child, library, values, outer_slots))
    return slots


def substitute(text, values):
    try:
        return re.sub(r"\$(\w+)", lambda match: values[match[1]], text)
    except KeyError as name:
        raise CookError(f"nothing gives a value for {name}") from None
