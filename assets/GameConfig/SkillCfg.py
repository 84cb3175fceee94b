from _cells import row
from _skills import SKILLS, step_ids


def rows():
    for skill in SKILLS:
        yield row(
            Group_Id=skill.id, Group_Lv=skill.level, Name=skill.name, Icon="Sprites/Skill/" + skill.icon, Res=skill.text,
            SkillProcessGroup=step_ids(skill), **skill.columns,
        )
