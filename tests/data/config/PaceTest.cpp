// Plays through the shipped levels with real fighters, to see that the numbers make a game: bosses do stop the hero now
// and then, and better gear is always an answer.

#include <map>

#include "app/registry/Registry.h"
#include "battle/bullets/BulletManager.h"
#include "battle/director/BattleManager.h"
#include "battle/effects/EffectManager.h"
#include "battle/fighters/Character.h"
#include "battle/fighters/CharacterManager.h"
#include "battle/skills/SkillFactory.h"
#include "data/config/CfgManager.h"
#include "data/config/EquipTables.h"
#include "data/config/GlobalConst.h"
#include "data/config/GlobalConstData.h"
#include "data/config/HeroTables.h"
#include "data/config/ItemTables.h"
#include "data/config/QuestTables.h"
#include "data/config/SkillTables.h"
#include "data/config/StageTables.h"
#include "data/items/ItemHandle.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "framework/GameManager.h"
#include "framework/PoolManager.h"
#include "support/EngineTest.h"

using namespace GlobalConstData;

namespace {

// A plain player: he wears what he is given, spends gold on his slots and chips on his skills, and after a defeat
// forges one better piece. He opens no boxes and has no bonus lines or suits, so a real one does somewhat better.
class Pace : public EngineTest {
protected:
    static constexpr int StepMs = 20;
    // Time charged on top of the fighting: scrolling after each fight, menus after each level and
    // the smithy after each defeat. It is added to the tally, not waited for.
    static constexpr float ScrollSeconds = 2, MenuSeconds = 25, SmithySeconds = 60;

    Pace() {
        RegisterEverything();
        CfgManager::Instance().Init();
        PoolManager::Push(Templates::LoadAll("Prefabs/Model"));
        Role().AvatarId = PlayerSkinCfg::AllData().front()->Id;
        Role().PlayerLv = 1;
        // Starting items go through Take() like any reward, so a piece of gear among them would be
        // put on.
        for (const InitialResourceCfg* row : InitialResourceCfg::AllData()) Take({row->Id, row->Value});
    }

    void PlayChapter(int chapter) {
        for (const GameLevelCfg* level : GameLevelCfg::GetGroupDataListByGroupId("Group_ChapterID", chapter)) {
            SCOPED_TRACE(Format("level {0}-{1}", chapter, level->Group_LevelID));
            // A fatal assertion leaves just the function it stands in, so each caller has to check
            // for it to stop the run.
            ASSERT_NO_FATAL_FAILURE(PlayLevel(*level));
        }
    }

    float Seconds = 0;
    int Defeats = 0;

private:
    struct Foe {
        int Monster, AttributeSet, Level;
    };

    static GameDataManager& Role() { return GameDataManager::Instance(); }

    void PlayLevel(const GameLevelCfg& level) {
        // Taken before the rewards and fights, so the income at the end covers all the time this
        // level took, lost boss fights included.
        const float start = Seconds;
        TakeQuestRewardsBefore(level);
        Prepare();
        for (int wave = 0; wave < level.Challenge; ++wave) {
            std::vector<Foe> foes;
            // Waves bring one, two, three and then again one foe, so a Challenge of 4 gives 1, 2,
            // 3, 1. Monster and AttributeSet need an entry for every place used.
            for (int i = 0; i <= wave % 3; ++i)
                foes.push_back({level.Monster[i], level.AttributeSet[i], level.MonsterLevel});
            ASSERT_TRUE(Fight(foes)) << "a wave is too strong";
        }
        std::vector<Foe> boss{{level.Boss, level.BOSSAttributeSet, level.BossLevel}};
        // Boss2 and BOSSAttributeSet2 run in parallel, and these extra foes share one level.
        for (size_t i = 0; i < level.Boss2.size(); ++i)
            boss.push_back({level.Boss2[i], level.BOSSAttributeSet2[i], level.BossLevel2});
        // The loop ends because each defeat must yield a strictly better piece, and the table has
        // finitely many. When none is left, the test fails.
        while (!Fight(boss)) {
            ++Defeats;
            ASSERT_TRUE(Forge(level)) << "no gear beats the boss";
        }
        Seconds += MenuSeconds;
        Take(level.FirstPassBonus);
        // Efficiency is a rate per minute: a level that took 90 seconds pays 1.5 times the listed
        // counts.
        Take(level.Efficiency, (Seconds - start) / 60);
    }

