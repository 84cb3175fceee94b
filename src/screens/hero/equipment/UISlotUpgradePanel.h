#pragma once

#include "data/config/Enums.h"
#include "engine/core/Color.h"
#include "ui/base/UIPopupBase.h"
#include "ui/base/UISimpleItem.h"

class Button;
class Image;
class Label;
class SimpleAttrItem;
struct EquipPositionCfg;

/// One of the hero's equipment slots: its level, what the next one adds and what that costs.
class UISlotUpgradeItem : public Component {
public:
    void Describe(Fields& field) override;
    void Refresh();

private:
    void Awake() override;
    void ShowGains(const EquipPositionCfg& level);
    void ShowCost(const EquipPositionCfg& level);
    void OnClick();

    E_SlotType _type = E_SlotType::Weapon;
    Handle<SimpleAttrItem> _item;
    Rows<SimpleAttrItem> _itemList;
    Handle<Label> _lvText, _itemCount;
    Handle<Image> _itemIcon;
    Handle<Button> _upgradeBtn;
    Color _normalColor, _redColor;
};

/// Upgrades the hero's equipment slots, whose levels stay whatever he wears in them.
class UISlotUpgradePanel : public UIPopupBase {
protected:
    void AddUIListeners() override;
    void OnOpen(const Args& args) override;
    void OnRefresh(const Args& args) override;

private:
    void OnClickResolve();
};
