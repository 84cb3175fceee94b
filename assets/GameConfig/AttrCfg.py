from _balance import POWER
from _ids import HIT

# From id 0 on; % marks a share. The battle's attributes end at 29, where the town's begin.
NAMES = """
当前生命 生命 每5秒回复 物理防御 魔法防御 物理攻击 魔法攻击 物理穿透 魔法穿透 治疗加成%
攻击速度% 暴击率% 抗暴率% 暴击伤害% 命中率% 闪避率% 技能伤害% 普攻伤害% 火焰易伤% 流水易伤%
疾风易伤% 大地易伤% 火焰减伤% 流水减伤% 疾风减伤% 大地减伤% 物理易伤% 魔法易伤% 物理减伤% 魔法减伤%
单次打造上限 打造加速% 打造栏位 铁匠铺工位 单次研读上限 研读加速% 研读栏位 图书馆工位 食材节省% 料理时长%
食堂工位 银行容量 银行工位 单次书写上限 书写加速% 书写栏位 书写室工位 书写材料节省% 伐木场容量 伐木场工位
采石场容量 采石场工位 游乐园容量 游乐园工位
""".split()


# No row has a Min or Max: a stat sheet gives a bounded attribute the value of its last grant alone, and the level,
# gear, talents and suits grant the battle's attributes together.
def rows():
    for id, name in enumerate(NAMES):
        is_share = int(name.endswith("%"))
        # The rating is the weighted sum (type 1) times the whole part of type 2, and Hit is 1 for everyone.
        power_type = 2 if id == HIT else int(id in POWER)
        yield dict(
            Id=id,
            Name=name.rstrip("%"),
            Show=is_share,
            FloatNum=is_share,
            CombatPowerType=power_type,
            CombatPower=POWER.get(id, 0),
        )
