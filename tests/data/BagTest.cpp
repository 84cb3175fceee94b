/*
 * Checks how stacks merge, are found by unique id and leave the bag, how items are read from JSON
 * and short texts, and when an equipment slot counts as unseen. Items enter through Give, which
 * raises events, or through AddBagItem, which is expected to stay silent. The results are read
 * back through the bag, the item helpers and the save record. These outlive a single step, so the
 * loop over worn and found pieces empties the bag with Init before each case.
 */
#include "data/StoreTest.h"
#include "framework/GameManager.h"

using testing::ElementsAre;
using testing::IsEmpty;

using BagTest = StoreTest;

TEST_F(BagTest, CountsMergeByUniqueIdAndAnEmptyStackLeaves) {
    Give(Gold, 2'000'000'000);
    Give(Gold, 2'000'000'000);
    // The sum exceeds the 32-bit range, so the count has to stay 64 bits wide all the way.
    EXPECT_EQ(GameManager::Instance().Gold(), 4'000'000'000);

    Give(Gold, -4'000'000'000);
    EXPECT_EQ(ItemHandle::GetItemByItemId(Gold), nullptr);

    // The bag holds the only reference while the item takes itself out.
    Give(Box, 1, "box");
    BagItem& box = *Bag().GetBagItemByUniqueId("box");
    // The count falls from 1 to 0 and the item is destroyed with it, so box must not be used after
    // this call.
    box.ChangeCount(-1);
    EXPECT_EQ(Bag().GetBagItemByUniqueId("box"), nullptr);
}

TEST_F(BagTest, AUniqueIdFindsItsStackUntilTheStackLeaves) {
    const BagItemPtr box = Give(Box, 5, "a");
    // It announces itself with a count below 0, which must not take the stack that it joins out of the bag.
    Give(Box, -3, "a");
    EXPECT_EQ(Bag().GetBagItemByUniqueId("a"), box);
    EXPECT_EQ(box->Count, 2);

    Bag().RemoveBagItem(BagItemList{box});
    EXPECT_EQ(Bag().GetBagItemByUniqueId("a"), nullptr);
    const BagItemPtr next = Give(Box, 1, "a");
    EXPECT_EQ(Bag().GetBagItemByUniqueId("a"), next);

    Bag().Init();
    EXPECT_EQ(Bag().GetBagItemByUniqueId("a"), nullptr);
    Give(Box, 4, "a");
    EXPECT_EQ(Bag().GetBagItemByUniqueId("a")->Count, 4);
    // Init dropped this stack, but next keeps it alive. Its count stays 1 because the 4 went into
    // a new stack.
    EXPECT_EQ(next->Count, 1);
}

TEST_F(BagTest, ItemsWithoutUniqueIdMergeOnlyWithTheirOwnKind) {
    // Each text is id:count. Gold (1) adds up to 5 + 3 = 8, while the chips (30) end at 2 - 2 = 0
    // and leave.
    for (const char* text : {"1:5", "30:2", "1:3", "30:-2"}) Bag().AddBagItem(ItemHandle::CreateTmpBagItem(text));

    EXPECT_EQ(ItemHandle::GetItemCount(Gold), 8);
    EXPECT_EQ(ItemHandle::GetItemByItemId(Chip), nullptr);
    EXPECT_EQ(Bag().GetBagItemByUniqueId(""), nullptr);
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(BagTest, ExperienceRefreshesTheLevelBeforeItIsAnnouncedAndIsNotListed) {
    const BagItemPtr gold = Give(Gold);
    EXPECT_THAT(TakeEvents(), ElementsAre("BagItemCountChange", "RefreshCurrency", "GetNewBagItem"));

    Give(Exp, 100);
    EXPECT_THAT(TakeEvents(), ElementsAre("BagItemCountChange", "RefreshPlayerLv", "RefreshPlayerLv", "RefreshCurrency",
                                          "GetNewBagItem"));
    EXPECT_THAT(Bag().GetBagItemListByItemType(std::vector{ItemType::Currency}), ElementsAre(gold));
}

TEST_F(BagTest, OnlyThePlayersOwnWornPieceIsRegistered) {
    const Json object = Json::Parse(R"({"item_id":20,"item_count":1,"uid":"a","equip":1,"suit":"","entry_list":"[3,7]"})");

    // Reading builds the item without registering it as worn, even though equip is 1;
    // CreateNewBagItem below does register it.
    const auto record = ItemHandle::ReadBagItem(object)->GetExternData<EquipmentItemData>();
    EXPECT_TRUE(record->IsEquip);
    EXPECT_EQ(record->SuitId, 0);
    EXPECT_THAT(record->EntryIdList, ElementsAre(3, 7));
    EXPECT_EQ(Store().GetPlayerEquipmentBySlotType(E_SlotType::Weapon), nullptr);

    const BagItemPtr own = ItemHandle::CreateNewBagItem(object);
    EXPECT_EQ(Store().GetPlayerEquipmentBySlotType(E_SlotType::Weapon), own);
}

TEST_F(BagTest, ASuitThatIsNoWholeNumberIsNoSuit) {
    const struct {
        const char* Suit;
        int SuitId;
    } cases[] = {{"4", 4}, {"\"4\"", 4}, {"null", 0}, {"\"\"", 0}, {"2.5", 0}, {"\"x\"", 0}};

    for (const auto& [suit, id] : cases) {
        SCOPED_TRACE(suit);
        const Json object = Json::Parse(std::string(R"({"item_id":20,"item_count":1,"uid":"a","suit":)") + suit + "}");
        EXPECT_EQ(ItemHandle::ReadBagItem(object)->GetExternData<EquipmentItemData>()->SuitId, id);
    }
}

TEST_F(BagTest, FaultyItemTextsAreSkipped) {
    const BagItemList items = ItemHandle::CreateTmpBagItem(std::vector<std::string>{"1", "x:2", "999:1", "30:5:9"});

    // The first three have no count, an unreadable id or an id that yields no item. The fourth
    // keeps 5 as its count, and its third part is ignored.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->ItemType, ItemType::SkillChip);
    EXPECT_EQ(items[0]->Count, 5);
}

TEST_F(BagTest, OnlyABetterPieceMarksItsSlotUnseen) {
    // Grade outweighs level: Sword11G1 loses to Sword10G2 despite its higher level. At equal grade
    // the higher level wins, and an equal piece is not better. A Worn of 0 means that the slot is
    // empty.
    const struct {
        int Worn, Found;
        bool Better;
    } cases[] = {{0, Sword11G1, true},
                 {Sword10G2, Sword10G2, false},
                 {Sword10G2, Sword11G2, true},
                 {Sword10G2, Sword10G3, true},
                 {Sword10G2, Sword11G1, false}};

    for (const auto& [worn, found, better] : cases) {
        SCOPED_TRACE(testing::Message() << found << " against " << worn);
        Bag().Init();
        if (worn) Wear(worn);
        Save().ResetRecordData();
        EXPECT_TRUE(Save().IsReaded(E_SlotType::Weapon));

        Give(found);
        EXPECT_EQ(Save().IsReaded(E_SlotType::Weapon), !better);
        // A reset has to come to the same verdict, so it cannot simply mark the slot as seen.
        Save().ResetRecordData();
        EXPECT_EQ(Save().IsReaded(E_SlotType::Weapon), !better);
    }
}
