/*
 * Binds a row to a bag piece and keeps the piece and its config, which the equipment panel reads
 * back from the selected row.
 */
#include "screens/hero/equipment/EquipmentItem.h"

#include "data/config/ItemTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "screens/hero/equipment/Wearing.h"
#include "ui/items/ItemPicture.h"

void EquipmentItem::Describe(Fields& field) {
    SelectableItem::Describe(field);
    field("frameImage", _frameImage);
    field("iconImage", _iconImage);
    field("lvText", _lvText);
    field("root", _root);
    field("isEquip", _isEquip);
}

void EquipmentItem::OnInit(const BagItemPtr& item) {
    _item = item;
    _cfg = item ? item->Cfg() : nullptr;
    ShowItemPicture(_cfg, _iconImage, _frameImage);
    _root->SetActive(_cfg != nullptr);
    UnSelect();
    // A config exists only if there is a piece, so the code below may dereference item.
    if (!_cfg) return;
    _lvText->Text = std::to_string(_cfg->Lv);
    // The worn mark is optional, and a template may leave it unbound.
    if (_isEquip) _isEquip->SetActive(Wearing::RecordOf(*item).IsEquip);
}
