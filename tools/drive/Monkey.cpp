/*
 * Plays random gestures on a running game and fails if the tutorial leaves the player stuck. Each
 * round picks a point, acts on it, lets a few frames pass, restarts a game that has quit and then
 * looks at the tutorial's mask. The choices all draw on one seeded generator in turn, so adding or
 * dropping a draw changes the play that follows for the same seed.
 */
#include "drive/Monkey.h"

#include "drive/Widgets.h"
#include "engine/Engine.h"
#include "engine/core/Screen.h"
#include "engine/host/Input.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Pointer.h"
#include "engine/widgets/Selectable.h"
#include "ui/UIManager.h"
#include "ui/overlays/UIGuidePanel.h"

namespace {

constexpr double TutorialPatienceSeconds = 5;

/// The tutorial's mask is up and takes every press, but neither its talk box nor a copy on it can be pressed: the copy
/// is out of use, or lies off the screen.
bool TutorialHoldsThePlayer() {
    const Handle<UIGuidePanel> guide = UIManager::Instance().GetPanel<UIGuidePanel>();
    if (!guide || !guide->IsMaskUp()) return false;
    const Handle<Node> talk = guide->GetNode().Find("Root_Talk/Root_SimpleTalk");
    if (talk && talk->IsActiveInHierarchy()) return false;
    for (const auto& control : guide->GetNode().Find("Root")->GetComponentsInChildren<Selectable>()) {
        if (control->Interactable && control->IsEnabled() && !PressObstacle(control->GetNode())) return false;
    }
    return true;
}

constexpr const char* Texts[] = {"", "旅人", "Moss 42", "　", "<color=red>红</b>", "{0}\"\\%s", "-1", "很长很长很长很长很长很长的一句话"};

}  // namespace

void Monkey::Play(int inputs) {
    for (; inputs > 0; --inputs) {
        Act();
        // Mostly hasty, to catch screens in mid-transition.
        for (int frames = _random.Range(0, _random.Range(0, 8) == 0 ? 30 : 3); frames > 0; --frames) _game.Step();
        if (Engine::IsQuitting()) _game.Restart();
        CheckTheTutorialLeavesAWayOn();
    }
}

// The clock starts at the first check that finds the player held and is cleared by one that does
// not, so separate short holds do not add up. It counts played time, not real time.
void Monkey::CheckTheTutorialLeavesAWayOn() {
    if (!TutorialHoldsThePlayer()) return _heldSince.reset();
    if (!_heldSince) _heldSince = _game.PlayedSeconds();
    if (_game.PlayedSeconds() - *_heldSince > TutorialPatienceSeconds)
        throw std::runtime_error("the tutorial's mask leaves nothing to press");
}

void Monkey::Act() {
    const Vec2 point = PickPoint();
    // Out of 200: 4 go back, 1 holds, 4 turn the wheel, 10 drag and the other 181 tap.
    const int dice = _random.Range(0, 200);
    if (dice < 4) return _finger.Back();
    if (dice < 5) return _finger.Hold(point, 1.1);
    if (dice < 9) return _finger.Wheel(point, _random.Range(-5.0f, 5.0f));
    if (dice < 19) return _finger.Drag(point, {_random.Range(-500.0f, 500.0f), _random.Range(-500.0f, 500.0f)});

    _finger.Tap(point);
    if (!Input::Instance().WantedText) return;
    _finger.Type(point, Texts[_random.Range(0, static_cast<int>(std::size(Texts)))]);
    // The dice is reused here: an even roll confirms the text, an odd one leaves it unsent.
    if (dice % 2 == 0) _finger.Enter();
}

Vec2 Monkey::PickPoint() {
    const auto pointIn = [this](const Rect& rect) { return rect.At({_random.Range(0.0f, 1.0f), _random.Range(0.0f, 1.0f)}); };
    const Rect screen = Screen::Bounds();
    auto handlers = Scene::Root().GetComponentsInChildren<PointerHandler>();
    // Draws handlers without putting them back, so the loop ends even if none can be reached. One
    // that lies off the screen, or is covered at the chosen point, is dropped. When none is left,
    // the point may be anywhere on the screen.
    while (!handlers.empty()) {
        const auto drawn = handlers.begin() + _random.Range(0, static_cast<int>(handlers.size()));
        const Node& node = (*drawn)->GetNode();
        handlers.erase(drawn);
        const Rect reach = ScreenRectOf(node).Intersection(screen);
        if (reach.IsEmpty()) continue;
        const Vec2 point = pointIn(reach);
        // A hit on a child of the node counts as well.
        if (const auto hit = Pointer::Instance().HitTest(point); hit && hit->IsWithin(&node)) return point;
    }
    return pointIn(screen);
}
