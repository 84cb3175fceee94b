"""Starts the game in a real window against a server that never answers, one that answers garbage, one that answers
without end and one whose answer trickles in. Each time the network-failure dialog must come within a minute while
the game's memory stays bounded, and its button must then end the game with 0 and without a sanitizer report.
Then it plays against the stand-in with a chat server that floods it with heart frames and never reads: the game
must lose the chat, play on, and end promptly when it is told to.

    unruly_window_test.py GAME UNRULY_SERVER STANDIN"""

import json
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import window_test as window

# What the log says once the dialog is on its way, for each server.
SIGNS = {"Silent": "连接失败:/game/init", "Garbage": "the reply to /game/init is not an envelope",
         "Endless": "连接失败:/game/init", "Trickle": "连接失败:/game/init"}
WITHIN_SECONDS = 60
# Below a phone's, so that the silent and the trickling server are given up on quickly. The game shakes hands only
# between frames, and on a loaded machine its first frame alone may take seconds: the connect limit must allow for that.
LIMITS = {"connect": 8, "stall": 3, "total": 12}
# The dialog's only button, in design units from the top left.
QUIT = (540, 1098)
# Far above what the sanitized game needs, far below what an unbounded reply takes in a minute.
MOST_MEGABYTES = 1500
# The chat box's button that opens it, and its field once it is open.
CHAT_EXTEND = (978, 1624)
CHAT_FIELD = (432, 1622)
CHAT_LOST = "无法连接到服务器端"
# The game's own limit of a chat send, which a request to end the game must not have to wait out much.
CHAT_SEND_SECONDS = 3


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
    return server, Path(settings)


def with_changes(settings, file, **changes):
    """A copy of the settings with those keys changed, beside them, so that a relative path in them still holds."""
    content = json.loads(settings.read_text())
    content.update(changes)
    changed = settings.with_name(file)
    changed.write_text(json.dumps(content))
    return changed


def end_cleanly(game, folder, name):
    code = window.end(game, name)
    report = (folder / "game.log").read_text(errors="replace")
    if code != 0 or "Sanitizer" in report or "runtime error:" in report:
        raise window.Failure(f"the game ended with {code}, or with a sanitizer's report")


def try_against(way, game_path, server_path, folder, display, started):
    server, settings = start_server(server_path, way, started)
    try:
        start = time.monotonic()
        settings = with_changes(settings, "limited.json", limits=LIMITS)
        game, log = window.start_game(game_path, settings, folder, display, started)
        player = window.Player(display, window.find_window(display, game), None)
        log.wait_for(SIGNS[way], seconds=WITHIN_SECONDS)
        seconds = time.monotonic() - start
        time.sleep(window.SETTLE_SECONDS)
        peak = peak_megabytes(game)
        if peak > MOST_MEGABYTES:
            raise window.Failure(f"the game took {peak} MB")
        player.click(QUIT)
        end_cleanly(game, folder, "the game")
        print(f"{way}: the dialog after {seconds:.1f} s, at most {peak} MB; its button ended the game")
    finally:
        server.stdin.close()
        window.end(server, f"the {way} server")


def chat_against_a_flood(game_path, server_path, standin_path, folder, display, started):
    """A veteran's level screen, whose chat box connects as it opens, to a server that floods it."""
    server, chat = start_server(server_path, "Flooding", started)
    try:
        window.start_standin(standin_path, folder / "server", started, "--veteran")
        chat_port = json.loads(chat.read_text())["chat_port"]
        settings = with_changes(folder / "server/settings.json", "flooded.json", chat_port=chat_port)
        game, log = window.start_game(game_path, settings, folder, display, started)
        player = window.Player(display, window.find_window(display, game), None)
        # The login button takes a click only once the game's first reply has come, which a loaded machine delays.
        log.wait_for("接收协议:/game/init")
        player.click(window.LOGIN)
        log.wait_for("接收协议:/role/enter-game")
        player.click(window.NAME_FIELD)
        player.type("flood")
        player.click(window.START)
        log.wait_for("接收协议:/role/create")
        player.click(window.ENTER)
        log.wait_for("接收协议:/battle/monster")
        log.wait_for(CHAT_LOST, seconds=30)
        # The sign-in calendar, then the reward that it gives, if it does.
        for point in (window.SIGN_IN_CLOSE, window.ANYWHERE, window.ANYWHERE):
            player.click(point)
        player.click(CHAT_EXTEND)
        waits = []
        for line in range(1, 4):
            player.click(CHAT_FIELD)
            player.type(f"hello {line}")
            start = time.monotonic()
            player.key("Return")
            log.wait_for("the Chat frame was not sent", times=line, seconds=CHAT_SEND_SECONDS + 5)
            waits.append(time.monotonic() - start)
        if log.count(CHAT_LOST) != 1:
            raise window.Failure(f"the chat was lost {log.count(CHAT_LOST)} times")
        waves = log.count("发送协议:/battle/monster")
        log.wait_for("发送协议:/battle/monster", times=waves + 1, seconds=window.STEP_SECONDS)
        start = time.monotonic()
        game.send_signal(signal.SIGTERM)
        end_cleanly(game, folder, "the game")
        seconds = time.monotonic() - start
        if seconds > CHAT_SEND_SECONDS + 2:
            raise window.Failure(f"the game took {seconds:.1f} s to end")
        print(f"Flooding: the chat lost, each line dropped {max(waits):.1f} s at most after its Return, the next wave "
              f"asked for, and the game ended {seconds:.1f} s after SIGTERM")
    finally:
        server.stdin.close()
        window.end(server, "the Flooding server")


def main():
    game_path, server_path, standin_path = sys.argv[1:4]
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("ended from outside"))
    started = []
    with tempfile.TemporaryDirectory(prefix="unruly-window-test-") as temporary:
        folder = Path(temporary)
        way = None
        try:
            display = window.start_display(folder, started)
            for way in [*SIGNS, "Flooding"]:
                (folder / way).mkdir()
                if way == "Flooding":
                    chat_against_a_flood(game_path, server_path, standin_path, folder / way, display, started)
                else:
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
