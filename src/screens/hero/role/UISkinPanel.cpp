/*
 * Lists the looks from the skin table and asks the server to change to the selected one. Opening
 * fills the rows, gives each its tap handler and selects the first, so confirming works without a
 * tap. The local avatar is changed only in the callback of the server request, not at the moment
 * of the press.
 */
#include "screens/hero/role/UISkinPanel.h"

#include <utility>

#include "data/config/HeroTables.h"
#include "data/items/ItemHandle.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Lists.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/TextHandle.h"
#include "net/GameClientManager.h"
#include "screens/hero/role/SimpleAttrItem.h"
#include "ui/UIHandle.h"

bool AvatarItem::IsUnlocked(const PlayerSkinCfg& skin) {
    enum { ByItem = 1, ByStage, ByLevel };
    const GameDataManager& store = GameDataManager::Instance();
    const int first = ElementOr(skin.UnlockValue, 0);
    switch (skin.UnlockType) {
        case ByItem: return ItemHandle::GetItemByItemId(first) != nullptr;
        // Pairs compare the chapter first and the stage only on a tie. If chapter 3, stage 5 is
        // required, having reached 4-1 or 3-5 is enough, but 3-4 is not.
        case ByStage: return std::pair(store.MaxChapter, store.MaxLevel) >= std::pair(first, ElementOr(skin.UnlockValue, 1));
        case ByLevel: return store.PlayerLv >= first;
        // A look with any other unlock type is free to use from the start.
        default: return true;
    }
}

void AvatarItem::Describe(Fields& field) {
    SelectableItem::Describe(field);
    field("avatarImage", _avatarImage);
    field("frameImage", _frameImage);
    field("lockGo", _lockGo);
    field("lockText", _lockText);
    field("attrItem", _attrItem);
    field("attrRoot", _attrRoot);
    field("nullAttr", _nullAttr);
}

void AvatarItem::OnInit(const PlayerSkinCfg* const& cfg) {
    _cfg = cfg;
    _avatarImage->Picture = Sprite::Load(cfg->Image);
    _frameImage->Picture = Sprite::Load(UIHandle::GetSkinGradePath(cfg->Grade));
    _lockText->Text = TextHandle::GetText(cfg->UnlockCondition);

    // One result drives the lock, the bonuses and the button, so a locked look shows its condition
    // and cannot be tapped.
    const bool isUnlocked = IsUnlocked(*cfg);
    _lockGo->SetActive(!isUnlocked);
    _attrRoot->SetActive(isUnlocked);
    GetComponent<Button>()->Interactable = isUnlocked;

    UIHandle::RefreshItemList(SimpleAttrItem::Parse(cfg->Attr), _attrItemList, _attrItem);
    _nullAttr->SetActive(cfg->Attr.empty());
    // Rows can be bound again, so the highlight of an earlier selection has to be cleared.
    UnSelect();
}

void UISkinPanel::AddUIListeners() {
    CloseOn({"Button_BG", "Button_Close"});
    OnClick("Button_Enter", &UISkinPanel::OnClickEnter);
}

void UISkinPanel::OnOpen(const Args&) {
    UIHandle::RefreshItemList(PlayerSkinCfg::AllData(), _skinItemList, GetUI<AvatarItem>("AvatarItem"));
    for (AvatarItem* row : _skinItemList) row->RegistClickEvent([this](AvatarItem& tapped) { SelectItem(tapped); });
    if (!_skinItemList.empty()) SelectItem(*_skinItemList.front());
}

void UISkinPanel::SelectItem(AvatarItem& item) { MoveSelection(_curItem, &item); }

void UISkinPanel::OnClickEnter() {
    if (!_curItem) return;
    const int id = _curItem->Cfg()->Id;
    // The id is captured by value because the selection may have moved on by the time the callback
    // runs.
    GameClientManager::Instance().ChangePlayerAvatar(id, [id](const std::string&) { GameDataManager::Instance().ChangeAvatar(id); });
}
