"""The words in which skills are written: each function gives one row of SkillProcessGroupCfg."""

from _cells import cell

# Triggers
AT_START, ACTIVE, NORMAL_ATTACK, ON_CRIT, ON_HIT, EVERY, BEFORE_SKILL, AFTER_SKILL, ON_DODGE, ON_HURT = range(10)

# Kinds of damage, and elements
PHYSICAL, MAGIC, TRUE = range(3)
FIRE, WATER, WIND, GROUND = range(1, 5)

# Where damage comes from. That of passives is OTHER, which wakes no further passives.
FROM_ATTACK, FROM_SKILL, FROM_OTHER = range(3)

# Modifiers
FLAT, SHARE = 0, 2

# Whom a step acts on. TARGET is whom the skill chose, or whom the event was about.
TARGET = dict(IsUseSkillSeekTargets=1)
SELF = dict(TargetType=1)
ANY_ENEMY = dict(TargetType=2, TargetCount=1)
ENEMIES = dict(TargetType=3)
ANY_FRIEND = dict(TargetType=4, TargetCount=1)
FRIENDS = dict(TargetType=5)

# When a step runs. A passive's steps, and those that wait for an event, cannot have a delay.
ON_DAMAGE = dict(SkillActionConditionType=1)
ON_BULLET_HIT = dict(SkillActionConditionType=2)
ON_KILL = dict(SkillActionConditionType=3)


def at(ms, *steps):
    return [step | dict(Delay=ms) for step in steps]


def chance(percent):
    return dict(SkillActionConditionType=4, ConditionValue=percent)


def when(formula):
    return dict(SkillActionConditionType=5, ConditionValue=formula)


def attack(percent):
    """A share of the greater of the owner's two attacks, so that a skill suits any weapon."""
    return f"Owner:Attr=5>Owner:Attr=6*{percent / 100:g}"


def max_hp(percent):
    return f"Target:Attr=1*{percent / 100:g}"


def repeat(times, interval):
    return dict(BoolValue1=1, StringValue2=times, IntValue3=interval)


def crit_when(formula):
    return dict(CritType=2, CritFormula=formula)


def _step(kind, whom, **columns):
    return dict(SkillActionType=kind, **whom, **columns)


def damage(whom, amount, kind, element=0, origin=FROM_SKILL):
    can_crit = int(origin != FROM_OTHER)
    return _step(0, whom, StringValue1=amount, DamageType=kind, DamageEffectType=element, IntValue1=origin, CritType=can_crit)


def sound(name):
    return _step(1, SELF, StringValue1=name, IntValue1=1)


def effect(whom, name, ms=600):
    return _step(2, whom, StringValue1=name, IntValue1=ms)


def mount(whom, buff, layers=1):
    return _step(3, whom, IntValue1=buff, BoolValue1=int(layers > 1), StringValue1=layers)


def mount_one_of(whom, buffs):
    return _step(3, whom, BoolValue2=1, StringValue2=cell(buffs))


def shoot(whom, bullet, amount, kind, element=0):
    return _step(4, whom, IntValue1=bullet, StringValue1=amount, DamageType=kind, DamageEffectType=element, CritType=1)


def heal(whom, amount):
    return _step(5, whom, StringValue1=amount)


def raise_attribute(whom, attribute, amount, modifier=SHARE):
    return _step(6, whom, IntValue1=attribute, IntValue2=modifier, StringValue1=amount)


def finish_below(whom, hp_percent):
    return _step(7, whom, BoolValue1=1, IntValue1=0, IntValue2=2, StringValue1=hp_percent / 100)


def remove_buff(whom, buff):
    return _step(8, whom, IntValue1=buff)


def cleanse(whom, statuses):
    return _step(9, whom, StringValue1=cell(statuses))


def detonate(whom, status):
    return _step(11, whom, IntValue1=status, StringValue1=1)


def renew(whom, status):
    return _step(12, whom, IntValue1=status)


def shake(strength):
    return _step(13, SELF, FloatValue1=0.3, FloatValue2=strength, IntValue1=9)


def forget(skill):
    return _step(14, SELF, IntValue1=skill)
