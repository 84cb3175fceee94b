"""Writes Python values the way table cells hold them."""


def cell(value):
    """A list becomes one comma text and a tuple one colon text: [(1, 50), (2, 5)] is "1:50,2:5"."""
    if isinstance(value, list):
        return ",".join(str(cell(element)) for element in value)
    if isinstance(value, tuple):
        return ":".join(str(part) for part in value)
    return value


def row(**fields):
    return {name: cell(value) for name, value in fields.items()}
