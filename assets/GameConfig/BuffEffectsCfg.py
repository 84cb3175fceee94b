from _buffs import *

LOOKS = {BURNING: "Burning", POISONED: "Poisoned", STUNNED: "Stunned", CHILLED: "Chilled", GUARDED: "Guarded", ENRAGED: "Enraged", INVULNERABLE: "Halo"}
BRINGS = {CHILLED: SLOW}


def rows():
    return [dict(Id=status, StartEffects=look, EffectsBuff=BRINGS.get(status, "")) for status, look in LOOKS.items()]
