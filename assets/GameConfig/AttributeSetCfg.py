from _balance import MAX_LEVEL, MONSTER_SETS, monster_stats
from _girls import MAX_GIRL_LEVEL, ROLES, at_level


def sheet(id, level, hp, attack, defense, speed):
    return dict(
        Group_Id=id,
        Group_Lv=level,
        Hp_Max=hp,
        Physicalattack=attack,
        MagicAttack=attack,
        PhysicalDefense=defense,
        MagicDefense=defense,
        Attackspeed=speed,
        CriticalStrike=0.05,
        Criticaldamage=1.5,
        Hit=1,
    )


def rows():
    for id in MONSTER_SETS:
        for level in range(1, MAX_LEVEL + 1):
            yield sheet(id, level, *monster_stats(id, level), 0.85)
    for role in ROLES:
        for level in range(1, MAX_GIRL_LEVEL + 1):
            stats = [at_level(stat, level) for stat in (role.hp, role.attack, role.defense)]
            yield sheet(role.attribute_set, level, *stats, role.speed)
