#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Bitmap.h"

class Material;
class Polygon;
class Texture;

/// A frame's triangles in the viewport's pixels, in runs that take one draw call each.
struct DrawList {
    struct Vertex {
        Vec2 Position, UV;
        Pixel Tint;
    };

    struct State {
        const Texture* Source = nullptr;
        const Material* Shading = nullptr;
        bool Blend = true;

        bool operator==(const State&) const = default;
    };

    struct Batch : State {
        size_t FirstIndex = 0, IndexCount = 0;
    };

    void Clear();
    void Add(const State& state, const Polygon& polygon, Pixel tint);

    std::vector<Vertex> Vertices;
    std::vector<uint32_t> Indices;
    std::vector<Batch> Batches;
};
