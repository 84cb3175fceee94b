/*
 * Offers the canteen's dishes and orders the one that is tapped. OnOpen selects the recipes by
 * building and binds one row to each; a row joins its recipe to the buff with the same id and
 * hands the tap to Recipes.
 */
#include "screens/town/recipes/UIBuffSelectPanel.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/TextHandle.h"
#include "framework/Util.h"
#include "screens/town/recipes/ConsumableItem.h"
#include "screens/town/recipes/Recipes.h"
#include "ui/UIHandle.h"
#include "ui/UIManager.h"
#include "ui/widgets/Availability.h"

void UIBuffSelectItem::Describe(Fields& field) {
    field("iconImage", _iconImage);
    field("nameText", _nameText);
    field("desText", _desText);
    field("timeText", _timeText);
    field("btn", _btn);
    field("consumableItem", _consumableItem);
}

void UIBuffSelectItem::Awake() { _btn->OnClick.Add(this, &UIBuffSelectItem::OnClick); }

void UIBuffSelectItem::OnInit(const Data& recipe) {
    _cfg = recipe;
    const CityBuffCfg* buff = CityBuffCfg::GetDataById(recipe->Id);
    // A recipe without a buff row hides its entry, as there is nothing to describe.
    if (!buff) return SetActive(false);

    const bool isTimed = static_cast<CityBuffTimeType>(buff->TimeType) == CityBuffTimeType::Time;
    _iconImage->Picture = Sprite::Load(buff->Icon);
    _nameText->Text = TextHandle::GetText(buff->Name);
    _desText->Text = TextHandle::GetText(buff->res);
    // Time has two meanings: a duration for a timed buff, otherwise a number of uses, so 3 reads
    // as three times.
    _timeText->Text = isTimed ? Util::GetTimeStr(buff->Time) : Format(TextHandle::GetText("{0}次"), buff->Time);
    UIHandle::RefreshItemList(recipe->CostItem, _consumableItemList, _consumableItem);
    // Depends on materials alone; the building level is checked on the tap, where the player can
    // be told what is missing.
    SetAvailable(_btn, ConsumableItem::AffordableCount(_consumableItemList, 1) > 0);
}

void UIBuffSelectItem::OnClick() const {
    if (Recipes::IsLocked(*_cfg)) return Recipes::ExplainLock(*_cfg);
    // The callback closes the picker after a confirmed replacement; Order does not run it when it
    // sends directly.
    Recipes::Order(*_cfg, 1, 1, [] { UIManager::Instance().ClosePanel<UIBuffSelectPanel>(false); });
}

void UIBuffSelectPanel::OnOpen(const Args&) {
    const auto& dishes = FormulaCfg::GetGroupDataListByGroupId("Group_Arc", static_cast<int>(E_BuildingType::Canteen));
    UIHandle::RefreshItemList(dishes, _itemList, GetUI<UIBuffSelectItem>("UIBuffSelectItem"));
    Listen(EventKey::RefreshAllBuildData, &UIBuffSelectPanel::OnRefreshAllBuildData);
}
