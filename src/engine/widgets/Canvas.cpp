/*
 * Sizes the node in design units, then scales and places it over the camera's view.
 */
#include "engine/widgets/Canvas.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

void Canvas::OnEnable() {
    // A sort order that was set beforehand stays.
    GetNode().SortOrder = GetNode().SortOrder.value_or(DefaultSortOrder);
    CoverView();
}

void Canvas::CoverView() {
    const Rect view = Camera::View();
    Node& node = GetNode();
    node.Scale = Vec2(view.Width() / Screen::Width());
    node.SetSize(Screen::Size());
    node.SetWorldPosition(view.At(node.Pivot()));
}
