/*
 * Shows the canteen's active dish and lets the player choose one. Show, reached through
 * BuildingPage::Init, keeps the chosen slot in _data and switches between the empty and the normal
 * root; Update then rewrites the remaining time from that slot each frame. Both buttons lead to
 * the same build panel.
 */
#include "screens/town/buildings/CanteenPanel.h"

#include "data/config/TownTables.h"
#include "engine/core/Lists.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/TextHandle.h"
#include "framework/Util.h"
#include "screens/town/recipes/UIBuildPanel.h"
#include "ui/UIManager.h"

void CanteenPanel::Describe(Fields& field) {
    field("nullRoot", _nullRoot);
    field("normalRoot", _normalRoot);
    field("buffBtn", _buffBtn);
    field("changeBtn", _changeBtn);
    field("buffIcon", _buffIcon);
    field("buffName", _buffName);
    field("buffDes", _buffDes);
    field("resideTime", _resideTime);
}

void CanteenPanel::Awake() {
    _buffBtn->OnClick.Add(this, &CanteenPanel::OnClickChange);
    _changeBtn->OnClick.Add(this, &CanteenPanel::OnClickChange);
}

void CanteenPanel::Show(const BuildingData& building) {
    ShowWorkers(building);
    // The first slot that has a dish and has not reached Success wins; a finished one counts as no
    // dish.
    _data = FirstWhere(building.BuildList, [](const auto& slot) { return slot->Id > 0 && slot->State != E_BuildState::Success; });
    const CityBuffCfg* buff = _data ? CityBuffCfg::GetDataById(_data->Id) : nullptr;
    _normalRoot->SetActive(buff != nullptr);
    // Exactly one root is on. A dish whose id has no buff row shows the empty root too, and the
    // early return keeps the missing row from being read.
    _nullRoot->SetActive(!buff);
    if (!buff) return;
    _buffIcon->Picture = Sprite::Load(buff->Icon);
    _buffName->Text = TextHandle::GetText(buff->Name);
    _buffDes->Text = TextHandle::GetText(buff->res);
}

// Unlike the production slots, this is not held at zero: past the end it counts the time since, until the store's
// next look at the canteen finishes the buff.
void CanteenPanel::Update() {
    if (_data && _data->State != E_BuildState::None) _resideTime->Text = Util::GetTimeStr(_data->EndTime - Util::GetTimestamp());
}

void CanteenPanel::OnClickChange() const {
    UIManager::Instance().OpenPanel<UIBuildPanel>(true, E_PanelLayer::Middle, {Type, 1});
}
