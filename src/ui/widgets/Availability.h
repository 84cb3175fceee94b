#pragma once

#include "engine/scene/Node.h"
#include "engine/widgets/Selectable.h"
#include "framework/effects/UIGreyEffect.h"

/// Greys a control out and makes it ignore presses, or brings it back.
inline void SetAvailable(Selectable* control, bool available) {
    if (!control) return;
    control->Interactable = available;
    control->GetNode().GetOrAddComponent<UIGreyEffect>()->SetGrey(!available);
}
