/*
 * Feeds server replies into the store and checks the state, the events and the follow-up requests
 * that come out. Init applies a whole role reply, spreading it over the store, the bag and the
 * quests, while the Refresh methods replace single parts. The tests pin down what a second Init
 * keeps, what ForgetRole clears before another role enters, and how faulty parts are passed over.
 * Time moves only through RunFor, so timers can be observed by the requests that TakeRequests
 * returns afterwards.
 */
#include "data/StoreTest.h"
#include "data/config/SkillTables.h"
#include "data/quests/QuestFactory.h"
#include "engine/core/Lists.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using GameDataManagerTest = StoreTest;

// A full reply that also covers the looser shapes the store has to accept: boss_time as text,
// skill_list as JSON inside a string, slot 1 listed twice, and a team with an unknown girl, a null
// and one member too many. Tests that need a variation change their own copy.
Json Role() {
    return Json::Parse(R"({"role_id":"r1","role_name":"阿苔","dan_lv":2,"dan_exp":30,"dan_maxlv":3,"pay":[4],
        "avatar_id":1,"chapter_max":2,"level_max":6,"girl_maxcount":20,"boss_count":1,"boss_time":"1800000005",
        "slots":[{"slot_id":1,"slot_lv":2},{"slot_id":1,"slot_lv":4}],
        "item_list":[{"item_id":3,"item_count":150,"uid":"exp"},{"item_id":20,"item_count":1,"uid":"sword","equip":1}],
        "skill_list":"[{\"id\":7,\"lv\":2,\"exp\":0,\"slot\":1}]",
        "monster_girls":[{"id":970,"uid":"g1","lv":4,"exp":9,"talent":[2],"equip":["e"],
                          "skill":[{"id":7,"lv":9},{"id":7,"lv":2},{"id":8,"lv":9}]}],
        "quest_id":1,"quest_progress":2,"team_atk":["gone",null,"g1","surplus"],"girl_dv_reward":[0,1]})");
}

TEST_F(GameDataManagerTest, EnteringFillsTheStoreAndAnnouncesItInOrder) {
    Store().Init(Role());

    EXPECT_EQ(Store().PlayerName, "阿苔");
    // The 150 experience in item_list pay the 100 for level 2 and leave 50.
    EXPECT_EQ(std::pair(Store().PlayerLv, Store().PlayerExp), std::pair(2, int64_t{50}));
    // Slot 1 comes twice, with 2 and then 4; the later entry wins.
    EXPECT_EQ(Store().GetSlotLv(E_SlotType::Weapon), 4);
    EXPECT_EQ(Store().GetEquipSkillDataList().size(), 1u);
    EXPECT_EQ(Quests().CurQuest->GetProgress(), (QuestProgress{2, 5}));
    // Positions are kept: the unknown girl and the null become blanks instead of moving g1
    // forward. g1 is accepted only if the girls are in the bag before the team is read.
    EXPECT_THAT(Store().TeamAtk, ElementsAre("", "", "g1"));
    EXPECT_TRUE(Logged("竞技场队伍人数超出站位,舍弃:surplus\n")) << Log;
    EXPECT_THAT(Store().DanGettedRewardSet, ElementsAre(0, 1));
    const auto girl = Bag().GetBagItemByUniqueId("g1")->GetExternData<GirlItemData>();
    EXPECT_EQ(girl->Lv, 4);
    // A level without a row settles for the skill's first one; a pair that no row has either key of gets none.
    EXPECT_THAT(girl->SkillList, ElementsAre(SkillCfg::GetExact(7, 1), SkillCfg::GetExact(7, 2), nullptr));

    // Count changes are left out to keep the sequence readable. The experience item accounts for
    // the run from the first RefreshPlayerLv to the first GetNewBagItem; the sword, the skills,
    // the girl, the quest and the team follow.
    EXPECT_THAT(Where(TakeEvents(), [](const std::string& event) { return event != "BagItemCountChange"; }),
                ElementsAre("RefreshDayBoss", "RefreshPlayerLv", "RefreshPlayerLv", "RefreshCurrency", "GetNewBagItem",
                            "GetNewBagItem", "RefreshPlayerSkill", "GetNewBagItem", "RefreshQuest",
                            "RefreshGirlTeamPowerPoint", "RefreshPlayerLv"));
}

