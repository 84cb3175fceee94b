/*
 * Shows a reward and keeps its count right when the player's level changes. OnInit stores the
 * item, which the click handler and the level listener read later, so both follow the latest
 * binding.
 */
#include "ui/items/RewardItem.h"

#include "data/config/HeroTables.h"
#include "data/player/GameDataManager.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/ActionManager.h"
#include "ui/items/ItemPicture.h"
#include "ui/popups/UIItemPanel.h"
#include "ui/widgets/UIAction.h"

void RewardItem::Describe(Fields& field) {
    field("countText", _countText);
    field("iconImage", _iconImage);
    field("frameImage", _frameImage);
    field("action", _action);
    field("isCanClick", _isCanClick);
}

void RewardItem::SetExtendStr(const std::string& text) {
    // Kept as well as shown, because a level change writes the whole text anew. One call per
    // binding is enough; a second would append the suffix twice.
    _extendStr = text;
    if (_countText) _countText->Text += text;
}

void RewardItem::OnInit(const BagItemPtr& item) {
    _item = item;
    ShowItemPicture(item ? item->Cfg() : nullptr, _iconImage, _frameImage);
    if (_countText) _countText->Text = item ? CountText() : "";
}

void RewardItem::Awake() {
    if (_action) _action->AddPointClick(this, &RewardItem::OnClick);
}

void RewardItem::OnEnable() {
    ActionManager::Instance().AddListener(EventKey::RefreshPlayerLv, this, &RewardItem::OnPlayerLvChanged);
}

void RewardItem::OnDisable() { ActionManager::Instance().RemoveListeners(this); }

void RewardItem::OnPlayerLvChanged() {
    // Only experience boxes depend on the level, so other rewards keep their text.
    if (_countText && _item && _item->ItemType == ItemType::ExpBox) _countText->Text = CountText() + _extendStr;
}

void RewardItem::OnClick() const {
    if (_isCanClick && _item) UIItemPanel::ShowItem(_item);
}

/// An experience box counts as the experience that it is worth at the player's level.
std::string RewardItem::CountText() const {
    // Needs a non-null _item; both callers check it. With a Count of 3 and an ExpShare of 50 the
    // box shows 150, and a level without a config row shows 0.
    if (_item->ItemType != ItemType::ExpBox) return std::to_string(_item->Count);
    const LvCfg* level = LvCfg::GetDataById(GameDataManager::Instance().PlayerLv);
    return std::to_string(level ? _item->Count * level->ExpShare : 0);
}
