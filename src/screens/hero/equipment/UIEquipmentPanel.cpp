/*
 * Lists the bag's pieces for one slot, shows the selected one against the piece now worn, and
 * sends requests to put on or take off. A slot toggle goes through RefreshItemList, while a new
 * sort order goes straight to ShowPieces, which rebuilds the rows and ends in SelectEquipment.
 * That method fills the details, so each rebuild also refreshes the comparison and the buttons.
 * _isPlayer decides between hero and girl throughout: the item type, the worn piece and the
 * request.
 */
#include "screens/hero/equipment/UIEquipmentPanel.h"

#include "data/config/GlobalConstData.h"
#include "data/config/ItemTables.h"
#include "data/items/BagManager.h"
#include "data/items/ItemOrder.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Lists.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "framework/SaveData.h"
#include "framework/TextHandle.h"
#include "net/GameClientManager.h"
#include "screens/hero/equipment/EquipmentItem.h"
#include "screens/hero/equipment/SlotNames.h"
#include "screens/hero/equipment/UISuitPanel.h"
#include "screens/hero/equipment/UISuitStonePanel.h"
#include "screens/hero/equipment/Wearing.h"
#include "ui/UIHandle.h"
#include "ui/UIManager.h"
#include "ui/items/AttributeRows.h"
#include "ui/items/ItemPicture.h"

namespace {

/// A piece's attributes, each marked against the other piece's. One that the other lacks is a gain.
std::vector<AttrChange> Compared(const ItemCfg& piece, const ItemCfg* other) {
    std::vector<AttrChange> attributes = SimpleAttrChangeItem::Parse(piece.EquipmentBasicAttribute);
    // Without another piece the list is empty, so the loop below leaves each attribute marked as a
    // gain.
    const auto others = other ? SimpleAttrChangeItem::Parse(other->EquipmentBasicAttribute) : std::vector<AttrChange>();
    for (AttrChange& attribute : attributes) {
        attribute.IsUp = true;
        for (const AttrChange& rival : others) {
            if (rival.AttrId != attribute.AttrId) continue;
            // Against a rival value of 100, 120 is up, 100 is equal and not up, and 80 is neither.
            attribute.IsEquals = attribute.AttrValue == rival.AttrValue;
            attribute.IsUp = attribute.AttrValue > rival.AttrValue;
        }
    }
    return attributes;
}

}  // namespace

void UIEquipmentPanel::AddUIListeners() {
    CloseOn({"Button_BG", "Button_Close"});
    for (const auto& [slot, name] : SlotNames) {
        GetUI<Toggle>(Format("Toggle_{0}", name))->OnValueChanged.Add(this, [this, slot = slot](bool isOn) {
            // The toggle that goes off reports a change as well, and only the one that goes on
            // names the new slot.
            if (isOn) RefreshItemList(slot);
        });
    }
    GetUI<Dropdown>("Dropdown_Sort")->OnValueChanged.Add(this, [this](int) { ShowPieces(); });
    OnClick("Button_Details", &UIEquipmentPanel::OnClickDetails);
    OnClick("Button_AddSuit", &UIEquipmentPanel::OnClickAddSuit);
    OnClick("Button_Equip", &UIEquipmentPanel::OnClickEquip);
    OnClick("Button_UnEquip", &UIEquipmentPanel::OnClickUnEquip);
}

void UIEquipmentPanel::OnOpen(const Args& args) {
    _isPlayer = args.Require<bool>(0);
    _girlUid = _isPlayer ? "" : args.Require<std::string>(2);
    // Position 2 holds the slot for the hero but the uid for a girl, so _isPlayer must be read
    // before the other arguments.
    const E_SlotType slot = _isPlayer ? args.Require<E_SlotType>(2) : args.GetOr(3, E_SlotType::GirlWeapon);
    Listen(EventKey::RefreshSuitCount, &UIEquipmentPanel::SelectCurEquipment);
    Show("Player_ToggleGroup", _isPlayer);
    Show("Girl_ToggleGroup", !_isPlayer);
    // The toggle is set silently because the list is filled by the next call. Relying on the event
    // would fill nothing when the toggle was already on.
    if (const auto toggle = FindUI<Toggle>(Format("Toggle_{0}", NameOf(slot)))) toggle->SetIsOnWithoutNotify(true);
    RefreshItemList(slot);
}

void UIEquipmentPanel::RefreshItemList(E_SlotType slot) {
    _slot = slot;
    SaveData::Instance().Read(slot);
    ShowPieces();
}

