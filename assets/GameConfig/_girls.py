"""The twelve girls and the three ways they fight."""

from collections import namedtuple

# Each stat is (at level 0, gain per level).
Role = namedtuple("Role", "attribute_set hp attack defense speed normal_attack")
GUARD = Role(101, (420, 85), (26, 5), (14, 3), 0.9, 121)
STRIKER = Role(102, (320, 65), (32, 7), (10, 2), 1.15, 121)
CASTER = Role(103, (280, 55), (38, 8), (8, 2), 1.0, 122)
ROLES = [GUARD, STRIKER, CASTER]

Girl = namedtuple("Girl", "id art name race grade role signature story")
GIRLS = [
    Girl(301, "Mushroom", "菇菇", 1, 1, GUARD, 2001, "下雨天会把伞盖借给路过的小虫。"),
    Girl(302, "Flower", "花铃", 1, 2, CASTER, 2002, "她走过的地方第二天总会开花。"),
    Girl(303, "Vine", "藤萝", 1, 3, STRIKER, 2003, "守着古林的小路，最讨厌有人乱折树枝。"),
    Girl(304, "Cat", "咪露", 2, 1, STRIKER, 2004, "一天要睡十六个小时，醒着的时候快得看不清。"),
    Girl(305, "Fox", "绯尾", 2, 3, CASTER, 2005, "尾巴里藏着数不完的小把戏。"),
    Girl(306, "Rabbit", "团团", 2, 2, GUARD, 2004, "捣年糕练出了一身好力气。"),
    Girl(307, "Slime", "啵啵", 3, 1, GUARD, 2006, "软乎乎的，怎么撞都不会疼。"),
    Girl(308, "Mermaid", "汐音", 3, 2, CASTER, 2002, "她一唱歌，连海浪都会安静下来。"),
    Girl(309, "Frost", "霜华", 3, 4, CASTER, 2007, "看着冷冰冰的，其实只是怕生。"),
    Girl(310, "Imp", "皮可", 4, 2, STRIKER, 2005, "镇上一半的恶作剧都是她干的。"),
    Girl(311, "Ghost", "幽幽", 4, 3, CASTER, 2003, "一只怕黑的幽灵，所以总提着灯。"),
    Girl(312, "Dragon", "焰璃", 4, 4, STRIKER, 2008, "火山的小主人，打喷嚏时请站远一点。"),
]
MAX_GIRL_LEVEL = 50


def at_level(stat, level):
    base, gain = stat
    return base + gain * level


def skill_groups(girl):
    """Group id -> the skills from which one is drawn: her signature, a passive and, for the rarer girls, another active."""
    choices = [[girl.signature], range(2009, 2013)]
    if girl.grade >= 3:
        choices.append([skill for skill in range(2001, 2009) if skill != girl.signature])
    return {girl.id * 10 + slot: skills for slot, skills in enumerate(choices, 1)}
