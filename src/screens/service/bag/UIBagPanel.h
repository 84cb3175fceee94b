#pragma once

#include <vector>

#include "data/items/BagItem.h"
#include "ui/base/UIPopupBase.h"
#include "ui/items/SelectableItem.h"

class Dropdown;
class Image;
class Label;
class UIScrollRect;

/// One stack in the bag. Equipment shows its level and worn mark, anything else its count.
class ShowBagItem : public SelectableItem<ShowBagItem, BagItemPtr> {
public:
    void Describe(Fields& field) override;

    const BagItemPtr& Item() const { return _item; }
    const ItemCfg* Cfg() const { return _cfg; }
    void RegistLongClickEvent(std::function<void(ShowBagItem&)> callback);

private:
    void OnInit(const BagItemPtr& item) override;

    Handle<Image> _frameImage, _iconImage;
    Handle<Label> _lvText, _countText;
    Handle<Node> _lvRoot, _equipGo;
    BagItemPtr _item;
    const ItemCfg* _cfg = nullptr;
};

/// The bag, in five tabs that each remember their order. Only the cells in view exist, however full it is.
class UIBagPanel : public UIPopupBase {
private:
    void GetUIComponents() override;
    void AddUIListeners() override;
    void OnOpen(const Args& args) override;
    void SwitchTab(size_t tab);
    void OnDropdownChanged(int value);
    void OnBagItemCountChange(const Args& args);
    void FillCell(Node& cell, int index) const;

    Handle<UIScrollRect> _grid;
    std::vector<ItemType> _typeList;
    /// In the order shown.
    BagItemList _curBagItemList;
    int _curSort = 0;
};
