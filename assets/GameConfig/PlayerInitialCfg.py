from _ids import *

VALUES = {REGEN: 5, ATTACK_SPEED: 1.25, CRIT: 0.05, CRIT_DAMAGE: 1.5, HIT: 1}


def rows():
    return [dict(Id=attribute, Value=VALUES.get(attribute, 0)) for attribute in range(1, 30)]
