"""What a window test needs of an X server beyond xdotool: the window manager's close, and a picture of a window.
It speaks the X protocol itself, so it needs nothing but the standard library."""

import socket
import struct


class Display:
    """A connection to the local X server ":N", which must let local clients in without a cookie (as Xvfb does)."""

    def __init__(self, display):
        number = display.lstrip(":").split(".")[0]
        self._socket = socket.socket(socket.AF_UNIX)
        self._socket.settimeout(10)
        self._socket.connect(f"/tmp/.X11-unix/X{number}")
        self._socket.sendall(struct.pack("<BxHHHHxx", ord("l"), 11, 0, 0, 0))
        status, _, _, _, length = struct.unpack("<BBHHH", self._receive(8))
        setup = self._receive(length * 4)
        if status != 1:
            raise ConnectionError(f"the X server refused the connection: {setup.decode(errors='replace')}")
        vendor_length, = struct.unpack_from("<H", setup, 16)
        formats = setup[21]
        self.root, = struct.unpack_from("<I", setup, 32 + (vendor_length + 3) // 4 * 4 + formats * 8)

    def close_window(self, window):
        """Asks the window to close, as a window manager does when its close button is clicked."""
        protocols, delete = self._atom("WM_PROTOCOLS"), self._atom("WM_DELETE_WINDOW")
        event = struct.pack("<BBHII5I", 33, 32, 0, window, protocols, delete, 0, 0, 0, 0)
        self._request(25, 0, struct.pack("<II", window, 0) + event)
        self._atom("WM_PROTOCOLS")  # a round trip, so that the request has reached the server

    def picture(self, window, width, height):
        """The window's pixels as rows of RGB bytes, top row first (a 24-bit screen is assumed)."""
        reply = self._request(73, 2, struct.pack("<IhhHHI", window, 0, 0, width, height, 0xFFFFFFFF), reply=True)
        data = reply[32:]
        rows = []
        for y in range(height):
            row = bytearray(width * 3)
            line = data[y * width * 4:(y + 1) * width * 4]
            row[0::3], row[1::3], row[2::3] = line[2::4], line[1::4], line[0::4]
            rows.append(bytes(row))
        return rows

    def _atom(self, name):
        encoded = name.encode()
        reply = self._request(16, 0, struct.pack("<Hxx", len(encoded)) + pad(encoded), reply=True)
        return struct.unpack_from("<I", reply, 8)[0]

    def _request(self, opcode, detail, body, reply=False):
        self._socket.sendall(struct.pack("<BBH", opcode, detail, 1 + len(body) // 4) + body)
        if not reply:
            return None
        head = self._receive(32)
        if head[0] == 0:
            raise RuntimeError(f"X error {head[1]} for request {opcode}")
        more, = struct.unpack_from("<I", head, 4)
        return head + self._receive(more * 4)

    def _receive(self, count):
        data = bytearray()
        while len(data) < count:
            piece = self._socket.recv(count - len(data))
            if not piece:
                raise ConnectionError("the X server hung up")
            data += piece
        return bytes(data)


def pad(data):
    return data + b"\0" * (-len(data) % 4)

