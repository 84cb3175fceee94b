/*
 * Keeps the list of fighters, ticks them and picks their targets. Destruction takes two steps:
 * DestroyCharacter disposes the fighter and notes its id in _removeSet, and Update drops it from
 * the list once everyone has acted. Until then GetCharacter still finds it, while GetNearTarget
 * passes it over.
 */
#include "battle/fighters/CharacterManager.h"

#include <algorithm>
#include <utility>

#include "battle/fighters/Character.h"

CharacterManager::~CharacterManager() {
    // Drops references only; unlike Dispose, it demounts no buffs and despawns no models.
    for (const CharacterPtr& character : _characters) character->DropReferences();
}

CharacterPtr CharacterManager::CreateCharacter(std::int64_t uid, const std::string& avatar, E_CharacterType characterType, Vec2 pos) {
    return _characters.emplace_back(std::make_shared<Character>(uid, pos, characterType, avatar));
}

void CharacterManager::DestroyCharacter(const CharacterPtr& character) {
    if (!character) return;
    character->Dispose();
    _removeSet.insert(character->UniqueId);
}

void CharacterManager::Dispose() {
    // The member list is emptied first, so whatever a disposal sets off finds no fighters here and
    // cannot disturb the loop.
    for (const CharacterPtr& character : std::exchange(_characters, {})) character->Dispose();
    _removeSet.clear();
}

void CharacterManager::Update(int deltaMs) {
    // Looping over a copy lets fighters be created during the tick; they first act in the next
    // one.
    for (const CharacterPtr& character : GetAllCharacters()) character->Update(deltaMs);
    // Removal goes by id, so an id must not be used again before this sweep.
    std::erase_if(_characters, [this](const CharacterPtr& character) { return _removeSet.contains(character->UniqueId); });
    _removeSet.clear();
}

CharacterPtr CharacterManager::GetCharacter(std::int64_t uid) const {
    const auto character = std::ranges::find(_characters, uid, &Character::UniqueId);
    return character == _characters.end() ? nullptr : *character;
}

// The weakest of those enemies that were the nearest so far when their turn came; the nearest of all wins a tie.
CharacterPtr CharacterManager::GetNearTarget(const Character& seeker) const {
    const auto distance = [&](const CharacterPtr& other) { return glm::distance(other->Position(), seeker.Position()); };
    const auto hp = [](const CharacterPtr& other) { return other->GetAttributeValue(E_AttributeType::Hp); };

    CharacterList nearestSoFar;
    for (const CharacterPtr& other : _characters) {
        if (_removeSet.contains(other->UniqueId) || other->IsDeath() || other->CharacterType == seeker.CharacterType) continue;
        // With distances 5, 3 and 4 in list order, only the first two are kept. If their Hp is 10
        // and 50, the one at 5 is chosen, even if the one at 4 has 1 Hp.
        if (nearestSoFar.empty() || distance(other) < distance(nearestSoFar.back())) nearestSoFar.push_back(other);
    }
    if (nearestSoFar.empty()) return nullptr;
    const CharacterPtr weakest = std::ranges::min(nearestSoFar, {}, hp);
    return hp(weakest) < hp(nearestSoFar.back()) ? weakest : nearestSoFar.back();
}
