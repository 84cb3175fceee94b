#pragma once

#include "data/quests/Quest.h"

struct ItemCfg;

// The kinds that read their progress off the player's state; a report only tells them to look again.

/// Values: chapter, level. Done once the player is past that stage.
class ChapterAndLevelQuest final : public Quest {
public:
    void RecordProgress(const std::vector<int>& report) override;

private:
    void Recompute() override;
    int Target() const override { return 1; }
};

/// Values: the sum of all equipment slots' levels.
class QiangHuaQuest final : public Quest {
public:
    void RecordProgress(const std::vector<int>& report) override;

private:
    void OnInit() override;
};

/// Values: building, level.
class BuildingLvQuest final : public Quest {
public:
    void RecordProgress(const std::vector<int>& report) override;

private:
    /// The town arrives after the quests, so until then the server's progress is the better one.
    void OnInit() override {}
    void Recompute() override;
    int Target() const override { return Value(1); }
};

/// Values: skill, level.
class SkillLvUpQuest final : public Quest {
public:
    void RecordProgress(const std::vector<int>& report) override;

private:
    void Recompute() override;
    int Target() const override { return Value(1); }
};

/// Values: building, workers. It stays done when the workers leave again.
class GirlWorkQuest final : public Quest {
public:
    bool IsSuccess() const override { return Progress > 0 || WorkerCount() >= Target(); }
    /// The workers are in place before the report comes, and that report must still count.
    bool TakesReports() const override { return Progress <= 0; }
    void RecordProgress(const std::vector<int>& report) override;
    QuestProgress GetProgress() override;

private:
    int Target() const override { return Value(1); }
    int WorkerCount() const;
};

/// Values: number of worn pieces, and the least that each must have of some measure.
class WornEquipmentQuest : public Quest {
public:
    void RecordProgress(const std::vector<int>& report) override;

private:
    void Recompute() override;
    virtual int Measure(const ItemCfg& piece) const = 0;
};

class EquipByRareQuest final : public WornEquipmentQuest {
    int Measure(const ItemCfg& piece) const override;
};

class EquipByLvQuest final : public WornEquipmentQuest {
    int Measure(const ItemCfg& piece) const override;
};

/// Values: number of equipped skills.
class EquipSkillQuest final : public Quest {
public:
    void RecordProgress(const std::vector<int>& report) override;

private:
    void Recompute() override;
};
