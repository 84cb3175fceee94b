"""Cooks the sources under ASSETS_DIR into the files that the game loads."""

import sys
from pathlib import Path

from job import CookError
from kitchen import cook


def main(arguments):
    if len(arguments) != 2 or not Path(arguments[0]).is_dir():
        print("usage: python3 tools/cook ASSETS_DIR OUT_DIR", file=sys.stderr)
        return 2
    try:
        count = cook(*(Path(argument).resolve() for argument in arguments))
    except CookError as error:
        print(f"cook: error: {error}", file=sys.stderr)
        return 1
    if count:
        print(f"cooked {count} files")
    return 0


sys.exit(main(sys.argv[1:]))
