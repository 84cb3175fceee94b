"""The ids that tables share. The JSON tables spell the same numbers out."""

# Items
GOLD, DIAMOND, EXP, KNOT, MEDAL = 1, 2, 3, 5, 6
WOOD, ORE, PAGE, BERRY, ESSENCE = 11, 12, 13, 14, 15
DAILY_POINT, WEEK_POINT = 21, 22
CANDY, COOKIE, CAKE = 31, 32, 33
EGG, RARE_EGG = 41, 42
STARTER_GIFT, SUPPLY_CRATE, STONE_BOX = 51, 52, 53


def suit_stone(suit):
    return 60 + suit


def chip_box(grade):
    return 70 + grade


def chip(skill):
    return skill - 600  # skill 1001 has chip 401


def hero_box(tier, grade):
    return 2000 + tier * 10 + grade


def girl_box(tier, grade):
    return 2100 + tier * 10 + grade


def gear(tier, line, grade):
    return 100000 + tier * 1000 + line * 10 + grade


# Lines of equipment; 1 to 11 are also the numbers of their slots.
SWORD, ARMOR, PANTS, GLOVES, HELMET, BOOTS, NECKLACE, RING, GIRL_WEAPON, GIRL_ARMOR, GIRL_RING, BOW, STAFF = range(
    1, 14
)

# Attributes
HP, REGEN, DEFENSE, MAGIC_DEFENSE, ATTACK, MAGIC_ATTACK = range(1, 7)
ATTACK_SPEED, CRIT, CRIT_DAMAGE, HIT = 10, 11, 13, 14

# Buildings
SMITHY, LIBRARY, CANTEEN, BANK, WRITING_ROOM, TIMBER_MILL, QUARRY, GAME_LAND = range(1, 9)

# Attribute sets of monsters; the girls' follow from 101.
COMMON, TOUGH, FIERCE, ELITE, BOSS, KEEPER = 1, 2, 3, 11, 12, 13

GRADES = range(1, 5)
TIERS = range(1, 6)  # one per chapter
SUITS = range(1, 7)
BUILDING_LEVELS = range(11)
