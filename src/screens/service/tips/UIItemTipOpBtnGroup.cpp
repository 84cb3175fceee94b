/*
 * Builds a button for each operation of an item tip and tells whether a press hit any known
 * button. Buttons registered through AddBtn stay across calls of Show, while the cloned ones are
 * replaced.
 */
#include "screens/service/tips/UIItemTipOpBtnGroup.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "framework/CameraHandle.h"
#include "screens/service/tips/UIItemTipsPanel.h"
#include "ui/UIManager.h"

void UIItemTipOpBtnGroup::TipOpData::OnClick() const {
    if (_btnFunc) _btnFunc(_opObj);
    UIManager::Instance().ClosePanel<UIItemTipsPanel>(false);
}

void UIItemTipOpBtnGroup::Describe(Fields& field) {
    field("layoutRoot", _layoutRoot);
    field("btnTemplate", _btnTemplate);
}

void UIItemTipOpBtnGroup::Show(const std::vector<TipOpData>& operations) {
    SetActive(!operations.empty());
    for (const Handle<Node>& button : std::exchange(_clones, {})) button->Destroy();
    // Drops handles that no longer point to a node, such as those of destroyed clones; the lasting
    // buttons remain.
    std::erase_if(_allBtn, std::logical_not());
    for (const TipOpData& operation : operations) {
        const Handle<Node> button = _clones.emplace_back(_btnTemplate->Clone(_layoutRoot));
        // The clone has to be switched on, since Init turned the template off.
        button->SetActive(true);
        button->GetComponentInChildren<Label>()->Text = operation.BtnText;
        // The operation is captured by copy, because the caller's list may be gone by the time of
        // the click.
        button->GetComponent<Button>()->OnClick.Add(this, [operation] { operation.OnClick(); });
        AddBtn(*button);
    }
}

bool UIItemTipOpBtnGroup::IsPressOnBtn(Vec2 screenPoint) const {
    const Vec2 point = CameraHandle::ScreenPosToWorldPos(screenPoint);
    return std::ranges::any_of(_allBtn, [point](const Handle<Node>& button) {
        // Hidden buttons do not count, so a press where one would stand is a miss.
        return button && button->IsActiveInHierarchy() && button->WorldRect().Contains(point);
    });
}
