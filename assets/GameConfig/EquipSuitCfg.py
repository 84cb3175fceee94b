from _cells import row
from _gear import SUIT_NAME
from _ids import *
from _skills import FIRST_LEVEL

ATTRIBUTES, SKILL = 1, 2


def bonus(suit, pieces, type, grants, text):
    return row(Group_id=suit, Group_num=pieces, Name=SUIT_NAME[suit], Type=type, Parm=grants, Res=text)


# Only the highest row reached counts, so no suit mixes attributes with a skill that would replace them.
def rows():
    for suit in range(1, 5):
        yield bonus(suit, 3, SKILL, [(4000 + suit, 1)], FIRST_LEVEL[4000 + suit].text)
    for pieces, attack in {2: 20, 4: 70, 6: 180}.items():
        yield bonus(5, pieces, ATTRIBUTES, [(ATTACK, attack), (MAGIC_ATTACK, attack)], f"物理与魔法攻击共提高{attack}。")
    for pieces, hp in {2: 240, 4: 800, 6: 2000}.items():
        yield bonus(6, pieces, ATTRIBUTES, [(HP, hp), (REGEN, hp // 20)], f"生命共提高{hp}，每5秒回复{hp // 20}。")
