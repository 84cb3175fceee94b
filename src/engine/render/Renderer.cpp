/*
 * Turns the scene's visuals into batches of triangles and draws them with GL. Prepare collects the
 * visuals, finds the covers among them and lets each visible graphic paint into the draw list;
 * Submit uploads that list once and draws its batches in order. Both work on the Pipeline, which
 * keeps the buffers, textures and compiled shaders from frame to frame. Batches point at textures
 * owned by the cache, so a list must be submitted before the next Prepare.
 */
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <map>
#include <span>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/Numbers.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphic.h"
#include "engine/render/Material.h"
#include "engine/render/Painter.h"
#include "engine/render/Program.h"

namespace {

/// The GL buffers that a draw list is streamed through. They stay bound for as long as they live.
class VertexStream {
public:
    // An attribute pointer remembers the array buffer bound at the time of the call, so binding
    // comes before the declarations. The locations 0, 1 and 2 match the inputs of the vertex
    // shader in Program.cpp.
    VertexStream() {
        glGenBuffers(2, _buffers);
        glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
        Declare(0, 2, GL_FLOAT, offsetof(Vertex, Position));
        Declare(1, 2, GL_FLOAT, offsetof(Vertex, UV));
        Declare(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, Tint));
    }
    VertexStream(const VertexStream&) = delete;
    ~VertexStream() { glDeleteBuffers(2, _buffers); }

    void Upload(const DrawList& list) {
        glBufferData(GL_ARRAY_BUFFER, list.Vertices.size() * sizeof(Vertex), list.Vertices.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, list.Indices.size() * sizeof(uint32_t), list.Indices.data(),
                     GL_STREAM_DRAW);
    }

    void Draw(const DrawList::Batch& batch) {
        // With an element buffer bound, GL reads the pointer as a byte offset: a first index of 6
        // starts at byte 24.
        glDrawElements(GL_TRIANGLES, batch.IndexCount, GL_UNSIGNED_INT, Offset(batch.FirstIndex * sizeof(uint32_t)));
    }

private:
    using Vertex = DrawList::Vertex;

    static const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

    static void Declare(GLuint location, GLint count, GLenum type, size_t offset) {
        glEnableVertexAttribArray(location);
        // Types other than float are normalized, so a tint byte of 255 reaches the shader as 1.0.
        glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), Offset(offset));
    }

    GLuint _buffers[2];
};

/// A cover as this frame shows it.
struct PlacedCover {
    Painter::Hole Hole;
    int Floor = 0, SortOrder = 0;
};

// Maps the camera's view onto the viewport. A view from (-8, -4.5) with size (16, 9) on 1600 by
// 900 pixels gives a scale of 100 and puts the world's origin at pixel (800, 450).
Transform WorldToPixels() {
    const Rect view = Camera::View();
    const Vec2 scale = Screen::Viewport().Size() / view.Size();
    return Transform::From(-view.Min * scale, scale, 0);
}

}  // namespace

// What lasts between frames. Holes points into Covers, so it is stale once FindCovers has run
// again. Plain stands in both for no material and for a shader that failed to build.
struct Renderer::Pipeline {
    const Program& ProgramOf(const Material& material);
    void Use(const Material* material);

    /// The covers of the frame, and those over the visual that is being painted.
    void FindCovers(const Rect& view, const Transform& toPixels);
    std::span<const Painter::Hole* const> HolesBeneath(const PlacedVisual& placed);

    std::vector<PlacedVisual> Visuals;
    std::vector<PlacedCover> Covers;
    std::vector<const Painter::Hole*> Holes;
    DrawList List;
    TextureCache Textures;
    VertexStream Stream;
    Program Plain{""};
    std::map<std::string, std::unique_ptr<Program>> Programs;
};

const Program& Renderer::Pipeline::ProgramOf(const Material& material) {
    // The entry is made before the build, and a failed build leaves it null. Later calls then find
    // it and fall back to Plain without compiling again.
    const auto [entry, isNew] = Programs.try_emplace(material.ShaderName());
    std::unique_ptr<Program>& program = entry->second;
    if (isNew) Guard("Shader " + entry->first, [&] { program = std::make_unique<Program>(material.Source()); });
    return program ? *program : Plain;
}

void Renderer::Pipeline::Use(const Material* material) {
    const Program& program = material ? ProgramOf(*material) : Plain;
    // Zeroes the uniforms first, so properties that this material lacks do not carry over from
    // another material with the same shader.
    program.Use(Screen::Viewport().Size());
    if (!material) return;

    int unit = 0;
    for (const auto& [name, value] : material->AllProperties()) {
        if (const auto* number = std::get_if<float>(&value)) program.Set(name, *number);
        if (const auto* vector = std::get_if<Vec4>(&value)) program.Set(name, *vector);
        if (const auto* sprite = std::get_if<const Sprite*>(&value)) {
            // Units start at 1, as unit 0 holds the batch's own texture. Repeating edges need a
            // texture of the sprite's own: in an atlas they would run into its neighbours.
            Textures.Alone(*sprite, 0).Source->Bind(++unit, Texture::Edges::Repeat);
            program.SetSampler(name, unit);
        }
    }
}

