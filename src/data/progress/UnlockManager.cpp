/*
 * Looks up the unlock rule of a feature and tests it against the main quest or the stages passed.
 * The instance overloads of IsUnlock find the rule through GetUnlockCfg and leave the verdict to
 * the static one, which can also judge a condition that comes from elsewhere.
 */
#include "data/progress/UnlockManager.h"

#include "data/config/GeneralTables.h"
#include "data/player/GameDataManager.h"
#include "data/quests/QuestManager.h"
#include "engine/core/Console.h"
#include "engine/core/Lists.h"

namespace {

constexpr int AfterQuest = 1;
constexpr int AfterStage = 2;
constexpr int AfterServerTime = 3;

}  // namespace

const FunctionUnlockCfg* UnlockManager::GetUnlockCfg(E_FunctionType type, const std::vector<int>& values) const {
    return FirstWhere(FunctionUnlockCfg::AllData(), [&](const FunctionUnlockCfg* rule) {
        if (type != E_FunctionType::Building) return static_cast<E_FunctionType>(rule->FunctionId) == type;
        return !values.empty() && !rule->FunctionValue.empty() && rule->FunctionValue[0] == values[0];
    });
}

bool UnlockManager::IsUnlock(E_FunctionType type, const std::vector<int>& values) const {
    const FunctionUnlockCfg* rule = nullptr;
    return IsUnlock(type, values, rule);
}

// Hands the rule back through `rule` whatever the verdict, so that a caller can tell the player
// what is missing. It is null when the feature has no rule.
bool UnlockManager::IsUnlock(E_FunctionType type, const std::vector<int>& values, const FunctionUnlockCfg*& rule) const {
    rule = GetUnlockCfg(type, values);
    return !rule || IsUnlock(rule->UnlockType, rule->UnlockValue);
}

bool UnlockManager::IsUnlock(int unlockType, const std::vector<int>& unlockValue) {
    switch (unlockType) {
        case AfterQuest: {
            const QuestPtr& current = QuestManager::Instance().CurQuest;
            // Relies on main quest ids rising along the line. With a required quest 5, the feature
            // is closed while quest 5 is current and opens at 6; having no current quest counts as
            // being past them all.
            return !current || current->Id > ElementOr(unlockValue, 0);
        }
        case AfterStage: return GameDataManager::Instance().HasPassed(ElementOr(unlockValue, 0), ElementOr(unlockValue, 1));
        case AfterServerTime: Console::Error("服务器时间还未获取"); return false;
        default: return true;
    }
}
