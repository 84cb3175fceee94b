"""The curves that set the pace of the game. A stage is a level counted through all chapters: 2-3 is stage 13."""

from _ids import *

MAX_LEVEL = 60

# Stage -> attack and hit points of a hero who wears what the way there gave him. Monsters are measured against him.
PAR = {
    1: (50, 400),
    10: (132, 1470),
    20: (280, 3000),
    30: (540, 5600),
    40: (950, 9400),
    50: (1550, 14600),
    60: (2200, 20000),
}

# Attribute set -> its hit points in blows of the par hero, and its attack as a share of his hit points.
MONSTER_SETS = {
    COMMON: (1.8, 0.035),
    TOUGH: (2.4, 0.028),
    FIERCE: (1.4, 0.042),
    ELITE: (11, 0.065),
    BOSS: (14, 0.075),
    KEEPER: (20, 0.085),
}

# What each attribute adds to the power rating.
POWER = {
    HP: 1,
    REGEN: 4,
    DEFENSE: 8,
    MAGIC_DEFENSE: 8,
    ATTACK: 6,
    MAGIC_ATTACK: 6,
    ATTACK_SPEED: 200,
    CRIT: 2000,
    CRIT_DAMAGE: 200,
}


def par(stage):
    low = max(known for known in PAR if known <= min(stage, MAX_LEVEL - 1))
    high = min(known for known in PAR if known > low)
    share = (stage - low) / (high - low)
    return [a + (b - a) * share for a, b in zip(PAR[low], PAR[high])]


def monster_stats(attribute_set, stage):
    """Hit points, attack and defence."""
    blows, bite = MONSTER_SETS[attribute_set]
    attack, hp = par(stage)
    skills = 1 + 0.05 * (stage - 1)  # the hero slots more and stronger skills as he goes
    return round(attack * blows * skills * 0.8), round(hp * bite), round(attack * 0.25)


def monster_power(attribute_set, stage):
    hp, attack, defense = monster_stats(attribute_set, stage)
    return hp * POWER[HP] + 2 * attack * POWER[ATTACK] + 2 * defense * POWER[DEFENSE]


def level_exp(level):
    return round(60 + 25 * level + 2 * level**2 + level**3 // 4, -1)


def idle_exp(stage):
    return 4 + 2 * stage


def idle_gold(stage):
    return 20 + 8 * stage
