from _girls import GIRLS

# Group 1 is the active skills and 2 the passive ones; a girl's own id is the group of her signature skill.
GROUPS = {1: range(2001, 2009), 2: range(2009, 2013), **{girl.id: [girl.signature] for girl in GIRLS}}


def rows():
    members = [(group, skill) for group, skills in GROUPS.items() for skill in skills]
    for id, (group, skill) in enumerate(members, 1):
        yield dict(Id=id, Group_id=group, SkillId=skill, Lv=1, Weight=1)
