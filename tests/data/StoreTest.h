/*
 * A fixture that lets a test set up the player in a few words and then ask what followed. Its
 * constructor prepares the singletons, the static helpers feed them data, and the two Take methods
 * hand over the recorded events and requests and empty the record. Calling a Take method before
 * the step under test therefore drops the noise of the setup.
 */
#pragma once

#include <gmock/gmock.h>

#include <deque>
#include <string>
#include <vector>

#include "data/config/CfgManager.h"
#include "data/items/BagManager.h"
#include "data/items/ItemHandle.h"
#include "data/player/GameDataManager.h"
#include "data/quests/QuestManager.h"
#include "engine/core/Json.h"
#include "framework/ActionManager.h"
#include "framework/EventKey.h"
#include "framework/SaveData.h"
#include "support/EngineTest.h"

// The player's state over a handful of rows, with the events it raises and the requests it makes on record.
class StoreTest : public EngineTest {
protected:
    // Times in the tests are offsets in seconds from this instant, which the constructor gives to
    // the simulated clock.
    static constexpr int64_t Now = 1'800'000'000;
    // These ids must match rows of ItemCfg in Tables(), and Girl must also have its row in
    // MonsterGirlCfg.
    static constexpr int Gold = 1, Exp = 3, Chip = 30, Box = 60, Points = 110, Girl = 970;
    // Weapons, by level and grade.
    static constexpr int Sword10G2 = 20, Sword11G2 = 21, Sword10G3 = 22, Sword11G1 = 23;

    StoreTest();

    static GameDataManager& Store() { return GameDataManager::Instance(); }
    static BagManager& Bag() { return BagManager::Instance(); }
    static QuestManager& Quests() { return QuestManager::Instance(); }
    static SaveData& Save() { return SaveData::Instance(); }
    static void Raise(std::string_view event) { ActionManager::Instance().Invoke(event); }

    // As a reply would add them.
    static BagItemPtr Give(int id, int64_t count = 1, const std::string& uid = "");
    static void Wear(int id);
    static void GiveGirl(const std::string& uid, const std::vector<int>& talents = {});
    static void GiveSkills(std::string_view json) { Store().InitSkillList(Json::Parse(json), false); }
    static void SetBuilding(E_BuildingType type, int level, const std::vector<std::string>& workers = {},
                      const std::vector<Json>& slots = {});
    // By default the slot started now and its next unit is due in ten seconds.
    static Json Slot(int recipe, int done, int ordered, int64_t start = Now, int64_t refresh = Now + 10);

    bool Logged(std::string_view text) const { return Log.find(text) != std::string::npos; }
    // What happened since the last call.
    std::vector<std::string> TakeEvents() { return std::exchange(_events, {}); }
    std::vector<std::string> TakeRequests() { return std::exchange(_requests, {}); }

private:
    // AddListener takes an object and a member function, so Hear() passes the call on to a closure
    // that knows the event's name.
    struct Listener : Object {
        Action OnEvent;
        void Hear() { OnEvent(); }
    };

    // A deque because the constructor registers the address of each element while still adding
    // more; a vector would move them as it grows.
    std::deque<Listener> _listeners;
    std::vector<std::string> _events;
    std::vector<std::string> _requests;
};
