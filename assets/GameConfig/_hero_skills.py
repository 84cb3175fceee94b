"""The grades of the hero's skills."""

SKILL_GRADE = {
    1001: 1,
    1002: 1,
    1003: 1,
    1004: 2,
    1005: 2,
    1006: 2,
    1007: 3,
    1008: 3,
    1009: 4,
    1010: 2,
    1011: 3,
    1012: 4,
}
SKILL_NAME = {skill: f"技能{skill - 1000}" for skill in SKILL_GRADE}


def skills_of(grade):
    return [skill for skill, its_grade in SKILL_GRADE.items() if its_grade == grade]
