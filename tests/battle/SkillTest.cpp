/*
 * Defines a skill and its steps as JSON, lets a hero use it in simulated time and reads the
 * outcome from the Hp lost or the attributes gained. Time advances in steps of 20 ms, so the timed
 * tests list pairs of milliseconds to run and the total expected afterwards, with a check just
 * before and just after an event. Other tests hand bullets straight to the bullet manager, without
 * a skill.
 */
#include <fmt/core.h>

#include "battle/fighters/BattleHandle.h"
#include "battle/skills/Skill.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/BattleTest.h"

namespace {

struct SkillTest : BattleTest {
    // Skill 1 with steps 1 and 2, as far as the test has them.
    static void Define(E_TriggerType trigger, std::string_view steps, std::string_view columns = R"("Time": 1500, "Cd": 10)") {
        // The columns are pasted into the row as they are, so they must be valid JSON members.
        // Passing them replaces the default Time and Cd together.
        SkillCfg::LoadCfgByString(fmt::format(R"([{{"Group_Id": 1, "Group_Lv": 1, "TriggerType": {}, "SkillProcessGroup": "1,2", {}}}])",
                                              static_cast<int>(trigger), columns));
        SkillProcessGroupCfg::LoadCfgByString(steps);
    }
};

TEST_F(SkillTest, AnActiveSkillWaitsForItsDelayAndItsCooldown) {
    Define(E_TriggerType::Active, R"([{"Id": 1, "Delay": 300, "StringValue1": "10"}])");
    Hero({}, {"1:1"});
    const CharacterPtr monster = Monster();
    Start();
    // The checks stand at 280, 300, 10200 and 10400 ms. The first blow comes at the delay of 300
    // ms, the second after the 10 s cooldown plus the delay again, at about 10300 ms.
    for (const auto& [ms, lost] : {std::pair(280, 0), {20, 10}, {9900, 10}, {200, 20}}) {
        Fight(ms);
        EXPECT_EQ(Lost(monster), lost);
    }
}

TEST_F(SkillTest, AMultiHitOpensAgainWhenItsClockStandsAtZero) {
    Define(E_TriggerType::Active, R"([{"Id": 1, "StringValue1": "1", "BoolValue1": 1, "StringValue2": "3", "IntValue3": 200}])");
    Hero({}, {"1:1"});
    const CharacterPtr monster = Monster();
    Start();
    // Read as totals, the hits come by 20, 200 and 220 ms, not at even gaps of 200. The third
    // follows the second after one step, and the count of 3 ends the series there.
    for (const auto& [ms, hits] : {std::pair(20, 1), {160, 1}, {20, 2}, {20, 3}, {1000, 3}}) {
        Fight(ms);
        EXPECT_EQ(Lost(monster), hits);
    }
}

TEST_F(SkillTest, PassivesAnswerTheirOwnTrigger) {
    const std::pair<E_TriggerType, int> cases[] = {
        {E_TriggerType::Passivity, 1}, {E_TriggerType::Crit, 1}, {E_TriggerType::AttackHit, 2},
        {E_TriggerType::SecondTrigger, 3}, {E_TriggerType::OwnerDodge, 1}, {E_TriggerType::OwnerHurt, 1},
    };
    // Each firing adds 1 to the hero's magic attack, which therefore counts them. One critical and
    // one plain blow make Crit 1 and AttackHit 2; a trigger value of 2 s fires three times in 7 s.
    for (const auto& [trigger, times] : cases) {
        CharacterManager::Instance().Dispose();
        Define(trigger, R"([{"Id": 1, "SkillActionType": 6, "TargetType": 1, "IntValue1": 6, "StringValue1": "1"}])", R"("TriggerValue": 2)");
        const CharacterPtr hero = Hero({}, {"1:1"});
        const CharacterPtr monster = Monster();
        Start();
        BattleHandle::Damage(hero, monster, {.CritType = E_CritType::ForceCrit});
        BattleHandle::Damage(hero, monster, {});
        BattleHandle::Damage(monster, hero, {});
        BattleHandle::Damage(monster, hero, {.IsHit = false});
        // Damage of another origin must not count as being hurt, and neither does the miss before
        // it; so OwnerHurt stays at 1.
        BattleHandle::Damage(monster, hero, {.OriginType = E_DamageOriginType::Other});
        Fight(7000);
        EXPECT_EQ(hero->GetAttributeValue(MagicAttack), times) << static_cast<int>(trigger);
    }
}

TEST_F(SkillTest, AnExecutionTakesOnlyTheWeakAndReportsEachKill) {
    Define(E_TriggerType::Active, R"([
        {"Id": 1, "SkillActionType": 7, "TargetType": 3, "BoolValue1": 1, "IntValue2": 2, "StringValue1": "0.3"},
        {"Id": 2, "SkillActionType": 5, "TargetType": 1, "SkillActionConditionType": 3, "StringValue1": "100"}])");
    const CharacterPtr hero = Hero({}, {"1:1"});
    const CharacterList monsters{Monster(), Monster(), Monster()};
    hero->DamageHp(500);
    // With 1000 Hp the limit of 0.3 stands at 300. The first monster has 299 left and dies, the
    // second has exactly 300 and lives, the third has 1 and dies.
    monsters[0]->DamageHp(701);
    monsters[1]->DamageHp(700);
    monsters[2]->DamageHp(999);
    Start();
    Fight(20);
    EXPECT_FALSE(monsters[1]->IsDeath());
    // Two kills heal 100 each: 500 - 200 = 300. Step 2 also stands in the skill's own list, but
    // its condition keeps it from healing a third time there.
    EXPECT_EQ(Lost(hero), 300);
}

