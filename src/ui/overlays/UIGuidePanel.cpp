/*
 * Plays one tutorial step on top of the other screens. A mask catches input, and a clone of the
 * target button or toggle lies above it and passes the press on to the real control. UseGuideCfg
 * starts a step, and Update then keeps the clone in line with its target, finds the target again
 * when it is lost, and hides the step while it can't be followed. A step whose screen is not open
 * is parked in WaitingStep until ResumeStepWaitingFor names that screen. Advance can start another
 * step or close this panel from within a call, so step state must be checked again after it.
 */
#include "ui/overlays/UIGuidePanel.h"

#include "data/config/GeneralTables.h"
#include "data/progress/GuideManager.h"
#include "engine/core/Console.h"
#include "engine/render/Camera.h"
#include "engine/scene/Visual.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Pointer.h"
#include "engine/widgets/Toggle.h"
#include "framework/TextHandle.h"
#include "framework/effects/UIGreyEffect.h"
#include "ui/UIManager.h"
#include "ui/widgets/UIButtonExtend.h"

namespace {

constexpr Color MaskColor = Color::Black().WithAlpha(0.7f);
constexpr int ButtonStep = 1;
constexpr int ToggleStep = 2;
/// Long enough for the press that led here to take effect, or for a page to turn; a target still out of reach after
/// that stays so for a while.
constexpr int UnreachableGraceMs = 1000;

// Kept outside the panel, which closes itself while a step waits. It points at the config row and
// does not copy it.
struct WaitingStep : Singleton<WaitingStep> {
    const GuidanceCfg* WaitCfg = nullptr;
};

void Advance() { GuideManager::Instance().ExecuteGuideCfg(); }

// Fewer than two numbers count as no position: {120} gives (0, 0), while {120, -40} gives (120,
// -40).
Vec2 PointOf(const std::vector<int>& numbers) { return numbers.size() > 1 ? Vec2(numbers[0], numbers[1]) : Vec2{}; }

bool IsGrey(const Node& node) {
    const auto grey = node.GetComponent<UIGreyEffect>();
    return grey && grey->IsGrey();
}

bool IsUsable(const Selectable& control) {
    return control.Interactable && control.IsEnabled() && control.GetNode().IsActiveInHierarchy();
}

/// The node at the path below the given one; where several match, as in a list of rows, the first that shows.
Handle<Node> FindAtPath(const Node& from, std::string_view path) {
    // Without a slash this is npos, and substr then yields the whole rest of the path as the last
    // name.
    const size_t slash = path.find('/');
    Handle<Node> hidden;
    for (const auto& child : from.Children()) {
        if (child->Name != path.substr(0, slash)) continue;
        const Handle<Node> found =
            slash == std::string_view::npos ? Handle<Node>(child.get()) : FindAtPath(*child, path.substr(slash + 1));
        // For "List/Row/Button" with a hidden first row and a visible second one, the search goes
        // on to the second row's button. The first hidden match is returned only if none shows.
        if (found && found->IsActiveInHierarchy()) return found;
        if (!hidden) hidden = found;
    }
    return hidden;
}

template <class Widget>
Handle<Widget> FindTarget(const UIPanelBase& screen, const std::string& nameOrPath) {
    // A plain widget name is tried first. A path starts below the screen's own node, so it must
    // not include that node's name.
    if (const auto named = screen.FindUI<Widget>(nameOrPath)) return named;
    const Handle<Node> node = FindAtPath(screen.GetNode(), nameOrPath);
    return node ? node->GetComponent<Widget>() : nullptr;
}

}  // namespace

void UIGuidePanel::UseGuideCfg(const GuidanceCfg& cfg) {
    _root->DestroyChildren();
    _cfg = &cfg;
    _target = nullptr;
    _originRect = nullptr;
    _outOfReachMs = 0;
    // The step before may have been hidden when it ended, so the parts are shown again before they
    // are filled.
    ShowStep(true);
    ShowTalk(cfg);
    if (cfg.ShowUI.empty()) StepAsideWhileCovered();  // not even one frame over the settings
    if (!cfg.PanelName.empty() && !UIManager::Instance().GetPanel(cfg.PanelName)) return WaitForScreen(cfg);
    // The screen is open, so the step no longer waits; if it stayed parked, a later
    // ResumeStepWaitingFor would start it over.
    if (!cfg.PanelName.empty()) ForgetWaitingStep();
    if (cfg.ShowUI.empty() || PointAtTarget(cfg)) return;

    // The mask would swallow all input for good.
    Console::Error("tutorial step {} has nothing to press: {}/{}", cfg.Id, cfg.PanelName, cfg.ShowUI);
    Advance();
}

