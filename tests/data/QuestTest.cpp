/*
 * Drives quests through RecordQuest and through changes in the store, then checks progress,
 * completion and how often RefreshQuest is raised. Some kinds count reports up to a target, others
 * look at the current state of the store. The main quest also keeps its progress in the local save
 * and asks the server for its reward, while daily and new player quests are handed over as
 * ready-made objects. The tests hold on to those objects and watch them change.
 */
#include "data/StoreTest.h"
#include "data/quests/QuestFactory.h"
#include "engine/io/Preferences.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class QuestTest : public StoreTest {
protected:
    using enum E_QuestType;

    // The new list replaces the previous one, so one daily quest is active at a time. The caller
    // gets the same object that the quest manager updates.
    static QuestPtr AddDaily(E_QuestType type, const std::vector<int>& values, int progress = 0) {
        const QuestPtr quest = QuestFactory::CreateQuest(1, type, progress, values);
        Quests().InitDayQuest({quest}, {});
        return quest;
    }

    // Takes all pending events, so those of other kinds are gone afterwards too.
    int64_t TakeAnnouncements() { return std::ranges::count(TakeEvents(), "RefreshQuest"); }
};

TEST_F(QuestTest, CountersStopAtTheirTarget) {
    // The last value is the target. Three reports are made for a target of 2: most kinds announce
    // the two that count, the last three kinds just once. BuildItem counts although its 9 differs
    // from the reported 4.
    const struct {
        E_QuestType Type;
        std::vector<int> Values;
        int Announcements;
    } cases[] = {{ChallengeDayBoss, {2}, 2}, {BuildEquip, {2}, 2},        {SeizeGirl, {2}, 2},   {KillMonster, {2}, 2},
                 {GirlBattle, {2}, 2},       {TowerBattleWin, {2}, 2},    {BuildItem, {9, 2}, 2}, {Login, {2}, 1},
                 {GirlUpgrade, {2}, 1},      {GetBuildReward, {4, 2}, 1}};

    for (const auto& [type, values, announcements] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        const QuestPtr quest = AddDaily(type, values);
        Quests().RecordQuest(type, {4});
        EXPECT_FALSE(quest->IsSuccess());
        Quests().RecordQuest(type, {4});
        Quests().RecordQuest(type, {4});
        EXPECT_EQ(quest->Progress, 2);
        EXPECT_TRUE(quest->IsSuccess());
        EXPECT_EQ(TakeAnnouncements(), announcements);
    }
    // Stored progress above the target is shown capped, here 5 as 3 of 3.
    EXPECT_EQ(AddDaily(KillMonster, {3}, 5)->GetProgress(), (QuestProgress{3, 3}));
}

TEST_F(QuestTest, StateQuestsFollowTheStore) {
    const auto report = [](E_QuestType type, const std::vector<int>& values = {}) { Quests().RecordQuest(type, values); };
    // The cases build on each other: EquipSkill looks up skills 7 and 8, which the SkillLvUp case
    // before it has given. The steps that call report do so because setting a slot or wearing a
    // piece has to be reported by hand here. The level 2 bank and the level 3 skill 8 show that
    // another building or skill does not count.
    const struct {
        E_QuestType Type;
        std::vector<int> Values;
        Action NotEnough;
        QuestProgress Shown;
        Action Enough;
    } cases[] = {
        {ChapterAndLevel, {2, 5},
         [&] { report(ChapterAndLevel, {2, 5}), report(ChapterAndLevel, {1, 9}); }, {0, 1},
         [&] { report(ChapterAndLevel, {3, 1}); }},
        {BuildingLv, {1, 2},
         [] { SetBuilding(E_BuildingType::Smithy, 1), SetBuilding(E_BuildingType::Bank, 2); }, {1, 2},
         [] { SetBuilding(E_BuildingType::Smithy, 2); }},
        {SkillLvUp, {7, 3},
         [] { GiveSkills(R"([{"id":7,"lv":1},{"id":8,"lv":3}])"); }, {1, 3},
         [] { GiveSkills(R"([{"id":7,"lv":3}])"); }},
        {EquipSkill, {2},
         [&] { Store().GetSkillData(7)->Slot = 1, report(EquipSkill); }, {1, 2},
         [&] { Store().GetSkillData(8)->Slot = 2, report(EquipSkill); }},
        {EquipByRare, {1, 3},
         [&] { Wear(Sword11G2), report(EquipByRare); }, {0, 1},
         [&] { Wear(Sword10G3), report(EquipByRare); }},
        {EquipByLv, {1, 11},
         [&] { Wear(Sword10G3), report(EquipByLv); }, {0, 1},
         [&] { Wear(Sword11G1), report(EquipByLv); }},
    };

    for (const auto& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.Type));
        const QuestPtr quest = AddDaily(each.Type, each.Values);
        each.NotEnough();
        EXPECT_FALSE(quest->IsSuccess());
        EXPECT_EQ(quest->GetProgress(), each.Shown);
        // Drops the events of the first half, so the count below belongs to Enough alone.
        TakeEvents();
        each.Enough();
        EXPECT_TRUE(quest->IsSuccess());
        EXPECT_EQ(TakeAnnouncements(), 1);
    }
}

