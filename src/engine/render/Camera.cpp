/*
 * Converts between world and screen points through a view rectangle worked out afresh on each
 * call, so a moved camera or a reshaped window takes effect at once. Enabling a camera makes it
 * the one used.
 */
#include "engine/render/Camera.h"

#include "engine/core/Screen.h"
#include "engine/scene/Fields.h"

namespace {

struct MainCamera : Singleton<MainCamera> {
    Handle<Camera> Current;
};

float HeightPerWidth() { return Screen::Height() / Screen::Width(); }

}  // namespace

Handle<Camera> Camera::Main() { return MainCamera::Instance().Current; }

Rect Camera::View() {
    const Camera* camera = Main();
    const Vec2 center = camera ? camera->GetNode().WorldPosition() : Vec2{};
    // With a width of 6 on a screen twice as high as wide, the half size is (3, 6).
    const Vec2 half = Vec2(1, HeightPerWidth()) * (camera ? camera->VisibleWidth : DefaultWidth) * 0.5f;
    return {center - half, center + half};
}

Vec2 Camera::WorldToScreen(Vec2 point) {
    const Rect view = View();
    return (point - view.Min) / view.Size() * Screen::Size();
}

Vec2 Camera::ScreenToWorld(Vec2 point) { return View().At(point / Screen::Size()); }

void Camera::Describe(Fields& field) {
    field("visibleWidth", VisibleWidth);
    field("background", Background);
}

float Camera::OrthographicSize() const { return VisibleWidth * HeightPerWidth() * 0.5f; }

// Kept as a width, so the height set here holds only until the screen changes shape.
void Camera::SetOrthographicSize(float size) { VisibleWidth = size * 2 / HeightPerWidth(); }

void Camera::OnEnable() { MainCamera::Instance().Current = this; }
