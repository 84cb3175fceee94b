/*
 * Checks the hero's screens on a veteran's game: skins, suits, skills, slot upgrades and the tower
 * countdown. Most tests put the store, the bag or the clock into an exact state, play taps through
 * the interface, then compare widgets or the store with what follows from that state. Others call
 * the rule behind a screen directly. The order matters where a panel is already open, since the
 * test then checks that it follows a change by itself.
 */
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "battle/director/Equipment.h"
#include "data/config/CfgHandle.h"
#include "data/config/ChallengeTables.h"
#include "data/config/EquipTables.h"
#include "data/config/GlobalConstData.h"
#include "data/config/HeroTables.h"
#include "data/config/SkillTables.h"
#include "data/items/BagManager.h"
#include "data/items/ItemHandle.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Lists.h"
#include "engine/core/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "framework/GameManager.h"
#include "framework/Util.h"
#include "net/GameClientManager.h"
#include "screens/hero/equipment/UISuitPanel.h"
#include "screens/hero/equipment/Wearing.h"
#include "screens/hero/role/UISkinPanel.h"
#include "screens/hero/skills/HeroSkills.h"
#include "screens/hero/tower/UITowerTeamEditorPanel.h"
#include "support/GameTest.h"
#include "ui/UIManager.h"

namespace {

class HeroScreens : public GameTest {
protected:
    HeroScreens() : GameTest({.Veteran = true}) { Play("include steps/veteran.drive\n tap UIMainPanel/Toggle_Role"); }

    static GameDataManager& Store() { return GameDataManager::Instance(); }
    // The widget must exist and have a Button, since neither pointer is checked.
    static bool Answers(const char* button) { return FindWidget(button)->GetComponent<Button>()->Interactable; }
};

/// The local time zone, for as long as it lives.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        // Copied into a string, because the setenv below may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv("TZ")) _old = old;
        setenv("TZ", zone, 1);
        // localtime_r need not look at TZ by itself, so the change is made known here and again on
        // restoring.
        tzset();
    }
    ~TimeZone() {
        // A variable that was not set before is removed again, not left behind as an empty one.
        _old ? setenv("TZ", _old->c_str(), 1) : unsetenv("TZ");
        tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    std::optional<std::string> _old;
};

TEST_F(HeroScreens, ALateReplyGivesTheSkinThatWasSent) {
    // The delay holds back the reply for AvatarItem1 until AvatarItem2 has been tapped.
    Play(R"(tap UIRolePanel/Button_ChangeAvatar
            tap UISkinPanel/AvatarItem1
            fault /player/avatar delay 2
            tap UISkinPanel/Button_Enter
            tap UISkinPanel/AvatarItem2
            see UISystemSmallTipPanel 更换形象成功)");
    // 2 is the id of the skin behind AvatarItem1, the one chosen when the request went out.
    EXPECT_EQ(Store().AvatarId, 2);
}

TEST_F(HeroScreens, ASkinOpensOnReachingItsStage) {
    PlayerSkinCfg skin;
    skin.UnlockType = 2;
    skin.UnlockValue = {3, 5};
    // The chapter decides first and the level only within the same chapter: 2-9 is closed although
    // 9 is above 5, and 4-1 is open although 1 is below it.
    for (const auto& [chapter, level, isOpen] : {std::tuple(2, 9, false), {3, 4, false}, {3, 5, true}, {4, 1, true}}) {
        Store().MaxChapter = chapter;
        Store().MaxLevel = level;
        EXPECT_EQ(AvatarItem::IsUnlocked(skin), isOpen) << chapter << "-" << level;
    }
}

TEST_F(HeroScreens, EachStoneOfAStackSuitsOnePieceAndCountsTowardsTheBonuses) {
    constexpr int StoneOfTwoFourSix = 65, Suit = 5;
    const BagItemPtr stones = ItemHandle::GetItemByItemId(StoneOfTwoFourSix);
    stones->SetCount(5);
    // Clears the worn pieces, so that only the stones added below count towards the bonuses.
    for (const BagItemPtr& piece : Equipment::OfHero()) piece->ChangeExternData(EquipmentItemData{true, 0, {}});
    for (const auto slot : {E_SlotType::Weapon, E_SlotType::Armor, E_SlotType::Pants, E_SlotType::Gloves}) {
        Wearing::AddSuit(*Store().GetPlayerEquipmentBySlotType(slot), *stones);
    }
    // Five stones less one for each of the four pieces. The stack must survive with its one stone,
    // not vanish when the first is used.
    EXPECT_EQ(stones->Count, 1);
    EXPECT_TRUE(BagManager::Instance().GetBagItemByUniqueId(stones->ID));

    UIManager::Instance().OpenPanel<UISuitPanel>(false, E_PanelLayer::Middle, {Suit});
    // Four stones reach the bonuses for two and four but not the one for six. The items count from
    // 0, so SuitItem1 has the colour of a reached bonus and SuitItem2 that of one still to come.
    EXPECT_EQ(FindWidget("UISuitPanel/SuitItem1/SuitBonus")->GetComponent<Label>()->Tint, Color::Parse("#6AA95A"));
    EXPECT_EQ(FindWidget("UISuitPanel/SuitItem2/SuitBonus")->GetComponent<Label>()->Tint, Color::Parse("#6B5244"));
}

