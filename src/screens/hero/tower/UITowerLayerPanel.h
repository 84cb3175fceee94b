#pragma once

#include <vector>

#include "ui/base/UIPanelBase.h"
#include "ui/base/UISimpleItem.h"

class Button;
class Image;
class Label;
class RewardItem;
struct TowerCfg;

/// One floor and its rewards: done, next to fight, or still locked.
class TowerLayerItem : public Component {
public:
    void Describe(Fields& field) override;
    void Init(const TowerCfg& cfg);

private:
    void Awake() override;
    void OnClick() const;

    Handle<Label> _layerText;
    Handle<RewardItem> _rewardItem;
    Handle<Button> _clickBtn;
    Handle<Node> _selectGo, _lockGo, _completeGo;
    Handle<Image> _bgImg;
    Rows<RewardItem> _rewardItemList;
    int _curLayer = 0;
    int _towerId = 0;
};

/// The floors of one tower, the highest at the top. Argument: the tower's id.
class UITowerLayerPanel : public UIPanelBase {
private:
    void AddUIListeners() override;
    void OnOpen(const Args& args) override;
    void OnSetLayerItem(Node& cell, int index);

    std::vector<const TowerCfg*> _cfgList;
};
