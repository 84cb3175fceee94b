from _cells import row
from _girls import GIRLS, skill_groups
from _ids import ESSENCE

# Grade -> (number of talents, weight)
TALENT_COUNTS = {1: [(1, 7), (2, 3)], 2: [(1, 3), (2, 6), (3, 1)], 3: [(2, 5), (3, 5)], 4: [(3, 6), (4, 4)]}


def rows():
    for girl in GIRLS:
        role = girl.role
        stats = dict(
            Hp_Max=role.hp,
            PhysicalAttack=role.attack,
            MagicAttack=role.attack,
            PhysicalDefense=role.defense,
            MagicDefense=role.defense,
        )
        yield row(
            Id=girl.id,
            Name=girl.name,
            Icon="Sprites/Girl/" + girl.art,
            Avatar="Sprites/Portrait/" + girl.art,
            Race=girl.race,
            RaceTalent=girl.race,
            Talent=girl.grade,
            TalentNum=TALENT_COUNTS[girl.grade],
            ResolveItem=ESSENCE,
            OrdinaryAttack=[role.normal_attack, 1],
            Skill=list(skill_groups(girl)),
            AttSet=role.attribute_set,
            AttackSpeed=role.speed,
            **{name: base for name, (base, _) in stats.items()},
            **{name + "Grow": gain for name, (_, gain) in stats.items()},
        )
