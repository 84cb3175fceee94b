#pragma once

#include <cstdint>
#include <map>

#include "battle/BattleTypes.h"
#include "battle/fighters/BattleHandle.h"
#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"

class Node;
struct BulletCfg;

// What a bullet carries, and between whom.
struct Shot {
    CharacterPtr Owner;
    CharacterPtr Target;
    HitData Hit;
    SkillPtr FiredBy;  // Is told of hits and kills; may be null.
};

// A flying object that carries a skill's hit.
class Bullet {
public:
    Bullet(const BulletCfg& cfg, Shot shot, Node* model);
    virtual ~Bullet() = default;

    bool IsFlying() const;
    void Update(int deltaMs);
    void Dispose();

protected:
    virtual void OnUpdate(int deltaMs) = 0;

    Vec2 Position() const;
    float Reach(int deltaMs) const;
    // Turns to the direction, which may have any length, and flies that way.
    void Fly(Vec2 direction, float distance);
    void Damage(const CharacterPtr& target);

    const BulletCfg& m_Cfg;
    const Shot m_Shot;
    Handle<Node> m_Model;
    int m_TimeCount = 0;
};

// Homes in on its target, or on where the target was last seen alive.
class FollowBullet : public Bullet {
public:
    FollowBullet(const BulletCfg& cfg, Shot shot, Node* model);

private:
    void OnUpdate(int deltaMs) override;

    Vec2 _targetPos;
};

// Flies straight, and every 100 ms hits each enemy that is due, wherever that enemy stands.
class LineBullet : public Bullet {
public:
    LineBullet(const BulletCfg& cfg, Shot shot, Node* model);

private:
    struct HitRecord {
        int Hits = 0;
        int LastHitMs = 0;
    };

    void OnUpdate(int deltaMs) override;
    void TryDamage();

    Vec2 _dir;
    std::map<std::int64_t, HitRecord> _damageTargetDict;
    int _hitNum = 0;
    int _tmpTime = 0;
};