void Renderer::Pipeline::FindCovers(const Rect& view, const Transform& toPixels) {
    Covers.clear();
    for (const PlacedVisual& placed : Visuals) {
        const auto* cover = dynamic_cast<const Cover*>(placed.Content);
        const Rect clip = placed.ClipRect.Intersection(view);
        // A zero determinant means the visual is squashed to a line or a point and covers no area.
        if (!cover || placed.Alpha <= 0 || clip.IsEmpty() || placed.ToWorld.Determinant() == 0) continue;
        // The last argument is what the cover lets through: an alpha of 0.25 gives 0.75.
        const Painter::Hole hole(cover->GetNode().LocalRect(), cover->Radius, toPixels * placed.ToWorld,
                                 toPixels.Bounds(clip), 1 - Clamp01(placed.Alpha));
        if (!hole.Area.IsEmpty()) Covers.push_back({hole, cover->Floor, placed.SortOrder});
    }
}

// Picks the covers that lie above the visual and whose floor lies below it. Both comparisons are
// strict: a cover at 20 with floor 10 affects orders 11 to 19, but not 10 or 20. The span views a
// shared list and holds until the next call.
std::span<const Painter::Hole* const> Renderer::Pipeline::HolesBeneath(const PlacedVisual& placed) {
    Holes.clear();
    for (const PlacedCover& cover : Covers) {
        if (placed.SortOrder > cover.Floor && placed.SortOrder < cover.SortOrder) Holes.push_back(&cover.Hole);
    }
    return Holes;
}

Renderer::Renderer() : _pipeline(std::make_unique<Pipeline>()) {
    // Adds the source colour unscaled, which suits colours already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

Renderer::~Renderer() = default;

void Renderer::Prepare() {
    // The old batches go first, because BeginFrame may free the textures that they point to.
    _pipeline->List.Clear();
    _pipeline->Textures.BeginFrame();
    CollectVisuals(_pipeline->Visuals);

    const Rect view = Camera::View();
    const Transform toPixels = WorldToPixels();
    // All covers must be known before any painting starts, since a cover affects visuals sorted
    // below it.
    _pipeline->FindCovers(view, toPixels);
    for (const PlacedVisual& placed : _pipeline->Visuals) {
        const auto* graphic = dynamic_cast<const Graphic*>(placed.Content);
        const Rect clip = placed.ClipRect.Intersection(view);
        if (!graphic || graphic->Tint.A * placed.Alpha <= 0 || clip.IsEmpty()) continue;
        if (placed.ToWorld.Determinant() == 0) continue;
        Painter painter(_pipeline->List, _pipeline->Textures,
                        {toPixels * placed.ToWorld, toPixels.Bounds(clip), placed.Alpha, graphic->CustomMaterial.get(),
                         _pipeline->HolesBeneath(placed)});
        // Each graphic has a guard of its own, so the loop can go on to the next one after a
        // failure.
        Guard("Painting", [&] { graphic->Paint(painter); });
    }
}

void Renderer::Submit() {
    const Rect viewport = Screen::Viewport();
    const Color background = Camera::Main() ? Camera::Main()->Background : Color::Black();
    glViewport(viewport.Min.x, viewport.Min.y, viewport.Width(), viewport.Height());
    glClearColor(background.R, background.G, background.B, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    _pipeline->Stream.Upload(_pipeline->List);
    for (const DrawList::Batch& batch : _pipeline->List.Batches) {
        _pipeline->Use(batch.Shading);
        // Edge modes belong to the texture itself. Binding the source after the material restores
        // clamping if the material has just bound the same texture with repeating edges.
        batch.Source->Bind(0);
        (batch.Blend ? glEnable : glDisable)(GL_BLEND);
        _pipeline->Stream.Draw(batch);
    }
}

void Renderer::Finish() { glFinish(); }

int Renderer::DrawCalls() const { return static_cast<int>(_pipeline->List.Batches.size()); }

Bitmap Renderer::Screenshot() { return Screenshot(Screen::Viewport()); }

Bitmap Renderer::Screenshot(const Rect& pixels) {
    Draw();
    Bitmap shot(pixels.Width(), pixels.Height());
    // Reading back waits for the drawing by itself, so no Finish is needed. Four bytes per pixel
    // also fit GL's default row alignment.
    glReadPixels(pixels.Min.x, pixels.Min.y, shot.Width, shot.Height, GL_RGBA, GL_UNSIGNED_BYTE, shot.Pixels.data());
    return shot;
}
