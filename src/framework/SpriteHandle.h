#pragma once

class Sprite;

namespace SpriteHandle {

/// The frame of an item or skill grade; null when there is none.
const Sprite* GetItemFrameSprite(int grade);

}  // namespace SpriteHandle
