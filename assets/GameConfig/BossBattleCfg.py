from _cells import row
from _ids import *

# Player level needed, strength as a stage, name, scene, description
BOSSES = [
    (1, 8, "古树长老", "Meadow", "在草原上站了三百年，起床气也攒了三百年。"),
    (14, 17, "遗迹石像", "Forest", "早已忘记在守护什么，但还是不肯让路。"),
    (22, 27, "深海巨章", "Coast", "八条腕足各有各的主意，只有打架时意见一致。"),
    (31, 37, "雪山巨怪", "Snow", "它只是想找人打雪仗，可惜雪球有房子那么大。"),
    (40, 48, "熔火巨龙", "Volcano", "趴在宝物堆上打盹，少一枚金币都会醒来。"),
]


def rows():
    for tier, (level, stage, name, scene, text) in zip(TIERS, BOSSES):
        yield row(
            Id=tier,
            Level=level,
            BossName=name,
            BossDes=text,
            BossImag="Sprites/Chapter/" + scene,
            Map="Sprites/Scene/" + scene,
            BossId=10 + tier,
            BossLevel=stage,
            BossAttr=BOSS,
            RewardGroup=100 + tier,
            Reward=[gear(tier, SWORD, 3), chip_box(min(tier, 4)), ORE, GOLD],
        )
