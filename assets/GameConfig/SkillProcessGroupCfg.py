from _skills import SKILLS, step_ids


def rows():
    return [dict(Id=id, **step) for skill in SKILLS for id, step in zip(step_ids(skill), skill.steps)]
