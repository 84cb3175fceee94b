/*
 * Finds widgets in the live scene by path and tells whether a press would reach them. FindWidget
 * narrows the nodes step by step, and PressObstacle compares a widget's place on the screen with
 * what the pointer's hit test finds there. ScreensInReach picks the screens in front, whose
 * controls UnreachableControls then examines. Nothing is remembered between calls, so each answer
 * holds for the current frame only.
 */
#include "drive/Widgets.h"

#include <algorithm>
#include <ranges>

#include <fmt/core.h>

#include "engine/core/Lists.h"
#include "engine/core/Screen.h"
#include "engine/core/Text.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Pointer.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Selectable.h"
#include "ui/PanelRegistry.h"
#include "ui/UIManager.h"

namespace {

// A star counts only at the end: `Item*` matches Item and Item12.
bool NameMatches(const std::string& name, std::string_view pattern) {
    return pattern.ends_with('*') ? name.starts_with(pattern.substr(0, pattern.size() - 1)) : name == pattern;
}

// A step matches active descendants at any depth, not just children. In brackets, a number picks
// by place from 0 and other text picks by what the labels contain.
std::vector<Node*> Matches(const std::vector<Node*>& scopes, std::string_view step) {
    const size_t bracket = step.ends_with(']') ? step.find('[') : std::string_view::npos;
    std::vector<Node*> found;
    for (const Node* scope : scopes) {
        scope->Walk(Search::ActiveOnly, [&](Node& node) {
            // Nested scopes reach the same node twice, and a duplicate would shift the places that
            // an index counts.
            if (&node != scope && NameMatches(node.Name, step.substr(0, bracket)) && !Contains(found, &node)) {
                found.push_back(&node);
            }
        });
    }
    if (bracket == std::string_view::npos) return found;

    // For `Buy[12]`, the size is 7 and the bracket is at 3, so two characters from 4 on are taken.
    const std::string_view pick = step.substr(bracket + 1, step.size() - bracket - 2);
    if (const auto index = ParseNumber<size_t>(pick))
        return *index < found.size() ? std::vector{found[*index]} : std::vector<Node*>();
    return Where(found, [&](const Node* node) { return TextOf(*node).find(pick) != std::string::npos; });
}

// A screen sits two levels below the UI root. If its node is still there but the manager no longer
// gives a panel of that name, it is closing.
bool IsOnClosingScreen(const Node& node) {
    for (const Node* above = &node; above; above = above->Parent()) {
        const bool isScreen = above->Parent() && above->Parent()->Parent() == UIManager::Instance().Root();
        if (isScreen && PanelRegistry::Instance().Factories.Contains(above->Name))
            return !UIManager::Instance().GetPanel(above->Name);
    }
    return false;
}

bool HasControls(const Node& node) {
    bool found = false;
    node.Walk(Search::ActiveOnly, [&](const Node& each) { found = found || each.FindComponent<Selectable>(); });
    return found;
}

// The slack forgives up to a pixel on each side, so an edge at -0.6 still counts as inside a
// window that begins at 0.
bool IsInside(const Rect& inner, const Rect& outer) {
    constexpr float Slack = 1;
    return inner.Min.x >= outer.Min.x - Slack && inner.Min.y >= outer.Min.y - Slack &&
           inner.Max.x <= outer.Max.x + Slack && inner.Max.y <= outer.Max.y + Slack;
}

/// Scrolled out of its list's view, or on another page of a strip that is dragged sideways: the player cannot see it
/// either.
bool IsScrolledAway(const Node& node) {
    const Vec2 center = ScreenRectOf(node).Center();
    const Handle<ScrollView> view = node.GetComponentInParent<ScrollView>();
    if (view && !ScreenRectOf(view->Viewport()).Contains(center)) return true;
    const Rect window = Screen::Bounds();
    if (window.Contains(center)) return false;
    for (const Node* above = node.Parent().Get(); above; above = above->Parent().Get()) {
        const PointerHandler* handler = above->FindComponent<PointerHandler>();
        // A button at x 800 in a strip 1620 wide, on a window 540 wide, is on another page.
        // Without such a wide ancestor that takes the pointer, it is not excused and can be
        // reported as off the screen.
        if (handler && !dynamic_cast<const Selectable*>(handler) && !IsInside(ScreenRectOf(*above), window))
            return true;
    }
    return false;
}

/// Whether presses all over the window go to these screens, as they do to a popup over its shade, or to a page
/// between the bars of the main screen.
bool CoverTheWindow(const std::vector<Handle<UIPanelBase>>& screens) {
    // Samples nine points, at 1, 50 and 99 percent of each side. The screens may cover them
    // between them, but a point where nothing is hit means that the window is not covered.
    const Vec2 size = Screen::Size();
    for (const float x : {0.01f, 0.5f, 0.99f}) {
        for (const float y : {0.01f, 0.5f, 0.99f}) {
            const Handle<Node> hit = Pointer::Instance().HitTest(size * Vec2(x, y));
            const auto isOnIt = [&](const Handle<UIPanelBase>& screen) { return hit->IsWithin(&screen->GetNode()); };
            if (!hit || !std::ranges::any_of(screens, isOnIt)) return false;
        }
    }
    return true;
}

// The depth serves as the width of an empty string, which indents by one space a level. Inactive
// children are left out with all below them.
void Describe(const Node& node, int depth, std::string& out) {
    const Rect rect = ScreenRectOf(node);
    out += fmt::format("{:{}}{} ({:.0f} {:.0f} {:.0f}x{:.0f})", "", depth, node.Name, rect.Min.x, rect.Min.y,
                       rect.Width(), rect.Height());
    if (const Label* label = node.FindComponent<Label>())
        out += " \"" + Replace(label->PlainText(), "\n", "\\n") + "\"";
    out += '\n';
    for (const auto& child : node.Children()) {
        if (child->IsActive()) Describe(*child, depth + 1, out);
    }
}

}  // namespace

