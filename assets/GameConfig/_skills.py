"""Every skill: what the player reads about it, and the steps that make it so."""

from collections import namedtuple

from _buffs import *
from _ids import ATTACK, CRIT, DEFENSE, HP, MAGIC_ATTACK, MAGIC_DEFENSE
from _steps import *

Skill = namedtuple("Skill", "id level name icon text steps columns")


def normal_attack(id, name, icon, animation, steps):
    return Skill(id, 1, name, icon, "造成100%攻击的伤害。", steps, dict(TriggerType=NORMAL_ATTACK, AttackAnimation=animation, Time=300))


def active(id, name, icon, text, steps, cd, level=1, ms=500, animation="Cast", **columns):
    columns |= dict(SkillType=1, TriggerType=ACTIVE, AttackAnimation=animation, Time=ms, Cd=cd)
    return Skill(id, level, name, icon, text, steps, columns)


def passive(id, name, icon, text, trigger, steps, level=1, **columns):
    return Skill(id, level, name, icon, text, steps, dict(SkillType=2, TriggerType=trigger, **columns))


def normal_attacks():
    def melee(look, noise):
        return at(160, effect(TARGET, look), damage(TARGET, f"Owner:Attr={ATTACK}", PHYSICAL, origin=FROM_ATTACK), sound(noise))

    def ranged(bullet, attribute, kind):
        return at(120, shoot(TARGET, bullet, f"Owner:Attr={attribute}", kind), sound("Shoot"))

    yield normal_attack(101, "挥砍", "Sword", "Lunge", melee("Slash", "Slash"))
    yield normal_attack(102, "射击", "Bow", "Shoot", ranged(ARROW, ATTACK, PHYSICAL))
    yield normal_attack(103, "魔弹", "Orb", "Shoot", ranged(BOLT, MAGIC_ATTACK, MAGIC))
    yield normal_attack(111, "撞击", "Fist", "Lunge", melee("Hit", "Hit"))
    yield normal_attack(112, "喷吐", "Orb", "Shoot", ranged(SPIT, MAGIC_ATTACK, MAGIC))
    yield normal_attack(121, "猛扑", "Paw", "Lunge", melee("Slash", "Hit"))
    yield normal_attack(122, "花弹", "Petal", "Shoot", ranged(PETAL, MAGIC_ATTACK, MAGIC))


