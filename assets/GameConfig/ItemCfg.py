from _cells import row
from _gear import GRADE_NAME, GRADE_STRENGTH, LINES, SUIT_NAME, TIER_LEVEL, TIER_NAME, TIER_STRENGTH
from _girls import GIRLS
from _hero_skills import SKILL_GRADE
from _ids import *
from _skills import FIRST_LEVEL

CURRENCY, EQUIP, CHIP, GIRL_EQUIP, GIRL_EGG, BOX, STONE, GIRL_EXP, RANDOM_BOX, MATERIAL, POINT = range(1, 12)
GIRL = 97
RARITY = dict(zip(GRADES, ["稀有", "史诗", "传说", "神话"]))

SUNDRIES = [
    (GOLD, CURRENCY, 1, "金币", "Gold", "山谷里通用的钱币，强化和建造都少不了它。", "挂机、银行、分解装备"),
    (DIAMOND, CURRENCY, 3, "钻石", "Diamond", "闪闪发光的宝石，能换到稀罕的东西。", "任务、首次通关、试炼之塔"),
    (EXP, CURRENCY, 1, "经验", "Exp", "积累经验可以提升等级。", "挂机、首次通关"),
    (KNOT, CURRENCY, 2, "同心结", "Knot", "开启捕捉后赢下一波战斗，就能用它与魔物娘结缘。", "书写室、商店、任务"),
    (MEDAL, CURRENCY, 2, "竞技勋章", "Medal", "可以在竞技商店兑换奖品。", "竞技场"),
    (WOOD, MATERIAL, 1, "木材", "Wood", "带着松香的木料，用于建造和打造。", "伐木场、首次通关"),
    (ORE, MATERIAL, 1, "矿石", "Ore", "沉甸甸的矿石，用于建造和打造。", "采石场、首次通关"),
    (PAGE, MATERIAL, 1, "书页", "Page", "散落在野外的旧书页，图书馆和书写室用得上。", "挂机"),
    (BERRY, MATERIAL, 1, "野莓", "Berry", "酸酸甜甜，是食堂最常用的食材。", "挂机"),
    (ESSENCE, MATERIAL, 3, "魔物精华", "Essence", "魔物娘回家前留下的礼物，可在书写室使用。", "分解魔物娘"),
    (DAILY_POINT, POINT, 1, "活跃度", "DailyPoint", "攒够活跃度可以领取当天的宝箱。", "每日任务"),
    (WEEK_POINT, POINT, 2, "成长积分", "WeekPoint", "攒够积分可以领取七日奖励。", "七日任务"),
    (CANDY, GIRL_EXP, 1, "蜂蜜糖", "Candy", "为魔物娘增加40点经验。", "游乐园、任务"),
    (COOKIE, GIRL_EXP, 2, "松果饼干", "Cookie", "为魔物娘增加80点经验。", "游乐园、竞技场"),
    (CAKE, GIRL_EXP, 3, "星星蛋糕", "Cake", "为魔物娘增加150点经验。", "书写室、商店"),
    (EGG, GIRL_EGG, 2, "苔纹蛋", "Egg", "孵化1分钟，会有一位魔物娘破壳而出。", "任务、商店"),
    (RARE_EGG, GIRL_EGG, 4, "星纹蛋", "RareEgg", "孵化30分钟，必定得到传说或神话魔物娘。", "章节首领、书写室、商店"),
    (STARTER_GIFT, BOX, 2, "启程礼包", "Gift", "镇长为新来的冒险者准备的行囊。", "邮件"),
    (SUPPLY_CRATE, BOX, 1, "建材箱", "Crate", "装满了木材和矿石。", "任务、商店"),
    (STONE_BOX, RANDOM_BOX, 3, "套装石匣", "StoneBox", "装着一枚随机的套装石。", "试炼之塔、商店"),
]


def item(id, type, grade, name, icon, text, source, **more):
    path = icon if "/" in icon else "Sprites/Item/" + icon
    return row(Id=id, Type=type, Grade=grade, Name=name, Icon=path, Res=text, Source=source, **{"Lv": 1, **more})


def equipment(tier, number, grade):
    line = LINES[number]
    strength = TIER_STRENGTH[tier] * GRADE_STRENGTH[grade]
    for_hero = line.slot <= RING
    return item(
        gear(tier, number, grade),
        EQUIP if for_hero else GIRL_EQUIP,
        grade,
        GRADE_NAME[grade] + TIER_NAME[tier] + line.name,
        line.icon,
        f"{'冒险者' if for_hero else '魔物娘'}的{line.name}。",
        "铁匠铺、首次通关、每日首领",
        Lv=TIER_LEVEL[tier],
        Sheath=line.slot,
        SellValue=round(40 * strength * grade),
        EquipmentBasicAttribute=[(attribute, round(value * strength)) for attribute, value in line.stats.items()],
        CommonAttackId=[line.attack, 1] if line.attack else [],
        NumberSpecialTerms=max(1, grade - 1),
        SpecialTermLibrary=grade,
        SetProbability=(grade - 1) / 5,
        KitLocker=1 if for_hero else 2,
    )


def rows():
    for sundry in SUNDRIES:
        yield item(*sundry)
    for suit, name in SUIT_NAME.items():
        yield item(suit_stone(suit), STONE, 3, name + "套装石", f"Stone{suit}", f"让一件装备成为{name}套装的一部分。", "书写室、套装石匣")
    for grade in GRADES:
        yield item(chip_box(grade), RANDOM_BOX, grade, RARITY[grade] + "技能书匣", "ChipBox", "装着5张同一技能的残页。", "任务、商店")
    for girl in GIRLS:
        yield item(
            girl.id, GIRL, girl.grade, girl.name, "Sprites/Head/Girl" + girl.art, girl.story, "捕捉、孵化", Lv=girl.grade
        )
    for skill, grade in SKILL_GRADE.items():
        name = FIRST_LEVEL[skill].name
        yield item(chip(skill), CHIP, grade, name + "残页", f"Chip{grade}", f"集齐后可以学会或升级「{name}」。", "图书馆、技能书匣")
    for tier in TIERS:
        for grade in GRADES:
            name, text = TIER_NAME[tier], f"装着一件随机的{RARITY[grade]}装备。"
            yield item(
                hero_box(tier, grade), RANDOM_BOX, grade, name + "装备箱", "HeroBox", text, "任务、每日首领", Lv=TIER_LEVEL[tier]
            )
            yield item(
                girl_box(tier, grade), RANDOM_BOX, grade, name + "衣装盒", "GirlBox", text, "任务、竞技场", Lv=TIER_LEVEL[tier]
            )
            for number in LINES:
                yield equipment(tier, number, grade)
