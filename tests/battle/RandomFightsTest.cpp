/*
 * Lets random teams fight with random skills and buffs, to find crashes, leaks and fights in which
 * nothing happens. Brawl sets up one fight, removes a fighter in the middle, clears the shared
 * managers and checks that the fighters are gone. One test feeds it the shipped tables, the other
 * a new set of random tables for each fight.
 */
#include "battle/buffs/BuffHandle.h"
#include "battle/buffs/PlayerManager.h"
#include "data/config/CfgManager.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "support/BattleTest.h"

namespace {

// Three against three with random skills. Most telling under the sanitizers.
struct RandomFightsTest : BattleTest {
    // The limit itself is not drawn, so OneOf can use the size of a list as the limit. The list
    // must not be empty.
    static int Below(int limit) { return Random::Range(0, limit); }

    template <class T>
    static T OneOf(const std::vector<T>& choices) {
        return choices[Below(static_cast<int>(choices.size()))];
    }

    // Returns how many fell.
    int Brawl(int ms) {
        // Weak pointers, since owning ones would keep the fighters alive and hide a leak.
        std::vector<std::weak_ptr<Character>> fighters;
        for (int i = 0; i < 6; ++i) {
            // Even numbers join one side at x = 0 and odd ones the other at x = 2, in three rows:
            // fighter 5 stands at (2, 2).
            const CharacterPtr fighter = Add(E_CharacterType{i % 2}, Vec2(i % 2 * 2, i / 2),
                {{PhysicalAttack, 90}, {MagicAttack, 70}, {PhysicalDefense, 20}, {CriticalStrike, 0.3f}, {CriticalDamage, 2}});
            std::vector<const SkillCfg*> skills(5);
            for (const SkillCfg*& skill : skills) skill = OneOf(SkillCfg::AllData());
            fighter->InitSkillList(skills);
            BuffHandle::MountBuff(OneOf(BuffCfg::AllData())->Id, nullptr, fighter);
            fighters.push_back(fighter);
        }
        Start();
        Fight(ms);
        // Taking out a fighter in mid-fight tests whoever still refers to it, such as a bullet
        // under way or a buff it has mounted.
        CharacterManager::Instance().DestroyCharacter(OneOf(fighters).lock());
        Fight(ms);
        // Counted before the managers are cleared, because disposing removes the dead along with
        // the living.
        const auto fallen = std::ranges::count_if(CharacterManager::Instance().GetAllCharacters(), &Character::IsDeath);

        BulletManager::Instance().Dispose();
        CharacterManager::Instance().Dispose();
        EffectManager::Instance().Dispose();
        // Buffs can also be mounted without a carrier, and these outlive the fighters, so they are
        // cleared here before the leak check.
        PlayerManager::Instance().ClearBuffs();
        EXPECT_TRUE(std::ranges::all_of(fighters, &std::weak_ptr<Character>::expired)) << "a fighter has leaked";
        return static_cast<int>(fallen);
    }

    static void LoadWildTables() {
        constexpr int Rows = 12;
        // Ids run from 1 to 12 like the rows, so a reference meets an existing row. It may also
        // meet its own row, which makes loops possible.
        const auto id = [] { return 1 + Below(Rows); };
        const auto ids = [&] { return fmt::format("{},{},{}", id(), id(), id()); };
        // Some of these fail on purpose: Foo is unknown, and the divisions by zero and the
        // negative value must not upset the fight either.
        const auto formula = [] { return OneOf<std::string>({"300", "2", "0-3", "Target:HpMax", "1/0", "0/0", "Foo", "Random=4"}); };
        Json skills, steps, buffs, statuses, bullets;
        for (int row = 1; row <= Rows; ++row) {
            skills.Add(Json::Object({{"Group_Id", row}, {"Group_Lv", 1}, {"TriggerType", Below(10)}, {"TriggerValue", Below(3)},
                {"Time", Below(400)}, {"Cd", Below(2)}, {"SkillProcessGroup", ids()}}));
            // Repeated values are weights: 0 and 3 are drawn three times in sixteen each.
            steps.Add(Json::Object({{"Id", row}, {"SkillActionType", OneOf<int>({0, 0, 0, 3, 3, 3, 4, 4, 5, 6, 7, 8, 9, 11, 12, 14})},
                {"TargetType", Below(6)}, {"TargetCount", Below(3)}, {"IsUseSkillSeekTargets", Below(2)},
                {"SkillActionConditionType", OneOf<int>({0, 0, 0, 1, 2, 3, 4, 5})}, {"ConditionValue", formula()},
                {"BoolValue1", Below(2)}, {"IntValue1", id()}, {"IntValue2", Below(4)}, {"IntValue3", Below(100)},
                {"StringValue1", formula()}, {"StringValue2", formula()}, {"CritType", Below(4)}, {"CritFormula", formula()}}));
            buffs.Add(Json::Object({{"Id", row}, {"BuffType", OneOf<int>({0, 1, 1, 2, 3, 4, 5, 6, 10, 12, 13})}, {"Stacking", Below(4)},
                {"StatusType", Below(4)}, {"Time", OneOf<int>({-1, 0, 300, 1500})}, {"SonBuff", Below(4) ? "" : ids()},
                {"AttrIdList", ids()}, {"Value1", fmt::format("{},1", id())}, {"FormulaList", formula()}, {"Show", 1}, {"Icon", "Burn"}}));
            statuses.Add(Json::Object({{"Id", row}, {"StartEffects", "Halo"}, {"EffectsBuff", id()}}));
            bullets.Add(Json::Object({{"Id", row}, {"Name", "Arrow"}, {"Type", Below(3)}, {"FlySpeed", 10}, {"LifeCycle", 0.5},
                {"AllHitNum", Below(4)}, {"DamageNum", 2}}));
        }
        SkillCfg::LoadCfgByString(skills.Dump());
        SkillProcessGroupCfg::LoadCfgByString(steps.Dump());
        BuffCfg::LoadCfgByString(buffs.Dump());
        BuffEffectsCfg::LoadCfgByString(statuses.Dump());
        BulletCfg::LoadCfgByString(bullets.Dump());
    }
};

TEST_F(RandomFightsTest, TheShippedSkillsFightWithoutAComplaint) {
    CfgManager::Instance().Init();
    CfgManager::Instance().ErrorLog = [this](std::string_view, const std::string& message) { Log += message; };
    int fallen = 0;
    for (int fight = 0; fight < 30; ++fight) fallen += Brawl(3000);
    // Out of 180 fighters more than 30 must fall; otherwise the fights would be too tame to prove
    // anything.
    EXPECT_GT(fallen, 30);
    EXPECT_EQ(Log, "");
}

TEST_F(RandomFightsTest, WildTablesCannotBreakAFight) {
    int fallen = 0;
    for (int fight = 0; fight < 60; ++fight) {
        // The tables are replaced between brawls, when the fighters that were handed pointers to
        // the old skill rows are gone.
        LoadWildTables();
        fallen += Brawl(700);
    }
    EXPECT_GT(fallen, 30);
}

}  // namespace
