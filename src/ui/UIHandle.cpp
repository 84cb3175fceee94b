/*
 * Holds the scrolling, sprite and component-copy helpers that screens call, and keeps no state of
 * its own. The scroll helpers turn an entry's index into a position of the ScrollView. Bad input
 * is logged or ignored, not thrown.
 */
#include "ui/UIHandle.h"

#include "engine/core/Console.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/layout/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "framework/AdvDebug.h"
#include "ui/widgets/UIScrollRect.h"

// The index counts active nodes only, but is first clamped against the full list: with 5 nodes, 3
// of them active, index 9 becomes 4 and is then refused. The list is taken by value, so the
// caller's is not filtered.
void UIHandle::FocusOnVisibleNode(ScrollView* view, std::vector<Node*> nodes, int index) {
    index = Clamp(index, 0, static_cast<int>(nodes.size()) - 1);
    if (!view) return Console::Error("ScrollRect is null.");
    std::erase_if(nodes, [](const Node* node) { return !node->IsActiveInHierarchy(); });
    if (index >= std::ssize(nodes)) return Console::Error("Index is out of the visible child count range.");

    Node& content = view->Content();
    // The positions read below are stale until the layout has been rebuilt.
    Layout::Rebuild(content);
    const Node& item = *nodes[index];
    const float depth = content.LocalRect().Max.y - (item.LocalTransform() * item.LocalRect().Center()).y;
    const float viewHeight = view->Viewport().Size().y;
    // Depth 900 in a view 400 high gives 700, which puts the item's centre mid-view; the clamp
    // stops at the ends of the content.
    content.SetAnchoredPosition({0, Clamp(depth - viewHeight * 0.5f, 0.0f, content.Size().y - viewHeight)});
}

void UIHandle::RefreshRect(ScrollView* view, int index, int count, int columns) {
    if (!view || columns <= 0) return;
    const Vec2 now = view->NormalizedPosition();
    if (count <= 0) return view->SetNormalizedPosition(view->Horizontal ? Vec2(1, now.y) : Vec2(now.x, 1));

    const int lastLine = (count - 1) / columns;
    const float fromEnd = static_cast<float>(lastLine - index / columns) / static_cast<float>(std::max(1, lastLine));
    view->SetNormalizedPosition(view->Horizontal ? Vec2(1 - fromEnd, now.y) : Vec2(now.x, fromEnd));
}

void UIHandle::RefreshRect(UIScrollRect* grid, int index, int count, int columns) {
    if (!grid) return;
    RefreshRect(grid->ScrollRect(), index, count, columns);
    if (count > 0) grid->OnScrollRectChange();
}

std::string UIHandle::GetItemGradePath(int grade) { return Format("Sprites/ItemGrade/{0}", grade); }

std::string UIHandle::GetSkinGradePath(int grade) { return Format("Sprites/SkinGrade/{0}", grade); }

void UIHandle::LoadSprite(Image* image, std::string_view path, const std::function<void(const Sprite*)>& callback) {
    if (path.empty()) return;
    const Sprite* sprite = Sprite::Load(path);
    if (!sprite) Console::Error("sprite load error:{}", path);
    if (!image) return;
    // A failed load is logged but still assigned, and the callback then receives null.
    image->OverridePicture = sprite;
    if (callback) callback(sprite);
}

void UIHandle::CopyComponent(Component& source, Component& destination) {
    for (const std::string_view name : Fields(destination).CopyFrom(Fields(source))) {
        AdvDebug::Warning(Format("Unable to copy property: {0}, Skipping...", name));
    }
}
