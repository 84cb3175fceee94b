#include "data/StoreTest.h"

#include "app/Settings.h"
#include "engine/core/Clock.h"
#include "engine/io/Resources.h"
#include "engine/net/Http.h"

namespace {

// Rows are deliberately uneven input for the readers. ArchitectureCfg lists level 1 of group 1
// ahead of level 0, one talent value is the word "oops", and group 6 of ArcAFKCfg has two yields
// of 2147483647 whose sum does not fit an int. TaskCfg ends at Id 5, which makes a quest number
// such as 99 lie past the end of the line.
std::vector<TextAsset> Tables() {
    return {
        {"ItemCfg", R"([{"Id":1,"Type":1},{"Id":3,"Type":1},{"Id":30,"Type":3},{"Id":60,"Type":6},{"Id":110,"Type":11},
            {"Id":20,"Type":2,"Sheath":1,"Lv":10,"Grade":2},{"Id":21,"Type":2,"Sheath":1,"Lv":11,"Grade":2},
            {"Id":22,"Type":2,"Sheath":1,"Lv":10,"Grade":3},{"Id":23,"Type":2,"Sheath":1,"Lv":11,"Grade":1},
            {"Id":970,"Type":97}])"},
        {"LvCfg", R"([{"Id":1,"Exp":100},{"Id":2,"Exp":200},{"Id":3,"Exp":300}])"},
        {"SkillCfg", R"([{"Group_Id":7,"Group_Lv":1},{"Group_Id":7,"Group_Lv":2}])"},
        {"SkillXCostCfg", R"([{"Group_id":7,"Group_Level":1,"Cost":30,"CostCount":5},
            {"Group_id":7,"Group_Level":2,"Cost":30,"CostCount":10}])"},
        {"GlobalConstCfg", R"([{"Id":"SkillSlotUnlockLevel","Parm":"1,3,10,20,30,40"}])"},
        {"TextCfg", R"([{"Id":"speed","Simplified_Chinese":"速度","English":"Speed"}])"},
        {"AttrCfg", R"([{"Id":5,"Show":0},{"Id":10,"Show":2,"FloatNum":2},{"Id":31,"Name":"speed","Show":1,"FloatNum":1},
            {"Id":41,"Name":"容量","Show":2}])"},
        {"MonsterGirlCfg", R"([{"Id":970,"RaceTalent":1}])"},
        {"MonsterGirlRaceTalentCfg", R"([{"Id":1,"MagicalImpact":2,"Attribute":"31:2","Value":"0.125"}])"},
        {"MonsterGirlTalentCfg", R"([{"Id":1,"FunctionType":2,"Attribute":"31,41","Value":"oops,5"},
            {"Id":2,"FunctionType":1,"Attribute":"31","Value":"0.5"}])"},
        {"ArchitectureCfg", R"([{"Group_Id":1,"Group_Lv":1,"ChangeType":1,"ChangeParm":"31:0.25,32:1"},
            {"Group_Id":1,"Group_Lv":0,"BaseAttr":"30:5,31:0"},{"Group_Id":1,"Group_Lv":2,"ChangeType":2,"ChangeParm":"30"},
            {"Group_Id":2,"Group_Lv":0,"BaseAttr":"35:0"},{"Group_Id":3,"Group_Lv":0,"BaseAttr":"39:0.125"},
            {"Group_Id":4,"Group_Lv":0,"BaseAttr":"41:20"},{"Group_Id":4,"Group_Lv":1,"ChangeType":1,"ChangeParm":"41:5"},
            {"Group_Id":5,"Group_Lv":0,"BaseAttr":"44:0.5"},{"Group_Id":6,"Group_Lv":0,"BaseAttr":"48:20"}])"},
        {"ArcAFKCfg", R"([{"Group_id":4,"Group_Level":0,"ProductNumber":"4,6","Speed":2},
            {"Group_id":4,"Group_Level":1,"ProductNumber":"10","Speed":2},
            {"Group_id":6,"Group_Level":0,"ProductNumber":"2147483647,2147483647","Speed":1}])"},
        {"FormulaCfg", R"([{"Id":1,"Time":60},{"Id":2,"Time":10}])"},
        {"TaskCfg", R"([{"Id":1,"Type":12,"TypeValue":"5"},{"Id":2,"Type":8,"TypeValue":"1,2"},
            {"Id":3,"Type":2,"TypeValue":"2"},{"Id":4,"Type":99,"TypeValue":"1"},{"Id":5,"Type":4,"TypeValue":"1"}])"},
        {"DailyTaskMilestoneCfg", R"([{"Id":1,"Item":110,"Num":20}])"},
        {"StoreCfg", R"([{"Id":1,"Name":"杂货"},{"Id":2,"Name":"珍宝"}])"},
        {"FunctionUnlockCfg", R"([{"FunctionId":2,"UnlockType":1,"UnlockValue":"1"},
            {"FunctionId":3,"UnlockType":2,"UnlockValue":"3,5"},
            {"FunctionId":1,"FunctionValue":"2","UnlockType":2,"UnlockValue":"1,1"}])"},
    };
}

