from _girls import GIRLS, skill_groups


def rows():
    members = [(group, skill) for girl in GIRLS for group, skills in skill_groups(girl).items() for skill in skills]
    for id, (group, skill) in enumerate(members, 1):
        yield dict(Id=id, Group_id=group, SkillId=skill, Lv=1, Weight=1)
