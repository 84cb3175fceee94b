"""Plays the game in a real window on a virtual X server: clicks from the login to the first wave, then closes the
window as a window manager would. The game must then end by itself with 0 and without a sanitizer report.

    window_test.py GAME STANDIN [--pictures DIR]

With --pictures, a picture of the window is kept after each step. It needs Xvfb and xdotool, but no display and no
sound device of the machine."""

import argparse
import os
import select
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import x11

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
import png  # noqa: E402

# The window is 540 x 960 pixels, half the canvas: clicks are given in design units, y down from the top.
WIDTH, HEIGHT = 540, 960
UNIT = WIDTH / 1080
LOGIN = (540, 1715)
NAME_FIELD = (540, 1106)
START = (540, 1307)
ENTER = LOGIN
# Over the battlefield, where a click does nothing once the popups are gone.
ANYWHERE = (300, 400)
SIGN_IN_CLOSE = (1000, 321)
STEP_SECONDS = 90
WAVE_SECONDS = 20
# Popups grow into place: a click waits until they stand still.
SETTLE_SECONDS = 2


class Failure(Exception):
    pass


class Log:
    """The game's log, which names each request that it sends and each reply it gets."""

    def __init__(self, path, game):
        self._path, self._game = path, game

    def count(self, text):
        return self._path.read_text(errors="replace").count(text)

    def wait_for(self, text, times=1, seconds=STEP_SECONDS):
        deadline = time.monotonic() + seconds
        while self.count(text) < times:
            if self._game.poll() is not None:
                raise Failure(f"the game ended with {self._game.returncode} while waiting for {text!r}")
            if time.monotonic() > deadline:
                raise Failure(f"{text!r} did not come within {seconds} s")
            time.sleep(0.1)


def first_line(stream):
    """The first line that the stream gives, or "" when none comes within a step's time."""
    ready, _, _ = select.select([stream], [], [], STEP_SECONDS)
    return stream.readline().strip() if ready else ""


def start_display(folder, started):
    """An Xvfb on a free display number, which it picks itself. Left to itself, it would start afresh whenever its last
    client left, as each xdotool does, and a client that came then, the game say, would find no display."""
    read, write = os.pipe()
    command = ["Xvfb", "-displayfd", str(write), "-screen", "0", "1200x1100x24", "-nolisten", "tcp", "-noreset"]
    server = subprocess.Popen(command, pass_fds=[write], stdout=subprocess.DEVNULL,
                              stderr=open(folder / "xvfb.log", "w"))
    started.append(server)
    os.close(write)
    with os.fdopen(read) as numbers:
        number = first_line(numbers)
    if not number:
        raise Failure("Xvfb did not start: " + (folder / "xvfb.log").read_text())
    return ":" + number


def start_standin(standin, data, started, *options):
    server = subprocess.Popen([standin, "--data", str(data), *options], stdout=subprocess.PIPE, text=True)
    started.append(server)
    if first_line(server.stdout) != "ready":
        raise Failure("the stand-in did not start")
    return server


def start_game(game, settings, folder, display, started):
    """The game on the display, with its data and its log, game.log, in the folder."""
    # No sound device, and no keyring of the desktop that runs the test.
    env = dict(display_env(display), ALSOFT_DRIVERS="null", XDG_RUNTIME_DIR=str(folder))
    for desktop in ("DBUS_SESSION_BUS_ADDRESS", "WAYLAND_DISPLAY"):
        env.pop(desktop, None)
    leaks = Path(__file__).resolve().parents[1] / "support/leaks.supp"
    env["LSAN_OPTIONS"] = ":".join(filter(None, [os.environ.get("LSAN_OPTIONS"), f"suppressions={leaks}"]))
    output = folder / "game.log"
    process = subprocess.Popen([game, "--settings", str(settings), "--data", str(folder / "client")], env=env,
                               stdout=open(output, "w"), stderr=subprocess.STDOUT)
    started.append(process)
    return process, Log(output, process)


def find_window(display, game):
    deadline = time.monotonic() + STEP_SECONDS
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(game.pid)], env=display_env(display),
                               capture_output=True, text=True).stdout.split()
        if found:
            size = subprocess.run(["xdotool", "getwindowgeometry", "--shell", found[0]], env=display_env(display),
                                  capture_output=True, text=True).stdout
            if f"WIDTH={WIDTH}\nHEIGHT={HEIGHT}" not in size:
                raise Failure(f"the window is not {WIDTH} x {HEIGHT}: {size}")
            return int(found[0])
        if game.poll() is not None:
            raise Failure(f"the game ended with {game.returncode} before it showed a window")
        time.sleep(0.2)
    raise Failure("the game showed no window")