void UIGuidePanel::Update(int deltaMs) {
    UIPanelBase::Update(deltaMs);
    if (!_cfg) return;
    if (_cfg->ShowUI.empty()) return StepAsideWhileCovered();
    const GuidanceCfg& step = *_cfg;
    if (!UIManager::Instance().GetPanel(step.PanelName)) return WaitForScreen(step);
    if (!_target) {
        // A list has made its rows anew, or a row has gone that may come back.
        _root->DestroyChildren();
        // The result is ignored on purpose: unlike at the start of a step, a target missing here
        // is looked for again in every update, and meanwhile it counts as out of reach.
        PointAtTarget(step);
        if (_cfg != &step || !GetNode().IsActive()) return;  // the step has gone on
    }
    if (const auto toggle = _originRect ? _originRect->GetComponent<Toggle>() : nullptr;
        toggle && _uiType == ToggleStep && toggle->IsOn()) {
        return Advance();  // switched on some other way: a copy of a toggle that is on would lead nowhere
    }
    if (_originRect && _copyRect) {
        // A copy shows its target as it was; one greyed out or back since is made again.
        if (IsGrey(*_originRect) != _copyGrey) CopyAgain();
        FollowTarget();
    }
    StepAsideWhileOutOfReach(deltaMs);
}

bool UIGuidePanel::IsMaskUp() const { return GetNode().IsActiveInHierarchy() && _mask->IsActive(); }

void UIGuidePanel::WaitForScreen(const GuidanceCfg& cfg) {
    // Parked before closing, so that ResumeStepWaitingFor can reopen the panel with this step.
    WaitingStep::Instance().WaitCfg = &cfg;
    CloseSelf(false);
}

void UIGuidePanel::StepAsideWhileOutOfReach(int deltaMs) {
    const bool reachable = _target && IsUsable(*_target) && IsInReach(_target->GetNode());
    // One update with the target in reach resets the time and brings the step back at once. With
    // updates of 400 ms, the total runs 400, 800, 1200, and the step hides at the third. Only its
    // parts are hidden, so Update goes on running and can show them again.
    _outOfReachMs = reachable ? 0 : _outOfReachMs + deltaMs;
    ShowStep(_outOfReachMs <= UnreachableGraceMs);
}

void UIGuidePanel::StepAsideWhileCovered() {
    ShowStep(std::ranges::none_of(UIManager::Instance().OpenPanels(),
                                  [](const Handle<UIPanelBase>& screen) { return screen->OpenedByBackKey; }));
}

bool UIGuidePanel::IsInReach(const Node& target) {
    // Where a press at the target's centre would go if the overlay were not there.
    const Handle<CanvasGroup> overlay = GetCanvasGroup();
    // Otherwise the mask or the clone would take the test press and the target would never seem in
    // reach. It must be switched back on before returning, or presses would go through the
    // overlay.
    overlay->BlocksRaycasts = false;
    const Handle<Node> pressed = Pointer::Instance().PressTarget(Camera::WorldToScreen(target.WorldRect().Center()));
    overlay->BlocksRaycasts = true;
    // A press may land on a child of the control, such as its label, and that counts too.
    return pressed && pressed->IsWithin(&target);
}

void UIGuidePanel::ShowStep(bool shown) {
    // The mask's state stands for all three parts, so they must be switched together.
    if (_mask->IsActive() == shown) return;
    for (const std::string_view part : {"Button_BG", "Root_Talk", "Root"}) Show(part, shown);
}

void UIGuidePanel::CopyAgain() {
    // Removes the clone and the hand effect; CopyTarget adds new ones without clearing the old.
    _root->DestroyChildren();
    if (const auto button = _originRect->GetComponent<Button>(); button && _uiType == ButtonStep) PointAt(button);
    if (const auto toggle = _originRect->GetComponent<Toggle>(); toggle && _uiType == ToggleStep) PointAt(toggle);
}

void UIGuidePanel::ResumeStepWaitingFor(const std::string& panelName) {
    const GuidanceCfg* step = WaitingStep::Instance().WaitCfg;
    if (!step || step->PanelName != panelName) return;
    // UseGuideCfg clears the parked step once it finds the screen, or parks it again if the screen
    // is still not open.
    if (const auto guide = UIManager::Instance().OpenPanel<UIGuidePanel>(true, E_PanelLayer::Top)) guide->UseGuideCfg(*step);
}

void UIGuidePanel::ForgetWaitingStep() { WaitingStep::Instance().WaitCfg = nullptr; }

void UIGuidePanel::GetUIComponents() {
    _root = GetUIObject("Root");
    _mask = GetUIObject("Button_BG");
}

