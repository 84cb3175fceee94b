/*
 * Mounts buffs from small tables written in each test, lets the battle run for some milliseconds
 * and checks health, attributes and the buffs that remain. The fixture supplies a caster and a
 * carrier, and Mount repeats a mount to build up layers. Times in the tables are in milliseconds,
 * with -1 for buffs that do not run out.
 */
#include "battle/buffs/Buff.h"
#include "battle/buffs/BuffHandle.h"
#include "battle/fighters/BattleHandle.h"
#include "engine/scene/Scene.h"
#include "support/BattleTest.h"

namespace {

struct BuffTest : BattleTest {
    // The fighters below are created before this body runs, so they exist when the battle starts.
    BuffTest() { Start(); }

    // Mounts the buff that many times in all and returns the result of the last mount.
    BuffPtr Mount(int id, int times = 1) {
        while (--times > 0) BuffHandle::MountBuff(id, Caster, Carrier);
        return BuffHandle::MountBuff(id, Caster, Carrier);
    }

    float Attack() const { return Carrier->GetAttributeValue(PhysicalAttack); }

    CharacterPtr Caster = Hero({{MagicAttack, 100}});
    CharacterPtr Carrier = Monster({{PhysicalAttack, 100}});
};

TEST_F(BuffTest, DamageOverTimeTicksStacksAndBooms) {
    BuffCfg::LoadCfgByString(R"([{"Id": 1, "BuffType": 1, "Stacking": 2, "Time": 5000, "FormulaList": "Owner:Attr=6"},
        {"Id": 2, "BuffType": 1, "Time": 0, "FormulaList": "100"}, {"Id": 3, "BuffType": 1, "Time": -1, "FormulaList": "100"},
        {"Id": 4, "BuffType": 4, "Time": 0, "FormulaList": "100"},
        {"Id": 5, "BuffType": 1, "Time": -2000, "FormulaList": "100"}])");
    Mount(1);
    Fight(6000);
    // The formula's 100 is spread over 5 seconds, 20 for each, and the sixth second adds nothing.
    EXPECT_EQ(Lost(Carrier), 100);
    EXPECT_FALSE(Carrier->GetBuff(1));

    const BuffPtr buff = Mount(1, 3);
    Fight(1000);
    // Three mounts give only 2 layers, so one second costs 2 * 20 = 40.
    EXPECT_EQ(Lost(Carrier), 140);
    buff->Boom(0.5f);
    // Boom takes half of the full 2 * 100, not of what the remaining 4 seconds would have dealt.
    EXPECT_EQ(Lost(Carrier), 240);
    EXPECT_FALSE(Carrier->GetBuff(1));

    // Without a whole second of life, or with a negative one, they are worth nothing, and a hit costs at least 1.
    for (const int id : {2, 3, 4, 5}) Mount(id)->Boom(1);
    // The three buffs of type 1 cost 1 each. The one of type 4 costs no health.
    EXPECT_EQ(Lost(Carrier), 243);
}

TEST_F(BuffTest, ModifiersComeAndGoWithTheirBuffs) {
    BuffCfg::LoadCfgByString(R"([
        {"Id": 1, "BuffType": 2, "Stacking": 3, "Time": -1, "AttrIdList": "5:2", "FormulaList": "0.25"},
        {"Id": 2, "BuffType": 6, "Time": -1, "Value1": 0.1, "AttrIdList": "3", "FormulaList": "2"},
        {"Id": 3, "BuffType": 12, "Time": -1, "Value1": "10,7", "AttrIdList": "5,4"}])");
    const BuffPtr stacked = Mount(1, 5);
    // Five mounts stop at 3 layers: 100 * (1 + 3 * 0.25) = 175. With one layer left it is 125.
    EXPECT_EQ(Attack(), 175);
    stacked->RemoveLayer(2);
    EXPECT_EQ(Attack(), 125);

    Carrier->DamageHp(550);
    Mount(2, 2);
    Mount(3);
    // Five whole steps of 0.1 in lost health give 5 * 2. The second mount adds nothing, as this
    // row does not stack.
    EXPECT_EQ(Carrier->GetAttributeValue(PhysicalDefense), 10);
    // Attack stands 25 above its base of 100, which holds two whole tens, each worth 7.
    EXPECT_EQ(Carrier->GetAttributeValue(MagicDefense), 14);
    Carrier->ClearBuffs();
    EXPECT_EQ(Attack() + Carrier->GetAttributeValue(PhysicalDefense) + Carrier->GetAttributeValue(MagicDefense), 100);
}

