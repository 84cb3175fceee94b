/*
 * Sets nodes and toggles to match a feature's unlock state, read afresh whenever the component is
 * enabled.
 */
#include "ui/widgets/FeatureMarkers.h"

#include "data/progress/UnlockManager.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Toggle.h"

void UnlockGo::Describe(Fields& field) {
    field("functionType", _functionType);
    field("go", _go);
}

void UnlockGo::OnEnable() {
    if (_go) _go->SetActive(UnlockManager::Instance().IsUnlock(_functionType));
}

void LockGo::Describe(Fields& field) {
    field("functionType", _functionType);
    field("lockGo", _lockGo);
    field("toggle", _toggle);
}

void LockGo::OnEnable() {
    const bool open = UnlockManager::Instance().IsUnlock(_functionType);
    // The lock and the toggle take opposite states, and either may be left unset.
    if (_lockGo) _lockGo->SetActive(!open);
    if (_toggle) _toggle->Interactable = open;
}