TEST_F(HeroScreens, ASkillAtItsTopLevelShowsNoCostAndCannotRise) {
    for (const SkillDataPtr& skill : HeroSkills::All()) {
        // Learned skills get plenty of chips, so that a lack of them cannot be what disables the
        // button. The loop that follows raises each of them until NextCost returns null, which
        // marks the top level.
        ItemHandle::GetItemByItemId(HeroSkills::NextCost(*skill)->Cost)->SetCount(skill->Lv > 0 ? 999 : 1);
        while (skill->Lv > 0 && HeroSkills::NextCost(*skill)) ++skill->Lv;
    }
    Play(R"(tap UIRolePanel/Button_Skill1
            see UISkillPanel/Go_TopLevel
            gone UISkillPanel/Root_Cost)");
    EXPECT_FALSE(Answers("UISkillPanel/Button_Upgrade"));
}

TEST_F(HeroScreens, ExperienceHelpsASkillRiseThoughTheCostShowsOnlyTheChips) {
    const SkillDataPtr skill = HeroSkills::GetEquipSkill(1);
    const SkillXCostCfg& next = *HeroSkills::NextCost(*skill);
    // Every other skill stays short of its next level.
    for (const SkillDataPtr& other : HeroSkills::All()) {
        other->Exp = 0;
        // Null for a skill at its top level, which then has no chips to set.
        const SkillXCostCfg* cost = HeroSkills::NextCost(*other);
        if (const BagItemPtr chips = cost ? ItemHandle::GetItemByItemId(cost->Cost) : nullptr) chips->SetCount(1);
    }
    // Set only after the loop, which visits this skill too and would leave its chips at 1.
    const BagItemPtr chips = ItemHandle::GetItemByItemId(next.Cost);
    ASSERT_TRUE(chips);
    chips->SetCount(next.CostCount - 2);

    // With a cost of 10 there are 8 chips: experience 2 makes up the 10 and the skill can rise,
    // experience 1 makes 9 and it cannot. The text reads 8/10 both times.
    for (const auto& [exp, canRise] : {std::pair(2, true), {1, false}}) {
        skill->Exp = exp;
        Play(Format(R"(tap UIRolePanel/Button_Skill1
                       see UISkillPanel/Text_ExpProgress {0}/{1})", next.CostCount - 2, next.CostCount));
        EXPECT_EQ(Answers("UISkillPanel/Button_Upgrade"), canRise) << "experience " << exp;
        // Closed so that the next round opens the panel anew with the other experience.
        Play("tap UISkillPanel/Button_Close");
    }
}

TEST_F(HeroScreens, ASlotAtItsTopLevelIsNotSoForTheNextRole) {
    while (Store().GetSlotLv(E_SlotType::Weapon) < std::ssize(LvCfg::AllData())) Store().SlotUpgrade(E_SlotType::Weapon);
    // The loop above has raised the weapon slot to the last level in the table, where the button
    // changes its text and stops answering.
    Play(R"(tap UIRolePanel/Button_SlotUpgrade
            see UISlotUpgradePanel/Slot_Weapon/Button_Upgrade 满级)");
    EXPECT_FALSE(Answers("UISlotUpgradePanel/Slot_Weapon/Button_Upgrade"));

    // The same screens, over a store that is filled afresh.
    Play(R"(tap UISlotUpgradePanel/Button_Close
            tap UIMainPanel/Toggle_Level)");
    GameClientManager::Instance().Logout();
    // The button must go back from 满级 to 升级, which shows that nothing of the former role's top
    // level has stayed in the panel.
    Play(R"(tap UILoginPanel/Button_Login
            tap UISignInPanel/Button_Close
            maybe tap UIGetRewardPanel/Button_Close
            tap UIMainPanel/Toggle_Role
            tap UIRolePanel/Button_SlotUpgrade
            see UISlotUpgradePanel/Slot_Weapon/Button_Upgrade 升级)");
}

TEST_F(HeroScreens, TheSlotCostsCountTheGoldThatComesInWhileTheyShow) {
    const int level = Store().GetSlotLv(E_SlotType::Weapon);
    const EquipPositionCfg& next = *CfgHandle::GetEquipPositionCfg(static_cast<int>(E_SlotType::Weapon), level);
    // With no gold the button starts disabled, so its answering later can only be due to the gold
    // that comes in.
    ItemHandle::GetItemByItemId(GlobalConstData::GoldItemId)->SetCount(0);
    Play("tap UIRolePanel/Button_SlotUpgrade");
    EXPECT_FALSE(Answers("UISlotUpgradePanel/Slot_Weapon/Button_Upgrade"));

    // The fights go on behind the popup, and their gold comes in.
    ItemHandle::AddNewBagItem(ItemHandle::CreateTmpBagItem(GlobalConstData::GoldItemId, next.Cost));
    // The panel has not been opened again, so the label and the button must have followed the bag
    // by themselves.
    const std::string shown = FindWidget("UISlotUpgradePanel/Slot_Weapon/Text_Cost")->GetComponent<Label>()->Text;
    EXPECT_THAT(shown, testing::HasSubstr(Format(">{0}</color>/{1}", GameManager::Instance().Gold(), next.Cost)));
    EXPECT_TRUE(Answers("UISlotUpgradePanel/Slot_Weapon/Button_Upgrade"));
}

TEST_F(HeroScreens, TheTowerCountdownRunsToLocalMidnightAndThenToTheNext) {
    // Far from UTC, so that a day counted in UTC would show.
    const TimeZone zone("Asia/Shanghai");
    // Broken down after the zone is set, so the date is today's in Shanghai and mktime below turns
    // it back by the same zone.
    std::tm evening = [] {
        const std::time_t now = Util::GetTimestamp();
        std::tm local{};
        localtime_r(&now, &local);
        return local;
    }();
    evening.tm_hour = 23;
    evening.tm_min = 59;
    evening.tm_sec = 30;
    // Leaves it to mktime to find out whether summer time applies.
    evening.tm_isdst = -1;
    Clock::Instance().Simulate(static_cast<double>(std::mktime(&evening)));

    const TowerCfg& floor = *TowerCfg::AllData().front();
    UIManager::Instance().OpenPanel<UITowerTeamEditorPanel>(false, E_PanelLayer::Bottom, {floor.Group_TowerID, floor.Group_NumberOfPlies});
    // At 23:59:30 there are 30 seconds left, which shows as 00:00: and some seconds. Forty seconds
    // later it is 00:00:10, and the next midnight is 23:59:50 away. The seconds are left out of
    // the match, as they keep running.
    Play(R"(see UITowerTeamEditorPanel/Text_ChallengeTime 00:00:
            wait 40
            see UITowerTeamEditorPanel/Text_ChallengeTime 23:59:)");
}

TEST_F(HeroScreens, LearnedSkillsComeFirstInEveryOrder) {
    // By id, the grades are 1, 1, 3 and 1.
    const SkillDataList skills = Map(std::vector<SkillServerData>{{1001, 0, 0}, {1002, 0, 4}, {1007, 0, 2}, {1003, 0, 4}},
                                     [](const SkillServerData& skill) { return std::make_shared<SkillServerData>(skill); });
    const auto idsIn = [&](HeroSkills::Order order) { return Map(HeroSkills::Sorted(skills, order), &SkillServerData::Id); };
    using enum HeroSkills::Order;
    // 1002 and 1003 have the same grade and level, and keep this order in both directions, so a
    // descending list is not simply the ascending one reversed.
    EXPECT_THAT(idsIn(QualityAscending), testing::ElementsAre(1002, 1003, 1007, 1001));
    EXPECT_THAT(idsIn(QualityDescending), testing::ElementsAre(1007, 1002, 1003, 1001));
    // By level alone 1001 would come first with its 0, but being learned is compared before the
    // level.
    EXPECT_THAT(idsIn(LevelAscending), testing::ElementsAre(1007, 1002, 1003, 1001));
    EXPECT_THAT(idsIn(LevelDescending), testing::ElementsAre(1002, 1003, 1007, 1001));
}

}  // namespace
