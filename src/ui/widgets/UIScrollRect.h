#pragma once

#include <functional>
#include <map>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

class ScrollView;

/// A long list or grid made of a fixed pool of cells: those that scroll out of the window move to the indices that
/// scroll in. It works its own node's scroll view, whose content holds the cells and nothing else.
class UIScrollRect : public Component {
public:
    void Describe(Fields& field) override;

    /// Lays the list out afresh for that many entries, from its start. Set OnSetItem first.
    void Init(int totalCount);
    /// Moves the cells that have left the window.
    void OnScrollRectChange();
    Handle<ScrollView> ScrollRect() const;

    /// Wins over Vertical in the layout; the scroll view takes both. With neither, every cell lies at the start of
    /// an empty content.
    bool Horizontal = false;
    bool Vertical = true;
    /// The pool's columns and rows. It needs two lines more than the tallest window shows.
    Vec2 Grid{};
    Vec2 CellSize{};
    Vec2 Spacing{};
    /// Fills a cell that has just been put at an index.
    std::function<void(Node& cell, int index)> OnSetItem;

private:
    void Awake() override;

    bool Scrolls() const { return Horizontal || Vertical; }
    /// 0 is x and 1 is y.
    int Axis() const { return Horizontal ? 0 : 1; }
    int CellsPerLine() const;
    int FirstIndex() const;
    void SizeContent(Node& content) const;
    void Place(Node& cell, int index);

    /// By default the content's first child.
    Handle<Node> _cellTemplate;
    int m_CreateCount = 0;
    int m_TotalCount = 0;
    int m_StartIndex = 0;
    std::map<int, Handle<Node>> m_ItemIndexDic;
};
