/*
 * Gathers polygons in drawing order, opening a new batch only when the state differs from the last
 * one's.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Polygon.h"

void DrawList::Clear() {
    Vertices.clear();
    Indices.clear();
    Batches.clear();
}

void DrawList::Add(const State& state, const Polygon& polygon, Pixel tint) {
    if (polygon.Corners().size() < 3) return;
    if (Batches.empty() || state != Batches.back()) Batches.push_back({state, Indices.size()});

    const auto first = static_cast<uint32_t>(Vertices.size());
    for (const Polygon::Corner& corner : polygon.Corners()) Vertices.push_back({corner.Position, corner.UV, tint});
    // Fans out from the first corner, which suits convex outlines: four corners from vertex 8 give
    // 8, 9, 10 and 8, 10, 11.
    for (uint32_t next = first + 2; next < Vertices.size(); ++next) {
        for (const uint32_t index : {first, next - 1, next}) Indices.push_back(index);
    }
    Batches.back().IndexCount = Indices.size() - Batches.back().FirstIndex;
}
