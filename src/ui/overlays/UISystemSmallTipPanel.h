#pragma once

#include <deque>
#include <functional>
#include <string>

#include "ui/base/UIPanelBase.h"

class Label;

/// One toast: it pops up, rises and fades out.
class SystemSmallTipItem : public Component {
public:
    using EndAction = std::function<void(SystemSmallTipItem&)>;

    void Init(const std::string& text, EndAction endAction);
    void Display();
    void HideNow();
    void Describe(Fields& field) override;

private:
    void StopTweens() const;
    void Rise();
    void FadeOut();
    void End();

    Handle<CanvasGroup> _cg;
    Handle<Label> _text;
    EndAction _endCallback;
};

/// Starts the queued toasts one after the other. It stays open, and takes neither focus nor presses.
class UISystemSmallTipPanel : public UIPanelBase {
public:
    void ShowNewTip(std::string text);
    void Update(int deltaMs) override;

private:
    void OnInit() override { Type = E_PanelType::Forever; }
    void GetUIComponents() override;
    void OnOpen(const Args&) override { _interval = 0; }
    void OnClose() override;
    void StartTip(const std::string& text);
    void OnTipShowEnd(SystemSmallTipItem& item);

    Handle<Node> _root;
    Handle<Node> _tipTemplate;
    int _interval = 0;  ///< Milliseconds until the next toast may start.
    std::deque<std::string> _tipQueue;
    std::vector<Handle<Node>> _goPool;
};
