/*
 * Moves a projectile step by step and lands its hit. Update ages the bullet, ends it when its life
 * is up, and otherwise hands the step to the subclass, which flies by Reach and strikes through
 * Damage. The model node doubles as the alive flag: Dispose destroys it, IsFlying then reads
 * false, and Position must no longer be called.
 */
#include "battle/bullets/Bullet.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "battle/effects/EffectManager.h"
#include "battle/fighters/Character.h"
#include "battle/fighters/CharacterManager.h"
#include "battle/skills/Skill.h"
#include "data/config/SkillTables.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Node.h"
#include "framework/audio/AudioManager.h"

Bullet::Bullet(const BulletCfg& cfg, Shot shot, Node* model) : m_Cfg(cfg), m_Shot(std::move(shot)), m_Model(model) {
    // A distance of 0 turns the model towards the target without moving it.
    Fly(m_Shot.Target->Position() - Position(), 0);
}

bool Bullet::IsFlying() const { return m_Model; }

void Bullet::Update(int deltaMs) {
    m_TimeCount += deltaMs;
    // Age is checked before the move, so a bullet whose time is up vanishes without a last hit.
    if (m_TimeCount >= CeilToInt(m_Cfg.LifeCycle * 1000)) Dispose();
    if (IsFlying()) OnUpdate(deltaMs);
}

void Bullet::Dispose() {
    if (m_Model) m_Model->Destroy();
}

Vec2 Bullet::Position() const { return m_Model->LocalPosition(); }

float Bullet::Reach(int deltaMs) const { return deltaMs * 0.001f * m_Cfg.FlySpeed; }

void Bullet::Fly(Vec2 direction, float distance) {
    // A zero vector cannot be normalized without dividing by zero, so the bullet keeps its place
    // and rotation.
    if (direction == Vec2{}) return;
    m_Model->Rotation = std::atan2(direction.y, direction.x) * 180 / std::numbers::pi_v<float>;
    m_Model->SetLocalPosition(Position() + glm::normalize(direction) * distance);
}

// A bullet that outlives its owner's fight flies on but touches nobody, so that the next wave starts whole.
void Bullet::Damage(const CharacterPtr& target) {
    if (target->IsDisposed() || m_Shot.Owner->IsDisposed()) return;
    // Taken before the blow, so that KillTarget goes to the hit that kills and not to later ones
    // on the same body.
    const bool wasDead = target->IsDeath();
    HitData hit = m_Shot.Hit;
    hit.IsHit = hit.OriginType != E_DamageOriginType::Attack;
    const bool landed = BattleHandle::Damage(m_Shot.Owner, target, hit).has_value();
    if (const SkillPtr& skill = m_Shot.FiredBy) {
        if (landed) skill->TriggerAction(E_SkillActionConditionType::HitTarget, {target});
        if (!wasDead && target->IsDeath()) skill->TriggerAction(E_SkillActionConditionType::KillTarget, {target});
    }

    if (!m_Cfg.HitSound.empty()) AudioManager::Instance().PlayAudio(m_Cfg.HitSound, E_AudipClipType::Audio);
    if (m_Cfg.HitEffects.empty()) return;
    EffectManager::Instance().RecordEffect(m_Shot.Owner->CharacterType, m_Cfg.HitEffects);
    EffectManager::Instance().CreateEffect(m_Cfg.HitEffects, target, false, {},
                                           CeilToInt(m_Cfg.HitEffectsCycle * 1000));
}

FollowBullet::FollowBullet(const BulletCfg& cfg, Shot shot, Node* model)
    : Bullet(cfg, std::move(shot), model), _targetPos(m_Shot.Target->Position()) {}

void FollowBullet::OnUpdate(int deltaMs) {
    if (!m_Shot.Target->IsDeath()) _targetPos = m_Shot.Target->Position();
    const float distance = glm::distance(Position(), _targetPos);
    // The min prevents overshooting: 0.15 away with a reach of 0.2, it moves 0.15 and strikes a
    // standing target on the next update.
    if (distance >= 0.1f) return Fly(_targetPos - Position(), std::min(distance, Reach(deltaMs)));
    Dispose();
    Damage(m_Shot.Target);
}

LineBullet::LineBullet(const BulletCfg& cfg, Shot shot, Node* model)
    : Bullet(cfg, std::move(shot), model), _dir(m_Shot.Target->Position() - Position()) {}

void LineBullet::OnUpdate(int deltaMs) {
    Fly(_dir, Reach(deltaMs));
    _tmpTime += deltaMs;
    if (_tmpTime >= 100) {
        // Keeps the remainder: steps of 30 ms reach 120, trigger a pass and carry 20 over.
        _tmpTime -= 100;
        TryDamage();
    }
    if (_hitNum >= m_Cfg.AllHitNum) Dispose();
}

void LineBullet::TryDamage() {
    for (const CharacterPtr& fighter : CharacterManager::Instance().GetAllCharacters()) {
        if (_hitNum >= m_Cfg.AllHitNum) return;
        if (fighter->IsDeath() || fighter->CharacterType == m_Shot.Owner->CharacterType) continue;
        HitRecord& record = _damageTargetDict[fighter->UniqueId];
        const bool isDue = record.Hits < m_Cfg.DamageNum && m_TimeCount - record.LastHitMs >= m_Cfg.DamageInterval;
        // The first hit needs no wait. With DamageNum 3 and DamageInterval 250, an enemy hit at
        // 100 ms is passed over at 200 and 300 and hit again at 400.
        if (record.Hits > 0 && !isDue) continue;
        record = {record.Hits + 1, m_TimeCount};
        ++_hitNum;
        Damage(fighter);
    }
}
