from _buffs import *
from _cells import row
from _ids import ATTACK, ATTACK_SPEED, CRIT, DEFENSE, MAGIC_ATTACK, MAGIC_DEFENSE, REGEN
from _steps import FIRE, FLAT, MAGIC, SHARE, TRUE, attack, max_hp

MARK, DAMAGE, ATTRIBUTE, STUNS, RECOVER, SHIELD, HP_RATIO, IMMUNE, CONVERT, SKILL = 0, 1, 2, 3, 4, 5, 6, 10, 12, 13
ATTACKS = [ATTACK, MAGIC_ATTACK]
REDUCTIONS = [28, 29]
FOR_EVER = -1


def buff(id, kind, ms, icon="", stacks=1, status=0, **columns):
    return row(Id=id, BuffType=kind, Time=ms, Icon=icon, Show=int(bool(icon)), Stacking=stacks, StatusType=status, **columns)


def changes(attributes, percent, modifier=SHARE):
    # Formulas have no unary minus.
    formula = f"{percent / 100:g}" if percent > 0 else f"0{percent / 100:g}"
    return dict(AttrIdList=[(attribute, modifier) for attribute in attributes], FormulaList=[formula] * len(attributes))


def rows():
    return [*shared(), *(buff for level in LEVELS for buff in of_level(level)), *towers()]


def shared():
    yield buff(BURN, DAMAGE, 4000, "Burn", 3, BURNING, FormulaList=attack(60), DamageType=MAGIC, DamageEffectType=FIRE)
    yield buff(POISON, DAMAGE, 5000, "Poison", 1, POISONED, FormulaList=attack(100), DamageType=TRUE)
    yield buff(STUN, STUNS, 1500, "Stun", 1, STUNNED)
    yield buff(CHILL, MARK, 4000, "Chill", 3, CHILLED)
    yield buff(SLOW, ATTRIBUTE, FOR_EVER, stacks=3, **changes([ATTACK_SPEED], -12))
    yield buff(REGROWTH, RECOVER, 4000, "Regrowth", FormulaList=max_hp(6))
    yield buff(HALO, MARK, 2000, "Halo", 1, INVULNERABLE)
    yield buff(STEADFAST, IMMUNE, FOR_EVER, "Steadfast", Value1=STUNNED)
    yield buff(RAGE, HP_RATIO, 8000, "Rage", 1, ENRAGED, Value1=0.1, **changes(ATTACKS, 4))
    yield buff(THORNS, SKILL, FOR_EVER, Value1=[THORNS_SKILL, 1])
    yield buff(BULWARK, CONVERT, FOR_EVER, "Bulwark", AttrIdList=[DEFENSE, ATTACK], Value1=[1, 1])
    yield buff(MIGHT, ATTRIBUTE, 6000, "Might", **changes(ATTACKS, 20))
    yield buff(HASTE, ATTRIBUTE, 6000, "Haste", **changes([ATTACK_SPEED], 25))
    yield buff(KEEN, ATTRIBUTE, 6000, "Keen", **changes([CRIT], 25, FLAT))
    yield buff(JELLY, ATTRIBUTE, 5000, "Ward", 1, GUARDED, **changes(REDUCTIONS, 30, FLAT))


def of_level(level):
    # A shield absorbs nothing by itself; its sub-buffs do the work, and go with it.
    yield buff(WARD + level, SHIELD, 6000, "Ward", 1, GUARDED, FormulaList=max_hp(10), SonBuff=[WARD_ARMOR + level, THORNS])
    yield buff(WARD_ARMOR + level, ATTRIBUTE, FOR_EVER, **changes(REDUCTIONS, ward_percent(level), FLAT))
    yield buff(FERVOR + level, ATTRIBUTE, 4000, "Haste", 5, **changes([ATTACK_SPEED], fervor_percent(level)))
    yield buff(MOMENTUM + level, ATTRIBUTE, 4000, "Might", **changes(ATTACKS, momentum_percent(level)))


def towers():
    yield buff(9001, ATTRIBUTE, FOR_EVER, "Tower", **changes(ATTACKS, 15))
    yield buff(9002, ATTRIBUTE, FOR_EVER, "Tower", **changes([CRIT], 25, FLAT))
    yield buff(9003, ATTRIBUTE, FOR_EVER, "Tower", AttrIdList=REGEN, FormulaList=max_hp(5))
    yield buff(9004, ATTRIBUTE, FOR_EVER, "Tower", SonBuff=STEADFAST, **changes([DEFENSE, MAGIC_DEFENSE], 40))
