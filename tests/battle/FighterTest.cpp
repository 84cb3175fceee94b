/*
 * Checks the rules of single blows, healing and targeting on hand-made fighters, then the pace of
 * attacks and the end of whole fights in simulated time. The timed tests load one skill as JSON,
 * add fighters, call Start and let Fight advance the clock by milliseconds. Fighters live in a
 * shared manager, so the loops that run timed fights dispose of the last pair before adding the
 * next.
 */
#include <climits>
#include <cmath>

#include "battle/director/BattleManager.h"
#include "battle/fighters/BattleHandle.h"
#include "battle/fighters/FighterModel.h"
#include "data/config/CfgManager.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "support/BattleTest.h"

namespace {

using FighterTest = BattleTest;
using enum E_DamageType;

TEST_F(FighterTest, DamageFollowsTheRules) {
    const CharacterPtr hero = Hero({{CriticalDamage, 1.5f}, {CriticalStrike, 1}, {Hit, 0.5f}, {PhysicalPenetration, 999}});
    // A new monster for each case keeps the stats and the lost Hp of one case out of the next.
    const auto deal = [&](const HitData& hit, Stats stats) { return BattleHandle::Damage(hero, Monster(stats), hit); };

    // The values fit a factor of 100 / (100 + defence - penetration): defence 100 gives 1/2, and
    // defence 400 with penetration 100 gives 1/4. The penetration counted is the target's own; the
    // hero's 999 must have no effect.
    EXPECT_EQ(deal({100, Ad}, {{PhysicalDefense, 100}}), 50);
    // Increase and reduction multiply rather than add up: 50 * 1.2 * 0.5 = 30, where 1 + 0.2 - 0.5
    // would give 35.
    EXPECT_EQ(deal({100, Ad}, {{PhysicalDefense, 100}, {PhysicalDamageIncreases, 0.2f}, {PhysicalDamageReduction, 0.5f}}), 30);
    EXPECT_EQ(deal({100, Ap}, {{PhysicalDefense, 100}, {MagicDefense, 400}, {MagicPenetration, 100}}), 25);
    EXPECT_EQ(deal({100, Ad}, {{PhysicalPenetration, 100}}), 100) << "no curve when its divisor is 0";
    EXPECT_EQ(deal({100, True, E_DamageEffectType::Wind}, {{PhysicalDefense, 100}, {WindDamageReduction, 0.5f}}), 50);
    EXPECT_EQ(deal({100, True, E_DamageEffectType::Ground}, {{GroundDamageIncreases, 0.5f}}), 150);
    EXPECT_EQ(deal({0.3f, True}, {}), 1);
    // A float too large for an int has no defined conversion in C++, so the damage must be capped
    // before it is converted.
    EXPECT_EQ(deal({1e30f, True}, {}), INT_MAX);
    EXPECT_EQ(deal({33.4f, True, {}, E_CritType::ForceCrit}, {}), 50);
    EXPECT_EQ(deal({10, True, {}, E_CritType::Crit}, {}), 15);
    // Resistance is set against the hero's strike chance: 1 - 1 leaves no chance of a critical
    // hit, while 1 - 0 above makes it certain.
    EXPECT_EQ(deal({10, True, {}, E_CritType::Crit}, {{CriticalStrikeResistance, 1}}), 10);
    // Hit 0.5 against Dodge 0.5 leaves no chance to hit. A miss gives no value at all, which
    // callers can tell from a damage number.
    EXPECT_EQ(deal({.Damage = 10, .IsHit = false}, {{Dodge, 0.5f}}), std::nullopt);
}

// However reductions and negative increases pile up on the kind of a hit and on its element, a blow and a burn take 1.
TEST_F(FighterTest, PiledReductionsLeaveEveryHitItsLeast) {
    // The factors must be bounded one by one, not just their product. Two reductions of 5 give (1
    // - 5) * (1 - 5) = 16, which would turn a blow of 100 into 1600; two of 2 give 1, as if there
    // were no reduction.
    const CharacterPtr hero = Hero();
    const struct {
        E_DamageType Type;
        Stats Target;
    } piles[] = {
        {Ad, {{PhysicalDamageReduction, 5}, {FireDamageReduction, 5}}},
        {Ad, {{PhysicalDamageReduction, 2}, {FireDamageReduction, 2}}},
        {Ad, {{PhysicalDamageReduction, 1}, {FireDamageReduction, 1}}},
        {Ad, {{PhysicalDamageIncreases, -3}, {FireDamageReduction, 5}}},
        {Ad, {{PhysicalDamageIncreases, -3}, {FireDamageIncreases, -3}}},
        {Ap, {{MagicDamageReduction, 5}, {FireDamageIncreases, -2}}},
        {True, {{FireDamageReduction, 5}}},
    };
    for (const auto& pile : piles) {
        SCOPED_TRACE(&pile - piles);
        // Two equal targets, so that the Hp lost to the burn is not mixed with that of the blow.
        const CharacterPtr struck = Monster(pile.Target), burnt = Monster(pile.Target);
        EXPECT_EQ(BattleHandle::Damage(hero, struck, {100, pile.Type, E_DamageEffectType::Fire}), 1);
        BattleHandle::BuffDamage(burnt, 100, pile.Type, E_DamageEffectType::Fire);
        EXPECT_EQ(Lost(burnt), 1);
    }
}

TEST_F(FighterTest, HpStaysWithinItsMaximum) {
    const CharacterPtr healer = Hero({{PercentAgeIncreaseInLifeRecovery, 0.5f}});
    const CharacterPtr hero = Hero();
    hero->DamageHp(300);
    // From 700 Hp the healer's bonus makes 100 into 150, and a heal without a healer adds the
    // plain 100: 950, or 50 short of the maximum.
    BattleHandle::RecoverHp(healer, hero, 100);
    BattleHandle::RecoverHp(nullptr, hero, 100);
    EXPECT_EQ(Lost(hero), 50);

    const auto vigor = std::make_shared<Modifier>(200, Modifier::E_ModifierType::AddValue);
    // Raising the maximum by 200 lifts the current Hp by as much, from 950 to 1150. After the
    // removal the heal stops at the old maximum of 1000.
    hero->AddAttributeModifier(Hp_Max, vigor);
    EXPECT_EQ(hero->GetAttributeValue(Hp), 1150);
    hero->RemoveAttributeModifier(Hp_Max, vigor);
    BattleHandle::RecoverHp(healer, hero, 100);
    EXPECT_EQ(hero->GetAttributeValue(Hp), 1000);
}

TEST_F(FighterTest, TargetsTheWeakestOfThoseThatWereNearestInTurn) {
    const CharacterPtr hero = Add(E_CharacterType::Hero, {0, 0});
    const CharacterPtr first = Add(E_CharacterType::Monster, {5, 0}, {{Hp_Max, 10}});
    const CharacterPtr nearest = Add(E_CharacterType::Monster, {3, 0}, {{Hp_Max, 50}});
    Add(E_CharacterType::Monster, {4, 0}, {{Hp_Max, 1}});
    // The scan follows the order of adding. The monster at 5 is nearest at first, then the one at
    // 3 takes over; the one at 4 is at no time the nearest, so its 1 Hp does not count. Of the
    // other two the first is weaker, 10 against 50.
    EXPECT_EQ(CharacterManager::Instance().GetNearTarget(*hero), first);
    first->Death();
    EXPECT_EQ(CharacterManager::Instance().GetNearTarget(*hero), nearest);
}

struct AttackTest : FighterTest {
    AttackTest() {
        SkillCfg::LoadCfgByString(R"([{"Group_Id": 1, "Group_Lv": 1, "TriggerType": 2, "Time": 200, "SkillProcessGroup": 1}])");
        SkillProcessGroupCfg::LoadCfgByString(R"([{"Id": 1, "IsUseSkillSeekTargets": 1, "StringValue1": "10"}])");
    }
};

TEST_F(AttackTest, AttackSpeedSetsThePace) {
    Hero({{AttackSpeed, 2}}, {"1:1"});
    const CharacterPtr unarmed = Monster();
    Start();
    // The attack takes 7 steps and the pause 25, so the second blow falls in the 33rd.
    Fight(640);
    EXPECT_EQ(Lost(unarmed), 10);
    Fight(20);
    EXPECT_EQ(Lost(unarmed), 20);
}

// At the slowest pace the first blow's 200 ms take 2 s and the next waits 10 s more; at the fastest a 1000 Hp foe
// falls within a few seconds.
TEST_F(AttackTest, AnyAttackSpeedKeepsAFighterAttacking) {
    const struct {
        float Speed;
        float LostBy11s, LostBy13s;
    } cases[] = {{0, 10, 20}, {-10, 10, 20}, {1e-30f, 10, 20}, {std::nanf(""), 10, 20}, {1e30f, 1000, 1000}};
    // The slowest pace fits a speed of 0.1: 200 ms / 0.1 = 2 s for the blow and 1 s / 0.1 = 10 s
    // of pause, so the second blow falls at about 12 s, between the two checks. Zero, negative,
    // tiny and NaN speeds all end there.
    for (const auto& [speed, lostBy11s, lostBy13s] : cases) {
        CharacterManager::Instance().Dispose();
        Hero({{AttackSpeed, speed}}, {"1:1"});
        const CharacterPtr unarmed = Monster();
        Start();
        Fight(11000);
        EXPECT_EQ(Lost(unarmed), lostBy11s) << speed;
        Fight(2000);
        EXPECT_EQ(Lost(unarmed), lostBy13s) << speed;
    }
}

// Piled onto fighters of the shipped tables, no attack speed or damage reduction lets a fight go on for good.
TEST_F(FighterTest, FightsEndWhateverIsPiledOntoAFighter) {
    CfgManager::Instance().Init();
    // Loaded after Init, so that this skill and its step take the place of the shipped rows.
    SkillCfg::LoadCfgByString(R"([{"Group_Id": 1, "Group_Lv": 1, "TriggerType": 2, "Time": 200, "SkillProcessGroup": 1}])");
    SkillProcessGroupCfg::LoadCfgByString(R"([{"Id": 1, "IsUseSkillSeekTargets": 1, "StringValue1": "100", "DamageEffectType": 1}])");
    const auto fighter = [&](E_CharacterType side, Vec2 position) {
        const CharacterPtr fighter = Add(side, position, {}, {"1:1"});
        fighter->InitAttr(BattleManager::GetAttrByAttrSetId(1, 1));
        fighter->AddAttributeModifier(Hp_Max, std::make_shared<Modifier>(1000, Modifier::E_ModifierType::AddValue));
        return fighter;
    };
    using enum Modifier::E_ModifierType;
    const std::tuple<E_AttributeType, float, Modifier::E_ModifierType> piles[] = {
        {AttackSpeed, -10, AddValue}, {AttackSpeed, -1, MutipleValue}, {AttackSpeed, 1e30f, AddValue},
        {PhysicalDamageReduction, 5, AddValue}, {FireDamageReduction, 5, BaseValue},
    };
    for (const auto& [type, amount, kind] : piles) {
        CharacterManager::Instance().Dispose();
        const CharacterPtr stacked = fighter(E_CharacterType::Hero, {-1, 3}), foe = fighter(E_CharacterType::Monster, {1, 3});
        stacked->AddAttributeModifier(type, std::make_shared<Modifier>(amount, kind));
        Start();
        for (int seconds = 0; seconds < 600 && !stacked->IsDeath() && !foe->IsDeath(); ++seconds) Fight(1000);
        EXPECT_TRUE(stacked->IsDeath() || foe->IsDeath()) << NameOf(type) << " " << amount;
        // One death is not enough: both must have lost Hp, which shows that the piled attribute
        // stopped neither side from hurting the other.
        EXPECT_GT(Lost(foe), 0) << NameOf(type) << " " << amount;
        EXPECT_GT(Lost(stacked), 0) << NameOf(type) << " " << amount;
    }
}

TEST_F(FighterTest, AKillLeavesNothingBehindButPooledNodes) {
    const CharacterPtr monster = Monster();
    // A negative scale on one axis mirrors the text and makes the determinant negative. Inactive
    // nodes are searched too, because the label need not be showing yet.
    const Handle<Label> layers = monster->Model()->GetNode().GetComponentInChildren<Label>(Search::IncludeInactive);
    EXPECT_GT(layers->GetNode().WorldTransform().Determinant(), 0) << "an enemy's digits must not be mirrored";

    BattleHandle::Damage(Hero({{CriticalDamage, 2}}), monster, {500, True, {}, E_CritType::ForceCrit});
    EXPECT_TRUE(monster->IsDeath());
    EXPECT_EQ(Scene::FindComponent<Label>()->Text, "暴击 1000");
    CharacterManager::Instance().Dispose();
    Fight(1000);
    EXPECT_FALSE(Scene::FindComponent<Label>());
    EXPECT_FALSE(Scene::FindComponent<FighterModel>());
}

}  // namespace
