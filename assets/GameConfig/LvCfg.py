from _balance import MAX_LEVEL, idle_exp, level_exp


def rows():
    for level in range(1, MAX_LEVEL + 1):
        attack, defense = 26 + 4 * level, 8 + 2 * level
        yield dict(
            Id=level,
            Exp=level_exp(level),
            ExpShare=idle_exp(level),
            Hp_Max=340 + 60 * level,
            Physicalattack=attack,
            MagicAttack=attack,
            PhysicalDefense=defense,
            MagicDefense=defense,
        )
