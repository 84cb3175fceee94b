/*
 * Builds red dots from markup and checks that they appear and disappear as the store, the quests
 * and the save record change. A dot that is hidden must keep reacting to events, otherwise it
 * could never light up again. The save record remembers what the player has already seen, so
 * marking something as read puts a dot out although the item is still there.
 */
#include "data/progress/RedPoint.h"

#include "data/StoreTest.h"
#include "data/quests/QuestFactory.h"
#include "engine/scene/ComponentRegistry.h"

namespace {

class RedPointTest : public StoreTest {
protected:
    // Registered before a test builds its markup, since the RedPoint element is created by that
    // name.
    RedPointTest() { ComponentRegistry::Add<RedPoint>(); }

    // A dot on a tab with a title.
    static Handle<Node> Dot(const std::string& attributes, const std::string& title = "") {
        return Build("<Label name='Tab' text='" + title + "'><RedPoint name='Dot' " + attributes + "/></Label>")->Find("Dot");
    }

    // The id stays 1 throughout, so the end time is what tells one stock from the next.
    static void ListShop(int64_t endTime) {
        Store().RefreshShop({std::make_shared<ShopData>(ShopData{.Id = 1, .EndTime = endTime, .GoodsItemList = {}})});
    }
};

TEST_F(RedPointTest, AHiddenDotLightsUpAndGoesOutAgain) {
    const auto mail = std::make_shared<MailData>();
    // Creates a new quest on each call, already at 1 of 1, so the two days do not share one
    // object.
    const auto finished = [] { return QuestFactory::CreateQuest(1, E_QuestType::Login, 1, {1}); };
    const Json running = Slot(1, 0, 1), done = Slot(1, 1, 1);
    // Where Raise is used, it follows the change, so that the dot looks at the new state. For
    // TownBuild, a finished slot in the library does not light the dot, and neither does a smithy
    // with one slot still running. NewBox covers two item types, and both have to be read.
    const struct {
        const char* Dot;
        Action Light, PutOut;
    } cases[] = {
        {"type='NewMail'",
         [&] { Store().RefreshMailList({mail}); },
         [&] { Store().MarkMailRead(*mail), Raise(EventKey::ReadMail); }},
        {"type='NewNotice'",
         [] { Store().InitNotice({{"1", "开服", ""}}), Raise(EventKey::RefreshRedPoint); },
         [] { Save().Read("1", "开服"), Raise(EventKey::ReadNotice); }},
        {"type='NewBox'",
         [] { Give(Box); },
         [] { Save().Read(ItemType::Box), Save().Read(ItemType::RandomBox); }},
        {"type='NewGoods'",
         [] { ListShop(100); },
         [] { Store().RefreshShopTab(Store().GetShopDataById(1)); }},
        {"type='NewGirl'",
         [] { GiveGirl("a"); },
         [] { Save().Read(ItemType::MonsterGirl); }},
        {"type='BetterEquip' any='true'",
         [] { Give(Sword10G2); },
         [] { Save().Read(E_SlotType::Weapon); }},
        {"type='Quest'",
         [] { Quests().InitCurQuest(1, 5); },
         [] { Quests().InitCurQuest(2, 0); }},
        {"type='TownBuild'",
         [&] { SetBuilding(E_BuildingType::Smithy, 0, {}, {done, done}); },
         [&] { SetBuilding(E_BuildingType::Library, 0, {}, {done}), SetBuilding(E_BuildingType::Smithy, 0, {}, {done, running}); }},
        {"type='SkillSlot' value='2'",
         [] { Give(Exp, 300), GiveSkills(R"([{"id":7,"lv":1,"slot":1}])"); },
         [] { GiveSkills(R"([{"id":7,"lv":1,"slot":2}])"); }},
        {"type='DayQuest'",
         [] { Give(Points, 20), Raise(EventKey::RefreshDayQuestProgress); },
         [] { Quests().GetDayProgressReward(1), Raise(EventKey::RefreshDayQuestProgress); }},
        {"type='NewPlayerQuest' value='2'",
         [&] { Quests().InitNewPlayerQuestList({{1, {finished()}}, {2, {finished()}}}, {}, 0), Raise(EventKey::Refresh7DayQuestProgress); },
         [] { Quests().GetNewPlayerQuestReward(1), Raise(EventKey::Refresh7DayQuestProgress); }},
        {"type='SignIn'",
         [] { Quests().InitSignInData({{1, 1, true}, {1, 2, false}}, 2, 0); },
         [] { Quests().InitSignInData({{1, 1, true}, {1, 2, false}}, 1, 0); }},
    };
    Save().ResetRecordData();

    for (const auto& each : cases) {
        SCOPED_TRACE(each.Dot);
        const Handle<Node> dot = Dot(each.Dot);
        // Also shows that what earlier cases left in the shared store does not light this dot.
        EXPECT_FALSE(dot->IsActive());
        each.Light();
        EXPECT_TRUE(dot->IsActive());
        each.PutOut();
        EXPECT_FALSE(dot->IsActive());
    }
}

TEST_F(RedPointTest, TheSkillDotShowsAFreeSlotOrNewChipsThatPayForALevel) {
    // Without any skill the first slot is free, which lights the dot; skill 8 then fills that
    // slot.
    Store().RefreshPlayerLv();
    const Handle<Node> dot = Dot("type='Skill'");
    EXPECT_TRUE(dot->IsActive());
    GiveSkills(R"([{"id":8,"lv":1,"slot":1}])");
    EXPECT_FALSE(dot->IsActive());

    Give(Chip, 5);
    EXPECT_TRUE(dot->IsActive()) << "enough to learn it";
    // With 3 experience and 5 chips there are 8, too few for the next level; two more chips make
    // 10, which is enough.
    GiveSkills(R"([{"id":7,"lv":2,"exp":3}])");
    EXPECT_FALSE(dot->IsActive());
    Give(Chip, 2);
    EXPECT_TRUE(dot->IsActive()) << "chips and experience add up";
    // The chips still suffice, but once seen they no longer light the dot.
    Save().Read(ItemType::SkillChip);
    EXPECT_FALSE(dot->IsActive());
}

TEST_F(RedPointTest, ATabsDotStandsForTheShopOfItsTitle) {
    // The title attribute names the label whose text is the shop's name. Only the first text
    // belongs to the listed shop; the second finds none.
    const Handle<Node> listed = Dot("type='NewGoods' title='Tab'", "杂货");
    const Handle<Node> unlisted = Dot("type='NewGoods' title='Tab'", "珍宝");

    ListShop(100);
    // Opening the tab records this stock as seen. The later end time of 200 makes it count as new
    // again.
    Store().RefreshShopTab(Store().GetShopDataById(1));
    EXPECT_FALSE(listed->IsActive());
    EXPECT_TRUE(unlisted->IsActive()) << "it stays as it was";

    ListShop(200);
    EXPECT_TRUE(listed->IsActive()) << "a new stock";
}

}  // namespace
