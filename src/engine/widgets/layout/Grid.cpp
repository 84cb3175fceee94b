/*
 * Derives the column count and the cell size from the same member list in Extent and in Apply, so
 * the block that is measured and aligned is the block that is placed. Both helpers need at least
 * one member, since CellSize reads the first and ColumnCount clamps to the member count.
 */
#include "engine/widgets/layout/Grid.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Fields.h"

void Grid::Describe(Fields& field) {
    LayoutGroup::Describe(field);
    field("cell", Cell);
    field("columns", Columns);
}

Vec2 Grid::Extent(const std::vector<Node*>& members) const {
    const int columns = ColumnCount(members);
    // Rounds the rows up: 7 members in 3 columns give (7 + 2) / 3 = 3 rows.
    const Vec2 cells(columns, (std::ssize(members) + columns - 1) / columns);
    return cells * (CellSize(members) + Spacing) - Spacing;
}

void Grid::Apply() {
    const std::vector<Node*> members = Members();
    if (members.empty()) return;
    const int columns = ColumnCount(members);
    const Vec2 cell = CellSize(members);
    const Vec2 start = AlignedOffset(Extent(members));
    for (int i = 0; i < std::ssize(members); ++i) {
        Place(*members[i], start + Vec2(i % columns, i / columns) * (cell + Spacing), cell);
    }
}

Vec2 Grid::CellSize(const std::vector<Node*>& members) const {
    return Cell == Vec2{} ? SizeOf(*members.front()) : Cell;
}

int Grid::ColumnCount(const std::vector<Node*>& members) const {
    // The small allowance keeps a grid that fits exactly from losing a column to rounding.
    const int fitting = FloorToInt((InnerSize().x + Spacing.x + 0.01f) / (CellSize(members).x + Spacing.x));
    // With an inner width of 320, spacing 10 and cells 100 wide, 330.01 / 110 fits 3 columns.
    return Clamp(Columns > 0 ? Columns : fitting, 1, static_cast<int>(members.size()));
}
