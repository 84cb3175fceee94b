#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleTypes.h"
#include "battle/attributes/AttributeContainer.h"
#include "battle/skills/TriggerArgs.h"
#include "data/config/BattleEnums.h"
#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"
#include "engine/core/OrderedMap.h"

class BuffEffect;
class FighterModel;
struct SkillCfg;
struct SkillServerData;

// One fighter of the battle strip: the hero, a monster or a girl. Made by CharacterManager.
class Character : public std::enable_shared_from_this<Character> {
public:
    Character(std::int64_t uid, Vec2 pos, E_CharacterType characterType, const std::string& iconPath);

    const std::int64_t UniqueId;
    const E_CharacterType CharacterType;

    bool IsDeath() const { return _isDeath; }
    bool IsBattle() const { return _isBattle; }
    bool IsDisposed() const { return _isDispose; }
    const CharacterPtr& Target() const { return _target; }

    // What shows the fighter; null once it is disposed.
    FighterModel* Model() const;
    Vec2 Position() const { return _position; }
    void SetPosition(Vec2 position);
    void SetModelSize(float ratio);
    void RefreshIcon(const std::string& iconPath);
    void PlayAnim(const std::string& state);

    void StartBattle();
    void Update(int deltaMs);
    void EndBattle();
    void Stun() { _stun = true; }
    void Unstun() { _stun = false; }
    void DamageHp(float value);
    void RecoverHp(float value);
    void Death();
    void Dispose();
    // Fighters refer to each other through targets, skills and buffs; this lets them be freed.
    void DropReferences();

    // Installs a stat sheet, at full health.
    void InitAttr(AttributeContainer attr);
    float GetAttributeValue(E_AttributeType attrType) const { return _attr.GetTotalValue(attrType); }
    float GetAttributeBaseValue(E_AttributeType attrType) const;
    float HpRatio() const;
    void AddAttributeModifier(E_AttributeType attrType, const ModifierPtr& modifier);
    void RemoveAttributeModifier(E_AttributeType attrType, const ModifierPtr& modifier);
    void RefreshHpBar();

    void InitSkillList(const std::vector<const SkillCfg*>& skillCfgs);
    void RegistSkill(const SkillPtr& skill);
    void UnregistPassivitySkill(const SkillPtr& skill);
    void UnregistPassivitySkill(int skillId);
    // The fighter's skills, the normal attack aside, that match a record in id and level.
    std::vector<SkillPtr> GetSkillListByServerDataList(
        const std::vector<std::shared_ptr<SkillServerData>>& records) const;
    void TryTriggerPassivityEffect(E_TriggerType triggerType, const TriggerArgs& args = {});

    BuffPtr GetBuff(int buffId) const;
    std::vector<BuffPtr> GetBuffByStatusType(int statusType) const;
    bool HasBuffByStatus(int statusType) const { return _buffEffectIdDict.contains(statusType); }
    void ClearBuffs();
    void ClearBuffByStatusType(int statusType);
    bool IsIgnoreBuff(int statusType) const { return _ignoredStatusTypes.contains(statusType); }
    void AddIgnoreStatusTypeBuff(const std::vector<int>& statusTypes);
    void RemoveIgnoreStatusTypeBuff(const std::vector<int>& statusTypes);
    // A buff's own calls; everyone else goes through BuffHandle::MountBuff and Buff::Demount.
    void MountBuff(const BuffPtr& buff);
    void RefreshStatusBuffLife(const Buff& buff);
    void DemountBuff(const BuffPtr& buff);

private:
    void CountSeconds(int deltaMs);
    void AIBehaviour(int deltaMs);
    void StartNextSkill(int deltaMs);
    SkillPtr FindSpellSkill();
    int AttackIntervalMs() const;
    float AttackPace() const;
    std::vector<SkillPtr> GetSkillListByType(E_TriggerType triggerType) const;
    std::shared_ptr<BuffEffect> GetBuffEffect(int statusType) const;
    void ChangeHp(float delta);
    void SetHp(float value);
    void OnHpMaxChanged(float delta);

    Handle<FighterModel> _model;
    Vec2 _position;
    CharacterPtr _target;
    AttributeContainer _attr;
    bool _isDeath = false;
    bool _isBattle = false;
    bool _isDispose = false;
    bool _stun = false;

    OrderedMap<E_TriggerType, std::vector<SkillPtr>> _skillDict;
    SkillPtr _atkSkill;
    SkillPtr _curSkill;
    int _count = 0;      // Whole seconds fought.
    int _timeCount = 0;  // Milliseconds toward the next one.
    int _atkTimeCount = 0;

    std::vector<BuffPtr> _buffList;
    std::map<int, std::shared_ptr<BuffEffect>> _buffEffectIdDict;
    std::map<int, int> _ignoredStatusTypes;  // Status type -> how many buffs ward it off.
};

inline bool IsLiving(const CharacterPtr& fighter) { return fighter && !fighter->IsDeath(); }
inline std::int64_t UidOf(const CharacterPtr& fighter) { return fighter ? fighter->UniqueId : -1; }
