#pragma once

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/town/BuildData.h"

struct ArchitectureCfg;

/// One town building. The record is updated in place; its slots are replaced by every town reply.
struct BuildingData {
    int Id = 0;  ///< an E_BuildingType
    int Lv = 0;
    std::array<std::string, 3> GirlList;  ///< the workers' unique ids; "" is a free place
    std::vector<std::shared_ptr<BuildData>> BuildList;

    int WorkerCount() const;
    /// The recipes that any level of this building unlocks.
    std::set<int> GetUnlockFormula() const;
    /// Stops the slots' timers, since screens may keep the slots alive, and drops them.
    void ClearSlots();
};

class ArchitectureHandle {
public:
    static const ArchitectureCfg* GetArchitectureCfg(int architectureId, int architectureLevel);
};