TEST_F(QuestTest, StaffingIsAnnouncedAndStaysDone) {
    GiveGirl("a");
    GiveGirl("b");
    Quests().InitCurQuest(2, 0);
    SetBuilding(E_BuildingType::Smithy, 0, {"a"});
    EXPECT_EQ(Quests().CurQuest->GetProgress(), (QuestProgress{1, 2}));
    EXPECT_FALSE(Quests().CurQuest->IsSuccess()) << "showing one worker must not finish it";
    TakeEvents();

    SetBuilding(E_BuildingType::Smithy, 0, {"a", "b"});
    EXPECT_EQ(TakeAnnouncements(), 1);
    // Takes both workers away again; a quest once finished must not fall back.
    SetBuilding(E_BuildingType::Smithy, 0);
    EXPECT_TRUE(Quests().CurQuest->IsSuccess());
}

TEST_F(QuestTest, SlotUpgradesAreReportedOnlyDuringAMainQuestOfThatKind) {
    // The stored 9 is not used: this kind takes its progress from the slots, so it still shows 0
    // below.
    const QuestPtr daily = AddDaily(QiangHua, {2}, 9);
    Store().SlotUpgrade(E_SlotType::Weapon);
    EXPECT_EQ(daily->GetProgress().Current, 0);

    Quests().InitCurQuest(3, 0);
    // The weapon upgrade made before this quest began counts at once. The ring makes it two, which
    // also meets the target of the daily quest.
    EXPECT_EQ(Quests().CurQuest->Progress, 1);
    Store().SlotUpgrade(E_SlotType::Ring);
    EXPECT_TRUE(daily->IsSuccess());
    EXPECT_TRUE(Quests().CurQuest->IsSuccess());
}

TEST_F(QuestTest, TheMainQuestIsSavedLocallyAndClaimedOnlyWhenDone) {
    Quests().InitCurQuest(1, 3);
    // A report of another kind must neither advance the quest nor write the save.
    Quests().RecordQuest(SeizeGirl);
    EXPECT_EQ(Preferences::Instance().GetString("SaveData"), "");
    Quests().RecordQuest(KillMonster);
    EXPECT_THAT(Preferences::Instance().GetString("SaveData"), testing::HasSubstr(R"("QuestDict":{"1":4})"));

    Quests().InitCurQuest(1, 1);
    // Progress sent with the quest takes precedence over the 4 that was saved.
    EXPECT_EQ(Quests().CurQuest->Progress, 1);
    // With 0 the saved 4 is picked up again. That is still short of 5, so the first claim sends
    // nothing, and a single further report makes the second one go out.
    Quests().InitCurQuest(1, 0);
    Quests().GetQuestReward();
    EXPECT_THAT(TakeRequests(), IsEmpty());
    Quests().RecordQuest(KillMonster);
    Quests().GetQuestReward();
    EXPECT_THAT(TakeRequests(), ElementsAre("/role/quest"));
}

TEST_F(QuestTest, AnUnusableRowLeavesNoMainQuest) {
    const int unknownKind = 4, tooFewValues = 5, noRow = 99;
    for (const int id : {unknownKind, tooFewValues, noRow}) {
        // Starts from a valid quest each time, so None proves that the old quest was removed and
        // not merely left unset.
        Quests().InitCurQuest(1, 0);
        TakeEvents();
        Quests().InitCurQuest(id, 0);
        EXPECT_EQ(Quests().CurType(), None) << id;
        EXPECT_EQ(TakeAnnouncements(), 1);
    }
    EXPECT_TRUE(Logged("Can't find data by Id:99"));
}

TEST_F(QuestTest, OnlyAFinishedQuestIsMarkedClaimed) {
    const QuestPtr quest = QuestFactory::CreateQuest(8, KillMonster, 0, {1});
    Quests().InitNewPlayerQuestList({{3, {quest}}, {1, {}}}, {}, 0);
    // The highest day counts, not the number of days listed, which is two.
    EXPECT_EQ(Quests().MaxDay(), 3);

    Quests().GetNewPlayerQuestReward(8);
    // A claim made too early is ignored and leaves the quest open for the later one.
    EXPECT_FALSE(quest->IsGetedReward);
    Quests().RecordQuest(KillMonster);
    Quests().GetNewPlayerQuestReward(8);
    EXPECT_TRUE(quest->IsGetedReward);
}

}  // namespace
