#include "drive/Widgets.h"

#include <fmt/core.h>

#include "engine/core/Lists.h"
#include "engine/core/Screen.h"
#include "engine/core/Text.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Pointer.h"
#include "engine/widgets/Selectable.h"
#include "ui/PanelRegistry.h"
#include "ui/UIManager.h"

namespace {

bool NameMatches(const std::string& name, std::string_view pattern) {
    return pattern.ends_with('*') ? name.starts_with(pattern.substr(0, pattern.size() - 1)) : name == pattern;
}

std::vector<Node*> Matches(const std::vector<Node*>& scopes, std::string_view step) {
    const size_t bracket = step.ends_with(']') ? step.find('[') : std::string_view::npos;
    std::vector<Node*> found;
    for (const Node* scope : scopes) {
        scope->Walk(Search::ActiveOnly, [&](Node& node) {
            if (&node != scope && NameMatches(node.Name, step.substr(0, bracket)) && !Contains(found, &node)) {
                found.push_back(&node);
            }
        });
    }
    if (bracket == std::string_view::npos) return found;

    const std::string_view pick = step.substr(bracket + 1, step.size() - bracket - 2);
    if (const auto index = ParseNumber<size_t>(pick))
        return *index < found.size() ? std::vector{found[*index]} : std::vector<Node*>();
    return Where(found, [&](const Node* node) { return TextOf(*node).find(pick) != std::string::npos; });
}

bool IsOnClosingScreen(const Node& node) {
    for (const Node* above = &node; above; above = above->Parent()) {
        const bool isScreen = above->Parent() && above->Parent()->Parent() == UIManager::Instance().Root();
        if (isScreen && PanelRegistry::Instance().Factories.Contains(above->Name))
            return !UIManager::Instance().GetPanel(above->Name);
    }
    return false;
}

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

std::optional<std::string> PressObstacle(const Node& node) {
    const Vec2 center = ScreenRectOf(node).Center();
    if (!Rect{{}, Screen::Size()}.Contains(center)) return "is off the screen";
    if (IsOnClosingScreen(node)) return "is on a screen that is closing";

    const Handle<Node> hit = Pointer::Instance().HitTest(center);
    if (!hit) return "takes no presses";
    const Handle<Node> target = Pointer::Instance().PressTarget(center);
    const bool isPartOfTarget = target && node.IsWithin(target) && !node.FindComponent<PointerHandler>();
    if (!hit->IsWithin(&node) && !isPartOfTarget) return "is out of reach: a press goes to " + hit->Path();

    const Selectable* control = target ? target->FindComponent<Selectable>() : nullptr;
    if (control && !control->Interactable) return "is not interactable";
    return std::nullopt;
}

std::string DescribeTree() {
    std::string out;
    Describe(*UIManager::Instance().Root(), 0, out);
    return out;
}

std::string DescribeOpenScreens() {
    return Join(Map(UIManager::Instance().OpenPanels(), [](const UIPanelBase* panel) { return panel->GetNode().Name; }),
                " ");
}
