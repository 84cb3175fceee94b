"""Paints derived from colours, so that a part needs only one colour for each of its materials.

light(c) and dark(c) are colours. fade(top bottom ...) is a vertical gradient, lit(c) the one from
light(c) to dark(c), and glow(c) a round one from c to nothing.
"""

import re
from xml.etree.ElementTree import Element, SubElement

from job import CookError

SUNLIGHT = "#FFFCEB"
SHADOW = "#3A2450"


def resolve(picture):
    """Replaces the derived paints in `picture`, adding the gradients that they need."""
    gradients = {}

    def paint(match):
        kind, colours = match[1], match[2].split()
        if kind == "light":
            return mix(colours[0], SUNLIGHT, 0.35)
        if kind == "dark":
            return mix(colours[0], SHADOW, 0.22)
        name = kind + "".join(colours).replace("#", "-")
        gradients[name] = gradient(name, kind, colours)
        return f"url(#{name})"

    for element in picture.iter():
        for key in element.attrib.keys() & {"fill", "stroke"}:
            count = 1
            while count:  # innermost call first
                element.attrib[key], count = re.subn(r"(light|dark|fade|lit|glow)\(([^()]+)\)", paint, element.get(key))
    SubElement(picture, "defs").extend(gradients[name] for name in sorted(gradients))


def gradient(name, kind, colours):
    first = colours[0]
    if kind == "glow":
        element = Element("radialGradient", id=name)
        stops = [(first, opacity) for opacity in (1, 0.75, 0.35, 0.1, 0)]
    else:
        element = Element("linearGradient", id=name, x2="0", y2="1")
        if kind == "lit":
            colours = [mix(first, SUNLIGHT, 0.22), first, mix(first, SHADOW, 0.14)]
        stops = [(colour, 1) for colour in colours]
    for index, (colour, opacity) in enumerate(stops):
        offset = index / max(len(stops) - 1, 1)
        SubElement(element, "stop", {"offset": str(offset), "stop-color": colour, "stop-opacity": str(opacity)})
    return element


def mix(colour, other, amount):
    pairs = zip(channels(colour), channels(other))
    return "#" + "".join(f"{round(a + (b - a) * amount):02X}" for a, b in pairs)


def channels(colour):
    if not re.fullmatch(r"#[0-9A-Fa-f]{6}", colour):
        raise CookError(f"cannot shade {colour}: write it as #RRGGBB")
    return bytes.fromhex(colour[1:])
