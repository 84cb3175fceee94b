#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "battle/BattleTypes.h"
#include "engine/core/Singleton.h"
#include "engine/core/Geometry.h"

// All fighters, in the order of their creation, which is also the order in which they act.
class CharacterManager : public Singleton<CharacterManager> {
public:
    ~CharacterManager();

    CharacterPtr CreateCharacter(std::int64_t uid, const std::string& avatar, E_CharacterType characterType, Vec2 pos);
    // Disposes the fighter now; it stays listed until the end of the next Update.
    void DestroyCharacter(const CharacterPtr& character);
    void Dispose();
    void Update(int deltaMs);

    CharacterPtr GetCharacter(std::int64_t uid) const;
    // A copy, with the dead and the destroyed.
    CharacterList GetAllCharacters() const { return _characters; }
    CharacterPtr GetNearTarget(const Character& seeker) const;

private:
    CharacterList _characters;
    std::set<std::int64_t> _removeSet;
};
