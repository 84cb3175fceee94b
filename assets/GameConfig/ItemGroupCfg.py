from _cells import row
from _gear import HERO_LINES
from _girls import GIRLS
from _ids import *

ITEM, GROUP = 1, 2
ALWAYS = 1_000_000


def one_of(id, weights):
    return row(Id=id, Type=1, TypeValue=list(weights), Weight=list(weights.values()))


def each_of(id, chances):
    return row(Id=id, Type=2, TypeValue=list(chances), Weight=[round(chance * ALWAYS) for chance in chances.values()])


def hatchlings(id, grade_weights):
    return one_of(id, {(ITEM, girl.id, 1): grade_weights[girl.grade] for girl in GIRLS if girl.grade in grade_weights})


def rows():
    yield hatchlings(1, {1: 20, 2: 20, 3: 6, 4: 1})
    yield hatchlings(2, {3: 10, 4: 6})
    # The arena's win and defeat.
    yield each_of(11, {(ITEM, MEDAL, 30): 1, (ITEM, COOKIE, 3): 1, (ITEM, KNOT, 1): 0.25})
    yield each_of(12, {(ITEM, MEDAL, 10): 1, (ITEM, CANDY, 2): 1})
    # The day bosses.
    for tier in TIERS:
        yield one_of(
            110 + tier,
            {
                (ITEM, gear(tier, line, grade), 1): weight
                for line in HERO_LINES
                for grade, weight in {2: 4, 3: 5, 4: 1}.items()
            },
        )
        yield each_of(
            100 + tier,
            {
                (GROUP, 110 + tier, 1): 1,
                (ITEM, GOLD, 1000 * tier**2): 1,
                (ITEM, ORE, 30 * tier): 1,
                (ITEM, chip_box(min(tier, 4)), 1): 0.5,
            },
        )
