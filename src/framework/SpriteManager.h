#pragma once

#include <map>
#include <string>

#include "engine/core/Singleton.h"

class Sprite;

/// A place for sprites kept by name. Nothing fills it yet, because Sprite::Load keeps every sprite by its path.
class SpriteManager : public Singleton<SpriteManager> {
    std::map<std::string, const Sprite*> _spriteDict;
};
