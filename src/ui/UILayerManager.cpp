/*
 * Keeps one list of open panels per layer, ordered from back to front, and derives the focus from
 * these lists. Place is the one way into a list and keeps sibling order in step with it. The lists
 * hold plain pointers; UIManager owns the panels and must remove them here before destroying them.
 */
#include "ui/UILayerManager.h"

#include <algorithm>

#include "engine/core/Lists.h"

namespace {

bool TakesFocus(const UIPanelBase* panel) { return panel->Type == E_PanelType::Normal; }

}  // namespace

// The order must match the values of E_PanelLayer, which Place uses as an index.
UILayerManager::UILayerManager(Node& root)
    : _layerParent(&root), _layers{{{root.Find("Bottom")}, {root.Find("Middle")}, {root.Find("Top")}}} {}

void UILayerManager::PushPanel(UIPanelBase& panel, E_PanelLayer layer) {
    // Read before Place, since afterwards the new panel itself could be the top one. Its own Focus
    // call is left to UIManager::OpenPanel, once opening has succeeded.
    UIPanelBase* focused = TopFocusPanel();
    const bool beneathFront = Place(panel, layer);
    if (focused && TakesFocus(&panel) && !beneathFront) focused->LostFocus();
}

void UILayerManager::BringToFront(UIPanelBase& panel) {
    UIPanelBase* focused = TopFocusPanel();
    for (Layer& layer : _layers) std::erase(layer.Panels, &panel);
    Place(panel, panel.CurLayer);
    // The same panels are open before and after the move, so next cannot be null when it differs
    // from focused.
    if (UIPanelBase* next = TopFocusPanel(); next != focused) {
        if (focused) focused->LostFocus();
        next->Focus();
    }
}

bool UILayerManager::Place(UIPanelBase& panel, E_PanelLayer layer) {
    auto& [root, panels] = _layers.at(static_cast<size_t>(layer));
    // A screen that stays in front keeps its place and its focus; what opens after it goes beneath it.
    const auto front = panel.StaysInFront ? panels.end() : std::ranges::find_if(panels, &UIPanelBase::StaysInFront);
    const bool beneathFront = front != panels.end();
    panel.SetParent(*root, layer);
    // Must precede the insert, which invalidates the iterator. With A and a staying G in the
    // layer, a new B gives A, B, G.
    if (beneathFront) panel.GetNode().SetSiblingIndex((*front)->GetNode().SiblingIndex());
    panels.insert(front, &panel);
    return beneathFront;
}

void UILayerManager::RemovePanel(UIPanelBase& panel) {
    for (Layer& layer : _layers) std::erase(layer.Panels, &panel);
    if (UIPanelBase* next = TopFocusPanel(); next && TakesFocus(&panel)) next->Focus();
}

UIPanelBase* UILayerManager::TopFocusPanel() const { return FirstWhere(TopDown(), TakesFocus); }

UIPanelBase* UILayerManager::TopPanel() const { return ElementOr(TopDown(), 0); }

Handle<Node> UILayerManager::CreateLayer(std::string name) const {
    const Handle<Node> layer = Node::Create(std::move(name), _layerParent);
    layer->Stretch();
    return layer;
}

std::vector<UIPanelBase*> UILayerManager::TopDown() const {
    std::vector<UIPanelBase*> panels;
    // Each higher layer is inserted before the lower ones: Bottom [A, B] and Top [C] give C, B, A.
    for (const Layer& layer : _layers) panels.insert(panels.begin(), layer.Panels.rbegin(), layer.Panels.rend());
    return panels;
}
