from _cells import row
from _gear import GIRL_LINES, HERO_LINES, pieces
from _hero_skills import SKILLS_OF_GRADE
from _ids import *


def rows():
    yield row(Id=STARTER_GIFT, Content=[(GOLD, 1000), (KNOT, 2), (CANDY, 10), (gear(1, BOOTS, 1), 1)])
    yield row(Id=SUPPLY_CRATE, Content=[(WOOD, 40), (ORE, 40)])
    yield row(Id=STONE_BOX, Content=[(suit_stone(suit), 1) for suit in SUITS])
    for grade in GRADES:
        yield row(Id=chip_box(grade), Content=[(chip(skill), 5) for skill in SKILLS_OF_GRADE[grade]])
        for tier in TIERS:
            yield row(Id=hero_box(tier, grade), Content=pieces(tier, HERO_LINES, [grade]))
            yield row(Id=girl_box(tier, grade), Content=pieces(tier, GIRL_LINES, [grade]))
