/*
 * Loads a grade's frame: grade 3 reads "Sprites/ItemGrade/3".
 */
#include "framework/SpriteHandle.h"

#include "engine/core/Text.h"
#include "engine/render/Sprite.h"

const Sprite* SpriteHandle::GetItemFrameSprite(int grade) { return Sprite::Load(Format("Sprites/ItemGrade/{0}", grade)); }
