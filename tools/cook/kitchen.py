"""Decides what has to be cooked, cooks it in parallel and clears away what no source gives any more.

The ledger in the output folder holds, for each source, a stamp of the files it was read from and a
digest of each of its jobs. An unchanged stamp skips the source; an unchanged digest skips the job.
"""

import hashlib
import json
import os
from concurrent.futures import ThreadPoolExecutor
from contextlib import contextmanager
from pathlib import Path

import icons
import pictures
import sounds
import tables
from job import CookError, Job

LEDGER = ".ledger"


def copy(source):
    return [Job(source.name, source.read_bytes())]


RECIPES = {
    ".svg": pictures.plan,
    ".icons": icons.plan,
    ".notes": sounds.plan,
    ".py": tables.plan,
    **dict.fromkeys((".xml", ".json", ".glsl", ".png", ".slice", ".ogg", ".wav"), copy),
}


def cook(assets, out):
    """Brings `out` up to date and gives the number of files written."""
    old = read_ledger(out)
    present = set(files_under(out))
    cooked = {name: key for entry in old.values() for name, key in entry["files"].items() if name in present}
    version = digest(b"".join(path.read_bytes() for path in sorted(Path(__file__).parent.glob("*.py"))))

    ledger, pending = {}, {}
    for source, stamp in stamp_sources(assets, version).items():
        entry = old.get(source)
        if not entry or entry["stamp"] != stamp or not present.issuperset(entry["files"]):
            entry = {"stamp": stamp, "files": {}}
            for name, job in plan(assets, source):
                entry["files"][name] = key = digest(version.encode() + job.content)
                if cooked.get(name) != key:
                    pending[name] = (source, job)
        ledger[source] = entry

    wanted = owners(ledger)
    if ledger != old or pending:
        for name in cooked.keys() - wanted.keys():
            (out / name).unlink()
        write_ledger(out, {source: distrust(entry, pending) for source, entry in ledger.items()})
        with ThreadPoolExecutor(os.cpu_count()) as pool:
            list(pool.map(lambda name: make(out / name, *pending[name]), pending))
        write_ledger(out, ledger)
    return len(pending)


def distrust(entry, pending):
    """Gives the entry as it stands until its files are written, so that a failed run is made up for."""
    if pending.keys().isdisjoint(entry["files"]):
        return entry
    return {"stamp": "", "files": {name: "" if name in pending else key for name, key in entry["files"].items()}}


def files_under(root):
    for folder, _, names in os.walk(root):
        prefix = os.path.join(folder, "")[len(str(root)) + 1 :]
        yield from (prefix + name for name in names)


def stamp_sources(assets, version):
    """Gives each source a text that changes whenever it, or a file that it may draw on, does."""
    stamps = {}
    for name in sorted(files_under(assets)):
        if os.path.splitext(name)[1] in RECIPES:
            status = os.stat(os.path.join(assets, name))
            stamps[name] = f"{name} {status.st_mtime_ns} {status.st_size}"
    helpers = {name for name in stamps if os.path.basename(name).startswith("_")}
    shared = {
        ".svg": "".join(stamps[name] for name in sorted(helpers) if name.endswith(".svg")),
        ".py": "".join(stamp for name, stamp in stamps.items() if name.endswith(".py")),
    }
    return {
        name: digest((version + stamp + shared.get(os.path.splitext(name)[1], "")).encode())
        for name, stamp in stamps.items()
        if name not in helpers
    }


def plan(assets, source):
    """Gives the source's jobs, each with its file's path below the output folder."""
    path = assets / source
    with blame(source):
        for job in RECIPES[path.suffix](path):
            name = os.path.normpath(os.path.join(os.path.dirname(source), job.name))
            if name.startswith(("../", "/")):
                raise CookError(f"{job.name} lies outside the assets")
            yield name, job


def owners(ledger):
    """Maps each cooked file to its source. Two sources may give one file only if they agree on it."""
    owner = {}
    for source, entry in ledger.items():
        for name, key in entry["files"].items():
            first = owner.setdefault(name, source)
            if ledger[first]["files"][name] != key:
                raise CookError(f"{first} and {source} both give {name}")
    return owner


def make(target, source, job):
    with blame(source):
        data = job.make(job.content)
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes(data)


@contextmanager
def blame(source):
    try:
        yield
    except (CookError, OSError, ValueError) as error:
        raise CookError(f"{source}: {error}") from None


def digest(data):
    return hashlib.blake2b(data, digest_size=12).hexdigest()


def read_ledger(out):
    try:
        return json.loads((out / LEDGER).read_text())
    except (OSError, ValueError):
        return {}


def write_ledger(out, ledger):
    out.mkdir(parents=True, exist_ok=True)
    (out / LEDGER).write_text(json.dumps(ledger))
