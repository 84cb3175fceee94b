/*
 * Holds the quests whose progress depends on the player's state. For most of them a report is just
 * a signal to read that state again, so missed or repeated reports do no harm;
 * ChapterAndLevelQuest and GirlWorkQuest also count matching reports. Some kinds announce each
 * report they accept, others wait until the target is met.
 */
#include "data/quests/StateQuests.h"

#include <algorithm>

#include "data/config/ItemTables.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Lists.h"

namespace {

const GameDataManager& Player() { return GameDataManager::Instance(); }

}  // namespace

void ChapterAndLevelQuest::RecordProgress(const std::vector<int>& report) {
    // Pairs compare by chapter first, then by level. For a quest about 2-3, a report of 2-3 is
    // ignored, while 2-4 and 3-1 count.
    if (std::pair(ElementOr(report, 0), ElementOr(report, 1)) <= std::pair(Value(0), Value(1))) return;
    ++Progress;
    Announce();
}

void ChapterAndLevelQuest::Recompute() {
    if (Player().HasPassed(Value(0), Value(1))) Progress = 1;
}

// Replaces the progress handed to Init with the current total.
void QiangHuaQuest::OnInit() { Progress = Player().GetTotalSlotLv(); }

void QiangHuaQuest::RecordProgress(const std::vector<int>&) {
    Progress = Player().GetTotalSlotLv();
    Announce();
}

void BuildingLvQuest::RecordProgress(const std::vector<int>& report) {
    if (!IsAboutFirstValue(report)) return;
    Recompute();
    Announce();
}

void BuildingLvQuest::Recompute() {
    const auto building = Player().GetBuildingData(Value(0));
    // A building that the player does not have counts as level 0.
    Progress = building ? building->Lv : 0;
}

void SkillLvUpQuest::RecordProgress(const std::vector<int>& report) {
    if (!IsAboutFirstValue(report)) return;
    Recompute();
    AnnounceIfDone();
}

void SkillLvUpQuest::Recompute() {
    const SkillDataPtr skill = Player().GetSkillData(Value(0));
    Progress = skill ? skill->Lv : 0;
}

void GirlWorkQuest::RecordProgress(const std::vector<int>& report) {
    // The second value of the report must reach the target by itself: with a target of 3, a report
    // of 2 is dropped and one of 3 adds a step.
    if (!IsAboutFirstValue(report) || ElementOr(report, 1) < Target()) return;
    ++Progress;
    Announce();
}

// Shows the workers present now and, unlike the base version, leaves Progress alone. The screen
// can therefore fall back when workers leave, while a finished quest stays finished.
QuestProgress GirlWorkQuest::GetProgress() { return {std::min(WorkerCount(), Target()), Target()}; }

int GirlWorkQuest::WorkerCount() const {
    const auto building = Player().GetBuildingData(Value(0));
    return building ? building->WorkerCount() : 0;
}

void WornEquipmentQuest::RecordProgress(const std::vector<int>&) {
    Recompute();
    Announce();
}

// Counts from zero each time, so taking a piece off lowers the progress. Slots run from 1 to
// GirlRing, and empty ones are skipped. With a minimum of 3, pieces measuring 2, 3 and 5 give a
// progress of 2.
void WornEquipmentQuest::Recompute() {
    Progress = 0;
    for (int slot = 1; slot <= static_cast<int>(E_SlotType::GirlRing); ++slot) {
        const BagItemPtr worn = Player().GetPlayerEquipmentBySlotType(static_cast<E_SlotType>(slot));
        const ItemCfg* piece = worn ? worn->Cfg() : nullptr;
        if (piece && Measure(*piece) >= Value(1)) ++Progress;
    }
}

// Measure is what sets the two equipment quests apart here: one compares the grade, the other the
// level.
int EquipByRareQuest::Measure(const ItemCfg& piece) const { return piece.Grade; }
int EquipByLvQuest::Measure(const ItemCfg& piece) const { return piece.Lv; }

void EquipSkillQuest::RecordProgress(const std::vector<int>&) {
    Recompute();
    AnnounceIfDone();
}

// The number of equipped skills, whichever slots they are in.
void EquipSkillQuest::Recompute() { Progress = static_cast<int>(Player().GetEquipSkillDataList().size()); }
