from _balance import monster_power
from _cells import row
from _ids import *

FLOORS = 30
# Tower -> its keeper, his two escorts, and the prize of each fifth floor
TOWERS = {1: (12, [3, 4], STONE_BOX), 2: (15, [8, 10], chip_box(3)), 3: (13, [7, 1], EGG), 4: (14, [9, 6], STONE_BOX)}


def rows():
    for tower, (keeper, escort, prize) in TOWERS.items():
        for floor in range(1, FLOORS + 1):
            stage = 8 + floor * 5 // 3
            tier = min(1 + stage // 12, TIERS[-1])
            extra = (prize, 1) if floor % 5 == 0 else (girl_box(tier, 2), 1) if floor % 2 == 0 else (CAKE, 2 + tier)
            diamonds = [(DIAMOND, 200)] if floor % 10 == 0 else []
            yield row(
                Id=tower * 100 + floor,
                Group_TowerID=tower,
                Group_NumberOfPlies=floor,
                BossId=keeper,
                BossLevel=stage,
                BossAttr=KEEPER,
                Boss2=escort,
                BossLevel2=stage,
                BOSSAttributeSet2=[TOUGH, FIERCE],
                EnemyForce=sum(monster_power(kind, stage) for kind in (KEEPER, TOUGH, FIERCE)),
                Item=diamonds + [(GOLD, 100 * stage), extra],
            )
