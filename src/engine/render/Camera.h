#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

/// Looks at the world from its node's position, and shows the same width whatever the window's shape.
/// Screen points are design units from the bottom-left corner.
class Camera : public Component {
public:
    static constexpr float DefaultWidth = 6.075f;

    /// The camera that was enabled last, if any.
    static Handle<Camera> Main();
    /// What the main camera sees; without one, the default width about the origin.
    static Rect View();
    static Vec2 WorldToScreen(Vec2 point);
    static Vec2 ScreenToWorld(Vec2 point);

    void Describe(Fields& field) override;

    /// Half the visible height, in world units.
    float OrthographicSize() const;
    void SetOrthographicSize(float size);

    float VisibleWidth = DefaultWidth;
    Color Background = Color::Black();

protected:
    void OnEnable() override;
};