TEST_F(GameDataManagerTest, EnteringAgainKeepsWhatTheReplyDoesNotDescribe) {
    Store().Init(Role());
    Store().RefreshTowerData(1, {{1, 5}}, {"g1"});
    Store().RefreshMailList({std::make_shared<MailData>()});
    Quests().InitDayQuest({QuestFactory::CreateQuest(1, E_QuestType::Login, 0, {1})}, {1});
    SetBuilding(E_BuildingType::Smithy, 1, {}, {Slot(1, 0, 5, Now, Now + 2)});
    TakeRequests();

    // A missing key and an empty list mean different things: the dan values and the payments are
    // absent and stay, whereas the empty slots list sets the slot level back to 0.
    Json again = Role().Remove("dan_lv").Remove("dan_exp").Remove("dan_maxlv").Remove("pay");
    again.Set("quest_id", 0).Set("slots", Json::Parse("[]")).Set("item_list", Json::Parse("[]"));
    again.Set("skill_list", Json::Parse(R"([{"id":9,"lv":1}])")).Set("monster_girls", Json::Parse("[]"));
    Store().Init(again);

    EXPECT_EQ(ItemHandle::GetItemCount(Exp), 0) << "the bag starts afresh";
    EXPECT_EQ(Store().GetSlotLv(E_SlotType::Weapon), 0);
    EXPECT_EQ(std::tuple(Store().PlayerDanLv, Store().PlayerDanExp, Store().PlayerMaxDanLv), std::tuple(2, 30, 3));
    EXPECT_THAT(Store().PaySet, ElementsAre(4));
    // Skills are merged by id, so 9 joins the 7 from the first reply.
    EXPECT_EQ(Store().GetAllSkillDataList().size(), 2u);
    // The worn piece stays registered although the bag was emptied.
    EXPECT_NE(Store().GetPlayerEquipmentBySlotType(E_SlotType::Weapon), nullptr);
    EXPECT_EQ(Store().TowerMaxLayerDict.at(1), 5);
    EXPECT_EQ(Store().MailList.size(), 1u);
    // A quest_id of 0 leaves the current main quest in place.
    EXPECT_EQ(Quests().CurQuest->Id, 1);
    EXPECT_EQ(Quests().DayQuestList.size(), 1u);
    EXPECT_EQ(Store().GetBuildingData(1)->Lv, 1);
    RunFor(3);
    EXPECT_THAT(TakeRequests(), ElementsAre("/town/info")) << "the slot's timer still runs";
}

