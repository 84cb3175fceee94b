from _cells import row
from _ids import *
from _recipes import RECIPES

# The player level needed to leave each building level.
PLAYER_LEVELS = [1, 8, 12, 17, 21, 26, 30, 35, 40, 45]
# The levels that open one more production slot and one more work place; no recipe opens on these.
MORE_SLOTS, MORE_WORKERS = (1, 5, 9), (3, 7)


def workshop(batch, speed, slots, workers, *others):
    """The base attributes of a building that works to order, and what a level adds to them."""

    def gains(level):
        yield speed, 0.04, "耗时缩短4%"
        yield batch, 2, "单次上限+2"
        if level in MORE_SLOTS:
            yield slots, 1, "栏位+1"
        if level in MORE_WORKERS:
            yield workers, 1, "工位+1"

    return {batch: 5, speed: 0, slots: 1, workers: 1, **dict.fromkeys(others, 0)}, gains


def staffed(base, attribute, gain, text, workers):
    """The same for a building that has one number to grow."""

    def gains(level):
        yield attribute, gain, text
        if level in MORE_WORKERS:
            yield workers, 1, "工位+1"

    return {**base, workers: 1}, gains


def store(capacity, size, workers):
    return staffed({capacity: size}, capacity, size, f"产量提高，容量+{size}", workers)


BUILDINGS = {
    SMITHY: ("铁匠铺", *workshop(30, 31, 32, 33)),
    LIBRARY: ("图书馆", *workshop(34, 35, 36, 37)),
    CANTEEN: ("食堂", *staffed({38: 0, 39: 0}, 39, 0.1, "料理时长+10%", 40)),
    BANK: ("银行", *store(41, 5000, 42)),
    WRITING_ROOM: ("书写室", *workshop(43, 44, 45, 46, 47)),
    TIMBER_MILL: ("伐木场", *store(48, 300, 49)),
    QUARRY: ("采石场", *store(50, 300, 51)),
    GAME_LAND: ("游乐园", *store(52, 50, 53)),
}


def change(building, level, gains):
    if recipes := [recipe.id for recipe in RECIPES if (recipe.building, recipe.unlock) == (building, level)]:
        return dict(ChangeType=2, ChangeParm=recipes, ChangeTxt="解锁新配方")
    if level == 0:
        return dict(ChangeType=1, ChangeTxt="开始生产")
    added = list(gains(level))
    return dict(
        ChangeType=1,
        ChangeParm=[(attribute, gain) for attribute, gain, _ in added],
        ChangeTxt="，".join(text for *_, text in added),
    )


def price(level):
    if level == BUILDING_LEVELS[-1]:
        return {}
    step = level + 1
    return dict(
        LevelUpGold=200 * step**2 + 50 * level**3,
        LevelUpCost=[WOOD, 10 * step**2, ORE, 5 * step**2],
        PlayerLevelLimit=PLAYER_LEVELS[level],
    )


def rows():
    for building, (name, base, gains) in BUILDINGS.items():
        for level in BUILDING_LEVELS:
            yield row(
                Group_Id=building,
                Group_Lv=level,
                Name=name,
                BaseAttr=list(base.items()),
                **change(building, level, gains),
                **price(level),
            )
