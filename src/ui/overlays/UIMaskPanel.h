#pragma once

#include "ui/base/UIPanelBase.h"

/// The black curtain that hides entering and leaving the game. Optional argument: the action for SetCallback.
class UIMaskPanel : public UIPanelBase {
public:
    /// The action runs as soon as the curtain is fully dark; a later one replaces one that still waits.
    void SetCallback(Action callback);

private:
    void OnOpen(const Args& args) override { _callback = args.GetOr<Action>(0); }
    void OpenAnim(Action callback) override;
    void CloseAnim(Action callback) override;
    void RunCallback();

    Action _callback;
};
