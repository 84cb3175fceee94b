/*
 * Checks the girls' screens on a veteran's game: the data panel of a girl who is not in the
 * player's bag, and what dismantling a girl does to the teams and the equipment. The fixture plays
 * the opening script first and then takes the first girl of the bag as Leader.
 */
#include "battle/director/Equipment.h"
#include "data/items/BagManager.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Lists.h"
#include "screens/town/girls/GirlRecord.h"
#include "screens/town/girls/UIGirlDataPanel.h"
#include "support/GameTest.h"
#include "ui/UIManager.h"

namespace {

class GirlScreens : public GameTest {
protected:
    GirlScreens() : GameTest({.Veteran = true}) {
        Play("include steps/veteran.drive");
        Leader = BagManager::Instance().GetBagItemListByItemType(ItemType::MonsterGirl).at(0);
    }

    /// She has three skills, wears three pieces and stands in both teams.
    BagItemPtr Leader;
};

TEST_F(GirlScreens, AStrangersSkillsKeepTheirUnlockLevelsAroundAnEmptySlot) {
    GirlItemData record = GirlRecord(*Leader);
    record.Lv = 10;
    // The gap is in the middle, so the third skill must keep the unlock level of its own place,
    // 25, which a girl of level 10 has not reached.
    record.SkillList.at(1) = nullptr;
    record.EquipList = {"not in this bag"};
    // This item is never added to the bag, which makes her a stranger to the panel.
    const auto stranger = std::make_shared<BagItem>(Leader->BaseID, "stranger", ItemType::MonsterGirl);
    stranger->ChangeExternData(record);

    UIManager::Instance().OpenPanel<UIGirlDataPanel>(false, E_PanelLayer::Middle, {stranger});
    Play(R"(see UIGirlDataPanel/ShowSkillItem2 魔物娘等级25解锁
            gone UIGirlDataPanel/ShowSkillItem1
            gone UIGirlDataPanel/Button_Detail)");
}

TEST_F(GirlScreens, ADismantledGirlLeavesHerTeamsAndHerEquipment) {
    const GameDataManager& store = GameDataManager::Instance();
    // Taken while she still exists; these pointers are what lets the last line look at the same
    // pieces after she is gone.
    const BagItemList worn = Equipment::OfOwnGirl(*Leader);
    ASSERT_EQ(worn.size(), 3u);
    ASSERT_TRUE(Contains(store.TeamAtk, Leader->ID) && Contains(store.TowerTeamAtk, Leader->ID));

    Play(R"(tap UIMainPanel/Toggle_Monster
            tap UIGirlPanel/Button_Reslove
            tap UIGirlResolvePanel/Button_Reslove
            see UIGetRewardPanel)");
    EXPECT_FALSE(Contains(store.TeamAtk, Leader->ID) || Contains(store.TowerTeamAtk, Leader->ID));
    for (const BagItemPtr& piece : worn) EXPECT_FALSE(piece->GetExternData<EquipmentItemData>().value().IsEquip);
}

}  // namespace
