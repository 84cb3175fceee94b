#pragma once

#include "engine/core/Json.h"
#include "standin/rules/Role.h"

namespace standin {

/// How one building works, given its level and its workers. The periods must match the client's to the second.
class Production {
public:
    Production(Role& role, Building& building);

    bool Gathers() const { return _traits.Storage != E_PlayerAttr{}; }
    bool IsCanteen() const { return _building.Type == E_BuildingType::Canteen; }
    int SlotCount() const;
    int WorkerPlaces() const { return static_cast<int>(Attribute(_traits.Workers)); }
    int LargestOrder() const { return static_cast<int>(Attribute(_traits.Batch)); }
    Amounts Discounted(Amounts costs) const;

    /// Lets every job run until now.
    void Advance();
    /// Takes the ready units out of a job.
    Amounts Harvest(Job& job);
    Json Describe() const;

private:
    /// The town attributes that govern a kind of building. One that it lacks is left empty, and reads as 0.
    struct Traits {
        E_PlayerAttr Workers{}, Batch{}, Speed{}, Slots{}, Discount{}, Duration{}, Storage{};
    };

    static Traits TraitsOf(E_BuildingType type);
    void AddLevelAttributes();
    void AddWorkerAttributes(const Girl& girl);
    float Attribute(E_PlayerAttr id) const;
    Amounts YieldPerPeriod() const;
    int UnitsPerPeriod() const;
    Time Period(const Job& job) const;
    Json DescribeSlot(int slot) const;

    Role& _role;
    Building& _building;
    Traits _traits;
    std::map<int, float> _attributes;
};

}  // namespace standin
