/*
 * Plays short text toasts from a queue. A new text is queued and opens the panel if need be;
 * Update then starts a toast at a fixed spacing, on a node taken from the pool or cloned from the
 * template. The toast grows, rises and fades through a chain of tweens, each starting the next
 * when it completes, and its end callback puts the node back into the pool.
 */
#include "ui/overlays/UISystemSmallTipPanel.h"

#include "engine/anim/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Label.h"
#include "framework/AdvDebug.h"

namespace {

constexpr int ShowInterval = 400;
constexpr float ShowTime = 0.25f;
constexpr float HoldOnTime = 1.0f;
constexpr float HideTime = 0.25f;

}  // namespace

void SystemSmallTipItem::Init(const std::string& text, EndAction endAction) {
    constexpr const char* DebugTag = "SystemSmallTipItem";
    if (!_cg) return AdvDebug::Error("找不到CanvasGroup组件", DebugTag);
    if (!_text) return AdvDebug::Error("找不到Text组件", DebugTag);
    StopTweens();
    // A pooled toast comes back faded out and moved up, so everything the tweens change is reset
    // before it shows again.
    _cg->Alpha = 1;
    _text->Text = text;
    GetNode().SetAnchoredPosition({});
    GetNode().Scale = {};
    _endCallback = std::move(endAction);
}

void SystemSmallTipItem::Display() {
    StopTweens();
    Tween::Scale(&GetNode(), Vec2(1), ShowTime).SetEase(Ease::OutCirc).Unscaled().OnComplete([this] { Rise(); });
}

void SystemSmallTipItem::HideNow() {
    End();
    _cg->Alpha = 0;
    GetNode().Scale = {};
}

void SystemSmallTipItem::Describe(Fields& field) {
    field("cg", _cg);
    field("text", _text);
}

void SystemSmallTipItem::StopTweens() const {
    Tween::Kill(&GetNode());
    Tween::Kill(_cg);
}

void SystemSmallTipItem::Rise() {
    Tween::MoveAnchored(&GetNode(), {0, 80}, HoldOnTime).SetEase(Ease::Linear).Unscaled().OnComplete([this] { FadeOut(); });
}

void SystemSmallTipItem::FadeOut() {
    Tween::MoveAnchored(&GetNode(), {0, 120}, HideTime).SetEase(Ease::Linear).Unscaled().OnComplete([this] { End(); });
    Tween::Fade(_cg, 0, HideTime);
}

void SystemSmallTipItem::End() {
    if (_endCallback) _endCallback(*this);
    StopTweens();
}

void UISystemSmallTipPanel::ShowNewTip(std::string text) {
    constexpr const char* DebugTag = "UISystemSmallTipPanel";
    if (text.empty()) return AdvDebug::Warning("显示的文本为空", DebugTag);
    _tipQueue.push_back(std::move(text));
    // The text is already queued here, and opening sets the interval to 0, so the next update with
    // time passed starts it.
    if (!GetNode().IsActiveInHierarchy()) Open(false, {});
}

void UISystemSmallTipPanel::Update(int deltaMs) {
    UIPanelBase::Update(deltaMs);
    _interval -= deltaMs;
    if (_interval >= 0) return;
    // Adding keeps the overshoot, so the spacing does not drift: 10 ms left and a 16 ms frame give
    // -6, then 394.
    _interval += ShowInterval;
    if (_tipQueue.empty()) return;
    StartTip(_tipQueue.front());
    _tipQueue.pop_front();
}

void UISystemSmallTipPanel::GetUIComponents() {
    _root = GetUIObject("Root");
    _tipTemplate = GetUIObject("SystemSmallTipTemplate");
    _tipTemplate->SetActive(false);
}

void UISystemSmallTipPanel::OnClose() {
    for (const Handle<Node>& idle : std::exchange(_goPool, {})) idle->Destroy();
}

void UISystemSmallTipPanel::StartTip(const std::string& text) {
    // A toast lasts about 1.5 seconds and one starts every 400 ms, so about four overlap and the
    // pool stops growing there.
    if (_goPool.empty()) _goPool.push_back(_tipTemplate->Clone(_root));
    const Handle<Node> toast = _goPool.back();
    _goPool.pop_back();
    toast->SetActive(true);
    toast->SetAsLastSibling();

    const auto item = toast->GetComponent<SystemSmallTipItem>();
    item->Init(text, std::bind_front(&UISystemSmallTipPanel::OnTipShowEnd, this));
    item->Display();
}

void UISystemSmallTipPanel::OnTipShowEnd(SystemSmallTipItem& item) {
    item.SetActive(false);
    _goPool.emplace_back(&item.GetNode());
}