TEST_F(GameDataManagerTest, AnotherRoleInheritsOnlyTheNotices) {
    Store().InitNotice({{"1", "开服", ""}});
    Store().Init(Role());
    Store().RefreshTowerData(1, {{1, 5}}, {"g1"});
    Store().RefreshGirlChallenge(1, Now + 2, {});
    Quests().InitDayQuest({QuestFactory::CreateQuest(1, E_QuestType::Login, 0, {1})}, {1});
    SetBuilding(E_BuildingType::Smithy, 1, {}, {Slot(1, 0, 5, Now, Now + 2)});
    // Keeps a copy of the slot list across ForgetRole, so the silence checked at the end cannot
    // depend on the old list having been destroyed.
    const auto heldByAScreen = Store().GetBuildingData(1)->BuildList;

    // Has to come before the next Init, which by itself keeps whatever a reply does not mention.
    Store().ForgetRole();
    Store().Init(Json::Parse(R"({"role_id":"r2","boss_time":1800009000})"));

    EXPECT_EQ(Store().PlayerLv, 1);
    EXPECT_EQ(Store().PlayerDanLv, 0);
    EXPECT_THAT(Store().GetAllSkillDataList(), IsEmpty());
    EXPECT_EQ(Store().GetPlayerEquipmentBySlotType(E_SlotType::Weapon), nullptr);
    EXPECT_EQ(Store().GetBuildingData(1), nullptr);
    EXPECT_EQ(Store().GetPlayerAttr(E_PlayerAttr::SmithyMaxMakeNum), 0);
    EXPECT_THAT(Store().TowerTeamAtk, ElementsAre("", ""));
    EXPECT_EQ(Quests().CurQuest, nullptr);
    EXPECT_THAT(Quests().DayQuestList, IsEmpty());
    EXPECT_FALSE(Quests().IsDayProgressRewardIsGetted(1));
    EXPECT_EQ(Store().NoticeList.size(), 1u);
    // Runs past the end of the old building slot and of the old girl challenge, both due after 2
    // seconds; neither may ask the server on behalf of the new role.
    RunFor(10);
    EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(GameDataManagerTest, FaultyPartsOfAReplyAreSkippedAndTheRestApplied) {
    Json role = Role().Remove("avatar_id").Remove("pay");
    role.Set("slots", Json::Parse(R"([{"slot_id":1,"slot_lv":2},{"slot_id":12,"slot_lv":5}])"));
    // Only the last entry is usable, which gives 5 gold. The others have an unknown id, no count,
    // or are no object at all.
    role.Set("item_list",
             Json::Parse(R"([{"item_id":999,"item_count":1},{"item_id":1},7,{"item_id":1,"item_count":5}])"));
    // Of the three girls, one has an unknown id and one has no uid. The third is kept, with level
    // 1 in place of the unreadable one.
    role.Set("monster_girls", Json::Parse(R"([{"id":999,"uid":"x"},{"id":970},{"id":970,"uid":"g1","lv":"abc"}])"));

    Store().Init(role);

    EXPECT_EQ(Store().GetTotalSlotLv(), 2);
    EXPECT_EQ(ItemHandle::GetItemCount(Gold), 5);
    const BagItemList girls = Bag().GetBagItemListByItemType(ItemType::MonsterGirl);
    ASSERT_EQ(girls.size(), 1u);
    EXPECT_EQ(girls[0]->GetExternData<GirlItemData>()->Lv, 1);
    // The missing avatar_id and pay are logged but must not stop the fields that are read after
    // them.
    EXPECT_EQ(Store().DanGettedRewardSet.size(), 2u);
    for (const char* line : {"[avatar_id]", "[pay]", "[item_count]", "魔物娘等级错误:abc"})
        EXPECT_TRUE(Logged(line)) << line;
}

TEST_F(GameDataManagerTest, TheLevelFollowsTotalExperience) {
    // The levels cost 100, 200 and 300. For 650 that leaves 650 - 600 = 50, yet the level stays at
    // 3, the highest one.
    const struct {
        int Total, Level, Rest;
    } cases[] = {{0, 1, 0}, {99, 1, 99}, {100, 2, 0}, {599, 3, 299}, {650, 3, 50}};

    for (const auto& [total, level, rest] : cases) {
        Bag().Init();
        Give(Exp, total);
        EXPECT_EQ(Store().PlayerLv, level) << total;
        EXPECT_EQ(Store().PlayerExp, rest) << total;
    }
}

TEST_F(GameDataManagerTest, TheFurthestStageNeverGoesBack) {
    using Stage = std::pair<int, int>;
    // Stages compare by chapter first and by level second, so 1-9 lies behind 2-5 and 3-1 lies
    // ahead of it.
    const struct {
        Stage Entered, Furthest;
    } moves[] = {{{2, 5}, {2, 5}}, {{2, 3}, {2, 5}}, {{1, 9}, {2, 5}}, {{3, 1}, {3, 1}}};
    const QuestPtr quest = QuestFactory::CreateQuest(1, E_QuestType::ChapterAndLevel, 0, {2, 5});
    Quests().InitDayQuest({quest}, {});

    for (const auto& [entered, furthest] : moves) {
        // Checked before each move, so it also sees the state after entering 2-5: reaching the
        // quest's stage is not enough, and only 3-1 completes it.
        EXPECT_FALSE(quest->IsSuccess());
        Store().SetChapterAndLevel(entered.first, entered.second);
        EXPECT_EQ(Stage(Store().CurChapter, Store().CurLevel), entered);
        EXPECT_EQ(Stage(Store().MaxChapter, Store().MaxLevel), furthest);
    }
    EXPECT_TRUE(quest->IsSuccess());
}

TEST_F(GameDataManagerTest, RepliesKeepOneRefetchTimerEach) {
    // Three replies in a row must leave one timer of each kind; if they added up, the lists below
    // would hold repeated requests.
    for (int reply = 0; reply < 3; ++reply) {
        Store().RefreshDayBoss(reply, Now - 100);
        Store().RefreshGirlChallenge(reply, Now + 5, {});
    }

    // The boss time is already past, but the refetch still waits instead of firing at once, which
    // would flood the server if replies kept carrying an old time.
    RunFor(0.9);
    EXPECT_THAT(TakeRequests(), IsEmpty());
    RunFor(3);
    EXPECT_THAT(TakeRequests(), ElementsAre("/battle/boss_update"));
    RunFor(3);
    EXPECT_THAT(TakeRequests(), ElementsAre("/battle/girl_update"));

    // An end time of 0 starts no timer.
    Store().RefreshGirlChallenge(0, 0, {});
    RunFor(3);
    EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(GameDataManagerTest, TheTowerTeamCountsAsChangedAgainstTheServersCopy) {
    GiveGirl("a");
    GiveGirl("b");
    Store().RefreshTowerData(0, {}, {"a"});
    EXPECT_FALSE(Store().IsTowerTeamChanged());

    Store().TowerTeamAtk[1] = "b";
    EXPECT_TRUE(Store().IsTowerTeamChanged());
    // The team has two places, so a and b fill it. The blank is dropped without mention, and the
    // other two names are logged.
    Store().RefreshTowerData(0, {}, {"a", "b", "surplus", "", "more"});
    EXPECT_FALSE(Store().IsTowerTeamChanged());
    EXPECT_THAT(Store().TowerTeamAtk, ElementsAre("a", "b"));
    EXPECT_TRUE(Logged("爬塔队伍人数超出站位,舍弃:surplus,more\n")) << Log;
}

TEST_F(GameDataManagerTest, ADismantledGirlLeavesHerTeamsAndHerWork) {
    GiveGirl("a");
    GiveGirl("b");
    Store().RefreshAtkTeam(Json::Parse(R"(["a","b"])"));
    Store().RefreshTowerData(0, {}, {"b", "a"});
    SetBuilding(E_BuildingType::Smithy, 0, {"a", "b"});

    Bag().RemoveBagItem(Bag().GetBagItemByUniqueId("a"));
    // Removing the girl from the bag is not the whole job; this call clears her id from both teams
    // and from the building. Her place is left blank, so b does not move up.
    Store().DropMissingGirls();

    EXPECT_THAT(Store().TeamAtk, ElementsAre("", "b", ""));
    EXPECT_THAT(Store().TowerTeamAtk, ElementsAre("b", ""));
    EXPECT_EQ(Store().GetBuildingData(1)->WorkerCount(), 1);
    // 0.125 is a power of two and thus exact as a float, which makes the plain comparison valid.
    EXPECT_EQ(Store().GetPlayerAttr(E_PlayerAttr::SmithyMakeSpeed), 0.125f);
}

TEST_F(GameDataManagerTest, EveryListWithUnreadMailAnnouncesIt) {
    const auto mail = std::make_shared<MailData>();
    Store().SetHasUnReadMail(true);
    Store().SetHasUnReadMail(true);
    // Three calls in a row involve unread mail, yet GetNewMail is raised just twice.
    Store().RefreshMailList({mail});
    EXPECT_THAT(TakeEvents(), ElementsAre("GetNewMail", "GetNewMail", "RefreshMailList"));

    // Changes the very mail object that is listed again below, so the second list finds nothing
    // unread.
    Store().MarkMailRead(*mail);
    EXPECT_FALSE(Store().HasUnReadMail());
    Store().RefreshMailList({mail});
    EXPECT_THAT(TakeEvents(), ElementsAre("RefreshMailList"));
}

}  // namespace
