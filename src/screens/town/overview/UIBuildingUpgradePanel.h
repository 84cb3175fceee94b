#pragma once

#include "ui/base/UIPopupBase.h"
#include "ui/base/UISimpleItem.h"

class Label;
class UIIconItem;
struct ArchitectureCfg;

/// What one level of a building brings: a text, or the icons of the recipes that it unlocks.
class UIBuindingUpgradeItem : public UISimpleItem<const ArchitectureCfg*> {
public:
    void Describe(Fields& field) override;

private:
    void OnInit(const Data& level) override;

    Handle<Label> Text_Lv, Text_Des;
    Handle<UIIconItem> Item;
    Handle<Node> Root_Item, Go_IsOld, _currentGo;
    Rows<UIIconItem> _itemList;
};

/// All levels of a building, scrolled to the present one. Arguments: the building type.
class UIBuildingUpgradePanel : public UIPopupBase {
private:
    void AddUIListeners() override { CloseOn({"Button_BG", "Button_Close"}); }
    void OnOpen(const Args& args) override;

    Rows<UIBuindingUpgradeItem> _itemList;
};
