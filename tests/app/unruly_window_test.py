"""Starts the game in a real window against a server that never answers, one that answers garbage and one that answers
without end. Each time the network-failure dialog must come within a minute while the game's memory stays bounded,
and its button must then end the game with 0 and without a sanitizer report.

    unruly_window_test.py GAME UNRULY_SERVER"""

import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import window_test as window

# What the log says once the dialog is on its way, for each server.
SIGNS = {"Silent": "连接失败:/game/init", "Garbage": "the reply to /game/init is not an envelope",
         "Endless": "连接失败:/game/init"}
WITHIN_SECONDS = 60
# The dialog's only button, in design units from the top left.
QUIT = (540, 1098)
# Far above what the sanitized game needs, far below what an unbounded reply takes in a minute.
MOST_MEGABYTES = 1500


def peak_megabytes(process):
    for line in Path(f"/proc/{process.pid}/status").read_text().splitlines():
        if line.startswith("VmHWM:"):
            return int(line.split()[1]) // 1024
    raise window.Failure("the game's memory cannot be read")


def start_server(server_path, way, started):
    """The server that misbehaves in that way, and the settings of a client for it. It stops when its input closes."""
    server = subprocess.Popen([server_path, way], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    started.append(server)
    settings = window.first_line(server.stdout)
    if not settings:
        raise window.Failure(f"the {way} server did not start")
    return server, settings


def try_against(way, game_path, server_path, folder, display, started):
    server, settings = start_server(server_path, way, started)
    try:
        start = time.monotonic()
        game, log = window.start_game(game_path, settings, folder, display, started)
        player = window.Player(display, window.find_window(display, game), None)
        log.wait_for(SIGNS[way], seconds=WITHIN_SECONDS)
        seconds = time.monotonic() - start
        time.sleep(window.SETTLE_SECONDS)
        peak = peak_megabytes(game)
        if peak > MOST_MEGABYTES:
            raise window.Failure(f"the game took {peak} MB")
        player.click(QUIT)
        code = window.end(game, "the game")
        report = (folder / "game.log").read_text(errors="replace")
        if code != 0 or "Sanitizer" in report or "runtime error:" in report:
            raise window.Failure(f"the game ended with {code}, or with a sanitizer's report")
        print(f"{way}: the dialog after {seconds:.1f} s, at most {peak} MB; its button ended the game")
    finally:
        server.stdin.close()
        window.end(server, f"the {way} server")


def main():
    game_path, server_path = sys.argv[1:3]
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("ended from outside"))
    started = []
    with tempfile.TemporaryDirectory(prefix="unruly-window-test-") as temporary:
        folder = Path(temporary)
        way = None
        try:
            display = window.start_display(folder, started)
            for way in SIGNS:
                (folder / way).mkdir()
                try_against(way, game_path, server_path, folder / way, display, started)
        except window.Failure as failure:
            window.show_log_end(folder / str(way) / "game.log")
            print(f"FAILED against the {way} server: {failure}")
            return 1
        finally:
            window.stop_all(started)
    return 0


if __name__ == "__main__":
    sys.exit(main())
