/*
 * Shows the production slots of a workshop and sends the player's choices on. BuildItemList
 * numbers the cells below its node and hands each the order with that number, if there is one.
 * Init picks one of three views from the order and the number of open slots, and the button
 * handlers later use the type and slot stored there.
 */
#include "screens/town/buildings/BuildItem.h"

#include "data/config/TownTables.h"
#include "data/town/TownRules.h"
#include "engine/core/Lists.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/TextHandle.h"
#include "framework/Util.h"
#include "net/GameClientManager.h"
#include "screens/town/recipes/UIBuildPanel.h"
#include "ui/TipHandle.h"
#include "ui/UIManager.h"

void BuildItem::Describe(Fields& field) {
    field("nullRoot", _nullRoot);
    field("buildRoot", _buildRoot);
    field("lockGo", _lockGo);
    field("nullBtn", _nullBtn);
    field("getBtn", _getBtn);
    field("cancelBtn", _cancelBtn);
    field("iconImage", _iconImage);
    field("nameText", _nameText);
    field("progressText", _buildProgressText);
    field("resideTimeText", _resideTimeText);
}

// Handlers are bound here and not in Init, so filling the cell again does not add them twice.
void BuildItem::Awake() {
    _getBtn->OnClick.Add(this, &BuildItem::OnClickGet);
    _cancelBtn->OnClick.Add(this, &BuildItem::OnClickCancelBuild);
    _nullBtn->OnClick.Add(this, &BuildItem::OnClickNullBtn);
}

void BuildItem::Init(std::shared_ptr<BuildData> data, E_BuildingType type, int slot) {
    _data = std::move(data);
    _type = type;
    _slot = slot;

    // An order outlasts the worker whose talent opened its slot, and can still be collected.
    const bool isBusy = _data && _data->State != E_BuildState::None;
    // With two open slots, slot 3 is locked when idle, but still shows its order when it has one.
    const bool isOpen = slot <= TownRules::OpenSlots(type);
    _buildRoot->SetActive(isBusy);
    _nullRoot->SetActive(!isBusy && isOpen);
    _lockGo->SetActive(!isBusy && !isOpen);
    if (!isBusy) return;

    if (const FormulaCfg* recipe = FormulaCfg::GetDataById(_data->Id)) {
        _iconImage->Picture = Sprite::Load(recipe->Icon);
        _nameText->Text = TextHandle::GetText(recipe->Name);
    }
    _buildProgressText->Text = Format("{0}/{1}", _data->CurCount, _data->TargetCount);
    // The two buttons exclude each other: an order with output can be collected, and one without
    // can be cancelled.
    _getBtn->SetActive(TownRules::HasOutput(*_data));
    _cancelBtn->SetActive(!TownRules::HasOutput(*_data));
}

// The time left is worked out anew from the end time at every update, so no counter has to be kept
// in step.
void BuildItem::Update() {
    if (_data) _resideTimeText->Text = Util::GetTimeStr(TownRules::SecondsUntil(_data->EndTime));
}

void BuildItem::OnClickGet() const { GameClientManager::Instance().GetProduct(static_cast<int>(_type), _slot); }

void BuildItem::OnClickCancelBuild() const {
    // Building and slot are copied, so the confirmation acts on the slot that was tapped, even if
    // the cell is filled anew or destroyed meanwhile.
    const auto cancel = [building = static_cast<int>(_type), slot = _slot] {
        GameClientManager::Instance().CancelBuild(building, slot);
    };
    TipHandle::ShowEnterTip(TextHandle::GetText("提示"), TextHandle::GetText("是否取消建造?\n(未消耗的材料会返还)"), cancel, true);
}

void BuildItem::OnClickNullBtn() const {
    // Opens the building panel with this workshop and slot as its arguments, so that it knows
    // which slot the choice is for.
    UIManager::Instance().OpenPanel<UIBuildPanel>(true, E_PanelLayer::Middle, {_type, _slot});
}

// The cells' order under the node decides their slot numbers, starting from 1, so rearranging them
// changes which order each shows. The data list itself may be in any order and have gaps.
void BuildItemList::Init(const std::vector<std::shared_ptr<BuildData>>& dataList, E_BuildingType type) const {
    for (int slot = 1; const auto& row : GetNode().GetComponentsInChildren<BuildItem>()) {
        row->Init(FirstWhere(dataList, [=](const auto& data) { return data->Slot == slot; }), type, slot);
        ++slot;
    }
}
