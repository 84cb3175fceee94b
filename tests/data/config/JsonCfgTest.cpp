/*
 * Pins down how config text becomes typed rows: single cells, row and group lookups, failures
 * during a load, and the constants built on top. Most tests hand one table to CfgManager with
 * Ship() and then read it, which is when the text is parsed. Misses reported through the manager's
 * ErrorLog collect in _errors, so the tests can tell a logged miss from a quiet one.
 */
#include <gmock/gmock.h>

#include <glm/vec3.hpp>

#include "data/config/CfgCell.h"
#include "data/config/CfgManager.h"
#include "data/config/ChallengeTables.h"
#include "data/config/GeneralTables.h"
#include "data/config/GlobalConst.h"
#include "data/config/SkillTables.h"
#include "engine/core/Geometry.h"
#include "engine/io/Resources.h"

using CfgCell::GetValue;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using testing::ThrowsMessage;

namespace {

class JsonCfgTest : public testing::Test {
protected:
    JsonCfgTest() {
        // The hook captures this fixture, so the manager must not go on using it after the test
        // ends.
        CfgManager::Instance().ErrorLog = [this](std::string_view table, const std::string& message) {
            _errors.push_back(std::string(table) + '>' + message);
        };
    }
    // Tables load once and keep their rows, so state is torn down here rather than carried into
    // the next test.
    ~JsonCfgTest() override { Singletons::DestroyAll(); }

    // Hands over the text without parsing it, so a bad cell shows up at the first read and not
    // here.
    static void Ship(const std::string& table, const std::string& text) { CfgManager::Instance().Init({{table, text}}); }

    // A row that lacks the Id field shows up as 0.
    static std::vector<int> Ids(const TowerCfg::Rows& rows) {
        std::vector<int> ids;
        for (const TowerCfg* row : rows) ids.push_back(row->Id);
        return ids;
    }

    std::vector<std::string> _errors;
};

// The same keys appear as numbers, as the padded string "001", as an empty string and as -1, so
// the lookups below show which spellings fall under one group.
constexpr const char* Floors = R"([
    {"Id": 11, "Group_TowerID": 1,     "Group_NumberOfPlies": 1},
    {"Id": 12, "Group_TowerID": "001", "Group_NumberOfPlies": "2"},
    {"Id": 22, "Group_TowerID": 2,     "Group_NumberOfPlies": 2},
    {"Id": 30, "Group_TowerID": 3,     "Group_NumberOfPlies": ""},
    {"Id": 40, "Group_TowerID": 4,     "Group_NumberOfPlies": -1}])";