    // Goes on from the quest where the previous level stopped, so a reward is taken once. Quests
    // of other kinds count as done on the way, and the first gap in the ids ends the line.
    void TakeQuestRewardsBefore(const GameLevelCfg& level) {
        const std::vector stage{level.Group_ChapterID, level.Group_LevelID};
        for (; TaskCfg::HasData(_quest); ++_quest) {
            const TaskCfg& quest = *TaskCfg::GetDataById(_quest);
            // The lists compare chapter first, then level. Before stage 2-3, a quest for 1-9 pays
            // out, while one for 2-3 has to wait until that stage is behind him.
            if (quest.Type == static_cast<int>(E_QuestType::ChapterAndLevel) && quest.TypeValue >= stage) return;
            Take(quest.Reward);
        }
    }

    void Take(const std::vector<std::string>& items, float times = 1) {
        for (const std::string& text : items) {
            const ItemAmount item = CfgHandle::ParseItem(text).value();
            // Rounds to the nearest whole item, so 3 at 1.5 times gives 5.
            Take({item.Id, std::lround(static_cast<float>(item.Count) * times)});
        }
    }

    void Take(ItemAmount item) {
        const ItemCfg& row = *ItemCfg::GetDataById(item.Id);
        // The type is tested first because Gain() needs a slot to compare with. A piece that is
        // merely equal is not put on.
        if (row.Type == static_cast<int>(ItemType::Equip) && Gain(row) > 0) {
            Role().EquipItem(static_cast<E_SlotType>(row.Sheath), ItemHandle::CreateTmpBagItem(row.Id, 1));
        }
        _held[item.Id] += item.Count;
    }

    bool Spend(int item, std::int64_t count) {
        // Refusing a cost of zero or less also ends the loops in Prepare(), which would otherwise
        // go on buying for free.
        if (count <= 0 || _held[item] < count) return false;
        _held[item] -= count;
        return true;
    }

    // By how much the piece beats the one worn in its slot.
    static int Gain(const ItemCfg& piece) {
        // Strength is the plain sum of the basic attribute counts, whatever the attribute. A piece
        // with 10 and 5 beats one with 12 by 3, and an empty slot counts as 0.
        const auto strength = [](const ItemCfg& row) {
            int sum = 0;
            for (const std::string& text : row.EquipmentBasicAttribute) sum += CfgHandle::ParseItem(text)->Count;
            return sum;
        };
        const BagItemPtr worn = Role().GetPlayerEquipmentBySlotType(static_cast<E_SlotType>(piece.Sheath));
        return strength(piece) - (worn ? strength(*worn->Cfg()) : 0);
    }

    // The commonest piece of the player's level that is better than what he wears.
    bool Forge(const GameLevelCfg& level) {
        Seconds += SmithySeconds;
        // Grade is the outer loop, so a grade 2 piece is chosen ahead of a grade 3 one even if it
        // stands later in the table.
        for (int grade = 2; grade <= 4; ++grade) {
            for (const ItemCfg* piece : ItemCfg::AllData()) {
                const bool fits = piece->Type == static_cast<int>(ItemType::Equip) && piece->Lv == TierOf(level);
                if (!fits || piece->Grade != grade || Gain(*piece) <= 0) continue;
                // Take() puts the piece on, since its gain is known to be positive. No material is
                // charged, just the smithy time above.
                Take({piece->Id, 1});
                return true;
            }
        }
        return false;
    }

    static int TierOf(const GameLevelCfg& level) {
        // The tier comes from the first item of the level's first-pass bonus, so that list must
        // not be empty and must begin with an item of the right level.
        return ItemHandle::CreateTmpBagItem(level.FirstPassBonus).front()->Cfg()->Lv;
    }

    void Prepare() {
        while (Spend(ExpItemId, LvCfg::GetDataById(Role().PlayerLv)->Exp)) ++Role().PlayerLv;
        // Goes round slots 1 to 8 and stops at the first he cannot afford, even if another is
        // cheaper. The slot is remembered, so the next call resumes there and the slots stay close
        // in level.
        for (;; _slot = _slot % 8 + 1) {
            const auto slot = static_cast<E_SlotType>(_slot);
            const EquipPositionCfg& next = *EquipPositionCfg::GetExact(_slot, Role().GetSlotLv(slot));
            // A listed cost of 100 takes 150 from his purse. The division is whole, so 5 takes 7.
            if (!Spend(next.ItemId, next.Cost * 3 / 2)) break;  // a third of his gold goes to the town
            Role().SlotUpgrade(slot);
        }
        LearnSkills();
    }

