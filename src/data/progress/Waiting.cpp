/*
 * Works out each answer on demand from the player's data, the bag, the quests and the read marks
 * in SaveData, and stores nothing itself. The helpers at the top judge one skill, building or
 * milestone, and the public functions apply them to whole lists. Reading a mark does not clear it,
 * so a dot that rests on one stays lit until other code records the reading. Functions that return
 * an optional tell "nothing to read" apart from "no such title".
 */
#include "data/progress/Waiting.h"

#include <algorithm>
#include <ranges>

#include "data/config/GlobalConst.h"
#include "data/config/QuestTables.h"
#include "data/config/SkillTables.h"
#include "data/items/BagManager.h"
#include "data/items/ItemHandle.h"
#include "data/player/GameDataManager.h"
#include "data/progress/UnlockManager.h"
#include "data/quests/QuestManager.h"
#include "framework/SaveData.h"

using std::ranges::any_of;

namespace {

constexpr int SkillSlotCount = 6;

const GameDataManager& Player() { return GameDataManager::Instance(); }
const QuestManager& Quests() { return QuestManager::Instance(); }

// Both ends are included, hence the + 1: the upper bound of iota is exclusive. The range yields
// plain ints, which callers cast back where they need the enum.
template <class Enum>
auto Between(Enum first, Enum last) {
    return std::views::iota(static_cast<int>(first), static_cast<int>(last) + 1);
}

bool IsUnread(ItemType type) { return !SaveData::Instance().IsReaded(type); }
bool IsUnread(const NoticeData& notice) { return !SaveData::Instance().IsReaded(notice.Time, notice.Title); }

// Counts the levels that the player has reached among the first six entries. With levels 1, 5 and
// 10 and a player at level 7, two slots are open.
int OpenSkillSlots() {
    const std::vector<int> levels = GlobalConst::Ints("SkillSlotUnlockLevel");
    return static_cast<int>(std::ranges::count_if(levels | std::views::take(SkillSlotCount),
                                                  [](int level) { return level <= Player().PlayerLv; }));
}

// Chips in the bag and experience already in the skill pay together: at a cost of 10, 7 chips and
// 3 experience are enough. A level below 1 is priced as level 1, which lets CanLearn use the same
// test. Where the table has no row for the level, there is nothing to buy and the answer is false.
bool CanUpgrade(const SkillServerData& skill) {
    const SkillXCostCfg* cost = SkillXCostCfg::GetExact(skill.Id, std::max(skill.Lv, 1));
    return cost && ItemHandle::GetItemCount(cost->Cost) + skill.Exp >= cost->CostCount;
}

bool CanUpgradeOwned(const SkillDataPtr& skill) { return CanUpgrade(*skill); }

// Expects a level 1 row. Skills that the player already has are left out, since CanUpgradeOwned
// covers them; for the others a temporary record with just the id stands in.
bool CanLearn(const SkillXCostCfg* firstLevel) {
    return !Player().GetSkillData(firstLevel->Group_id) && CanUpgrade({.Id = firstLevel->Group_id});
}

// The test for an empty list is needed because all_of is true for an empty range, which would
// report an idle building as finished. One slot still at work is enough to make the answer false.
bool HasFinished(int buildingId) {
    const auto building = Player().GetBuildingData(buildingId);
    return building && !building->BuildList.empty() &&
           std::ranges::all_of(building->BuildList, [](const auto& slot) { return slot->State == E_BuildState::Success; }) &&
           UnlockManager::Instance().IsUnlock(E_FunctionType::Building, {buildingId});
}

// Milestones are paid for with points held as a bag item. With 60 points, an unclaimed milestone
// at 50 counts and one at 80 does not; without the item, none does. The member pointer selects
// which line's claimed set is asked.
template <class MilestoneCfg>
bool HasMilestoneToClaim(bool (QuestManager::*isClaimed)(int) const) {
    return any_of(MilestoneCfg::AllData(), [&](const MilestoneCfg* milestone) {
        const BagItemPtr points = ItemHandle::GetItemByItemId(milestone->Item);
        return points && points->Count >= milestone->Num && !(Quests().*isClaimed)(milestone->Id);
    });
}

}  // namespace

