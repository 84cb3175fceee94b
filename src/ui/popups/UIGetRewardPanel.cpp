/*
 * Fills the reward popup and leads on to whatever waits behind it. Opening reads the reward type,
 * binds either the item rows or the skill rows and then raises the reward event. A tap on the
 * background, the close button or the scroll view closes the popup and asks for the next one.
 */
#include "ui/popups/UIGetRewardPanel.h"

#include "data/config/CfgHandle.h"
#include "data/config/SkillTables.h"
#include "data/player/GameDataManager.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/SpriteHandle.h"
#include "ui/UIHandle.h"
#include "ui/items/RewardItem.h"
#include "ui/widgets/SpecialScrollRect.h"

void SkillUpgradeItem::Describe(Fields& field) {
    field("countText", _countText);
    field("iconImage", _iconImage);
    field("frameImage", _frameImage);
}

void SkillUpgradeItem::OnInit(const SkillDataPtr& skill) {
    const SkillCfg* cfg = CfgHandle::GetSkillCfg(skill->Id, skill->Lv);
    const SkillXCostCfg* cost = CfgHandle::GetSkillXCostCfg(skill->Id, skill->Lv);
    // A skill level without its config or its cost entry hides the row, since the icon comes from
    // the first and the frame from the second.
    if (!cfg || !cost) return SetActive(false);
    const SkillDataPtr old = GameDataManager::Instance().GetSkillData(skill->Id);
    // A skill that the player does not have yet counts as level 0, so learning it reads 0→1.
    _countText->Text = Format("{0}→{1}", old ? old->Lv : 0, skill->Lv);
    _iconImage->Picture = Sprite::Load(cfg->Icon);
    _frameImage->OverridePicture = SpriteHandle::GetItemFrameSprite(cost->Quality);
}

void UIGetRewardPanel::GetUIComponents() { Scroll_Reward = GetUI<SpecialScrollRect>("Scroll_Reward"); }

void UIGetRewardPanel::AddUIListeners() {
    OnClick("Button_Bg", &UIGetRewardPanel::CloseAndShowNext);
    OnClick("Button_Close", &UIGetRewardPanel::CloseAndShowNext);
    Scroll_Reward->RegistClickEvent([this] { CloseAndShowNext(); });
}

void UIGetRewardPanel::OnOpen(const Args& args) {
    const auto type = args.Require<E_RewardType>(0);
    const auto items = type == E_RewardType::Item ? args.Require<BagItemList>(1) : BagItemList();
    // Only the list that matches the type is required as an argument; the other stays empty and is
    // still passed to the refresh, so its rows follow this opening too.
    const auto skills = type == E_RewardType::Skill ? args.Require<SkillDataList>(1) : SkillDataList();
    UIHandle::RefreshItemList(items, _rewardItemList, GetUI<RewardItem>("RewardItem"));
    UIHandle::RefreshItemList(skills, _skillItemList, GetUI<SkillUpgradeItem>("SkillUpgradeItem"));
    for (const Handle<RewardItem>& row : _rewardItemList) row->SetClickState(true);

    Show("Root_List", !items.empty() || !skills.empty());
    SetText("Text_Title", args.GetOr<std::string>(2));
    Scroll_Reward->ScrollToStart();
    // Raised last, when the rows and the title are already set.
    ActionManager::Instance().Invoke(EventKey::GetReward);
}

/// Not in the close hook: the popup is still on the open list there, so a waiting reward would only be queued again.
void UIGetRewardPanel::CloseAndShowNext() {
    CloseSelf(false);
    UIHandle::ShowItemList();
}
