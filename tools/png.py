"""Reads and writes 8-bit RGB PNGs with the standard library alone. A picture is a list of rows of RGB bytes, top row
first."""

import struct
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"


def read(path):
    """The picture in the file, which may be RGB or RGBA; its alpha is dropped."""
    data = open(path, "rb").read()
    if not data.startswith(SIGNATURE):
        raise ValueError(f"{path} is not a PNG")
    at, packed = len(SIGNATURE), []
    while at < len(data):
        length, kind = struct.unpack_from(">I4s", data, at)
        body = data[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlaced = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlaced:
                raise ValueError(f"{path}: only 8-bit RGB or RGBA without interlacing can be read")
        elif kind == b"IDAT":
            packed.append(body)
    channels = 3 if colour == 2 else 4
    stride = width * channels
    raw = zlib.decompress(b"".join(packed))
    rows, above = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        row = unfilter(raw[start], bytearray(raw[start + 1:start + 1 + stride]), above, channels)
        above = row
        if channels == 4:
            row = row.copy()
            del row[3::4]
        rows.append(bytes(row))
    return rows


def unfilter(kind, row, above, step):
    """Undoes a row's filter in place, given the row above it undone."""
    if kind == 1:
        for i in range(step, len(row)):
            row[i] = (row[i] + row[i - step]) & 255
    elif kind == 2:
        row[:] = bytes((a + b) & 255 for a, b in zip(row, above))
    elif kind == 3:
        for i in range(len(row)):
            row[i] = (row[i] + ((row[i - step] if i >= step else 0) + above[i]) // 2) & 255
    elif kind == 4:
        for i in range(step):
            row[i] = (row[i] + above[i]) & 255
        for i in range(step, len(row)):
            left, up, corner = row[i - step], above[i], above[i - step]
            # The Paeth predictor: whichever neighbour lies nearest to left + up - corner.
            by_left, by_up, by_corner = abs(up - corner), abs(left - corner), abs(left + up - 2 * corner)
            if by_left <= by_up and by_left <= by_corner:
                row[i] = (row[i] + left) & 255
            else:
                row[i] = (row[i] + (up if by_up <= by_corner else corner)) & 255
    elif kind != 0:
        raise ValueError(f"unknown PNG filter {kind}")
    return row


def write(path, rows):
    """Writes the picture as an RGB PNG. Each row goes through the Up filter, which suits drawn art."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    width, height = len(rows[0]) // 3, len(rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    filtered, above = bytearray(), bytes(len(rows[0]))
    for row in rows:
        filtered += b"\2" + bytes((a - b) & 255 for a, b in zip(row, above))
        above = row
    with open(path, "wb") as file:
        file.write(SIGNATURE + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(filtered), 9)) +
                   chunk(b"IEND", b""))