TEST(CfgCell, ReadsEveryKindOfField) {
    EXPECT_EQ(GetValue<int>(" 12 "), 12);
    EXPECT_EQ(GetValue<int>(""), 0);
    EXPECT_EQ(GetValue<std::int64_t>("5000000000"), 5'000'000'000);
    EXPECT_EQ(GetValue<std::string>(" a b "), "a b");
    // A bool cell is read as a number, and any non-zero value counts as true.
    EXPECT_TRUE(GetValue<bool>("0.5"));
    EXPECT_FALSE(GetValue<bool>("0.0"));
    EXPECT_EQ(GetValue<E_BulletType>("2"), E_BulletType::Line);
    // A wholly empty part is dropped, but a part holding a blank is kept and reads as 0.
    EXPECT_THAT(GetValue<std::vector<int>>("1,2,, ,3,"), ElementsAre(1, 2, 0, 3));
    // The colon does not split a list, so id:count pairs survive as single strings.
    EXPECT_THAT(GetValue<std::vector<std::string>>("1:2, 3:4"), ElementsAre("1:2", "3:4"));
    // Comma, semicolon and bar all separate the parts. Numbers beyond the third are ignored, and
    // with fewer than three the whole vector is zero.
    EXPECT_EQ(GetValue<glm::vec3>("1;2|3,4"), glm::vec3(1, 2, 3));
    EXPECT_EQ(GetValue<glm::vec3>("1,2"), glm::vec3(0));
}

TEST(CfgCell, RefusesWhatIsNotOfTheFieldsType) {
    // The message holds the trimmed cell, a bar and the type that was wanted.
    EXPECT_THAT([] { GetValue<int>(" 1.5"); }, ThrowsMessage<CfgError>("1.5|int"));
    EXPECT_THROW(GetValue<int>("5000000000"), CfgError);
    EXPECT_THROW(GetValue<bool>("true"), CfgError);
    EXPECT_THROW(GetValue<E_BulletType>("Line"), CfgError);
    EXPECT_THROW(GetValue<std::vector<float>>("1,x"), CfgError);
    // Unlike a list, a Vec2 does not drop the empty part between two commas.
    EXPECT_THROW(GetValue<Vec2>("1,,2"), CfgError);
}

TEST_F(JsonCfgTest, TheFirstRowOfAnIdWinsAndOnlyAFieldSpeltIdIsAKey) {
    Ship("TowerCfg", R"([{"Id": 7, "BossId": 1, "Unknown": true}, {"Id": "7", "BossId": 2}, {"id": 8}, {"Id": 3, "Boss2": 5}])");
    EXPECT_EQ(TowerCfg::GetDataById(7)->BossId, 1);
    EXPECT_THAT(TowerCfg::GetDataById("3")->Boss2, ElementsAre(5));
    // AllData keeps the second row with Id 7 and the row spelt "id", whereas the map holds the
    // first row of each key and leaves out the row without one.
    EXPECT_THAT(Ids(TowerCfg::AllData()), ElementsAre(7, 7, 0, 3));
    EXPECT_THAT(Ids(TowerCfg::GetMap().Values()), ElementsAre(7, 3));

    FunctionUnlockCfg::LoadCfgByString(R"([{"ID": 1, "Id": 1}])");
    EXPECT_FALSE(FunctionUnlockCfg::HasData(1));
    // A lookup that misses returns null and logs, while the HasData call above leaves no entry.
    EXPECT_EQ(TowerCfg::GetDataById(8), nullptr);
    EXPECT_THAT(_errors, ElementsAre("TowerCfg>Can't find data by Id:8"));
}

TEST_F(JsonCfgTest, RowsAreFiledUnderEachGroupAndUnderTheirLastOne) {
    Ship("TowerCfg", Floors);
    EXPECT_THAT(Ids(TowerCfg::GetGroupDataListByGroupId("Group_TowerID", 1)), ElementsAre(11, 12));
    EXPECT_THAT(Ids(TowerCfg::GetGroupDataListByGroupId("Group_NumberOfPlies", -1)), ElementsAre(40));
    // Without a group name, a row is found under the last group it has a value for. Rows 12 and 22
    // are found by their floor 2, while row 30 has an empty floor and so falls back to its tower,
    // 3.
    EXPECT_THAT(Ids(TowerCfg::GetGroupDataListByGroupId(2)), ElementsAre(12, 22));
    EXPECT_THAT(Ids(TowerCfg::GetGroupDataListByGroupId(3)), ElementsAre(30));
    // Matches are joined in the order of the criteria and without repeats: floor 2 gives 12 and
    // 22, then tower 1 adds just 11, as 12 is already there.
    const TowerCfg::Criteria<std::string> either{{"Group_NumberOfPlies", "2"}, {"Group_TowerID", "1"}};
    EXPECT_THAT(Ids(TowerCfg::GetGroupDataListByGroupDict(either)), ElementsAre(12, 22, 11));

    EXPECT_THAT(TowerCfg::GetGroupDataListByGroupId(-1), IsEmpty());
    EXPECT_THAT(TowerCfg::GetGroupDataListByGroupId("Group_NumberOfPlies", 0), IsEmpty());
    EXPECT_THAT(TowerCfg::GetGroupDataListByGroupId("Group_X", 1), IsEmpty());
    EXPECT_THAT(_errors, ElementsAre("TowerCfg>Can't find data by Name:-1", "TowerCfg>组Id不存在:0", "TowerCfg>组名不存在:Group_X"));
}

TEST_F(JsonCfgTest, TheTwoKeyLookupPassesOverAnUnknownKeyAndTheExactOneDoesNot) {
    Ship("TowerCfg", Floors);
    const auto id = [](const TowerCfg* row) { return row ? row->Id : 0; };
    // For tower 1 and floor 9, the lenient lookup drops the unknown floor and gives tower 1's
    // first row, 11. Tower 2 and floor 1 are both known but share no row, so nothing is dropped
    // and nothing is found.
    const struct {
        int Tower, Floor, Lenient, Exact;
    } cases[] = {{1, 2, 12, 12}, {1, 9, 11, 0}, {9, 2, 12, 0}, {2, 1, 0, 0}, {9, 9, 0, 0}};
    for (const auto& [tower, floor, lenient, exact] : cases) {
        SCOPED_TRACE(Format("{0}-{1}", tower, floor));
        _errors.clear();
        EXPECT_EQ(id(TowerCfg::GetExact(tower, floor)), exact);
        // The exact lookup reports nothing on a miss. This is checked before the lenient call,
        // which may log.
        EXPECT_THAT(_errors, IsEmpty());
        EXPECT_EQ(id(CfgHandle::GetTowerCfg(tower, floor)), lenient);
    }
}

TEST_F(JsonCfgTest, ABadCellEndsTheLoadForGoodAndLeavesNoHalfRow) {
    // The cell 1.0 is not an int, so row 2 is left out of both the list and its group, and row 3
    // is not reached. Row 1 stays readable.
    Ship("TowerCfg", R"([{"Id": 1, "Group_TowerID": 1}, {"Id": 2, "Group_TowerID": 1, "BossId": 1.0}, {"Id": 3}])");
    EXPECT_THAT(TowerCfg::LoadCfg, ThrowsMessage<CfgError>("1.0|int"));
    EXPECT_THAT(Ids(TowerCfg::AllData()), ElementsAre(1));
    EXPECT_THAT(Ids(TowerCfg::GetGroupDataListByGroupId("Group_TowerID", 1)), ElementsAre(1));

    EXPECT_THROW(TowerCfg::LoadCfgByString(R"([{"Id": 5, "Group_TowerID": "x"}])"), CfgError);
    EXPECT_THAT(_errors, ElementsAre(StartsWith(">组转换失败,表名:TowerCfg  ,id:5  , 组名:Group_TowerID")));
    // The text must be an array of objects; an object, broken JSON or an array of numbers throws.
    for (const char* text : {"{}", "[", "[1]"}) EXPECT_THROW(TowerCfg::LoadCfgByString(text), CfgError) << text;
}

TEST_F(JsonCfgTest, ATableReadBeforeItsTextArrivesStaysEmpty) {
    // This first read settles the table as empty, so text shipped afterwards is not picked up.
    // Tables have to arrive before anything asks for a row.
    EXPECT_FALSE(TowerCfg::HasData(11));
    Ship("TowerCfg", Floors);
    EXPECT_FALSE(TowerCfg::HasData(11));
}

TEST_F(JsonCfgTest, DailyAttemptsAreFreeAtFirstAndThenTheLastPriceRepeats) {
    Ship("GlobalConstCfg", R"([{"Id": "FreeBossBattleTimes", "Parm": 3}, {"Id": "BossBattleTimesCost", "Parm": "2:50,2:100"},
                               {"Id": "TowerBattleTimes", "Parm": "many"}])");
    // With three free attempts, a count of 2 still costs nothing. Count 3 takes the first price,
    // count 4 the second, and 40 stays at the last.
    EXPECT_EQ(DayBossAttempts.NextCost(2), std::nullopt);
    EXPECT_EQ(DayBossAttempts.NextCost(3), (ItemAmount{2, 50}));
    EXPECT_EQ(DayBossAttempts.NextCost(4), (ItemAmount{2, 100}));
    EXPECT_EQ(DayBossAttempts.NextCost(40), (ItemAmount{2, 100}));
    EXPECT_THAT(_errors, IsEmpty());

    // The unreadable word counts as no free attempts, and the absent constant gives an empty list.
    // Each leaves one entry in the log.
    EXPECT_EQ(TowerAttempts.FreeTimes(), 0);
    EXPECT_THAT(GlobalConst::Ints("Absent"), IsEmpty());
    EXPECT_EQ(_errors.size(), 2u);
}