// An empty uid becomes "item" plus the id, so id 30 gets "item30". Two items of the same id
// therefore share a uid unless the test names them.
Json ItemObject(int id, int64_t count, const std::string& uid) {
    return Json::Object({{"item_id", id}, {"item_count", count}, {"uid", uid.empty() ? "item" + std::to_string(id) : uid}});
}

}  // namespace

StoreTest::StoreTest() {
    Clock::Instance().Simulate(Now);
    CfgManager::Instance().Init(Tables());

    using namespace EventKey;
    // Only these events reach the record. An event missing from this list can be raised without
    // TakeEvents() showing it.
    for (const std::string_view event :
         {BagItemCountChange, GetNewBagItem, GetNewMail, RefreshBuildData, RefreshCurrency, RefreshDayBoss,
          RefreshGirlTeamPowerPoint, RefreshMailList, RefreshPlayerLv, RefreshPlayerSkill, RefreshQuest}) {
        Listener& listener = _listeners.emplace_back();
        // The event is captured by value because the loop variable changes with each pass, while
        // the closure runs later.
        listener.OnEvent = [this, event] { _events.emplace_back(event); };
        ActionManager::Instance().AddListener(event, &listener, &Listener::Hear);
    }

    Settings::Instance().Api = "https://server.test";
    // Every request gets the same reply, code 0 with an empty message and no data, whatever its
    // path. A test that needs state from the server has to load it through the helpers.
    Http::Instance().Intercept = [this](const HttpRequest& request, Http::Completion& completion) {
        // The path alone is kept, so tests can compare with "/town/info" but cannot see the
        // parameters.
        _requests.push_back(request.Path());
        Http::Instance().Deliver(completion, {true, R"({"code":0,"msg":""})"});
        return true;
    };
}

// Returns the same handle that was added, so a test can go on to look at the very item in the bag.
BagItemPtr StoreTest::Give(int id, int64_t count, const std::string& uid) {
    const BagItemPtr item = ItemHandle::CreateNewBagItem(ItemObject(id, count, uid));
    ItemHandle::AddNewBagItem(item);
    return item;
}

// The uid is fixed, so two pieces worn in one test carry the same uid.
void StoreTest::Wear(int id) {
    ItemHandle::AddNewBagItem(ItemHandle::CreateNewBagItem(ItemObject(id, 1, "worn").Set("equip", 1)));
}

// All girls share the id 970, whose row points to race talent 1. They differ by uid and by the
// talents passed in.
void StoreTest::GiveGirl(const std::string& uid, const std::vector<int>& talents) {
    Json girl = Json::Parse(R"({"lv":1,"exp":0,"skill":[],"equip":[]})");
    ItemHandle::AddNewBagItem(GameDataManager::CreateGirlItem(girl.Set("id", Girl).Set("uid", uid).Set("talent", talents)));
}

// A worker's place is its position in the list: {"a", "dismantled"} puts "a" at index 0 and the
// other at index 1. Calling this again for the same type loads the building anew, which is how the
// tests play a refresh.
void StoreTest::SetBuilding(E_BuildingType type, int level, const std::vector<std::string>& workers,
                      const std::vector<Json>& slots) {
    Json places = Json::Array();
    for (size_t i = 0; i < workers.size(); ++i) places.Add(Json::Object({{"uid", workers[i]}, {"index", i}}));
    Store().InitBuildingData(Json::Object({{"id", type}, {"lv", level}, {"gril", places}, {"build", slots}}));
}

// Times travel as strings and counts as numbers. The slot number is 1 for every slot made here,
// and a recipe of 0 with zero counts describes an idle one.
Json StoreTest::Slot(int recipe, int done, int ordered, int64_t start, int64_t refresh) {
    return Json::Object({{"slot", 1}, {"id", recipe}, {"cur_count", done}, {"count_max", ordered},
                         {"start_time", std::to_string(start)}, {"refresh_time", std::to_string(refresh)}});
}
