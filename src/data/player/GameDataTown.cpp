// The store's operations on the town's buildings and the hatching slots.

#include <utility>

#include "data/RequiredKeys.h"
#include "data/player/GameDataManager.h"
#include "data/quests/QuestManager.h"
#include "engine/core/Console.h"
#include "engine/core/Json.h"
#include "framework/ActionManager.h"
#include "framework/EventKey.h"

namespace {

void ReadWorkers(const Json& workers, BuildingData& building) {
    // The places are emptied first, so a girl whom the reply no longer lists loses hers.
    building.GirlList = {};
    for (const Json& worker : workers.Elements()) {
        // A missing index reads as -1 and is refused below, where a default of 0 would put the
        // girl in the first place.
        const int place = worker["index"].AsInt(-1);
        // Ruling out negative numbers first keeps the cast below from turning one into a huge
        // index.
        if (place >= 0 && std::cmp_less(place, building.GirlList.size())) {
            building.GirlList[static_cast<size_t>(place)] = worker["uid"].AsText();
        } else {
            Console::Error("Building {} has no workplace \"{}\"", building.Id, worker["index"].AsText());
        }
    }
}

void ReadSlots(const Json& slots, BuildingData& building) {
    building.ClearSlots();
    for (const Json& slot : slots.Elements()) {
        // An incomplete slot is skipped. The two keys checked next are only logged when missing,
        // and the slot is still listed.
        if (!CheckKeys(slot, "build", {"slot", "id", "start_time", "count_max"})) continue;
        if (!slot.Has("refresh_time")) Console::Error("refresh_time  参数后端未添加");
        if (!slot.Has("cur_count")) Console::Error("cur_count  参数后端未添加");
        // Listed first: a running slot announces itself, and the listeners look for it in the list.
        const auto record = building.BuildList.emplace_back(std::make_shared<BuildData>());
        record->Init(slot["slot"].AsInt(), slot["id"].AsInt(), slot["cur_count"].AsInt(), slot["count_max"].AsInt(),
                     slot["start_time"].AsLong(), slot["refresh_time"].TryLong(),
                     static_cast<E_BuildingType>(building.Id));
    }
}

}  // namespace

void GameDataManager::InitBuildingData(const Json& object) {
    // Without an id there is no building to update, so nothing changes. The keys checked next may
    // be missing, and reading goes on.
    if (!CheckKeys(object, "buildings", {"id"})) return;
    CheckKeys(object, "buildings", {"lv", "gril", "build"});
    const int id = object["id"].AsInt();
    // A known building is updated in place, so others who share its record see the new state.
    if (!_buildingDataDict.Contains(id)) _buildingDataDict[id] = std::make_shared<BuildingData>();
    const auto building = GetBuildingData(id);

    building->Id = id;
    // A reply without a level keeps the one already known.
    building->Lv = object["lv"].AsInt(building->Lv);
    ReadWorkers(object["gril"], *building);
    // The order matters: girls who are not in the bag leave their places first, so that the
    // attributes and the worker count below are taken from those who remain.
    FreeMissingGirls(building->GirlList);
    _attrDict.Refresh(*building);
    QuestManager::Instance().RecordQuest(E_QuestType::GirlWork, {id, building->WorkerCount()});

    ReadSlots(object["build"], *building);
    // Raised once the workers, the attributes and the slots are all up to date, so listeners do
    // not see a half-read building.
    ActionManager::Instance().Invoke(EventKey::RefreshBuildData, {id});
    QuestManager::Instance().RecordQuest(E_QuestType::BuildingLv, {id, building->Lv});
}

std::shared_ptr<BuildingData> GameDataManager::GetBuildingData(int id) const { return _buildingDataDict.GetOr(id); }

void GameDataManager::RefreshEgg(const std::vector<std::shared_ptr<EggData>>& eggs) {
    // The reply replaces all the eggs, so a slot it leaves out becomes empty. If two eggs name the
    // same slot, the later one stays.
    _eggDataDict.clear();
    for (const auto& egg : eggs) _eggDataDict[egg->SlotId] = egg;
    ActionManager::Instance().Invoke(EventKey::RefreshGirlEgg);
}

std::shared_ptr<EggData> GameDataManager::GetEggData(int slot) const { return _eggDataDict.GetOr(slot); }