// One bad number must neither lock every skill slot nor make every attempt free.
TEST_F(JsonCfgTest, ANumberOfAConstantThatDoesNotReadCountsAsZeroInItsPlace) {
    Ship("GlobalConstCfg", R"([{"Id": "SkillSlotUnlockLevel", "Parm": "1,x,10,,30,40"},
                               {"Id": "FreeBossBattleTimes", "Parm": 1}, {"Id": "BossBattleTimesCost", "Parm": "2:x,y:100,2"}])");
    // Here even an empty part keeps its place as 0, unlike in a CfgCell list, so the third number
    // still belongs to the third slot.
    EXPECT_THAT(GlobalConst::Ints("SkillSlotUnlockLevel"), ElementsAre(1, 0, 10, 0, 30, 40));
    EXPECT_EQ(DayBossAttempts.NextCost(0), std::nullopt);
    // The price "2:x" keeps its item with a count of 0, "y:100" keeps its count with item 0, and a
    // lone "2" has a count of 0.
    EXPECT_EQ(DayBossAttempts.NextCost(1), (ItemAmount{2, 0}));
    EXPECT_EQ(DayBossAttempts.NextCost(2), (ItemAmount{0, 100}));
    EXPECT_EQ(DayBossAttempts.NextCost(3), (ItemAmount{2, 0}));
    EXPECT_EQ(_errors.size(), 4u);
}

}  // namespace
