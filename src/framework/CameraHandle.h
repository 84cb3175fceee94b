#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

/// Sits on the main camera and sizes it so that every screen shape shows the same width; keeps rectangles on screen.
/// Screen points and rectangles are both in design units, so neither needs scaling.
class CameraHandle : public Component {
public:
    static constexpr float DevelopWidth = 1080;
    static constexpr float DevelopHeight = 1920;
    static constexpr float DevelopRate = DevelopWidth / DevelopHeight;
    static constexpr float RealWidth = DevelopWidth;
    static constexpr float RealHeight = DevelopHeight;
    /// Margins kept free at the screen's edges.
    static constexpr float WidthOffset = 0;
    static constexpr float HeightOffset = 0;

    static void RefreshCameraRect();
    static Vec2 WorldPosToScreenPos(Vec2 worldPos);
    static Vec2 ScreenPosToWorldPos(Vec2 screenPos);

    /// A rectangle too large for the screen ends up against its left and bottom edges.
    static void ClampRectOnScreen(Node& rect);
    /// The same between the left and right edges only.
    static void ClampRectAcrossScreen(Node& rect);
    /// Both ask about the rectangle as if its pivot were at the screen point.
    static bool IsOverScreenEdgeRight(Vec2 screenPos, const Node& rect, float addWidth);
    static bool IsOverScreenEdgeDown(Vec2 screenPos, const Node& rect);

protected:
    void Start() override;

private:
    static void Clamp(Node& rect, bool upAndDown);
};
