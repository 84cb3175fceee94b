"""The girls' talents: each kind comes in four qualities."""

from collections import namedtuple

from _ids import *

BATTLE, TOWN = 1, 2
# `value` is that of quality 1; a value below 1 is a share.
Talent = namedtuple("Talent", "name use attributes value text")
TALENTS = [
    Talent("健壮", BATTLE, [HP], 120, "生命提高{}"),
    Talent("好斗", BATTLE, [ATTACK, MAGIC_ATTACK], 12, "物理与魔法攻击提高{}"),
    Talent("坚韧", BATTLE, [DEFENSE, MAGIC_DEFENSE], 8, "物理与魔法防御提高{}"),
    Talent("敏锐", BATTLE, [CRIT], 0.03, "暴击率提高{}"),
    Talent("轻快", BATTLE, [ATTACK_SPEED], 0.05, "攻击速度提高{}"),
    Talent("巧手", TOWN, [31], 0.03, "在铁匠铺工作时打造时间缩短{}"),
    Talent("博学", TOWN, [35, 44], 0.03, "在图书馆或书写室工作时耗时缩短{}"),
    Talent("馋嘴", TOWN, [39], 0.08, "在食堂工作时料理时长增加{}"),
    Talent("精明", TOWN, [41], 1000, "在银行工作时容量增加{}"),
    Talent("勤劳", TOWN, [48, 50], 50, "在伐木场或采石场工作时容量增加{}"),
    Talent("贪玩", TOWN, [52], 10, "在游乐园工作时容量增加{}"),
]


def talent_id(kind, quality):
    return (kind + 1) * 10 + quality
