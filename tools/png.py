"""Writes 8-bit RGB PNGs with the standard library alone, for pixels that come from no file. A picture is a list of rows
of RGB bytes, top row first."""

import struct
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"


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
