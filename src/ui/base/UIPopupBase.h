#pragma once

#include "ui/base/UIPanelBase.h"

/// A screen that pops up instead of fading. Its template is built on the Popup or the PopupRoot piece.
class UIPopupBase : public UIPanelBase {
protected:
    void OpenAnim(Action callback) override;
    void CloseAnim(Action callback) override;
    void StopAnim() override;
};
