#pragma once

#include <string>

#include "ui/base/UIPopupBase.h"

/// The confirm dialog; TipHandle::ShowEnterTip opens it. Argument: a Data.
/// It stands in front of whatever opens after it, the tutorial's mask included, so that it can always be answered.
class UIEnterPanel : public UIPopupBase {
public:
    struct Data {
        std::string Title;
        std::string Content;
        Action EnterCallback;
        Action CancelCallback;  ///< Without one there is no cancel button.
        bool IsTransparentBg = true;
        bool IsShowVideoIcon = false;
    };

private:
    void OnInit() override { StaysInFront = true; }
    void AddUIListeners() override;
    void OnOpen(const Args& args) override;
    void OnPressExit() override;
    void Answer(Action action);

    Data _data;
    bool _answered = false;
};