def display_env(display):
    return dict(os.environ, DISPLAY=display)


class Player:
    def __init__(self, display, window, pictures):
        self._display, self._window, self._pictures = display, window, pictures
        self._env = display_env(display)
        self._shots = 0

    def xdotool(self, *words):
        subprocess.run(["xdotool", *words], env=self._env, check=True, timeout=30)

    def click(self, point):
        time.sleep(SETTLE_SECONDS)
        x, y = (round(value * UNIT) for value in point)
        self.xdotool("mousemove", "--window", str(self._window), str(x), str(y), "click", "1")

    def type(self, text):
        self.xdotool("type", "--window", str(self._window), "--delay", "50", text)

    def key(self, name):
        self.xdotool("key", "--window", str(self._window), name)

    def picture(self, name):
        if self._pictures:
            self._shots += 1
            rows = x11.Display(self._display).picture(self._window, WIDTH, HEIGHT)
            png.write(self._pictures / f"{self._shots:02}-{name}.png", rows)


def play(player, log):
    log.wait_for("接收协议:/game/init")
    player.picture("title")
    player.click(LOGIN)
    log.wait_for("接收协议:/role/enter-game")
    player.click(NAME_FIELD)
    player.type("moss")
    player.picture("name")
    player.click(START)
    log.wait_for("接收协议:/role/create")
    player.click(ENTER)
    log.wait_for("接收协议:/battle/monster")
    # The tutorial's welcome and then the sign-in calendar come up over the first wave, neither of them with a request
    # that would tell when. The next wave is asked for once the first has been fought.
    for attempt in range(1, 4):
        player.click(ANYWHERE)
        player.picture("sign-in")
        player.click(SIGN_IN_CLOSE)
        try:
            log.wait_for("发送协议:/battle/monster", times=2, seconds=WAVE_SECONDS)
            break
        except Failure:
            if attempt == 3:
                raise
    player.picture("fight")


def end(process, name, seconds=30):
    """Waits for the process to end; kills it if it does not."""
    try:
        return process.wait(seconds)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
        raise Failure(f"{name} did not end within {seconds} s")


def show_log_end(log):
    """The end of the game's log, which says what went wrong, if the game got so far as to write one."""
    if log.exists():
        print("--- the end of the game's log\n" + log.read_text(errors="replace")[-6000:])


def stop_all(started):
    """Ends whatever of the test's processes still runs, the last started first."""
    for process in reversed(started):
        if process.poll() is None:
            process.kill()
            process.wait()


def main():
    options = argparse.ArgumentParser()
    options.add_argument("game")
    options.add_argument("standin")
    options.add_argument("--pictures", type=Path)
    arguments = options.parse_args()
    if arguments.pictures:
        arguments.pictures.mkdir(parents=True, exist_ok=True)

    # A test runner that gives up on the test ends it so; what it started must end too.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("ended from outside"))
    started = []
    with tempfile.TemporaryDirectory(prefix="window-test-") as temporary:
        folder = Path(temporary)
        try:
            display = start_display(folder, started)
            standin = start_standin(arguments.standin, folder / "server", started)

            game, log = start_game(arguments.game, folder / "server/settings.json", folder, display, started)
            output = folder / "game.log"
            window = find_window(display, game)
            play(Player(display, window, arguments.pictures), log)

            x11.Display(display).close_window(window)
            code = end(game, "the game")
            report = output.read_text(errors="replace")
            if code != 0 or "Sanitizer" in report or "runtime error:" in report:
                raise Failure(f"the game ended with {code}, or with a sanitizer's report")
            standin.send_signal(signal.SIGTERM)
            if end(standin, "the stand-in") != 0:
                raise Failure(f"the stand-in ended with {standin.returncode}")
            print("played to the first wave and closed cleanly")
        except Failure as failure:
            show_log_end(folder / "game.log")
            print(f"FAILED: {failure}")
            return 1
        finally:
            stop_all(started)
    return 0


if __name__ == "__main__":
    sys.exit(main())
