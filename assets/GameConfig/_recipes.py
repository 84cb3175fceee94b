"""What the smithy, the library, the canteen and the writing room can make."""

from collections import namedtuple

from _gear import GIRL_LINES, HERO_LINES, TIER_NAME, pieces
from _hero_skills import SKILLS_OF_GRADE
from _ids import *

# One of `products` is drawn per unit made. `kind` tells the smithy's two tabs apart.
Recipe = namedtuple("Recipe", "id building unlock name icon grade text products cost seconds kind", defaults=[0])

ORDINARY, MASTERLY = [1, 2, 2, 2, 3], [3, 3, 3, 4]
FORGINGS = [
    ("兵器", "Sword", [SWORD, BOW, STAFF], ORDINARY, 1),
    ("防具", "Armor", [ARMOR, PANTS, GLOVES, HELMET, BOOTS], ORDINARY, 1),
    ("饰品", "Ring", [NECKLACE, RING], ORDINARY, 1),
    ("杰作", "Masterwork", HERO_LINES, MASTERLY, 1),
    ("伙伴装", "Dress", GIRL_LINES, ORDINARY + [4], 2),
]


def smithy():
    for tier in TIERS:
        for number, (name, icon, lines, grades, kind) in enumerate(FORGINGS, 1):
            effort = tier * (5 if grades is MASTERLY else 1)
            text = f"打造一件{TIER_NAME[tier]}系列的装备，" + ("品质至少为传说。" if grades is MASTERLY else "品质随机。")
            cost = [(ORE, 6 * effort), (WOOD, 4 * effort), (GOLD, 80 * effort * tier)]
            yield Recipe(
                100 + tier * 10 + number,
                SMITHY,
                2 * tier - 2,
                TIER_NAME[tier] + name,
                icon,
                grades[1],
                text,
                pieces(tier, lines, grades),
                cost,
                10 * effort * tier,
                kind,
            )


def library():
    for grade, name in zip(GRADES, ["入门讲义", "进阶讲义", "大师手记", "失落古卷"]):
        chips = [(chip(skill), 3) for skill in SKILLS_OF_GRADE[grade]]
        yield Recipe(
            200 + grade,
            LIBRARY,
            2 * grade - 2,
            name,
            f"Chip{grade}",
            grade,
            "研读后得到同品质的随机技能残页3张。",
            chips,
            [(PAGE, 10 * grade**2), (GOLD, 150 * grade**2)],
            20 * grade**2,
        )


# Dish -> the idle income that it raises, and by how much.
DISHES = {301: ([GOLD], 0.2), 302: ([EXP], 0.2), 303: ([GOLD, EXP], 0.3), 304: ([GOLD, EXP], 0.5)}

RECIPES = [
    *smithy(),
    *library(),
    Recipe(301, CANTEEN, 0, "野莓派", "Pie", 1, "挂机金币收益提高20%。", [], [(BERRY, 20)], 1800),
    Recipe(302, CANTEEN, 0, "蘑菇浓汤", "Soup", 1, "挂机经验收益提高20%。", [], [(BERRY, 20), (WOOD, 5)], 1800),
    Recipe(303, CANTEEN, 2, "山谷便当", "Bento", 2, "挂机金币与经验收益提高30%。", [], [(BERRY, 120), (WOOD, 20)], 7200),
    Recipe(304, CANTEEN, 6, "丰收火锅", "HotPot", 3, "挂机金币与经验收益提高50%。", [], [(BERRY, 400), (WOOD, 60)], 28800),
    Recipe(501, WRITING_ROOM, 0, "同心结", "Knot", 2, "写上祝福的绳结，用来捕捉魔物娘。", [(KNOT, 1)], [(PAGE, 15), (WOOD, 10)], 60),
    Recipe(502, WRITING_ROOM, 0, "星星蛋糕", "Cake", 3, "照着秘方做出的蛋糕，魔物娘的最爱。", [(CAKE, 1)], [(BERRY, 15), (PAGE, 5)], 30),
    Recipe(
        503,
        WRITING_ROOM,
        2,
        "套装石",
        "StoneBox",
        3,
        "刻出一枚随机的套装石。",
        [(suit_stone(suit), 1) for suit in SUITS],
        [(ESSENCE, 2), (ORE, 40)],
        300,
    ),
    Recipe(
        504, WRITING_ROOM, 4, "星纹蛋", "RareEgg", 4, "用精华唤醒一枚星纹蛋。", [(RARE_EGG, 1)], [(ESSENCE, 10), (PAGE, 200)], 1800
    ),
]
