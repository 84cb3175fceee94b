/*
 * Draws a girl's icon, frame and level in two kinds of cell, one that finds its widgets by name
 * and one that has them bound as fields and also accepts a null girl. Binding clears the selection
 * mark in both, so an owner marks its choice after filling the list. A click hands the cell itself
 * to the callback that the owner registered.
 */
#include "screens/hero/team/UIMonsterIconItem.h"

#include "data/config/GirlTables.h"
#include "data/town/TownRules.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "screens/town/girls/GirlRecord.h"
#include "ui/UIHandle.h"
#include "ui/items/ItemPicture.h"

namespace {

// Read from the girl's record on each call and not kept in the cell, whereas the level label
// changes only when the cell is bound again.
int LevelOf(const BagItemPtr& girl) {
    return girl ? GirlRecord(*girl).Lv : 0;
}

}  // namespace

void UIMonsterIconItem::AddUIListeners() { UIBase::OnClick("Button_Icon", &UIMonsterIconItem::OnClick); }

void UIMonsterIconItem::SetData(const BagItemPtr& girl, int index) {
    UIItemBase::SetData(girl, index);
    _item = girl;
    _cfg = MonsterGirlCfg::GetDataById(girl->BaseID);
    if (_cfg) SetSprite("Button_Icon", _cfg->Icon);
    ShowItemPicture(girl->Cfg(), nullptr, GetUI<Image>("GirlFrame"));
    SetText("Text_Lv", ToText(Lv()));
    UnSelect();
    Show("Go_IsWork", false);
    // Rebinding switches the button off again, so a list has to register its click callback after
    // each fill, as TeamPicker::Edit does.
    GetUI<Button>("Button_Icon")->Interactable = false;
}

void UIMonsterIconItem::RegistClickEvent(std::function<void(UIMonsterIconItem&)> callback) {
    _clickCallback = std::move(callback);
    GetUI<Button>("Button_Icon")->Interactable = true;
}

// Binding hides this mark, so the call belongs after SetData.
void UIMonsterIconItem::RefreshWorkState() { Show("Go_IsWork", _item && TownRules::WorkplaceOf(_item->ID) != E_BuildingType::None); }

int UIMonsterIconItem::Lv() const { return LevelOf(_item); }

void UIMonsterIconItem::OnClick() {
    // A copy, because the callback may rebind this cell.
    if (const auto callback = _clickCallback) callback(*this);
}

void MonsterIconItem::Describe(Fields& field) {
    field("iconBtn", _iconBtn);
    field("frameImage", _frameImage);
    field("lvText", _lvText);
    field("lvRoot", _lvRoot);
    field("selectGo", _selectGo);
}

void MonsterIconItem::Awake() { _iconBtn->OnClick.Add(this, &MonsterIconItem::OnClick); }

void MonsterIconItem::OnInit(const BagItemPtr& girl) {
    _item = girl;
    _cfg = girl ? MonsterGirlCfg::GetDataById(girl->BaseID) : nullptr;
    _iconBtn->SetActive(girl != nullptr);
    _lvRoot->SetActive(girl != nullptr);
    if (_cfg) UIHandle::LoadSprite(_iconBtn->GetComponent<Image>(), _cfg->Icon);
    ShowItemPicture(girl ? girl->Cfg() : nullptr, nullptr, _frameImage);
    _lvText->Text = ToText(Lv());
    UnSelect();
}

int MonsterIconItem::Lv() const { return LevelOf(_item); }

void MonsterIconItem::OnClick() {
    // Copied here too: a callback that registers a new one would otherwise destroy the function
    // while it is running.
    if (const auto callback = _clickCallback) callback(*this);
}
