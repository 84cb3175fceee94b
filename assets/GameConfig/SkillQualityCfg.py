from _hero_skills import SKILL_GRADE


def rows():
    return [dict(Id=skill, Quality=grade) for skill, grade in SKILL_GRADE.items()]
