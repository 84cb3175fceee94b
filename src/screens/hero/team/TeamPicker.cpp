/*
 * Edits a team of girl ids in place, through a span over storage that the caller owns and must
 * keep alive and unmoved while the picker is in use. A tap on a roster icon fills the first free
 * place, and a slot's button frees its girl's place without shifting the others. Both end in
 * ShowTeam, which redraws the slots and the roster marks from the span and then reports the
 * change.
 */
#include "screens/hero/team/TeamPicker.h"

#include <algorithm>

#include "battle/director/BattleManager.h"
#include "data/config/GirlTables.h"
#include "data/items/BagManager.h"
#include "engine/core/Lists.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/TextHandle.h"
#include "ui/UIHandle.h"

void GirlTeamSlotItem::Describe(Fields& field) {
    field("avatarImage", _avatarImage);
    field("nameText", _nameText);
    field("lvText", _lvText);
    field("removeBtn", _removeBtn);
    field("root", _root);
}

void GirlTeamSlotItem::Awake() { _removeBtn->OnClick.Add(this, &GirlTeamSlotItem::OnClickRemove); }

void GirlTeamSlotItem::Init(BagItemPtr girl) {
    _item = std::move(girl);
    _root->SetActive(_item != nullptr);
    if (!_item) return;
    if (const auto data = _item->GetExternData<GirlItemData>()) _lvText->Text = ToText(data->Lv);
    if (const MonsterGirlCfg* cfg = MonsterGirlCfg::GetDataById(_item->BaseID)) {
        UIHandle::LoadSprite(_avatarImage, cfg->Avatar);
        _nameText->Text = TextHandle::GetText(cfg->Name);
    }
}

void GirlTeamSlotItem::OnClickRemove() {
    _root->SetActive(false);
    // The local copy keeps the girl alive through the call: the callback leads to ShowTeam, which
    // runs Init on this very slot and replaces `_item`.
    if (const BagItemPtr girl = _item; girl && _removeCallback) _removeCallback(*girl);
}

void TeamPicker::Describe(Fields& field) {
    field("girlRoot", _girlRoot);
    field("emptyGo", _emptyGo);
}

void TeamPicker::Edit(std::span<std::string> team, Action onChanged) {
    _team = team;
    _onChanged = std::move(onChanged);
    _slotItemList = GetNode().GetComponentsInChildren<GirlTeamSlotItem>();
    for (const auto& slot : _slotItemList) slot->SetRemoveCallback(std::bind_front(&TeamPicker::RemoveGirlTeamPos, this));

    const BagItemList girls = BagManager::Instance().GetBagItemListByItemType(ItemType::MonsterGirl);
    UIManager::Instance().RefreshItemList(girls, _iconItemList, _girlRoot);
    for (const auto& icon : _iconItemList) icon->RegistClickEvent(std::bind_front(&TeamPicker::OnSelectItem, this));
    _emptyGo->SetActive(girls.empty());
    ShowTeam();
}

// Sums what the slots hold, not the ids of the team, so an id that no longer yields a bag item
// adds nothing. The result is current only after ShowTeam.
int64_t TeamPicker::GirlsPower() const {
    int64_t total = 0;
    for (const auto& slot : _slotItemList) {
        if (slot->Item()) total += BattleManager::GetGirlPowerPoint(*slot->Item());
    }
    return total;
}

void TeamPicker::OnSelectItem(const UIMonsterIconItem& icon) {
    const std::string& uid = icon.Item()->ID;
    if (Contains(_team, uid)) return;
    // When no place is free, the team stays as it is, though ShowTeam still runs and reports.
    if (const auto place = std::ranges::find(_team, ""); place != _team.end()) *place = uid;
    ShowTeam();
}

void TeamPicker::RemoveGirlTeamPos(const BagItem& girl) {
    std::ranges::replace(_team, girl.ID, "");
    ShowTeam();
}

void TeamPicker::ShowTeam() {
    for (size_t place = 0; place < _slotItemList.size(); ++place) {
        // Slots pair with places by their order among the child nodes; ElementOr covers slots
        // beyond the end of the team.
        _slotItemList[place]->Init(BagManager::Instance().GetBagItemByUniqueId(ElementOr(_team, place)));
    }
    for (const auto& icon : _iconItemList) Contains(_team, icon->Item()->ID) ? icon->Select() : icon->UnSelect();
    // Comes after the slots are filled, because a listener may ask for GirlsPower, which reads
    // them.
    _onChanged();
}
