from _balance import idle_exp, idle_gold, level_exp
from _cells import row
from _hero_skills import SKILLS_OF_GRADE
from _ids import *

# Scene, the three monsters that roam it, and what the level picker says of them
CHAPTERS = [
    ("Meadow", [1, 3, 5], "蓝史莱姆、蹦蹦菇、小野猪"),
    ("Forest", [4, 6, 2], "夜蝠、灰狼、紫史莱姆"),
    ("Coast", [7, 1, 8], "铁钳蟹、蓝史莱姆、刺刺掌"),
    ("Snow", [9, 6, 10], "雪团怪、灰狼、鬼火"),
    ("Volcano", [10, 8, 4], "鬼火、刺刺掌、夜蝠"),
]
ELITE_OFFSET = 20  # monster 3's big brother is monster 23

# The piece of equipment that each level of a chapter gives, and its grade.
PRIZES = [
    (ARMOR, 1),
    (GLOVES, 1),
    (HELMET, 1),
    (PANTS, 1),
    (SWORD, 2),
    (BOOTS, 1),
    (RING, 1),
    (NECKLACE, 1),
    (ARMOR, 2),
    (BOW, 3),
]


def first_pass(chapter, level, stage):
    line, grade = PRIZES[level - 1]
    rewards = [(gear(chapter, line, grade), 1), (EXP, level_exp(stage) * 7 // 10), (GOLD, 200 + 80 * stage)]
    if level % 5 == 0:
        return rewards + [(DIAMOND, 10 * level), (RARE_EGG if level == 10 else EGG, 1)]
    if level % 2 == 0:
        skills = SKILLS_OF_GRADE[min(chapter, 3)]
        return rewards + [(chip(skills[level // 2 % len(skills)]), 5)]
    return rewards + [(WOOD, 15 * chapter), (ORE, 20 * chapter)]


def guardians(chapter, level, monsters):
    """The fifth and tenth levels are the walls that send the player to the smithy."""
    if level % 5:
        return dict(Boss=ELITE_OFFSET + monsters[(level - 1) % 3], BOSSAttributeSet=ELITE)
    escort = monsters[: level // 5]
    return dict(Boss=10 + chapter, BOSSAttributeSet=BOSS, Boss2=escort, BOSSAttributeSet2=[COMMON] * len(escort))


def rows():
    for chapter, (scene, monsters, enemies) in enumerate(CHAPTERS, 1):
        for level in range(1, 11):
            stage = (chapter - 1) * 10 + level
            yield row(
                Group_ChapterID=chapter,
                Group_LevelID=level,
                Map="Sprites/Scene/" + scene,
                Enemy=enemies,
                Challenge=min(1 + stage, 5 if chapter == 1 else 6),
                Monster=monsters,
                MonsterWeight=[5, 3, 2],
                AttributeSet=[COMMON, TOUGH, FIERCE],
                MonsterLevel=stage,
                BossLevel=stage,
                BossLevel2=stage,
                **guardians(chapter, level, monsters),
                Efficiency=[
                    (GOLD, idle_gold(stage)),
                    (EXP, idle_exp(stage)),
                    (PAGE, 1 + chapter // 3),
                    (BERRY, 1 + chapter // 3),
                ],
                FirstPassBonus=first_pass(chapter, level, stage),
            )
