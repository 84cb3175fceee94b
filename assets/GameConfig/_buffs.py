"""The ids of status types, buffs and bullets, and the strength of the buffs that grow with a skill's level."""

LEVELS = range(1, 11)

# Status types
BURNING, POISONED, STUNNED, CHILLED, GUARDED, ENRAGED, INVULNERABLE = 1, 2, 3, 4, 5, 6, 998
AILMENTS = [BURNING, POISONED, CHILLED]

# Buffs
BURN, POISON, STUN, CHILL, SLOW, REGROWTH, HALO, STEADFAST, RAGE, THORNS, BULWARK = range(101, 112)
MIGHT, HASTE, KEEN, JELLY = range(121, 125)
BLESSINGS = [MIGHT, HASTE, KEEN]

# One buff for each level follows these: WARD + 3 is the ward of level 3.
WARD, WARD_ARMOR, FERVOR, MOMENTUM = 200, 220, 240, 260

THORNS_SKILL = 1105

# Bullets
ARROW, BOLT, SPIT, PETAL, FIREBALL, FOXFIRE, WIND_BLADE, WAVE, BREATH = range(1, 10)


def ward_percent(level):
    return 22 + 3 * level


def fervor_percent(level):
    return 5 + level


def momentum_percent(level):
    return 16 + 4 * level