void UIGuidePanel::AddUIListeners() { OnClick("Root_SimpleTalk", Advance); }

void UIGuidePanel::ShowTalk(const GuidanceCfg& cfg) {
    // The simple talk and the click talk have widgets of the same names, so both are filled, and
    // the lines below choose which one shows. A step with a target but no icon or no prompt shows
    // neither.
    for (const auto& avatar : GetUIList<Image>("Image_Avatar")) avatar->Picture = Sprite::Load(cfg.Icon);
    for (const auto& prompt : GetUIList<Label>("Text_TalkDes")) prompt->Text = TextHandle::GetText(cfg.Prompt);
    GetUIObject("Root_Talk")->SetAnchoredPosition(PointOf(cfg.PromptPosition));
    Show("Root_SimpleTalk", cfg.ShowUI.empty());
    Show("Root_Click", !cfg.ShowUI.empty() && !cfg.Icon.empty() && !cfg.Prompt.empty());
    // Hiding the mask only makes it transparent; it stays active and still catches input.
    GetUI<Image>("Button_BG")->Tint = cfg.MaskHide ? Color::Clear() : MaskColor;
}

// True means the step was dealt with, not that a clone exists: a toggle that is already on
// advances at once. False means that the screen is closed or holds no control of the kind that
// UIType asks for.
bool UIGuidePanel::PointAtTarget(const GuidanceCfg& cfg) {
    const Handle<UIPanelBase> screen = UIManager::Instance().GetPanel(cfg.PanelName);
    if (!screen) return false;
    _offset = PointOf(cfg.FxOffset);
    _uiType = cfg.UIType;
    if (const auto button = FindTarget<Button>(*screen, cfg.ShowUI); button && cfg.UIType == ButtonStep) {
        // The page is turned before cloning, because CopyTarget takes the position straight away.
        screen->BringIntoView(button->GetNode());
        PointAt(button);
    } else if (const auto toggle = FindTarget<Toggle>(*screen, cfg.ShowUI); toggle && cfg.UIType == ToggleStep) {
        if (toggle->IsOn()) {
            Advance();
        } else {
            screen->BringIntoView(toggle->GetNode());
            PointAt(toggle);
        }
    } else {
        return false;
    }
    return true;
}

void UIGuidePanel::PointAt(Handle<Button> target) {
    Node& copy = CopyTarget(*target);
    copy.GetComponent<Button>()->OnClick.Add(this, [target] {
        // The tutorial moves on before the real click runs. If that click opens the screen that
        // the next step needs, the step is already waiting for it. The handle is tested afterwards
        // because the target may be gone by then.
        Advance();
        if (target) target->OnClick.Invoke();
    });
    if (const auto animated = copy.GetComponent<UIButtonExtend>()) animated->usePointerAnim = false;
}

void UIGuidePanel::PointAt(Handle<Toggle> target) {
    CopyTarget(*target).GetComponent<Toggle>()->OnValueChanged.Add(this, [target](bool isOn) {
        // Here the real toggle changes first, so it is already on when the next step starts.
        // Switching the clone off is passed on but does not advance.
        if (target) target->SetIsOn(isOn);
        if (isOn) Advance();
    });
}

Node& UIGuidePanel::CopyTarget(Selectable& target) {
    _target = &target;
    _originRect = &target.GetNode();
    // Remembered so that Update can tell when the target's grey state has changed and the clone is
    // out of date.
    _copyGrey = IsGrey(*_originRect);
    _copyRect = _originRect->Clone(_root);
    _effectRect = Templates::Instantiate("Prefabs/Effects/fx_UI_hand", _root);
    // Places the clone at once instead of leaving it out of line until the next update.
    FollowTarget();
    return *_copyRect;
}

// Needs both _originRect and _copyRect. The two nodes have different parents, so the position is
// carried over in world space.
void UIGuidePanel::FollowTarget() {
    _copyRect->Scale = _originRect->Scale;
    _copyRect->SetSize(_originRect->Size());
    _copyRect->SetWorldPosition(_originRect->WorldPosition());
    _copyRect->SetActive(_originRect->IsActiveInHierarchy());
    // The clone accepts presses only while the target would; with the target gone it accepts none.
    if (const auto copy = _copyRect->GetComponent<Selectable>()) copy->Interactable = _target && _target->Interactable;
    // The offset is added in the clone's local space, so it scales with the clone: at a world
    // scale of 2 and without rotation, an offset of (10, -20) moves the hand by (20, -40).
    if (_effectRect) _effectRect->SetWorldPosition(_copyRect->WorldTransform() * (_copyRect->LocalRect().Center() + _offset));
}
