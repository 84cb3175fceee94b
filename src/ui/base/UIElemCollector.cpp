#include "ui/base/UIElemCollector.h"

#include "engine/anim/Animator.h"

const WidgetTable& UIElemCollector::AllElements() {
    RebuildData();
    return *_allElements;
}

void UIElemCollector::RebuildData() {
    if (!_allElements) _allElements.emplace(GetNode());
}

void UIElemCollector::OnClose() const {
    // A copy, because the action may close the screen anew and so replace itself.
    if (const Action callback = _closeCallback) callback();
}

void UIElemCollector::Awake() {
    const auto animator = GetComponent<Animator>();
    if (!animator) return;
    animator->OnEvent.Add(this, [this](const std::string& event) {
        if (event == "OnClose") OnClose();
    });
}