bool Waiting::Mail() { return Player().HasUnReadMail() || Player().MailListHasUnread(); }

bool Waiting::AnyNotice() {
    // The lambda is needed because IsUnread is overloaded and its bare name could not be passed as
    // a predicate.
    return any_of(Player().NoticeList, [](const NoticeData& notice) { return IsUnread(notice); });
}

bool Waiting::AnyGoods() {
    return any_of(Player().ShopDict, [](const auto& entry) { return !entry.second->IsRead(); });
}

// The first notice with the title decides, even if a later one shares it.
std::optional<bool> Waiting::Notice(const std::string& title) {
    for (const NoticeData& notice : Player().NoticeList) {
        if (notice.Title == title) return IsUnread(notice);
    }
    return std::nullopt;
}

std::optional<bool> Waiting::Goods(const std::string& shopName) {
    for (const auto& [id, shop] : Player().ShopDict) {
        if (shop->Name() == shopName) return !shop->IsRead();
    }
    return std::nullopt;
}

// An unread mark alone is not enough: the bag must also hold a box of one of the two types, so the
// dot goes out once they are used up.
bool Waiting::Box() {
    const auto isHeld = [](ItemType type) { return !BagManager::Instance().GetBagItemListByItemType(type).empty(); };
    return (IsUnread(ItemType::Box) || IsUnread(ItemType::RandomBox)) &&
           (isHeld(ItemType::Box) || isHeld(ItemType::RandomBox));
}

bool Waiting::Girl() { return IsUnread(ItemType::MonsterGirl); }

bool Waiting::AnyEquipment() {
    return any_of(Between(E_SlotType::Weapon, E_SlotType::Ring),
                  [](int slot) { return Equipment(static_cast<E_SlotType>(slot)); });
}

bool Waiting::Equipment(E_SlotType slot) { return !SaveData::Instance().IsReaded(slot); }

bool Waiting::Skill() {
    // A free slot lights the dot whether or not the chips have been looked at; the read mark
    // matters just for upgrades and new skills. With three slots open and two skills equipped,
    // this returns true. std::ssize keeps the comparison between signed numbers.
    if (OpenSkillSlots() > std::ssize(Player().GetEquipSkillDataList())) return true;
    return IsUnread(ItemType::SkillChip) &&
           (any_of(Player().GetAllSkillDataList(), CanUpgradeOwned) ||
            any_of(SkillXCostCfg::GetGroupDataListByGroupId("Group_Level", 1), CanLearn));
}

// Slots count from 1. With three open, slot 3 is lit if no equipped skill sits in it, and slot 4
// stays dark. Comparing a count with a slot number assumes that the slots open in order.
bool Waiting::SkillSlot(int slot) {
    return OpenSkillSlots() >= slot &&
           !any_of(Player().GetEquipSkillDataList(), [slot](const SkillDataPtr& skill) { return skill->Slot == slot; });
}

bool Waiting::Production() { return any_of(Between(E_BuildingType::Smithy, E_BuildingType::GameLand), HasFinished); }

bool Waiting::MainQuest() { return Quests().CurQuest && Quests().CurQuest->IsSuccess(); }

bool Waiting::DayReward() {
    // any_of calls the member function through the shared pointers, so the lists must hold no null
    // quest.
    return any_of(Quests().DayQuestList, &Quest::CanClaim) ||
           HasMilestoneToClaim<DailyTaskMilestoneCfg>(&QuestManager::IsDayProgressRewardIsGetted);
}

bool Waiting::AnyNewPlayerReward() {
    return any_of(Quests().GetTotalNewPlayerQuest(), &Quest::CanClaim) ||
           HasMilestoneToClaim<NewPlayerTaskMilestoneCfg>(&QuestManager::IsNewPlayerProgressRewardIsGetted);
}

bool Waiting::NewPlayerReward(int day) { return any_of(Quests().GetNewPlayerQusetList(day), &Quest::CanClaim); }

bool Waiting::SignInReward() { return Quests().HasSignInReward(); }
