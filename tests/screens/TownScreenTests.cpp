/*
 * Tests the town screens: upgrades, orders, page moves, the building list and the picker for
 * workers. TownScreens starts in a veteran's town, YoungTown in a newcomer's game. The tests
 * change the building records or the bag first and then open a screen, or send the refresh event
 * to one that is open, and check its widgets by path.
 */
#include "data/items/BagManager.h"
#include "data/items/ItemHandle.h"
#include "data/player/GameDataManager.h"
#include "data/town/TownRules.h"
#include "drive/Finger.h"
#include "engine/core/Json.h"
#include "engine/widgets/Button.h"
#include "framework/ActionManager.h"
#include "screens/town/buildings/UIBuildingListPanel.h"
#include "screens/town/recipes/UIBuildPanel.h"
#include "screens/town/workers/UIMonsterGirlSelectPanel.h"
#include "support/GameTest.h"
#include "ui/UIManager.h"

namespace {

// Reads only the button's own flag, so it says nothing about a widget lying over it. The button
// must exist, as the lookup is not checked.
bool TakesPresses(std::string_view button) { return FindWidget(button)->GetComponent<Button>()->Interactable; }

class TownScreens : public GameTest {
protected:
    static constexpr int Wood = 11;

    TownScreens() : GameTest({.Veteran = true}) { Play("include steps/town.drive"); }
};

TEST_F(TownScreens, MissingMaterialsBlockUpgradesAndOrders) {
    // A fixed stock makes the counts below independent of what the veteran owns: two orders from
    // ten wood mean a price of 4 or 5, and a recipe that stays at 0 costs more than 10.
    ItemHandle::GetItemByItemId(Wood)->SetCount(10);
    Play("tap UITownPanel/Button_BuildingUpgrade");
    EXPECT_FALSE(TakesPresses("UITownPanel/Card_Smithy/Button_Upgrade"));

    // Ten wood pay for two of the cheapest recipe, and for none of the dearest.
    Play(R"(tap UITownPanel/Card_Smithy/Button_Enter
            tap UIBuildingListPanel/Slots/Button_Null
            reveal UIBuildPanel/Item_12
            tap UIBuildPanel/Item_12
            tap UIBuildPanel/Button_MaxCount
            see UIBuildPanel/Text_CurCount 2
            reveal UIBuildPanel/Item_0
            tap UIBuildPanel/Item_0
            tap UIBuildPanel/Button_AddCount
            see UIBuildPanel/Text_CurCount 0)");
    EXPECT_FALSE(TakesPresses("UIBuildPanel/Button_Build"));
}

TEST_F(TownScreens, ALockedRecipeOrNoneCannotBeOrdered) {
    UIManager& screens = UIManager::Instance();
    // The bank stands for a building with no recipe to choose, so asking for the maximum must
    // leave the order button off.
    screens.OpenPanel<UIBuildPanel>(false, E_PanelLayer::Middle, {E_BuildingType::Bank, 1});
    Play("tap UIBuildPanel/Button_MaxCount");
    EXPECT_FALSE(TakesPresses("UIBuildPanel/Button_Build"));

    screens.ClosePanel<UIBuildPanel>(false);
    // Set between closing and opening, so that the panel is filled from the changed record, with
    // its recipes locked.
    TownRules::Record(E_BuildingType::Library)->Lv = -1;
    screens.OpenPanel<UIBuildPanel>(false, E_PanelLayer::Middle, {E_BuildingType::Library, 1});
    Play("tap UIBuildPanel/Button_MaxCount");
    EXPECT_FALSE(TakesPresses("UIBuildPanel/Button_Build"));
}

TEST_F(TownScreens, ADragDuringAPageMoveEndsOnAPage) {
    Play(R"(tap UITownPanel/Button_RightBuilding
            wait 0.1)");
    // Starts 0.1 s into the page move and pulls 60 to the right, against it.
    Finger(Game).Drag({540, 1000}, {60, 0});
    Game.Run(1);
    // A page is 1080 wide. Were the drag merely added, the root would rest at -1020, between two
    // pages.
    EXPECT_FLOAT_EQ(FindWidget("UITownPanel/Root_Building")->AnchoredPosition().x, -1080);
    Play(R"(tap UITownPanel/Button_LeftBuilding
            tap UITownPanel/Button_RightBuilding)");
}

// A store that the server lists no slot for keeps its meter, and but for the bank its workers, as they were.
TEST_F(TownScreens, AStoreWithoutSlotsKeepsWhatItShowed) {
    // Reads whichever building is open at the time of the call, so each meter has to be kept
    // before the page changes.
    const auto meter = [] { return TextOf(*FindWidget("UIBuildingListPanel/Text_Progress")); };
    Play(R"(tap UITownPanel/Card_Bank/Button_Enter
            see UIBuildingListPanel/MonsterGirlItem[0]/Root_Build)");
    const std::string bankMeter = meter();
    Play(R"(tap UIBuildingListPanel/Toggle_Quarry
            see UIBuildingListPanel/MonsterGirlItem[0]/Root_Build)");
    const std::string quarryMeter = meter();

    BagManager& bag = BagManager::Instance();
    for (const E_BuildingType type : {E_BuildingType::Bank, E_BuildingType::Quarry}) {
        const auto building = TownRules::Record(type);
        building->ClearSlots();
        // GirlList is still filled after ClearSlots, and its first entry names the worker to take
        // out of the bag.
        bag.RemoveBagItem(bag.GetBagItemByUniqueId(building->GirlList[0]));
        ActionManager::Instance().Invoke(EventKey::RefreshBuildData, {type});
    }
    // The quarry has been the open page all along, so this checks a refresh in place, while the
    // bank below is checked on being opened again.
    Play("see UIBuildingListPanel/MonsterGirlItem[0]/Root_Build");
    EXPECT_EQ(meter(), quarryMeter);
    Play(R"(tap UIBuildingListPanel/Toggle_Bank
            see UIBuildingListPanel/MonsterGirlItem[0]/Root_Null)");
    EXPECT_EQ(meter(), bankMeter);
}

TEST_F(TownScreens, TheCanteensCountdownGoesOnPastTheEndUntilTheBuffIsFinished) {
    Play(R"(tap UITownPanel/Card_Smithy/Button_Enter
            tap UIBuildingListPanel/Toggle_Canteen
            tap UIBuildingListPanel/Button_Buff
            tap UIBuildPanel/Button_AddCount
            tap UIBuildPanel/Button_Build
            see UIBuildingListPanel/Root_Buff)");
    BuildData& meal = *TownRules::Record(E_BuildingType::Canteen)->BuildList.at(0);
    // The meal has only just begun, so an end 90 seconds before its start is about 90 seconds ago,
    // and the overrun shows as 00:01:30.
    meal.EndTime = meal.StartTime - 90;
    Game.Step();
    EXPECT_THAT(TextOf(*FindWidget("UIBuildingListPanel/Text_BuffTime")), testing::HasSubstr("00:01:30"));
}

// The picker asks the building it was opened for, though the last building that names her is where she is said to work.
TEST_F(TownScreens, AGirlListedTwiceCanBeTakenOffEitherBuilding) {
    const std::string uid = BagManager::Instance().GetBagItemListByItemType(ItemType::MonsterGirl).at(0)->ID;
    for (const E_BuildingType type : {E_BuildingType::Bank, E_BuildingType::GameLand}) {
        TownRules::Record(type)->GirlList.at(0) = uid;
    }
    // The text names 游乐园, the other building, while the button offers to take her off the bank's
    // slot 0. The two answers come from different questions and need not agree.
    UIManager::Instance().OpenPanel<UIMonsterGirlSelectPanel>(false, E_PanelLayer::Middle, {E_BuildingType::Bank, 0});
    Play(R"(see UIMonsterGirlSelectPanel/Text_Building 游乐园
            see UIMonsterGirlSelectPanel/Button_Unequip
            gone UIMonsterGirlSelectPanel/Button_Select)");
}

class YoungTown : public GameTest {
protected:
    YoungTown() { Play("include steps/newcomer.drive"); }
};

TEST_F(YoungTown, ALockedCardStaysLockedEvenWithARecord) {
    GameDataManager::Instance().InitBuildingData(Json::Parse(R"({"id": 1, "lv": 0, "gril": [], "build": []})"));
    // The lock is looked for after the bank has gone up to level 1 and the view has been set back,
    // so neither step may open the smithy's card.
    Play(R"(tap UIMainPanel/Toggle_Town
            tap UITownPanel/Button_BuildingUpgrade
            tap UITownPanel/Card_Bank/Button_Upgrade
            see UITownPanel/Card_Bank/Text_BuildingLv 1
            tap UITownPanel/Button_BackToNormal
            see UITownPanel/Card_Smithy/Go_Lock
            gone UITownPanel/Card_Smithy/Root_Normal)");
}

TEST_F(YoungTown, ABuildingWithoutARecordHasAnEmptyPage) {
    // Opened without naming a building, the list comes up on the smithy, which has no record in a
    // newcomer's game. The page itself must show, but without its build area.
    UIManager::Instance().OpenPanel<UIBuildingListPanel>(false);
    Play(R"(see UIBuildingListPanel/Panel_Smithy
            gone UIBuildingListPanel/Root_Build)");
}

}  // namespace
