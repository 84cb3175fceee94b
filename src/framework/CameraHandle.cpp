/*
 * Sizes the main camera from the screen's aspect and keeps rectangles inside the screen. The
 * clamps convert the node's world position to a screen point, limit it there and convert it back.
 */
#include "framework/CameraHandle.h"

#include "engine/core/Routine.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace {

// The size is thus computed from the screen and the main camera as they stand one frame after
// Start.
Routine RefreshNextFrame() {
    co_await NextFrame{};
    CameraHandle::RefreshCameraRect();
}

}  // namespace

void CameraHandle::Start() { StartRoutine(RefreshNextFrame()); }

void CameraHandle::RefreshCameraRect() {
    Camera* camera = Camera::Main();
    if (!camera) return;
    const float aspect = Screen::Width() / Screen::Height();
    // This is half the view's height. Times the aspect it gives half the width, where the aspect
    // cancels out: at an aspect of 0.5 the height grows by 0.5625 / 0.5 = 1.125 and the width
    // stays.
    camera->SetOrthographicSize(DevelopRate / aspect * DevelopWidth / Sprite::PixelsPerUnit * 0.5f);
}

Vec2 CameraHandle::WorldPosToScreenPos(Vec2 worldPos) { return Camera::WorldToScreen(worldPos); }

Vec2 CameraHandle::ScreenPosToWorldPos(Vec2 screenPos) { return Camera::ScreenToWorld(screenPos); }

void CameraHandle::ClampRectOnScreen(Node& rect) { Clamp(rect, true); }

void CameraHandle::ClampRectAcrossScreen(Node& rect) { Clamp(rect, false); }

void CameraHandle::Clamp(Node& rect, bool upAndDown) {
    const Vec2 margin(WidthOffset, HeightOffset);
    const Rect reach = rect.LocalRect();
    const Vec2 point = WorldPosToScreenPos(rect.WorldPosition());
    // The lower limit is applied last, so it wins when the rectangle does not fit. On a screen
    // 1080 wide, a reach of -100 to 100 keeps x within 100 to 980.
    const Vec2 clamped = glm::max(glm::min(point, Screen::Size() - margin - reach.Max), margin - reach.Min);
    rect.SetWorldPosition(ScreenPosToWorldPos({clamped.x, upAndDown ? clamped.y : point.y}));
}

bool CameraHandle::IsOverScreenEdgeRight(Vec2 screenPos, const Node& rect, float addWidth) {
    // Touching the right edge already counts as over it; at the bottom edge touching does not.
    return screenPos.x + addWidth + rect.LocalRect().Max.x >= Screen::Width() - WidthOffset;
}

bool CameraHandle::IsOverScreenEdgeDown(Vec2 screenPos, const Node& rect) {
    return screenPos.y + rect.LocalRect().Min.y < HeightOffset;
}
