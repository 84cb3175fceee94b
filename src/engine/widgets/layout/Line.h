#pragma once

#include "engine/widgets/layout/LayoutGroup.h"

/// Children one after another, each at its own size. One that is stretched across the line keeps its own margins.
class Line : public LayoutGroup {
public:
    void Describe(Fields& field) override;

    /// Across the line every child gets the full size; along it they share the room equally.
    bool FillWidth = false;
    bool FillHeight = false;

protected:
    Line(int along, Alignment align) : _along(along), _across(1 - along) { Align = align; }

    Vec2 Extent(const std::vector<Node*>& members) const override;
    void Apply() override;

private:
    bool Fills(int axis) const { return axis == 0 ? FillWidth : FillHeight; }
    bool IsFlexible(const Node& member) const;
    bool IsStretched(const Node& member) const;

    const int _along, _across;
};

/// From left to right.
class Row : public Line {
public:
    Row() : Line(0, Alignment::Left) {}
};

/// From top to bottom.
class Column : public Line {
public:
    Column() : Line(1, Alignment::Top) {}
};
