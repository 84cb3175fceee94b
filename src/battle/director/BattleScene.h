#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

// One copy of the strip's background.
class BattleScene : public Component {
public:
    // By its name under Scene/.
    void SetSprite(const std::string& spriteName);
    bool IsCanMove(Vec2 point) const;
};