TEST_F(BuffTest, AStatusLastsAsLongAsAnyOfItsBuffs) {
    BuffCfg::LoadCfgByString(R"([
        {"Id": 1, "StatusType": 998, "Stacking": 3, "Time": 1000}, {"Id": 2, "StatusType": 998, "Time": 2000},
        {"Id": 3, "BuffType": 2, "Stacking": 9, "Time": -1, "AttrIdList": "5", "FormulaList": "1"},
        {"Id": 4, "BuffType": 10, "Time": -1, "Value1": 998}])");
    BuffEffectsCfg::LoadCfgByString(R"([{"Id": 998, "StartEffects": "Halo", "EffectsBuff": 3}])");
    Mount(1, 3);
    Mount(2);
    Fight(1500);
    Carrier->DamageHp(10);
    EXPECT_EQ(Lost(Carrier), 0);
    // Each of the four mounts with this status added a layer of buff 3, worth 1. The layers
    // outlast the first three mounts and go only when the status ends.
    EXPECT_EQ(Attack(), 104);
    EXPECT_TRUE(Scene::Find("Halo"));

    Fight(500);
    Carrier->DamageHp(10);
    EXPECT_EQ(Lost(Carrier), 10);
    EXPECT_EQ(Attack(), 100);
    EXPECT_FALSE(Scene::Find("Halo"));

    Mount(4);
    // Buff 4 keeps the status 998 off, so mounting a buff that carries it returns nothing.
    EXPECT_FALSE(Mount(2));
}

TEST_F(BuffTest, AGrantedSkillGoesWithItsBuffAndAStunHoldsTheFighter) {
    SkillCfg::LoadCfgByString(R"([{"Group_Id": 1, "Group_Lv": 1, "TriggerType": 1, "Cd": 1, "SkillProcessGroup": 1}])");
    SkillProcessGroupCfg::LoadCfgByString(R"([{"Id": 1, "StringValue1": "10"}])");
    BuffCfg::LoadCfgByString(R"([{"Id": 1, "BuffType": 13, "Time": 2500, "Value1": "1,1"}, {"Id": 2, "BuffType": 3, "Time": 1000}])");
    Mount(1);
    Mount(2);
    Fight(1000);
    EXPECT_EQ(Lost(Caster), 0);
    Fight(5000);
    // The stun takes up the first second. The granted skill then strikes twice for 10 before its
    // buff ends at 2500, and not again in the time left.
    EXPECT_EQ(Lost(Caster), 20);
}

TEST_F(BuffTest, AnExpiredSubBuffIsNotMistakenForItsSuccessor) {
    BuffCfg::LoadCfgByString(R"([{"Id": 1, "Time": 2000, "SonBuff": 2}, {"Id": 2, "Time": 100}, {"Id": 3, "Time": -1}])");
    Mount(1);
    Fight(200);
    // Mounted after the sub-buff has run out but before its parent ends, so the parent's end must
    // not take this one along.
    Mount(3);
    Fight(2000);
    EXPECT_FALSE(Carrier->GetBuff(1));
    EXPECT_TRUE(Carrier->GetBuff(3));
}

TEST_F(BuffTest, FaultyRowsMountWithoutEffect) {
    BuffCfg::LoadCfgByString(R"([
        {"Id": 1, "BuffType": 1, "Time": 0, "FormulaList": "100"}, {"Id": 2, "BuffType": 1, "Time": 3000, "FormulaList": "Foo"},
        {"Id": 3, "BuffType": 6, "Time": 3000, "Value1": 0, "AttrIdList": "5", "FormulaList": "1"},
        {"Id": 4, "BuffType": 12, "Time": 3000, "AttrIdList": "5"}, {"Id": 5, "BuffType": 13, "Time": 3000},
        {"Id": 6, "BuffType": 2, "Time": 3000, "FormulaList": "1"}, {"Id": 7, "Time": 3000, "SonBuff": "7,7"}])");
    // Health is lost beforehand, so that buff 3, whose step is 0, has a loss to work on.
    Carrier->DamageHp(500);
    for (int id = 1; id <= 7; ++id) {
        // Without caster and carrier a mount still returns a buff. Row 7 names itself as its
        // sub-buff twice, and mounting it must come to an end.
        EXPECT_TRUE(BuffHandle::MountBuff(id, nullptr, nullptr)) << id;
        EXPECT_TRUE(Mount(id)) << id;
    }
    Fight(2000);
    EXPECT_EQ(Lost(Carrier), 500);
    EXPECT_EQ(Attack(), 100);
    // Row 6 is mounted twice, yet its mismatch is logged once.
    EXPECT_EQ(TimesLogged("Buff表配置错误，属性Id数量比公式数量少，Id6 属性数量:0  公式数量:1"), 1);
}

}  // namespace
