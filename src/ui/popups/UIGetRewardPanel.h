#pragma once

#include "data/player/SkillServerData.h"
#include "ui/base/UIPanelBase.h"
#include "ui/base/UISimpleItem.h"

class Image;
class Label;
class RewardItem;
class SpecialScrollRect;

enum class E_RewardType { Item, Skill };

/// A skill's old and new level. Bind it before the new level is stored, since the old one is read from the store.
class SkillUpgradeItem : public UISimpleItem<SkillDataPtr> {
public:
    void Describe(Fields& field) override;

protected:
    void OnInit(const SkillDataPtr& skill) override;

private:
    Handle<Label> _countText;
    Handle<Image> _iconImage, _frameImage;
};

/// What the player has just received. Arguments: the E_RewardType, a BagItemList or a SkillDataList, and the title.
/// Closing it shows whatever waits in the after-popup queue.
class UIGetRewardPanel : public UIPanelBase {
protected:
    void GetUIComponents() override;
    void AddUIListeners() override;
    void OnOpen(const Args& args) override;

private:
    void CloseAndShowNext();

    Handle<SpecialScrollRect> Scroll_Reward;
    Rows<RewardItem> _rewardItemList;
    Rows<SkillUpgradeItem> _skillItemList;
};
