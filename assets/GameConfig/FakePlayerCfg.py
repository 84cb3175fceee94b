from _cells import row
from _gear import GIRL_LINES
from _girls import GIRLS
from _ids import gear
from _talents import talent_id

# Three to a division, from the lowest up.
NAMES = """
迷路的阿橡 蒲公英信使 打盹的牧童 溪边小渔 松果收藏家 南瓜骑士 雾中旅人 贝壳商人 灯塔守夜人 追风的阿岚 雪松猎手
温泉老板娘 银叶游侠 观星的米娅 琥珀炼金师 赤岩队长 月下琴师 北境女爵 驯龙人老柯 晨曦贤者 山谷的传说
""".split()


def team_member(place, number):
    division = number // 3
    girl = GIRLS[(number * 5 + place * 4) % len(GIRLS)]
    fields = dict(
        Id=girl.id,
        Level=1 + number * 7 // 3,
        Talent=[talent_id((number + place) % 5, 1 + division // 2)],
        Skill=[(girl.signature, 1)] + [(2009 + number % 4, 1)] * (division >= 2),
        Equip=[gear(division - 1, line, 2) for line in GIRL_LINES] if division >= 2 else [],
    )
    return {f"MonsterGirl{place}{name}": value for name, value in fields.items()}


def rows():
    for number, name in enumerate(NAMES):
        team = {}
        for place in range(1, min(1 + number, 3) + 1):
            team |= team_member(place, number)
        yield row(
            Id=number + 1,
            Name=name,
            Level=10 + number * 2,
            Avatar=1 + number % 3,
            Division=number // 3,
            Score=20 * (number % 3),
            StartOrNot=1,
            **team,
        )
