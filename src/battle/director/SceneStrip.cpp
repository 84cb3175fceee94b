/*
 * Lays two copies of a picture side by side and moves them as one. Spawn measures the width that
 * Scroll later relies on, and a failed Spawn leaves Exists false, so that Scroll does nothing.
 */
#include "battle/director/SceneStrip.h"

#include <utility>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/templates/Templates.h"

void SceneStrip::Spawn(const std::string& spritePath) {
    constexpr float CentreY = 2.85f;
    Destroy();
    float x = 0;
    for (Handle<Node>& scene : _scenes) {
        scene = Templates::Instantiate("Prefabs/Scene/Scene");
        if (!scene) return;
        const Handle<SpriteRenderer> renderer = scene->GetComponent<SpriteRenderer>();
        renderer->Picture = Sprite::Load(spritePath);
        scene->SetLocalPosition({x, CentreY});
        x = _size = renderer->DrawnSize().x * scene->Scale.x;
    }
}

void SceneStrip::Destroy() {
    for (const Handle<Node>& scene : _scenes) {
        if (scene) scene->Destroy();
    }
}

void SceneStrip::Scroll(float distance) {
    if (!Exists()) return;
    Vec2 left = _scenes[0]->LocalPosition() - Vec2(distance, 0);
    // With a width of 10, a left copy that reaches -10.5 goes to the right end: the other becomes
    // the left one at -0.5, and this one stands at 9.5.
    if (left.x + _size <= 0) {
        left.x += _size;
        std::swap(_scenes[0], _scenes[1]);
    }
    _scenes[0]->SetLocalPosition(left);
    _scenes[1]->SetLocalPosition(left + Vec2(_size, 0));
}
