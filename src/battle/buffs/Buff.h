#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "battle/BattleTypes.h"
#include "framework/PoolManager.h"

struct BuffCfg;

// A timed, stackable effect that one fighter puts on another, or on the player as a whole when it has no target.
// Mount one with BuffHandle::MountBuff. A demounted buff is inert, and is not reused while anyone still holds it.
class Buff : public IPoolItem, public std::enable_shared_from_this<Buff> {
public:
    const BuffCfg& Cfg() const { return *m_Cfg; }
    int BuffId() const;
    int StatusType() const;
    int Layer() const { return _layer; }
    bool IsMounted() const { return _isMounted; }
    const CharacterPtr& Origin() const { return _origin; }
    // Its origin's side, or the one it was put on for when nobody cast it.
    E_CharacterType Side() const { return _side; }
    CharacterPtr Target() const { return _target.lock(); }
    // Negative for a permanent buff.
    int TotalLifeMs() const;
    int ResidueTime() const { return TotalLifeMs() - _timeCount; }

    // The values, when given, stand in for the row's formulas.
    void Init(const BuffCfg& cfg, const CharacterPtr& origin, E_CharacterType side, const CharacterPtr& target,
              int originSkillId, const std::vector<float>& valueList);
    void Mount();
    void Update(int deltaMs);
    void AddLayer(const CharacterPtr& origin, int addLayer, const std::vector<float>& valueList = {});
    void RemoveLayer(int layer);
    void RefreshLifeTime();
    // What the buff does each second.
    void Trigger();
    // Spends the buff at once.
    void Boom(float ratio);
    void Demount();
    // These end the buff if that fighter is its target, or its origin.
    void OwnerUseSkill(const CharacterPtr& user);
    void OnOriginDeath(const CharacterPtr& dead);

    void OnDeSpawn() override;

    int OriginSkillId = -1;

protected:
    // The hooks run only on a buff that has a target.
    virtual void OnInit(Character&) {}
    virtual void OnMount(Character&) {}
    virtual void OnAddLayer(Character&) {}
    virtual void OnRemoveLayer(Character&) {}
    virtual void OnTrigger(Character&) {}
    virtual void OnBoom(Character&, float /*ratio*/) {}
    virtual void OnDemount(Character&) {}

    // The values handed in, or else as many as the row has formulas. One that is missing or faulty gives nothing.
    std::size_t ValueCount() const;
    std::optional<float> ValueAt(std::size_t index) const;

    const BuffCfg* m_Cfg = nullptr;
    std::vector<float> m_ValueList;

private:
    CharacterPtr _origin;
    E_CharacterType _side = E_CharacterType::Hero;
    std::weak_ptr<Character> _target;
    std::vector<BuffPtr> _subBuffList;
    bool _isMounted = false;
    int _layer = 0;
    int _timeCount = 0;
    int _triggerTimeCount = 0;
};
