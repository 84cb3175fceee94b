from _hero_skills import SKILL_GRADE

# The girls' active skills, then their passive ones.
GIRL_SKILL_GRADE = dict.fromkeys(range(2001, 2009), 3) | dict.fromkeys(range(2009, 2013), 2)


def rows():
    return [dict(Id=skill, Quality=grade) for skill, grade in (SKILL_GRADE | GIRL_SKILL_GRADE).items()]
