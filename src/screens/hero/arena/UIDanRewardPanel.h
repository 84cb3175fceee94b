#pragma once

#include <string>
#include <vector>

#include "ui/base/UIPopupBase.h"
#include "ui/base/UISimpleItem.h"

class Image;
class Label;
class RewardItem;
struct MonsterGirlDivisionCfg;

/// One division with its daily, weekly and one-time rewards, and a line that leads up to the next division.
class DanRewardItem : public UISimpleItem<const MonsterGirlDivisionCfg*> {
public:
    void Describe(Fields& field) override;

    void HideLine() { _lineGo->SetActive(false); }
    const MonsterGirlDivisionCfg* Cfg() const { return _cfg; }

private:
    void OnInit(const Data& cfg) override;
    void ShowRewards(const std::vector<std::string>& rewards, Rows<RewardItem>& rows, Node* root) const;

    Handle<Label> _danText;
    Handle<Image> _danImage;
    Handle<Node> _lineGo, _lineEnableGo, _getGo;
    Handle<RewardItem> _rewardItem;
    Handle<Node> _dayRewardRoot, _weekRewardRoot, _danRewardRoot;
    Rows<RewardItem> _dayRewardItemList, _weekRewardItemList, _danRewardItemList;
    const MonsterGirlDivisionCfg* _cfg = nullptr;
};

/// The ladder of divisions, the highest at the top, scrolled to the next one to reach.
class UIDanRewardPanel : public UIPopupBase {
private:
    void AddUIListeners() override { CloseOn({"Button_BG", "Button_Close"}); }
    void OnOpen(const Args&) override;
    void StackRows();

    Rows<DanRewardItem> _rewardItemList;
};
