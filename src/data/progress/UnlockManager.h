#pragma once

#include <vector>

#include "data/config/Enums.h"
#include "engine/core/Singleton.h"

struct FunctionUnlockCfg;

/// Answers whether the player has come far enough for a feature. One without a rule is open.
class UnlockManager : public Singleton<UnlockManager> {
public:
    /// Only buildings take `values`: the building type.
    const FunctionUnlockCfg* GetUnlockCfg(E_FunctionType type, const std::vector<int>& values = {}) const;
    bool IsUnlock(E_FunctionType type, const std::vector<int>& values = {}) const;
    bool IsUnlock(E_FunctionType type, const std::vector<int>& values, const FunctionUnlockCfg*& rule) const;

    static bool IsUnlock(int unlockType, const std::vector<int>& unlockValue);
};