def hero_skills(level):
    def grown(first):
        """A percentage that doubles from level 1 to level 10."""
        return round(first * (1 + (level - 1) / 9))

    power = grown(180)
    yield active(1001, "火球术", "Fireball", f"掷出火球，造成{power}%攻击的火焰伤害，并使目标灼烧4秒。", [
        *at(200, shoot(TARGET, FIREBALL, attack(power), MAGIC, FIRE), sound("Shoot")),
        mount(TARGET, BURN) | ON_BULLET_HIT,
    ], cd=6, level=level)

    power = grown(55)
    yield active(1002, "旋风斩", "Whirlwind", f"卷起旋风，对所有敌人造成3次{power}%攻击的疾风伤害。", [
        *at(150, effect(ENEMIES, "Whirlwind", 700), damage(ENEMIES, attack(power), PHYSICAL, WIND) | repeat(3, 190), sound("Slash")),
        effect(TARGET, "Gust") | ON_DAMAGE,
    ], cd=8, level=level, ms=760, animation="Spin")

    power = grown(10)
    yield active(1003, "治愈之光", "Heal", f"驱散全队的异常状态，回复{power}%生命，之后4秒内再回复6%。", at(
        200, cleanse(FRIENDS, AILMENTS), heal(FRIENDS, max_hp(power)), mount(FRIENDS, REGROWTH), effect(FRIENDS, "Heal", 1000), sound("Heal"),
    ), cd=9, level=level)

    power = grown(90)
    yield active(1004, "怒涛", "Wave", f"掀起巨浪，对所有敌人造成2次{power}%攻击的流水伤害，每次使其攻速降低12%。", [
        *at(200, shoot(TARGET, WAVE, attack(power), MAGIC, WATER), sound("Ice")),
        mount(TARGET, CHILL) | ON_BULLET_HIT,
    ], cd=9, level=level)

    yield active(1005, "荆棘护盾", "Ward", f"6秒内受到的伤害降低{ward_percent(level)}%，并以30%攻击反伤攻击者。", at(
        200, mount(SELF, WARD + level), sound("Buff"),
    ), cd=12, level=level)

    power = grown(280)
    yield active(1006, "雷霆一击", "Thunder", f"召来落雷，造成{power}%攻击的魔法伤害，有60%几率使目标眩晕1.5秒。", at(
        260, effect(TARGET, "Thunder"), damage(TARGET, attack(power), MAGIC), mount(TARGET, STUN) | chance(60), shake(0.06), sound("Thunder"),
    ), cd=9, level=level)

    power = grown(70)
    yield active(1007, "疾风连射", "Volley", f"向随机的敌人连续放箭约1秒，每箭造成{power}%攻击的物理伤害。", at(
        100, shoot(ANY_ENEMY, ARROW, attack(power), PHYSICAL) | repeat(2, 130), sound("Shoot"),
    ), cd=10, level=level, ms=1100, animation="Volley")

    power = grown(320)
    yield active(1008, "斩杀", "Execute", f"造成{power}%攻击的物理伤害，对半血以下的目标必定暴击，并处决生命低于10%的目标。击杀时回复8%生命。", [
        *at(300, effect(TARGET, "Cleave"), damage(TARGET, attack(power), PHYSICAL) | crit_when("0.5-Target:HpRatio"),
            finish_below(TARGET, 10), shake(0.06), sound("Slash")),
        heal(SELF, max_hp(8)) | ON_KILL,
    ], cd=10, level=level, ms=600, animation="Leap")

    power = grown(300)
    yield active(1009, "陨星", "Meteor", f"召唤陨星，对所有敌人造成{power}%攻击的火焰伤害，引爆其灼烧，再附加2层灼烧。", [
        *at(150, effect(ENEMIES, "Meteor", 400)),
        *at(520, effect(ENEMIES, "Blast"), damage(ENEMIES, attack(power), MAGIC, FIRE), detonate(ENEMIES, BURNING),
            mount(ENEMIES, BURN, layers=2), shake(0.12), sound("Fire")),
    ], cd=14, level=level, ms=700)

    yield passive(1010, "战意", "Fervor", f"每次命中使攻速提高{fervor_percent(level)}%，持续4秒，最多5层。", ON_HIT, [
        mount(SELF, FERVOR + level),
    ], level)

    yield passive(1011, "乘胜追击", "Momentum", f"施放技能后，攻击提高{momentum_percent(level)}%，持续4秒。", AFTER_SKILL, [
        mount(SELF, MOMENTUM + level),
    ], level)

    power = grown(20)
    last_stand = [mount(SELF, HALO), effect(SELF, "Heal", 1000), sound("Heal"), forget(1012), heal(SELF, max_hp(power))]
    yield passive(1012, "不屈", "Halo", f"每场战斗一次：受击后生命低于35%时，回复{power}%生命并无敌2秒。", ON_HURT, [
        step | when("0.35-Owner:HpRatio") for step in last_stand
    ], level)


def girl_skills():
    yield active(2001, "孢子云", "Spores", "使所有敌人中毒，5秒内受到100%攻击的真实伤害。", at(
        200, effect(ENEMIES, "Splat"), mount(ENEMIES, POISON), sound("Buff")), cd=8)
    yield active(2002, "祝福之歌", "Song", "为全队回复120%攻击的生命，并随机提高攻击、攻速或暴击率，持续6秒。", at(
        200, heal(FRIENDS, attack(120)), mount_one_of(FRIENDS, BLESSINGS), effect(FRIENDS, "Heal", 1000), sound("Heal")), cd=8)
    yield active(2003, "缠绕", "Vine", "造成180%攻击的大地伤害，并使目标眩晕1.5秒。", at(
        200, effect(TARGET, "Roots", 900), damage(TARGET, attack(180), MAGIC, GROUND), mount(TARGET, STUN), sound("Hit")), cd=9)
    yield active(2004, "连环击", "Paw", "连续攻击4次，每次造成70%攻击的物理伤害。", [
        *at(120, damage(TARGET, attack(70), PHYSICAL) | repeat(4, 130)),
        effect(TARGET, "Slash") | ON_DAMAGE, sound("Hit") | ON_DAMAGE], cd=7, ms=700, animation="Flurry")
    yield active(2005, "狐火", "Foxfire", "射出3团狐火，每团造成60%攻击的火焰伤害并使目标灼烧。", [
        *at(120, shoot(TARGET, FOXFIRE, attack(60), MAGIC, FIRE) | repeat(3, 190), sound("Fire")),
        mount(TARGET, BURN) | ON_BULLET_HIT], cd=9, ms=760, animation="Volley")
    yield active(2006, "果冻护体", "Jelly", "5秒内全队受到的伤害降低30%。", at(
        200, mount(FRIENDS, JELLY), sound("Buff")), cd=11)
    yield active(2007, "暴风雪", "Blizzard", "对所有敌人造成160%攻击的流水伤害，并使其攻速降低24%。", at(
        250, effect(ENEMIES, "Frost", 900), damage(ENEMIES, attack(160), MAGIC, WATER), mount(ENEMIES, CHILL, layers=2), sound("Ice")), cd=9)
    yield active(2008, "龙息", "Dragon", "对所有敌人造成2次70%攻击的火焰伤害，并使其灼烧。", [
        *at(200, shoot(TARGET, BREATH, attack(70), MAGIC, FIRE), sound("Fire")),
        mount(TARGET, BURN) | ON_BULLET_HIT], cd=10)
    yield passive(2009, "活力", "Vigor", "战斗开始时，生命上限提高20%。", AT_START, [raise_attribute(SELF, HP, 0.2)])
    yield passive(2010, "照料", "Care", "每3秒为随机一名队友回复50%攻击的生命。", EVERY, [heal(ANY_FRIEND, attack(50))], TriggerValue=3)
    yield passive(2011, "反击", "Fist", "受击时有35%几率反击，造成80%攻击的物理伤害。", ON_HURT, [
        damage(TARGET, attack(80), PHYSICAL, origin=FROM_OTHER) | chance(35)])
    yield passive(2012, "灵感", "Idea", "施放技能时，攻击提高20%，持续6秒。", BEFORE_SKILL, [mount(SELF, MIGHT)])


