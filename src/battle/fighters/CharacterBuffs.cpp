// A fighter's buffs and the status effects they raise.

#include <algorithm>
#include <iterator>

#include "battle/buffs/Buff.h"
#include "battle/buffs/BuffEffect.h"
#include "battle/fighters/Character.h"
#include "battle/fighters/FighterModel.h"

BuffPtr Character::GetBuff(int buffId) const {
    const auto buff = std::ranges::find(_buffList, buffId, &Buff::BuffId);
    return buff == _buffList.end() ? nullptr : *buff;
}

std::vector<BuffPtr> Character::GetBuffByStatusType(int statusType) const {
    std::vector<BuffPtr> buffs;
    std::ranges::copy_if(_buffList, std::back_inserter(buffs),
                         [&](const BuffPtr& buff) { return buff->StatusType() == statusType; });
    return buffs;
}

std::shared_ptr<BuffEffect> Character::GetBuffEffect(int statusType) const {
    const auto entry = _buffEffectIdDict.find(statusType);
    return entry == _buffEffectIdDict.end() ? nullptr : entry->second;
}

void Character::MountBuff(const BuffPtr& buff) {
    // Only an effect that already stands gains a layer here. The first buff of a status finds
    // none, and RefreshStatusBuffLife creates it.
    if (const auto effect = GetBuffEffect(buff->StatusType())) effect->AddLayer();
    _buffList.push_back(buff);
    if (_model) _model->AddBuff(buff);
}

void Character::RefreshStatusBuffLife(const Buff& buff) {
    const int statusType = buff.StatusType();
    // A status type of 0 or below means that the buff raises no effect.
    if (statusType <= 0) return;
    if (const auto effect = GetBuffEffect(statusType)) return effect->Refresh(buff.ResidueTime());

    const auto effect = std::make_shared<BuffEffect>(statusType, shared_from_this());
    // Entered before Mount, so HasBuffByStatus already answers true while the effect is being
    // mounted.
    _buffEffectIdDict[statusType] = effect;
    effect->Mount(buff.ResidueTime());
}

void Character::DemountBuff(const BuffPtr& buff) {
    // A buff that is no longer listed stops here, so demounting it twice cannot take a second
    // layer from the effect.
    if (std::erase(_buffList, buff) == 0) return;
    if (_model) _model->RemoveBuff(buff);

    const auto effect = GetBuffEffect(buff->StatusType());
    if (!effect) return;
    // The last layer removes the entry before the effect ends, so the status no longer counts as
    // present during Demount. The local pointer keeps the effect alive until then.
    if (effect->Count() <= 1) _buffEffectIdDict.erase(buff->StatusType());
    effect->Demount();
}

void Character::ClearBuffs() {
    // Demounting erases from _buffList through DemountBuff, hence the copy.
    for (const BuffPtr& buff : std::vector(_buffList)) buff->Demount();
}

void Character::ClearBuffByStatusType(int statusType) {
    for (const BuffPtr& buff : GetBuffByStatusType(statusType)) buff->Demount();
}

void Character::AddIgnoreStatusTypeBuff(const std::vector<int>& statusTypes) {
    for (const int type : statusTypes) ++_ignoredStatusTypes[type];
}

void Character::RemoveIgnoreStatusTypeBuff(const std::vector<int>& statusTypes) {
    for (const int type : statusTypes) {
        // Two buffs that ward off the same type count 2, and removing one leaves 1. At 0 the entry
        // must go, because IsIgnoreBuff tests only whether it exists.
        if (--_ignoredStatusTypes[type] < 1) _ignoredStatusTypes.erase(type);
    }
}
