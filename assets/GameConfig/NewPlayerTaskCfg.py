from _cells import row
from _ids import *

STAGES = [(1, 10), (2, 10), (3, 5), (3, 10), (4, 5), (4, 10), (5, 5)]


def quests(day):
    """Kind, its values, text, go-to target, reward."""
    chapter, level = STAGES[day - 1]
    tier = min(chapter + 1, TIERS[-1])
    yield 14, [day], f"累计登录{day}天", 0, (DIAMOND, 30)
    yield 1, [chapter, level], f"通关{chapter}-{level}", 10001, (hero_box(tier, 2), 1)
    yield 2, [25 * day], f"装备位累计强化{25 * day}级", 10004, (GOLD, 2000 * day)
    yield 4, [SMITHY, day + 1], f"铁匠铺升到{day + 1}级", 10006, (SUPPLY_CRATE, day)
    if day % 2:
        yield 7, [3 * day], f"捕捉{3 * day}位魔物娘", 10002 if day < 7 else 10016, (CAKE, 5 * day)
    else:
        yield 18, [2 * day], f"在试炼之塔获胜{2 * day}次", 10013, (chip_box(day // 2 + 1), 1)


def rows():
    for day in range(1, 8):
        for number, (kind, values, text, skip, reward) in enumerate(quests(day), 1):
            yield row(
                Id=day * 100 + number,
                Group_Day=day,
                Type=kind,
                Value=values,
                Res=text,
                Skip=skip,
                Reward=[reward, (WEEK_POINT, 10)],
            )
