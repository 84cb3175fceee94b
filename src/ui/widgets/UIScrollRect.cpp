/*
 * Shows a long list through a limited number of cells. Init sizes the content for the whole list,
 * creates the missing cells and places the first ones. Each scroll change then works out the first
 * index of the window and moves the cells outside it to the indices that lack one. The dictionary
 * from index to cell links the two, and Place keeps it up to date.
 */
#include "ui/widgets/UIScrollRect.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Numbers.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/ScrollView.h"

void UIScrollRect::Describe(Fields& field) {
    field("horizontal", Horizontal);
    field("vertical", Vertical);
    field("grid", Grid);
    field("cellSize", CellSize);
    field("spacing", Spacing);
    field("cellTemplate", _cellTemplate);
}

void UIScrollRect::Init(int totalCount) {
    ScrollRect()->ScrollToStart();
    const glm::ivec2 window(Grid);
    // Grid is cut to whole numbers, so 0.5 counts as 0. Returning here keeps a zero away from the
    // divisions by the cells per line.
    if (window.x <= 0 || window.y <= 0) return;

    // Forgotten first, or the owner would be asked for indices of the list that it no longer has.
    m_ItemIndexDic.clear();
    m_StartIndex = 0;
    m_CreateCount = window.x * window.y;
    m_TotalCount = std::max(totalCount, 0);
    Node& content = ScrollRect()->Content();
    SizeContent(content);

    if (!_cellTemplate) _cellTemplate = content.Child(0);
    const int showCount = std::min(m_TotalCount, m_CreateCount);
    while (content.ChildCount() < showCount) _cellTemplate->Clone(&content);
    // The pool never shrinks: cells beyond a shorter list are only hidden, ready for a longer one.
    for (int i = 0; i < content.ChildCount(); ++i) {
        content.Child(i)->SetActive(i < showCount);
        if (i < showCount) Place(*content.Child(i), i);
    }
}

void UIScrollRect::OnScrollRectChange() {
    if (m_TotalCount <= m_CreateCount) return;
    const int start = std::min(FirstIndex(), m_TotalCount - m_CreateCount);
    const int end = start + m_CreateCount;
    // Stores the new start and compares it with the old one, so scrolling within a line moves
    // nothing.
    if (std::exchange(m_StartIndex, start) == start) return;

    std::vector<Handle<Node>> spare;
    std::erase_if(m_ItemIndexDic, [&](const auto& entry) {
        const bool outside = entry.first < start || entry.first >= end;
        if (outside) spare.push_back(entry.second);
        return outside;
    });
    auto cell = spare.begin();
    // With 15 cells and a start going from 0 to 6, the cells of 0 to 5 take over 15 to 20. The
    // rest are not filled again.
    for (int index = start; index < end && cell != spare.end(); ++index) {
        if (!m_ItemIndexDic.contains(index)) Place(**cell++, index);
    }
}

Handle<ScrollView> UIScrollRect::ScrollRect() const { return GetNode().GetOrAddComponent<ScrollView>(); }

void UIScrollRect::Awake() {
    const Handle<ScrollView> view = ScrollRect();
    view->Horizontal = Horizontal;
    view->Vertical = Vertical;
    view->OnValueChanged.Add(this, &UIScrollRect::OnScrollRectChange);
}

int UIScrollRect::CellsPerLine() const { return static_cast<int>(Grid[1 - Axis()]); }

int UIScrollRect::FirstIndex() const {
    if (!Scrolls()) return 0;
    const Node& content = ScrollRect()->Content();
    const int axis = Axis();
    const float scrolled = Horizontal ? -content.AnchoredPosition().x : content.AnchoredPosition().y;
    if (scrolled <= CellSize[axis]) return 0;
    if (scrolled >= content.Size()[axis] - ScrollRect()->Viewport().Size()[axis]) return m_TotalCount - m_CreateCount;
    // With 3 cells per line, cells of 100 and spacing of 10, a scroll of 250 gives ceil(2.27) - 1
    // = 2 lines, so index 6.
    return CellsPerLine() * (CeilToInt(scrolled / (CellSize[axis] + Spacing[axis])) - 1);
}

/// The content starts at the view's own start, and is centred across it.
void UIScrollRect::SizeContent(Node& content) const {
    Vec2 cells(CellsPerLine());
    cells[Axis()] = static_cast<float>((m_TotalCount + CellsPerLine() - 1) / CellsPerLine());
    // Ten entries at 3 per line need 4 lines: 430 long with cells of 100 and spacing of 10. An
    // empty list would come to -10, hence the lower limit of 0.
    const Vec2 size = Scrolls() ? glm::max(glm::trunc(CellSize * cells + Spacing * (cells - 1.0f)), 0.0f) : Vec2(0);
    const Vec2 anchor = Horizontal ? Vec2(0, 0.5f) : Vec2(0.5f, 1);
    const Vec2 corner = Horizontal ? Vec2(0, size.y / 2) : Vec2(-size.x / 2, 0);
    content.SetPlacement({.AnchorMin = anchor, .AnchorMax = anchor, .Pivot{0, 1}, .Position = corner, .SizeDelta = size});
}

void UIScrollRect::Place(Node& cell, int index) {
    m_ItemIndexDic[index] = &cell;
    Vec2 slot(index % CellsPerLine());
    slot[Axis()] = static_cast<float>(index / CellsPerLine());
    if (!Scrolls()) slot = Vec2(0);
    const Vec2 topLeft = slot * (CellSize + Spacing) * Vec2(1, -1);
    // The cell keeps its own pivot, so the position is shifted to bring its top left corner to the
    // slot.
    const Vec2 pivot = cell.Pivot();
    cell.SetPlacement({.AnchorMin{0, 1},
                       .AnchorMax{0, 1},
                       .Pivot = pivot,
                       .Position = topLeft + (pivot - Vec2(0, 1)) * CellSize,
                       .SizeDelta = CellSize});
    cell.Scale = Vec2(1);
    cell.Name = "Item_" + std::to_string(index);
    if (OnSetItem) OnSetItem(cell, index);
}
