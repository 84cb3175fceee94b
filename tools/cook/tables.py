"""Table.py -> Table.json: the rows that the module's rows() gives."""

import json
import runpy
import sys
import traceback

from job import CookError, Job


def plan(source):
    sys.dont_write_bytecode = True  # leave nothing behind among the sources
    sys.path.insert(0, str(source.parent))
    try:
        rows = runpy.run_path(str(source))["rows"]()
        lines = [json.dumps(row, ensure_ascii=False, allow_nan=False) for row in rows]
    except Exception:
        raise CookError("rows() failed\n" + traceback.format_exc()) from None
    finally:
        sys.path.pop(0)
    return [Job(source.stem + ".json", ("[\n" + ",\n".join(lines) + "\n]\n").encode())]