def boss_skills():
    yield active(3001, "盘根错节", "Vine", "使所有敌人中毒，自身缓缓回复生命。", at(
        250, effect(ENEMIES, "Roots", 900), mount(ENEMIES, POISON), mount(SELF, REGROWTH), sound("Buff")), cd=10)
    yield active(3002, "震地", "Rock", "震击大地，可能使敌人眩晕。自身不会被眩晕。", at(
        300, effect(ENEMIES, "Rubble"), damage(ENEMIES, attack(140), PHYSICAL, GROUND), mount(ENEMIES, STUN) | chance(40),
        shake(0.12), sound("Thunder")), cd=9, ms=600, animation="Leap", Passivity="3102:1")
    yield passive(3102, "岿然", "Rock", "不会被眩晕。", AT_START, [mount(SELF, STEADFAST)])
    yield active(3003, "海啸", "Wave", "巨浪冲刷所有敌人，并打断其持续回复。", [
        *at(200, shoot(TARGET, WAVE, attack(80), MAGIC, WATER), sound("Ice")),
        remove_buff(TARGET, REGROWTH) | ON_BULLET_HIT], cd=9)
    yield active(3004, "雪崩", "Blizzard", "雪崩使敌人攻速降低。自身伤得越重，攻击越高。", at(
        300, effect(ENEMIES, "Frost", 900), damage(ENEMIES, attack(130), PHYSICAL, WATER), mount(ENEMIES, CHILL), mount(SELF, RAGE),
        shake(0.1), sound("Ice")), cd=9, ms=600, animation="Leap")
    yield active(3005, "熔火吐息", "Dragon", "烈焰席卷所有敌人，并使其灼烧。", [
        *at(200, shoot(TARGET, BREATH, attack(50), MAGIC, FIRE), sound("Fire")),
        mount(TARGET, BURN) | ON_BULLET_HIT], cd=10)


def suit_skills():
    yield passive(4001, "烈焰", "Fireball", "暴击率提高15%；暴击时使目标灼烧。", ON_CRIT, [mount(TARGET, BURN)], Passivity="4101:1")
    yield passive(4101, "烈焰之心", "Fireball", "暴击率提高15%。", AT_START, [raise_attribute(SELF, CRIT, 0.15, FLAT)])
    yield passive(4002, "寒霜", "Blizzard", "受击时使攻击者攻速降低12%，最多3层。", ON_HURT, [mount(TARGET, CHILL)])
    yield passive(4003, "疾风", "Whirlwind", "每3秒射出风刃，造成100%攻击的疾风伤害；所有敌人的灼烧重新计时。", EVERY, [
        shoot(ANY_ENEMY, WIND_BLADE, attack(100), PHYSICAL, WIND), renew(ENEMIES, BURNING)], TriggerValue=3)
    yield passive(4004, "磐石", "Rock", "双防提高40%，额外的物理防御同时计入物理攻击。", AT_START, [
        raise_attribute(SELF, DEFENSE, 0.4), raise_attribute(SELF, MAGIC_DEFENSE, 0.4), mount(SELF, BULWARK)])


def granted_skills():
    yield passive(THORNS_SKILL, "荆棘", "Ward", "以30%攻击反伤攻击者。", ON_HURT, [damage(TARGET, attack(30), TRUE, origin=FROM_OTHER)])


SKILLS = sorted(
    [*normal_attacks(), *(skill for level in LEVELS for skill in hero_skills(level)), *granted_skills(), *girl_skills(), *boss_skills(), *suit_skills()],
    key=lambda skill: (skill.id, skill.level),
)
FIRST_LEVEL = {skill.id: skill for skill in SKILLS if skill.level == 1}


def step_ids(skill):
    return [skill.id * 10000 + skill.level * 100 + number for number, _ in enumerate(skill.steps, 1)]
