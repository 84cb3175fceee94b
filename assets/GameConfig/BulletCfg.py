from _buffs import *


def homing(id, name, speed, impact, sound="Hit"):
    return dict(Id=id, Name=name, Type=1, FlySpeed=speed, LifeCycle=2, HitEffects=impact, HitEffectsCycle=0.6, HitSound=sound)


def sweeping(id, name, impact):
    """Hits each enemy twice. The count of all hits is never reached, so that it flies on across the strip."""
    return homing(id, name, 7, impact, sound="") | dict(Type=2, LifeCycle=0.8, AllHitNum=99, DamageNum=2, DamageInterval=300)


def rows():
    return [
        homing(ARROW, "Arrow", 12, "Hit"),
        homing(BOLT, "Bolt", 9, "MagicHit"),
        homing(SPIT, "Spit", 7, "Splat"),
        homing(PETAL, "Petal", 8, "MagicHit"),
        homing(FIREBALL, "Fireball", 7, "Blast", "Fire"),
        homing(FOXFIRE, "Foxfire", 8, "MagicHit"),
        homing(WIND_BLADE, "WindBlade", 10, "Gust", "Slash"),
        sweeping(WAVE, "Wave", "Splash"),
        sweeping(BREATH, "Breath", "Blast"),
    ]
