#pragma once

#include <string>

#include "data/items/BagItem.h"
#include "ui/base/UIPopupBase.h"
#include "ui/base/UISimpleItem.h"

class EntryAttrItem;
class EquipmentItem;
class SimpleAttrChangeItem;

/// Chooses, compares and puts on equipment. Arguments: {true, the worn piece, slot} for the hero, or
/// {false, the girl, her uid, slot} for a girl, whose slot may be left out.
class UIEquipmentPanel : public UIPopupBase {
protected:
    void AddUIListeners() override;
    void OnOpen(const Args& args) override;

private:
    void RefreshItemList(E_SlotType slot);
    void ShowPieces();
    void SelectEquipment(EquipmentItem* item);
    void SelectCurEquipment();
    void ShowDetails(const BagItem& piece, const ItemCfg& cfg);
    BagItemPtr WornPiece() const;

    void OnClickDetails();
    void OnClickAddSuit();
    void OnClickEquip();
    void OnClickUnEquip();

    bool _isPlayer = true;
    std::string _girlUid;
    E_SlotType _slot = E_SlotType::Weapon;
    Handle<EquipmentItem> _curItem;
    Rows<EquipmentItem> _itemList;
    Rows<SimpleAttrChangeItem> _attrItemList;
    Rows<EntryAttrItem> _entryItemList;
};
