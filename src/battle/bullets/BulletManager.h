#pragma once

#include <memory>
#include <vector>

#include "battle/bullets/Bullet.h"
#include "engine/core/Singleton.h"

// Keeps the bullets and moves them on the fixed step.
class BulletManager : public Singleton<BulletManager> {
public:
    // Fires from the owner's place plus the offset. The bullet first moves in the next step.
    void CreateBullet(Shot shot, int bulletId, Vec2 offest);
    void Update(int deltaMs);
    void Dispose();

private:
    std::vector<std::shared_ptr<Bullet>> _bulletList;
    std::vector<std::shared_ptr<Bullet>> _newBulletList;
};