void UIEquipmentPanel::ShowPieces() {
    const ItemType kind = _isPlayer ? ItemType::Equip : ItemType::MonsterGirlEquip;
    BagItemList pieces = BagManager::Instance().GetBagItemListByItemType(kind);
    // Pieces without a config are dropped here, and SelectEquipment relies on that when it
    // dereferences the config of a row.
    std::erase_if(pieces, [this](const BagItemPtr& piece) { return !piece->Cfg() || E_SlotType{piece->Cfg()->Sheath} != _slot; });
    pieces = SortedItems(std::move(pieces), ItemOrder{GetUI<Dropdown>("Dropdown_Sort")->Value()});
    UIHandle::RefreshItemList(pieces, _itemList, GetUI<EquipmentItem>("EquipmentItem"));
    for (EquipmentItem* row : _itemList) row->RegistClickEvent([this](EquipmentItem& tapped) { SelectEquipment(&tapped); });

    // The selection stays with its row. A row that is hidden now still holds its piece, which is looked for instead.
    auto kept = std::ranges::find(pieces, _curItem ? _curItem->Item() : nullptr);
    // This happens when nothing was selected yet, or when the piece of a row that is now hidden
    // has left the list. The first piece is taken and the list scrolls back to it.
    if (kept == pieces.end()) {
        kept = pieces.begin();
        GetUI<ScrollView>("Scroll_Item")->ScrollToStart();
    }
    // The rows are bound in the order of the pieces, so the offset is the row number. With no
    // pieces there is no row to take, and null shows the empty state.
    SelectEquipment(pieces.empty() ? nullptr : _itemList[kept - pieces.begin()].Get());
}

void UIEquipmentPanel::SelectEquipment(EquipmentItem* item) {
    MoveSelection(_curItem, item);
    Show("Root_CurEquip", item != nullptr);
    Show("Root_NullEquip", item == nullptr);
    if (item) ShowDetails(*item->Item(), *item->Cfg());
}

// Selecting the same row again is how the details are redrawn after a suit change.
void UIEquipmentPanel::SelectCurEquipment() { SelectEquipment(_curItem); }

void UIEquipmentPanel::ShowDetails(const BagItem& piece, const ItemCfg& cfg) {
    const EquipmentItemData record = Wearing::RecordOf(piece);
    ShowItemPicture(&cfg, GetUI<Image>("Image_Icon"), GetUI<Image>("Image_Frame"));
    SetText("Text_EquipName", TextHandle::GetText(cfg.Name));
    SetText("Text_Lv", std::to_string(cfg.Lv));
    SetText("Text_Rare", TextHandle::GetText(GlobalConstData::GradeName(cfg.Grade)));
    SetText("Text_Suit", SuitName(record.SuitId));
    Show("Button_Details", record.SuitId > 0);
    Show("Button_AddSuit", record.SuitId <= 0);
    Show("Button_Equip", !record.IsEquip);
    // Only a girl's piece can be taken off. For the hero, a worn piece shows neither button, and
    // he changes it by putting on another.
    Show("Button_UnEquip", record.IsEquip && !_isPlayer);

    const BagItemPtr worn = WornPiece();
    // A worn piece is compared with itself, so its attributes come out equal. Any other is
    // compared with the one in the slot, or with nothing if the slot is empty.
    const ItemCfg* other = record.IsEquip ? &cfg : worn ? worn->Cfg() : nullptr;
    UIHandle::RefreshItemList(Compared(cfg, other), _attrItemList, GetUI<SimpleAttrChangeItem>("AttrItem"));
    UIHandle::RefreshItemList(record.EntryIdList, _entryItemList, GetUI<EntryAttrItem>("EntryItem"));
    Show("Go_NoEntry", record.EntryIdList.empty());
}

BagItemPtr UIEquipmentPanel::WornPiece() const {
    return _isPlayer ? GameDataManager::Instance().GetPlayerEquipmentBySlotType(_slot) : Wearing::OfGirl(_girlUid, _slot);
}

void UIEquipmentPanel::OnClickDetails() {
    const int suitId = Wearing::RecordOf(*_curItem->Item()).SuitId;
    UIManager::Instance().OpenPanel<UISuitPanel>(false, E_PanelLayer::Middle, {suitId});
}

void UIEquipmentPanel::OnClickAddSuit() {
    UIManager::Instance().OpenPanel<UISuitStonePanel>(true, E_PanelLayer::Middle, {_curItem->Item()});
}

// The replies apply what was sent: the selection may have moved on by then.
void UIEquipmentPanel::OnClickEquip() {
    const BagItemPtr piece = _curItem->Item();
    GameClientManager& client = GameClientManager::Instance();
    if (_isPlayer) {
        client.PlayerEquip(*piece, static_cast<int>(_slot), [this, piece, slot = _slot](const std::string&) {
            // Nothing changes locally until the reply arrives. Wearing is updated before
            // ShowPieces, which reads the worn marks and the comparison from the new state.
            Wearing::PutOnHero(piece, slot);
            ShowPieces();
        });
    } else {
        client.GirlEquip(_girlUid, *piece, [this, piece, slot = _slot, girlUid = _girlUid](const std::string&) {
            Wearing::PutOnGirl(*piece, slot, girlUid);
            ShowPieces();
        });
    }
}

void UIEquipmentPanel::OnClickUnEquip() {
    const BagItemPtr piece = _curItem->Item();
    // As with equipping, the record changes only in the reply, and the redraw follows it.
    GameClientManager::Instance().GirlUnequip(_girlUid, *piece, [this, piece](const std::string&) {
        Wearing::TakeOffGirl(*piece);
        ShowPieces();
    });
}