TEST_F(SkillTest, AFaultyFormulaCostsOnlyItsStep) {
    // The error in step 1 must not stop step 2, and the malformed skill entry must not cost the
    // hero his valid one.
    Define(E_TriggerType::Active, R"([{"Id": 1, "StringValue1": "Foo"}, {"Id": 2, "StringValue1": "10"}])");
    Hero({}, {"1:1", "nonsense"});
    const CharacterPtr monster = Monster();
    Start();
    Fight(20);
    EXPECT_EQ(Lost(monster), 10);
    EXPECT_EQ(TimesLogged("未定义的指令类型:Foo"), 1);
    EXPECT_EQ(TimesLogged("技能配置错误:nonsense"), 1);
}

TEST_F(SkillTest, RowsThatLoopAreCutShort) {
    Define(E_TriggerType::OwnerHurt, R"([{"Id": 1, "IsUseSkillSeekTargets": 1}, {"Id": 2, "IsUseSkillSeekTargets": 1}])");
    const CharacterPtr hero = Hero({}, {"1:1"});
    // Both fighters answer being hurt by striking back at once, so one blow would call itself
    // without end. The depth limit breaks the chain and is logged a single time.
    BattleHandle::Damage(Monster({}, {"1:1"}), hero, {});
    EXPECT_LT(Lost(hero), 50);
    EXPECT_EQ(TimesLogged("嵌套过深"), 1);

    CharacterManager::Instance().Dispose();
    // The skill names itself twice as its passive, so unfolding it would double with each level:
    // 2, 4, 8 and so on.
    Define(E_TriggerType::Passivity, "[]", R"("Passivity": "1:1,1:1")");
    EXPECT_LT(SkillFactory::ChangeToSkillCfg({"1:1"}).size(), 50u);
}

TEST_F(SkillTest, AMultiShotThatSeeksItsOwnTargetsWaitsOutItsDelayBeforeEachFreshVolley) {
    BulletCfg::LoadCfgByString(R"([{"Id": 1, "Name": "Wave", "Type": 2, "FlySpeed": 1, "LifeCycle": 1, "AllHitNum": 1,
                                    "DamageNum": 1}])");
    Define(E_TriggerType::Active, R"([{"Id": 1, "SkillActionType": 4, "Delay": 100, "TargetType": 2, "TargetCount": 1,
                                       "IntValue1": 1, "StringValue1": "10", "BoolValue1": 1, "StringValue2": "2",
                                       "IntValue3": 200}])");
    Hero({}, {"1:1"});
    const CharacterPtr monster = Monster();
    Start();
    // Volleys at 100 ms, at 280 ms, and after the delay again at 380 ms; each bullet hits 100 ms after it first moves.
    for (const auto& [ms, lost] : {std::pair(180, 0), {20, 10}, {180, 20}, {20, 20}, {60, 20}, {20, 30}}) {
        // The checks add up to 180, 200, 380, 400, 460 and 480 ms, so the third hit has to fall
        // within the last 20 ms.
        Fight(ms);
        EXPECT_EQ(Lost(monster), lost);
    }
}

TEST_F(SkillTest, AHomingBulletHitsOnArrival) {
    BulletCfg::LoadCfgByString(R"([{"Id": 1, "Name": "Arrow", "Type": 1, "FlySpeed": 10, "LifeCycle": 1}])");
    const CharacterPtr monster = Monster();
    BulletManager::Instance().CreateBullet({Hero(), monster, {10}}, 1, {});
    Fight(220);  // One step to join the others, ten to cross two units.
    EXPECT_EQ(Lost(monster), 0);
    Fight(20);
    EXPECT_EQ(Lost(monster), 10);
    // The bullet is spent by its one hit, although its life of 1 s is not over.
    Fight(1000);
    EXPECT_EQ(Lost(monster), 10);
}

