"""The grades of the hero's skills."""

SKILLS_OF_GRADE = {1: [1001, 1002, 1003], 2: [1004, 1005, 1006, 1010], 3: [1007, 1008, 1011], 4: [1009, 1012]}
SKILL_GRADE = dict(sorted((skill, grade) for grade, skills in SKILLS_OF_GRADE.items() for skill in skills))
