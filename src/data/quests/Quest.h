#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "data/config/Enums.h"

struct QuestProgress {
    int Current = 0;
    int Target = 0;

    bool operator==(const QuestProgress&) const = default;
};

/// A main, daily or seven-day quest. Its kind decides what moves the progress and what the target is.
class Quest {
public:
    virtual ~Quest() = default;

    int Id = 0;
    int Progress = 0;
    E_QuestType Type = E_QuestType::None;
    bool IsGetedReward = false;
    std::vector<int> ValueList;  ///< the kind's parameters

    void Init(int id, E_QuestType type, int progress, std::vector<int> valueList);

    virtual bool IsSuccess() const { return Progress >= Target(); }
    /// Whether reports still matter to it.
    virtual bool TakesReports() const { return !IsSuccess(); }
    /// Takes one report of this quest's kind; for use while TakesReports.
    virtual void RecordProgress(const std::vector<int>& report) = 0;
    /// What screens show. It also stores that value, so keep it out of comparators.
    virtual QuestProgress GetProgress();

    bool CanClaim() const { return !IsGetedReward && IsSuccess(); }

protected:
    virtual void OnInit() { Recompute(); }
    /// Kinds that can read their progress off the player's state do so here.
    virtual void Recompute() {}
    virtual int Target() const { return Value(0); }

    static void Announce();
    void AnnounceIfDone() const;

    /// A parameter; 0 where the row is too short.
    int Value(size_t index) const { return index < ValueList.size() ? ValueList[index] : 0; }
    /// Whether a report names the building or skill that this quest is about.
    bool IsAboutFirstValue(const std::vector<int>& report) const { return !report.empty() && report[0] == Value(0); }
};

using QuestPtr = std::shared_ptr<Quest>;
using QuestList = std::vector<QuestPtr>;