    void LearnSkills() {
        for (const SkillXCostCfg* step : SkillXCostCfg::AllData()) {
            // The lookup creates an entry of 0 for a skill not yet learned, which is why levels
            // above 0 are picked out below.
            int& level = _skillLevels[step->Group_id];
            // Levels are bought one at a time in table order. A skill can rise several levels in
            // one pass if its rows stand in ascending order.
            if (step->Group_Level == level + 1 && Spend(step->Cost, step->CostCount)) ++level;
        }
        // With unlock levels 1, 3, 10, 20, 30 and 40, a player of level 12 has three slots.
        // Learned skills then get slots 3, 2 and 1 in order of id, and the rest get 0.
        auto free = std::ranges::count_if(GlobalConst::Ints("SkillSlotUnlockLevel"),
                                          [](int level) { return level <= Role().PlayerLv; });
        Json skills = Json::Array();
        for (const auto& [id, level] : _skillLevels) {
            if (level > 0)
                skills.Add(Json::Object({{"id", id}, {"lv", level}, {"exp", 0}, {"slot", std::max(free--, 0L)}}));
        }
        Role().InitSkillList(skills, false);
    }

    static CharacterPtr Spawn(E_CharacterType side, Vec2 place, AttributeContainer sheet,
                              const std::vector<const SkillCfg*>& skills) {
        auto fighter =
            CharacterManager::Instance().CreateCharacter(GameManager::Instance().GetUniqueId(), "", side, place);
        fighter->InitAttr(std::move(sheet));
        fighter->InitSkillList(skills);
        return fighter;
    }

    bool Fight(const std::vector<Foe>& foes) {
        const BattleManager& director = BattleManager::Instance();
        // The hero is made anew for every fight, so wounds do not carry over, while new gear and
        // skills reach him through the player's attributes.
        const CharacterPtr hero =
            Spawn(E_CharacterType::Hero, PlayerPos, director.GetPlayerAttrContainer(Role().PlayerLv),
                  director.GetPlayerSkillList());
        // Each foe takes the next position; at() throws if there are more foes than places.
        for (size_t place = 0; const Foe& foe : foes) {
            Spawn(E_CharacterType::Monster, MonsterPos.at(place++),
                  BattleManager::GetAttrByAttrSetId(foe.AttributeSet, foe.Level),
                  SkillFactory::ChangeToSkillCfg(MonsterCfg::GetDataById(foe.Monster)->Skill));
        }
        // Started after all fighters are on the field, so nobody begins against half of it.
        for (const CharacterPtr& fighter : CharacterManager::Instance().GetAllCharacters()) fighter->StartBattle();
        const float start = Seconds;
        // Runs until the hero has no target or 120 simulated seconds have passed, at most about
        // 6000 steps. Running out of time counts as a defeat because the target is still there.
        while (hero->Target() && Seconds < start + 120) {
            CharacterManager::Instance().Update(StepMs);
            BulletManager::Instance().Update(StepMs);
            EffectManager::Instance().Update(StepMs);
            Step();
            Seconds += StepMs / 1000.0f;
        }
        // Both checks are needed, since a lack of target alone does not show that he survived. The
        // result is read before the fighters are disposed of.
        const bool won = !hero->IsDeath() && !hero->Target();
        Seconds += ScrollSeconds;
        // Clears bullets, fighters and effects so that nothing left over acts in the next fight.
        BulletManager::Instance().Dispose();
        CharacterManager::Instance().Dispose();
        EffectManager::Instance().Dispose();
        return won;
    }

    std::map<int, std::int64_t> _held;
    std::map<int, int> _skillLevels;
    int _quest = 1;
    int _slot = 1;
};

TEST_F(Pace, ChapterThreeIsHalfAnHourAwayAndTheLastBossCanBeBeaten) {
    ASSERT_NO_FATAL_FAILURE(PlayChapter(1));
    ASSERT_NO_FATAL_FAILURE(PlayChapter(2));
    // Allows 18 to 42 minutes for the first two chapters. Time and defeats are checked here,
    // before the later chapters add to both.
    EXPECT_NEAR(Seconds / 60, 30, 12);
    EXPECT_THAT(Defeats, testing::AllOf(testing::Ge(2), testing::Le(12)));
    // The remaining chapters just have to be winnable; the loop ends at the first chapter without
    // a SectionCfg row.
    for (int chapter = 3; SectionCfg::HasData(chapter); ++chapter) ASSERT_NO_FATAL_FAILURE(PlayChapter(chapter));
}

}  // namespace
