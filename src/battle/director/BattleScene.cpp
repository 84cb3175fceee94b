/*
 * Shows one background picture through its sprite renderer and tells whether a point lies within
 * its node's world rectangle.
 */
#include "battle/director/BattleScene.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

void BattleScene::SetSprite(const std::string& spriteName) {
    GetComponent<SpriteRenderer>()->Picture = Sprite::Load("Scene/" + spriteName);
}

bool BattleScene::IsCanMove(Vec2 point) const { return GetNode().WorldRect().Contains(point); }
