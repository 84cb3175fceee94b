#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/core/Args.h"
#include "framework/ActionManager.h"
#include "ui/base/UIBase.h"

class CanvasGroup;

enum class E_PanelLayer { Bottom, Middle, Top };

/// Only Normal screens take focus. Forever screens also stay through CloseAllPanel.
enum class E_PanelType { Normal, Tips, Forever };

/// A screen. It is made once and kept; UIManager opens and closes it, by default with a short fade.
class UIPanelBase : public UIBase {
public:
    void SetParent(Node& parent, E_PanelLayer layer);
    /// Cancels a close that is still under way.
    void Open(bool useAnim, const Args& args);
    void Refresh(const Args& args = {}) { OnRefresh(args); }
    /// The callback runs at the end of the transition, so only when there is one.
    void Close(bool useAnim, Action callback);
    /// Hides a screen whose opening failed, without its close hook.
    void Abandon();
    void Focus();
    void LostFocus();

    /// Handles the back key; an override calls this one first.
    void Update(int deltaMs) override;
    /// Turns pages or lists so that the widget shows. The tutorial asks this of the screen that its step points into.
    virtual void BringIntoView(const Node& /*widget*/) {}

    E_PanelType Type = E_PanelType::Normal;
    /// Stays above the screens opened on its layer after it, and keeps the focus when they open.
    bool StaysInFront = false;
    E_PanelLayer CurLayer = E_PanelLayer::Bottom;
    bool IsFocus = false;
    /// Opened by the player's back key rather than by the game. The tutorial's talk makes way for such a screen, and
    /// entering the game keeps it in front.
    bool OpenedByBackKey = false;

protected:
    /// Args::Require may throw here, and then the screen does not open.
    virtual void OnOpen(const Args&) {}
    /// Runs after OnOpen, and whenever someone calls Refresh.
    virtual void OnRefresh(const Args&) {}
    virtual void OnClose() {}
    virtual void OnFocus() {}
    virtual void OnLostFocus() {}
    /// The back key, while the screen has focus. By default it opens the settings.
    virtual void OnPressExit();

    virtual void OpenAnim(Action callback);
    virtual void CloseAnim(Action callback);
    virtual void StopAnim();
    void FadeTo(float alpha, float seconds, Action callback);
    Handle<CanvasGroup> GetCanvasGroup() const;

    /// Asks the manager to close this screen.
    void CloseSelf(bool useAnim = true);
    void CloseOn(std::initializer_list<std::string_view> buttons, bool useAnim = true);

    /// Subscribes a method to an event until the screen has closed. Call it in OnOpen.
    template <class Self, class Method>
    void Listen(std::string_view event, Method Self::*method) {
        ActionManager::Instance().AddListener(event, static_cast<Self*>(this), method);
        _unsubscribers.push_back([=, this] { ActionManager::Instance().RemoveListener(event, this, method); });
    }

private:
    void Hide();
    void StopListening();

    std::vector<Action> _unsubscribers;
    int _openings = 0;
};
