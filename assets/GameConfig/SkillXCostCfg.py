from _hero_skills import SKILL_GRADE
from _ids import chip

CHIPS_PER_LEVEL = [5, 5, 10, 15, 20, 30, 40, 50, 65, 80]


def rows():
    for skill, grade in SKILL_GRADE.items():
        for level, chips in enumerate(CHIPS_PER_LEVEL, 1):
            yield dict(
                Group_id=skill, Group_Level=level, Ski11Id=skill, Quality=grade, Cost=chip(skill), CostCount=chips
            )
