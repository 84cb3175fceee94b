// A fighter's skills and the AI that picks among them.

#include <algorithm>

#include "battle/Nesting.h"
#include "battle/fighters/Character.h"
#include "battle/fighters/CharacterManager.h"
#include "battle/skills/Skill.h"
#include "battle/skills/SkillFactory.h"
#include "data/player/SkillServerData.h"
#include "engine/core/Numbers.h"

void Character::InitSkillList(const std::vector<const SkillCfg*>& skillCfgs) {
    _skillDict.clear();
    for (const SkillCfg* cfg : skillCfgs) {
        if (cfg) RegistSkill(SkillFactory::CreateSkill(*cfg, shared_from_this()));
    }
}

void Character::RegistSkill(const SkillPtr& skill) {
    if (skill->TriggerType() == E_TriggerType::Attack) {
        _atkSkill = skill;
    } else {
        _skillDict[skill->TriggerType()].push_back(skill);
    }
}

void Character::UnregistPassivitySkill(const SkillPtr& skill) {
    for (auto& [type, skills] : _skillDict) std::erase(skills, skill);
}

void Character::UnregistPassivitySkill(int skillId) {
    for (auto& [type, skills] : _skillDict) {
        std::erase_if(skills, [&](const SkillPtr& skill) { return skill->Id() == skillId; });
    }
}

std::vector<SkillPtr> Character::GetSkillListByServerDataList(
    const std::vector<std::shared_ptr<SkillServerData>>& records) const {
    std::map<int, int> levels;
    for (const auto& record : records) levels[record->Id] = record->Lv;

    std::vector<SkillPtr> matches;
    for (const auto& [type, skills] : _skillDict) {
        for (const SkillPtr& skill : skills) {
            if (levels.contains(skill->Id()) && levels[skill->Id()] == skill->Lv()) matches.push_back(skill);
        }
    }
    return matches;
}

std::vector<SkillPtr> Character::GetSkillListByType(E_TriggerType triggerType) const {
    const auto* skills = _skillDict.Find(triggerType);
    return skills ? *skills : std::vector<SkillPtr>();
}

void Character::TryTriggerPassivityEffect(E_TriggerType triggerType, const TriggerArgs& args) {
    for (const SkillPtr& skill : GetSkillListByType(triggerType)) {
        const Nesting nesting;
        if (nesting.TooDeep() || !skill->IsCanUse(args)) continue;
        skill->Use();
        skill->Update(0);
    }
}

void Character::AIBehaviour(int deltaMs) {
    if (_stun) return;
    if (!_curSkill || !_curSkill->IsRunning()) StartNextSkill(deltaMs);

    const SkillPtr skill = _curSkill;
    if (!skill || !skill->IsRunning()) return;
    const bool isActive = skill->TriggerType() == E_TriggerType::Active;
    skill->Update(RoundToInt((isActive ? 1 : AttackPace()) * deltaMs));
    if (!skill->IsRunning() && skill == _atkSkill) _atkTimeCount = 0;
}

void Character::StartNextSkill(int deltaMs) {
    if (!IsLiving(_target)) _target = CharacterManager::Instance().GetNearTarget(*this);
    if (_curSkill && _curSkill->TriggerType() == E_TriggerType::Active) {
        TryTriggerPassivityEffect(E_TriggerType::AfterOwnerUseSkill);
    }
    const SkillPtr skill = _curSkill = FindSpellSkill();
    if (!skill) return;

    if (skill != _atkSkill) {
        _atkTimeCount = AttackIntervalMs();  // The normal attack follows an active skill at once.
        TryTriggerPassivityEffect(E_TriggerType::OwnerUseSkill);
        skill->Use();
    } else if (_atkTimeCount < AttackIntervalMs()) {
        _atkTimeCount += deltaMs;
    } else if (_target) {
        skill->Use();
    }
}

SkillPtr Character::FindSpellSkill() {
    for (const SkillPtr& skill : GetSkillListByType(E_TriggerType::Active)) {
        if (skill->IsCanUse()) return skill;
    }
    return _atkSkill && _atkSkill->IsCanUse() ? _atkSkill : nullptr;
}

int Character::AttackIntervalMs() const { return FloorToInt(1000 / AttackPace()); }

// Attack speed is not bounded, and gear, talents and buffs may pile it up to anything. Whatever its total, and
// not-a-number too, a fighter goes on attacking: at 0 or below no attack would ever be due or end, so the slowest pace
// is a blow in ten seconds. At the fastest an attack is over within its first tick and the next one is due at once; a
// higher speed would change nothing but run the attack's clocks to the end of their range.
float Character::AttackPace() const {
    constexpr float Slowest = 0.1f, Fastest = 10'000;
    const float speed = GetAttributeValue(E_AttributeType::AttackSpeed);
    return speed >= Slowest ? std::min(speed, Fastest) : Slowest;
}
