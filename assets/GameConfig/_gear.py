"""Equipment: every line comes in five tiers and four grades."""

from collections import namedtuple

from _ids import *

Line = namedtuple("Line", "name icon slot stats attack", defaults=[None])

LINES = {
    SWORD: Line("长剑", "Sword", 1, {ATTACK: 20, MAGIC_ATTACK: 17}, 101),
    BOW: Line("猎弓", "Bow", 1, {ATTACK: 19, MAGIC_ATTACK: 19}, 102),
    STAFF: Line("法杖", "Staff", 1, {ATTACK: 17, MAGIC_ATTACK: 20}, 103),
    ARMOR: Line("战衣", "Armor", 2, {HP: 120, DEFENSE: 6}),
    PANTS: Line("护腿", "Pants", 3, {HP: 80, MAGIC_DEFENSE: 6}),
    GLOVES: Line("手套", "Gloves", 4, {ATTACK: 6, MAGIC_ATTACK: 6}),
    HELMET: Line("头盔", "Helmet", 5, {HP: 60, DEFENSE: 4}),
    BOOTS: Line("长靴", "Boots", 6, {HP: 40, MAGIC_DEFENSE: 4}),
    NECKLACE: Line("项链", "Necklace", 7, {HP: 60, ATTACK: 4, MAGIC_ATTACK: 4}),
    RING: Line("戒指", "Ring", 8, {ATTACK: 6, MAGIC_ATTACK: 6}),
    GIRL_WEAPON: Line("花伞", "Parasol", 9, {ATTACK: 16, MAGIC_ATTACK: 16}),
    GIRL_ARMOR: Line("礼裙", "Dress", 10, {HP: 160, DEFENSE: 5, MAGIC_DEFENSE: 5}),
    GIRL_RING: Line("铃环", "Bell", 11, {HP: 60, ATTACK: 6, MAGIC_ATTACK: 6}),
}
HERO_LINES = [number for number, line in LINES.items() if line.slot <= RING]
GIRL_LINES = [number for number, line in LINES.items() if line.slot > RING]

TIER_NAME = dict(zip(TIERS, ["青苔", "幽林", "潮汐", "霜华", "熔火"]))
TIER_LEVEL = dict(zip(TIERS, [1, 10, 20, 30, 40]))
TIER_STRENGTH = dict(zip(TIERS, [1, 2.2, 4, 6.6, 10]))
GRADE_NAME = dict(zip(GRADES, ["", "精制", "大师", "神铸"]))
GRADE_STRENGTH = dict(zip(GRADES, [1, 1.35, 1.8, 2.4]))
SUIT_NAME = dict(zip(SUITS, ["烈焰", "寒霜", "疾风", "磐石", "勇者", "守林人"]))

# The bonus lines: attribute (":2" multiplies it) -> value at quality 1.
ENTRIES = {
    "1:2": 0.02,
    "5:2": 0.02,
    "6:2": 0.02,
    "3:2": 0.03,
    "4:2": 0.03,
    "10": 0.02,
    "11": 0.01,
    "13": 0.03,
    "9": 0.04,
}


def entry_id(kind, quality):
    return (kind + 1) * 10 + quality


def pieces(tier, lines, grades):
    """One of each as item texts; a repeated grade is drawn more often."""
    return [(gear(tier, line, grade), 1) for line in lines for grade in grades]
