"""A game server on loopback that misbehaves in one way, with a certificate of its own and a client's settings for it.

    unruly_server.py silent|garbage|endless FOLDER

writes FOLDER/settings.json, prints "ready" and serves until it is ended. Silent takes connections and never says a
word; garbage answers every request with a page that is no envelope; endless answers without end."""

import json
import socket
import ssl
import subprocess
import sys
import threading
from pathlib import Path

WAYS = ("silent", "garbage", "endless")
GARBAGE = b"<html><body>502 Bad Gateway</body></html>"
CHUNK = b" " * (64 << 10)


class UnrulyServer:
    def __init__(self, way, folder):
        if way not in WAYS:
            raise ValueError(f"no such way: {way}")
        self.way, self.folder = way, Path(folder)
        self._stopping = threading.Event()
        self._listening = socket.create_server(("127.0.0.1", 0), backlog=16)
        self.port = self._listening.getsockname()[1]
        certificate, key = self.folder / "ca.pem", self.folder / "key.pem"
        subprocess.run(["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                        "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                        "-keyout", str(key), "-out", str(certificate)], check=True, capture_output=True)
        self._tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        self._tls.load_cert_chain(certificate, key)
        api = f"https://127.0.0.1:{self.port}"
        self.settings = self.folder / "settings.json"
        self.settings.write_text(json.dumps({"api": api, "key": "417", "init_md5": "204816", "ca_file": "ca.pem",
                                             "chat_host": "127.0.0.1", "chat_port": self.port, "pages": api}))
        # The silent way leaves every connection waiting in the queue of the listening socket.
        if way != "silent":
            threading.Thread(target=self._accept, daemon=True).start()

    def stop(self):
        self._stopping.set()
        self._listening.close()

    def _accept(self):
        while not self._stopping.is_set():
            try:
                connection, _ = self._listening.accept()
            except OSError:
                return
            threading.Thread(target=self._answer, args=(connection,), daemon=True).start()

    def _answer(self, connection):
        try:
            with self._tls.wrap_socket(connection, server_side=True) as stream:
                self._read_request(stream)
                if self.way == "garbage":
                    stream.sendall(b"HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n"
                                   b"Content-Length: %d\r\n\r\n%s" % (len(GARBAGE), GARBAGE))
                    return
                stream.sendall(b"HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n"
                               b'{"code":1,"msg":"","data":"')
                while not self._stopping.is_set():
                    stream.sendall(CHUNK)
        except OSError:
            pass  # the client gave up, as it should

    @staticmethod
    def _read_request(stream):
        received = b""
        while b"\r\n\r\n" not in received:
            piece = stream.recv(4096)
            if not piece:
                raise ConnectionError("the client left")
            received += piece
        head, body = received.split(b"\r\n\r\n", 1)
        for line in head.split(b"\r\n"):
            name, _, value = line.partition(b":")
            if name.strip().lower() == b"content-length":
                while len(body) < int(value):
                    body += stream.recv(4096)


if __name__ == "__main__":
    server = UnrulyServer(sys.argv[1], sys.argv[2])
    print("ready", flush=True)
    threading.Event().wait()