TEST_F(SkillTest, ALineBulletKeepsToItsHitCounts) {
    BulletCfg::LoadCfgByString(R"([{"Id": 1, "Name": "Wave", "Type": 2, "FlySpeed": 1, "LifeCycle": 2, "AllHitNum": 3,
                                    "DamageNum": 2, "DamageInterval": 250}])");
    const CharacterPtr first = Monster(), second = Monster();
    BulletManager::Instance().CreateBullet({Hero(), first, {10}}, 1, {});
    // The first monster is hit by 120 ms and again by 420 ms, then has its two hits. The second
    // gets one, since three hits in all use up the bullet long before its life ends.
    for (const auto& [ms, lost] : {std::pair(100, 0), {20, 10}, {280, 10}, {20, 20}, {2000, 20}}) {
        Fight(ms);
        EXPECT_EQ(Lost(first), lost);
    }
    EXPECT_EQ(Lost(second), 10);
}

TEST_F(SkillTest, AShakeJoltsTheCameraItsCountOfTimesBackAndForthAtRandom) {
    const Handle<Node> eye = Node::Create("Eye");
    eye->AddComponent<Camera>();
    Define(E_TriggerType::Active, R"([{"Id": 1, "SkillActionType": 13, "FloatValue1": 0.4, "FloatValue2": 1, "IntValue1": 3}])");
    Hero({}, {"1:1"});
    Start();
    // The list starts with the camera at rest, so that the first jolt has a smaller neighbour
    // before it.
    std::vector<Vec2> offsets(1);
    for (int step = 0; step < 30; ++step) {
        Fight(20);
        offsets.push_back(eye->AnchoredPosition());
    }
    std::vector<Vec2> jolts;
    for (std::size_t i = 1; i + 1 < offsets.size(); ++i) {
        const float reach = glm::length(offsets[i]);
        // A jolt is a peak in the distance from rest. The mixed > and >= count two equal
        // neighbours as one peak, not two.
        if (reach > glm::length(offsets[i - 1]) && reach >= glm::length(offsets[i + 1])) jolts.push_back(offsets[i]);
    }
    ASSERT_EQ(jolts.size(), 3u);
    // The reach falls evenly over the count of three: 1, 2/3, 1/3.
    for (std::size_t i = 0; i < jolts.size(); ++i) EXPECT_NEAR(glm::length(jolts[i]), 1 - i / 3.f, 1e-3f) << i;
    for (std::size_t i = 0; i + 1 < jolts.size(); ++i) EXPECT_LT(glm::dot(jolts[i], jolts[i + 1]), 0) << "swings back";
    // The cross product would be 0 if the second jolt lay on the same line as the first.
    EXPECT_GT(std::abs(jolts[0].x * jolts[1].y - jolts[0].y * jolts[1].x), 1e-3f) << "not straight back";
    EXPECT_EQ(offsets.back(), Vec2());
}

TEST_F(SkillTest, BulletsAndEffectsOutliveTheirFightButSpareTheNext) {
    BulletCfg::LoadCfgByString(R"([{"Id": 1, "Name": "Wave", "Type": 2, "FlySpeed": 1, "LifeCycle": 1, "AllHitNum": 9,
                                    "DamageNum": 9}, {"Id": 2, "Name": "Arrow", "Type": 1, "FlySpeed": 1, "LifeCycle": 1}])");
    for (const int bullet : {1, 2}) BulletManager::Instance().CreateBullet({Hero(), Monster(), {10}}, bullet, {});
    EffectManager::Instance().CreateEffect("Halo", {}, 1000);
    Fight(20);
    CharacterManager::Instance().Dispose();
    const CharacterPtr next = Monster();
    // The new monster stands where the old ones stood, yet the bullets still in flight must pass
    // it by. Their life and the effect's last 1 s, so they are present at 520 ms and gone at 1020
    // ms.
    Fight(500);
    EXPECT_TRUE(Scene::Find("Wave") && Scene::Find("Arrow") && Scene::Find("Halo"));
    EXPECT_EQ(Lost(next), 0);
    Fight(500);
    EXPECT_FALSE(Scene::Find("Wave") || Scene::Find("Arrow") || Scene::Find("Halo"));
}

}  // namespace
