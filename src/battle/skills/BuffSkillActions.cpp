/*
 * Mounts, stacks, refreshes, triggers and removes buffs on the targets that the base class chose
 * at Reset. Steps that loop over TargetList also serve the null target, which stands for the
 * player, and go through BuffHandle for it; steps that loop over LivingTargets call the fighter
 * directly. BuffSkillAction also records what it mounted, so that Undo can find it again.
 */
#include "battle/skills/BuffSkillActions.h"

#include <string>
#include <utility>

#include "battle/buffs/Buff.h"
#include "battle/buffs/BuffHandle.h"
#include "battle/fighters/Character.h"
#include "battle/skills/Skill.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "framework/AdvDebug.h"

// The list is parsed once, when the skill is built. An entry that is no number is logged and left
// out; if none remain, PickBuffId falls back to IntValue1.
BuffSkillAction::BuffSkillAction(const SkillProcessGroupCfg& data, Skill& skill) : InstantSkillAction(data, skill) {
    if (!data.BoolValue2) return;
    for (const std::string& entry : Split(data.StringValue2, ',')) {
        if (const auto id = ParseNumber<int>(entry)) {
            _buffIdList.push_back(*id);
        } else {
            AdvDebug::Error("技能行为位置错误，随机增加buff，技能id:" + std::to_string(skill.Id()));
        }
    }
}

// Called once for each target, so the targets of one use may receive different buffs.
int BuffSkillAction::PickBuffId() const {
    return _buffIdList.empty() ? m_Data.IntValue1 : _buffIdList[Random::Range(0, static_cast<int>(_buffIdList.size()))];
}

void BuffSkillAction::Execute() {
    // The record covers the latest run only; what an earlier run mounted is no longer undone.
    _mounted.clear();
    for (const CharacterPtr& target : TargetList()) {
        // Only dead fighters are skipped; a null target goes on to MountBuff.
        if (target && target->IsDeath()) continue;
        const BuffPtr buff = BuffHandle::MountBuff(PickBuffId(), Owner(), target, m_Skill.Id());
        if (!buff) continue;
        // StringValue1 is the total and the mount counts as the first layer, so a result of 3 adds
        // 2 more.
        const int extraLayers = m_Data.BoolValue1 ? Saturate(Calculate(m_Data.StringValue1, target) - 1) : 0;
        if (m_Data.BoolValue1) buff->AddLayer(Owner(), extraLayers);
        _mounted.push_back({target, buff->BuffId(), extraLayers});
    }
}

void BuffSkillAction::Undo() {
    // The record is emptied before the loop, so a second Undo finds nothing to take back. Each
    // buff is looked up again by id, because it may have ended since it was mounted.
    for (const Mounted& mounted : std::exchange(_mounted, {})) {
        const BuffPtr buff = BuffHandle::FindBuff(mounted.Target, mounted.BuffId);
        if (buff) m_Data.BoolValue1 ? buff->RemoveLayer(mounted.ExtraLayers) : buff->Demount();
    }
}

void RemoveBuffSkillAction::Execute() {
    for (const CharacterPtr& target : TargetList()) {
        // Calculated even when BoolValue1 is off and the result goes unused, so a faulty formula
        // ends the step either way.
        const int layers = Saturate(Calculate(m_Data.StringValue1, target));
        const BuffPtr buff = BuffHandle::FindBuff(target, m_Data.IntValue1);
        if (buff) m_Data.BoolValue1 ? buff->RemoveLayer(layers) : buff->Demount();
    }
}

void ClearBuffByStatusTypeSkillAction::Execute() {
    for (const CharacterPtr& target : LivingTargets()) {
        for (const std::string& entry : Split(m_Data.StringValue1, ',')) {
            // Entries that are no number are skipped without a message.
            if (const auto statusType = ParseNumber<int>(entry)) target->ClearBuffByStatusType(*statusType);
        }
    }
}

void BuffBoomSkillAction::Execute() {
    for (const CharacterPtr& target : LivingTargets()) {
        // Taken once per target before its first buff goes off, so all its buffs use the same
        // ratio whatever the earlier ones change.
        const float ratio = Calculate(m_Data.StringValue1, target);
        for (const BuffPtr& buff : target->GetBuffByStatusType(m_Data.IntValue1)) buff->Boom(ratio);
    }
}

void RefreshBuffSkillAction::Execute() {
    for (const CharacterPtr& target : TargetList()) {
        if (target) {
            // For a fighter IntValue1 is a status type; in the branch below, for the player, it is
            // a buff id.
            for (const BuffPtr& buff : target->GetBuffByStatusType(m_Data.IntValue1)) buff->RefreshLifeTime();
        } else if (const BuffPtr buff = BuffHandle::FindBuff(nullptr, m_Data.IntValue1)) {
            buff->RefreshLifeTime();
        }
    }
}

void ChangeBuffSkillAction::Execute() {
    for (const CharacterPtr& target : LivingTargets()) {
        const BuffPtr oldBuff = target->GetBuff(m_Data.IntValue1);
        const BuffPtr newBuff = BuffHandle::MountBuff(m_Data.IntValue2, Owner(), target, m_Skill.Id());
        if (!oldBuff || !newBuff) continue;
        // The mount counts as one layer, so an old buff of 4 layers adds 3. The old buff is
        // removed last, because its layer count is still needed here.
        newBuff->AddLayer(Owner(), oldBuff->Layer() - 1);
        oldBuff->Demount();
    }
}

// Runs when the skill is used, before the step's delay, so the values are those of that moment.
// The list keeps one sum per formula in the order written; with no living target each sum is 0.
void CoustomFormulaToOwnerBuffSkillAction::OnReset() {
    _valueList.clear();
    for (const std::string& formula : Split(m_Data.StringValue1, ',')) {
        float sum = 0;
        for (const CharacterPtr& target : LivingTargets()) sum += Calculate(formula, target);
        _valueList.push_back(sum);
    }
}

void CoustomFormulaToOwnerBuffSkillAction::Execute() {
    BuffHandle::MountBuff(m_Data.IntValue1, Owner(), Owner(), m_Skill.Id(), _valueList);
}