// Several matches are narrowed to the first in walk order. Inactive nodes are never found, so a
// hidden widget is the same to callers as a missing one.
Handle<Node> FindWidget(std::string_view path) {
    std::vector<Node*> found{&Scene::Root()};
    for (const std::string& step : Split(path, '/')) found = Matches(found, step);
    return ElementOr(found, 0);
}

std::string TextOf(const Node& node) {
    return Join(Map(node.GetComponentsInChildren<Label>(), [](const Label* label) { return label->PlainText(); }),
                "\n");
}

Rect ScreenRectOf(const Node& node) {
    const Rect world = node.WorldRect();
    return {Camera::WorldToScreen(world.Min), Camera::WorldToScreen(world.Max)};
}

// Returns the first reason why a press at that point would not work, worded to follow the widget's
// name, or nothing if it would.
std::optional<std::string> PressObstacle(const Node& node, Vec2 offset) {
    const Vec2 center = ScreenRectOf(node).Center() + offset;
    if (!Screen::Bounds().Contains(center)) return "is off the screen";
    if (IsOnClosingScreen(node)) return "is on a screen that is closing";

    const Handle<Node> hit = Pointer::Instance().HitTest(center);
    if (!hit) return "takes no presses";
    const Handle<Node> target = Pointer::Instance().PressTarget(center);
    // A label inside a button has no handler of its own, so a press that lands elsewhere in the
    // same button still counts as pressing it.
    const bool isPartOfTarget = target && node.IsWithin(target) && !node.FindComponent<PointerHandler>();
    if (!hit->IsWithin(&node) && !isPartOfTarget) return "is out of reach: a press goes to " + hit->Path();

    const Selectable* control = target ? target->FindComponent<Selectable>() : nullptr;
    if (control && !control->Interactable) return "is not interactable";
    return std::nullopt;
}

std::vector<Handle<UIPanelBase>> ScreensInReach() {
    std::vector<Handle<UIPanelBase>> panels = UIManager::Instance().OpenPanels();
    // Stable, so that panels of one layer keep the order in which the manager lists them. The loop
    // then goes from the highest layer down.
    std::ranges::stable_sort(panels, {}, [](const Handle<UIPanelBase>& panel) { return panel->CurLayer; });
    std::vector<Handle<UIPanelBase>> inReach;
    for (const Handle<UIPanelBase>& panel : panels | std::views::reverse) {
        // A tip hangs over what it tells of, and may well hide a button there.
        const bool isTip = panel->Type == E_PanelType::Tips;
        if (!isTip && !HasControls(panel->GetNode())) continue;
        inReach.push_back(panel);
        // Screens gather from the front until together they take presses all over the window, and
        // those behind are not examined. A tip ends the search at once.
        if (isTip || CoverTheWindow(inReach)) break;
    }
    return inReach;
}

std::vector<std::string> UnreachableControls(const Node& screen) {
    const Rect window = Screen::Bounds();
    std::vector<const Node*> controls, shades;
    screen.Walk(Search::ActiveOnly, [&](const Node& node) {
        const Selectable* control = node.FindComponent<Selectable>();
        // A control that is disabled, not interactable or scrolled away is not expected to take a
        // press, and so is no fault.
        if (!control || !control->IsEnabled() || !control->Interactable || IsScrolledAway(node)) return;
        controls.push_back(&node);
        // The window is the inner rectangle here: a control that spans all of it is a shade.
        if (IsInside(window, ScreenRectOf(node))) shades.push_back(&node);
    });

    // A shade is the part of the window beside a panel, and what lies behind it is meant to be out of reach.
    const auto isBehindShade = [&](const Node& control) {
        const Handle<Node> hit = Pointer::Instance().HitTest(ScreenRectOf(control).Center());
        return hit && std::ranges::any_of(shades, [&](const Node* shade) {
                   // The shade's parent holds both the shade and its panel. A control outside that
                   // parent, where a press lands inside it, is behind the shade.
                   const Node* overlay = shade->Parent().Get();
                   return hit->IsWithin(overlay) && !control.IsWithin(overlay);
               });
    };
    const auto obstacleOf = [&](const Node& control) -> std::optional<std::string> {
        const Rect rect = ScreenRectOf(control);
        // The middle of a shade may lie under its own panel, so its centre says nothing about
        // whether it can be pressed.
        if (Contains(shades, &control)) return std::nullopt;
        // Comes before the shade test, so a control that sticks out of the window is reported even
        // when it lies behind a shade.
        if (!IsInside(rect, window)) return "is partly off the screen";
        if (isBehindShade(control)) return std::nullopt;
        return PressObstacle(control);
    };

    std::vector<std::string> faults;
    for (const Node* control : controls) {
        if (const auto obstacle = obstacleOf(*control)) {
            const Rect rect = ScreenRectOf(*control);
            faults.push_back(fmt::format("{} ({:.0f} {:.0f} {:.0f}x{:.0f}) {}", control->Path(), rect.Min.x, rect.Min.y,
                                         rect.Width(), rect.Height(), *obstacle));
        }
    }
    return faults;
}

// Starts at the UI root, while FindWidget searches from the scene root and can find nodes that are
// not listed here.
std::string DescribeTree() {
    std::string out;
    Describe(*UIManager::Instance().Root(), 0, out);
    return out;
}

std::string DescribeOpenScreens() {
    return Join(Map(UIManager::Instance().OpenPanels(), [](const UIPanelBase* panel) { return panel->GetNode().Name; }),
                " ");
}
