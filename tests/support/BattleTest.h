/*
 * Lets a test put fighters on the field and run a battle by hand in fixed steps. A test adds
 * fighters through Hero, Monster or Add, calls Start and then Fight, and reads the outcome from
 * Lost or from the log. The fighters live in the shared CharacterManager, which Start and Fight go
 * through.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "app/registry/Registry.h"
#include "battle/bullets/BulletManager.h"
#include "battle/effects/EffectManager.h"
#include "battle/fighters/Character.h"
#include "battle/fighters/CharacterManager.h"
#include "battle/skills/SkillFactory.h"
#include "data/config/SkillTables.h"
#include "framework/AdvDebug.h"
#include "framework/PoolManager.h"
#include "support/EngineTest.h"

// Fighters without a director, under whatever tables the test loads.
class BattleTest : public EngineTest {
protected:
    using enum E_AttributeType;
    using Stats = std::initializer_list<std::pair<E_AttributeType, float>>;

    BattleTest() {
        RegisterEverything();
        AdvDebug::Init();
        PoolManager::Push(Templates::LoadAll("Prefabs/Model"));
    }

    // Unless the stats say otherwise: 1000 Hp, an attack speed of 1 and nothing else.
    CharacterPtr Add(E_CharacterType side, Vec2 position, Stats stats = {}, const std::vector<std::string>& skills = {}) {
        AttributeContainer sheet;
        for (int type = 0; type < AttributeTypeCount; ++type) sheet.AddAttribute(E_AttributeType{type}, 0);
        sheet.AddAttribute(Hp_Max, 1000);
        sheet.AddAttribute(AttackSpeed, 1);
        // These come last so that they win over the defaults set above.
        for (const auto& [type, value] : stats) sheet.AddAttribute(type, SimpleAttribute(value));

        const CharacterPtr fighter = CharacterManager::Instance().CreateCharacter(++_lastUid, "", side, position);
        fighter->InitAttr(sheet);
        fighter->InitSkillList(SkillFactory::ChangeToSkillCfg(skills));
        return fighter;
    }
    CharacterPtr Hero(Stats stats = {}, const std::vector<std::string>& skills = {}) {
        return Add(E_CharacterType::Hero, {-1, 3}, stats, skills);
    }
    CharacterPtr Monster(Stats stats = {}, const std::vector<std::string>& skills = {}) {
        return Add(E_CharacterType::Monster, {1, 3}, stats, skills);
    }

    // Starts the fighters present now; one added later is not started by this call.
    static void Start() {
        for (const CharacterPtr& fighter : CharacterManager::Instance().GetAllCharacters()) {
            if (!fighter->IsDeath()) fighter->StartBattle();
        }
    }

    // Time is rounded up to whole steps: 50 ms makes three steps, or 60 ms, and zero makes none.
    // Step runs an engine frame of 0.02 seconds, the same length as StepMs, so the engine and the
    // battle keep the same time.
    void Fight(int ms) {
        constexpr int StepMs = 20;
        for (; ms > 0; ms -= StepMs) {
            CharacterManager::Instance().Update(StepMs);
            BulletManager::Instance().Update(StepMs);
            EffectManager::Instance().Update(StepMs);
            Step();
        }
    }

    // Measured against the current Hp_Max, so a change of the maximum changes the result too.
    static float Lost(const CharacterPtr& fighter) { return fighter->GetAttributeValue(Hp_Max) - fighter->GetAttributeValue(Hp); }

    int TimesLogged(std::string_view text) const {
        int times = 0;
        // The search goes on one character after each match, so overlapping matches count: "aa" is
        // found twice in "aaa".
        for (auto at = Log.find(text); at != std::string::npos; at = Log.find(text, at + 1)) ++times;
        return times;
    }

private:
    std::int64_t _lastUid = 0;
};
