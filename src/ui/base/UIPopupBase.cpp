#include "ui/base/UIPopupBase.h"

#include "engine/anim/Animator.h"
#include "ui/base/UIElemCollector.h"

void UIPopupBase::OpenAnim(Action callback) {
    if (callback) callback();
    GetNode().GetComponent<Animator>()->Play("UIPopUpPanel_Open");
}

void UIPopupBase::CloseAnim(Action callback) {
    // A hidden popup plays no clip, so the clip's end would never come.
    if (!GetNode().IsActiveInHierarchy()) return callback();
    GetNode().GetComponent<UIElemCollector>()->SetCloseCallback(std::move(callback));
    GetNode().GetComponent<Animator>()->Continue("UIPopUpPanel_Closed");
}

void UIPopupBase::StopAnim() { GetNode().GetComponent<Animator>()->Stop(); }
