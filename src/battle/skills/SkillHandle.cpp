/*
 * Turns a target rule into a list of fighters in two passes. Seek applies the rule, drawing on the
 * living fighters of one side and, for the counted rules, on a random pick among them. The public
 * entry then drops whoever is no longer fit to be a target, whichever rule supplied them.
 */
#include "battle/skills/SkillHandle.h"

#include "battle/fighters/Character.h"
#include "battle/fighters/CharacterManager.h"
#include "engine/core/Random.h"

namespace {

CharacterList Living(const Character& seeker, bool ownSide) {
    CharacterList fighters = CharacterManager::Instance().GetAllCharacters();
    // Keeps a fighter when "same type as the seeker" equals ownSide. The seeker itself is not
    // excluded, so the Buddy rules can return it.
    std::erase_if(fighters, [&](const CharacterPtr& fighter) {
        return fighter->IsDeath() || (fighter->CharacterType == seeker.CharacterType) != ownSide;
    });
    return fighters;
}

// Draws without replacement: each pick leaves the by-value candidates, so nobody comes twice.
// Asking for 3 of 2 gives both.
CharacterList PickAtRandom(CharacterList candidates, int count) {
    CharacterList picks;
    while (std::ssize(picks) < count && !candidates.empty()) {
        const auto pick = candidates.begin() + Random::Range(0, static_cast<int>(candidates.size()));
        picks.push_back(*pick);
        candidates.erase(pick);
    }
    return picks;
}

CharacterList Seek(const CharacterPtr& seeker, SeekTargetData data) {
    switch (data.TargetType) {
        case E_TargetType::CurTarget: return {seeker->Target()};
        case E_TargetType::Owner: return {seeker};
        case E_TargetType::Enemy: return PickAtRandom(Living(*seeker, false), data.TargetCount);
        case E_TargetType::AllEnemy: return Living(*seeker, false);
        case E_TargetType::Buddy: return PickAtRandom(Living(*seeker, true), data.TargetCount);
        case E_TargetType::AllBuddy: return Living(*seeker, true);
    }
    return {};
}

}  // namespace

CharacterList SkillHandle::GetSkillTargetsByData(const CharacterPtr& seeker, SeekTargetData data) {
    if (!seeker) return {};
    CharacterList targets = Seek(seeker, data);
    // CurTarget reaches this point unchecked. The seeker may lack a model, others may not; a pick
    // dropped here is not replaced.
    std::erase_if(targets, [&](const CharacterPtr& target) {
        return !IsLiving(target) || (!target->Model() && target != seeker);
    });
    return targets;
}
