from _cells import row
from _ids import *


def yields(level):
    """Building -> minutes per step, and the items of one step."""
    return {
        BANK: (1, {GOLD: 20 + 15 * level}),
        TIMBER_MILL: (1, {WOOD: 2 + level}),
        QUARRY: (1, {ORE: 3 + level}),
        GAME_LAND: (5, {CANDY if level < 5 else COOKIE: 2 + level // 2}),
    }


def rows():
    for level in BUILDING_LEVELS:
        for building, (minutes, items) in yields(level).items():
            yield row(
                Id=building * 100 + level,
                Group_id=building,
                Group_Level=level,
                Speed=minutes,
                Product=list(items),
                ProductNumber=list(items.values()),
            )
