"""The curves that set the pace of the game. A stage is a level counted through all chapters: 2-3 is stage 13."""

from _ids import *

MAX_LEVEL = 60

# Stage -> attack and hit points of a hero who wears what the way there gave him. Monsters are measured against him.
PAR = {
    1: (50, 400),
    10: (137, 1510),
    20: (272, 2900),
    30: (460, 4700),
    40: (710, 7100),
    50: (1040, 10200),
    60: (1500, 14000),
}

# Attribute set -> its hit points in blows of the par hero, and its attack as a share of his hit points.
MONSTER_SETS = {
    COMMON: (2.1, 0.05),
    TOUGH: (2.8, 0.04),
    FIERCE: (1.6, 0.06),
    ELITE: (13, 0.085),
    BOSS: (16, 0.09),
    KEEPER: (22, 0.095),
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
    skills = 1 + 0.04 * (stage - 1)  # the hero slots more and stronger skills as he goes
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
