#pragma once

#include "engine/widgets/layout/LayoutGroup.h"

/// Children in equal cells, row by row. The alignment places the block; a short last row starts at its left.
class Grid : public LayoutGroup {
public:
    void Describe(Fields& field) override;

    /// Every child gets this size; by default the first child's.
    Vec2 Cell{};
    /// 0: as many as fit.
    int Columns = 0;

protected:
    Vec2 Extent(const std::vector<Node*>& members) const override;
    void Apply() override;

private:
    Vec2 CellSize(const std::vector<Node*>& members) const;
    int ColumnCount(const std::vector<Node*>& members) const;
};
