/*
 * Checks how attributes from many tables add up to the hero's sheet, and how a girl's sheet
 * becomes a power rating. The constructor loads small tables shared by the tests, and a test loads
 * the rest or replaces them. Own puts items into the bag, and the hero's tests equip them, call
 * Init and raise RefreshSuitCount before they ask for a sheet, which is worked out from the tables
 * as they are at that moment.
 */
#include <fmt/core.h>

#include <limits>

#include "battle/director/BattleManager.h"
#include "data/config/EquipTables.h"
#include "data/config/GirlTables.h"
#include "data/config/HeroTables.h"
#include "data/config/ItemTables.h"
#include "data/config/StageTables.h"
#include "data/items/BagManager.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Lists.h"
#include "framework/ActionManager.h"
#include "framework/EventKey.h"
#include "support/BattleTest.h"

namespace {

struct StatSheetsTest : BattleTest {
    StatSheetsTest() {
        // Attributes 1 and 5 are weighed and summed for the rating, while 14 multiplies the sum.
        // Attribute 11 has a maximum and is therefore treated as bounded.
        AttrCfg::LoadCfgByString(R"([
            {"Id": 1, "CombatPowerType": 1, "CombatPower": 0.5}, {"Id": 5, "CombatPowerType": 1, "CombatPower": 2},
            {"Id": 11, "Max": 0.6}, {"Id": 14, "CombatPowerType": 2}])");
        ItemCfg::LoadCfgByString(R"([{"Id": 1, "EquipmentBasicAttribute": "5:10", "CommonAttackId": "101,1"},
                                     {"Id": 2, "EquipmentBasicAttribute": "1:50"}, {"Id": 3, "CommonAttackId": "121,1", "EquipmentBasicAttribute": "5:7"}])");
        EquipEntryCfg::LoadCfgByString(R"([{"Id": 1, "Attr": "5:2", "Num": 0.5}])");
        // The rows for one and four pieces carry absurd values, so that a wrong choice of row
        // shows at once in the attack.
        EquipSuitCfg::LoadCfgByString(R"([
            {"Group_id": 1, "Group_num": 1, "Type": 1, "Parm": "5:1000"}, {"Group_id": 1, "Group_num": 2, "Type": 1, "Parm": "5:4,11:0.9"},
            {"Group_id": 1, "Group_num": 4, "Type": 1, "Parm": "5:2000"}, {"Group_id": 2, "Group_num": 1, "Type": 2, "Parm": "4001:1"}])");
    }

    // Gives each item an id of its own, so that two pieces of the same kind stay apart and a girl
    // can name her weapon by it. The item goes into the bag, because that is where such ids are
    // looked up.
    BagItemPtr Own(int id, ItemType type, BagItem::KindRecord record) {
        const auto item = std::make_shared<BagItem>(id, std::to_string(++Items), type);
        item->Count = 1;
        item->ChangeExternData(std::move(record));
        BagManager::Instance().AddBagItem(item);
        return item;
    }

    int Items = 0;
};

TEST_F(StatSheetsTest, TheHeroHasHisOwnSlotsSuitsAndSkills) {
    LvCfg::LoadCfgByString(R"([{"Id": 3, "Hp_Max": 300, "Physicalattack": 20}])");
    PlayerInitialCfg::LoadCfgByString(R"([{"Id": 1, "Value": 100}, {"Id": 5, "Value": 3}, {"Id": 11, "Value": 0.05}])");
    EquipPositionCfg::LoadCfgByString(R"([{"Group_id": 1, "Group_Level": 0, "TotalAttr": "5:2"}, {"Group_id": 2, "Group_Level": 0},
        {"Group_id": 3}, {"Group_id": 4}, {"Group_id": 5}, {"Group_id": 6}, {"Group_id": 7}, {"Group_id": 8}])");
    PlayerSkinCfg::LoadCfgByString(R"([{"Id": 0, "Attr": "5:1"}])");
    SkillCfg::LoadCfgByString(R"([{"Group_Id": 101, "Group_Lv": 1}, {"Group_Id": 121, "Group_Lv": 1}, {"Group_Id": 4001, "Group_Lv": 1},
                                  {"Group_Id": 1001, "Group_Lv": 1}, {"Group_Id": 1002, "Group_Lv": 1}])");
    GameDataManager& role = GameDataManager::Instance();
    role.EquipItem(E_SlotType::Weapon, Own(1, ItemType::Equip, EquipmentItemData{true, 1, {1}}));
    role.EquipItem(E_SlotType::Armor, Own(2, ItemType::Equip, EquipmentItemData{true, 1}));
    role.EquipItem(E_SlotType::Ring, Own(2, ItemType::Equip, EquipmentItemData{true, 2}));
    // Neither the girl's weapon nor the unworn piece below counts for the hero: suit 1 stays at
    // two pieces, and the 7 attack and skill 121 are missing from his results.
    role.EquipItem(E_SlotType::GirlWeapon, Own(3, ItemType::MonsterGirlEquip, EquipmentItemData{true, 1}));
    Own(2, ItemType::Equip, EquipmentItemData{false, 1});
    role.InitSkillList(Json::Parse(R"([{"id": 1001, "lv": 1, "slot": 2}, {"id": 1002, "lv": 1, "slot": 1}])"), false);
    BattleManager& battle = BattleManager::Instance();
    battle.Init();
    // Raised last, when the pieces are worn and Init has run, so that the suit counts used by the
    // sheet are up to date.
    ActionManager::Instance().Invoke(EventKey::RefreshSuitCount);

    const AttributeContainer sheet = battle.GetPlayerAttrContainer(3);
    EXPECT_EQ(battle.GetSuitCount(1), 2);
    // 300 from the level, 100 from the initial values and 50 from each of the two pieces with Hp.
    EXPECT_EQ(sheet.GetTotalValue(Hp_Max), 500);
    // Level, initial value, slot, skin, weapon and suit are summed to 40 first; then the entry's
    // 0.5 adds half, which makes 60.
    EXPECT_EQ(sheet.GetTotalValue(PhysicalAttack), (20 + 3 + 2 + 1 + 10 + 4) * 1.5f);
    EXPECT_EQ(sheet.GetTotalValue(CriticalStrike), 0.6f) << "a bounded attribute keeps its last grant, clamped";
    // The weapon's attack comes first, then the skill of suit 2, then the learned skills by slot,
    // not in the order in which they were given.
    EXPECT_THAT(Map(battle.GetPlayerSkillList(), &SkillCfg::Group_Id), testing::ElementsAre(101, 4001, 1002, 1001));
}

// Defence is bounded, attack is not; both come from the level, the initial values, an entry and the suit.
TEST_F(StatSheetsTest, ABoundedAttributeEndsWithItsLastGrantAndAPlainOneSumsThem) {
    AttrCfg::LoadCfgByString(R"([{"Id": 3, "Max": 50}])");
    LvCfg::LoadCfgByString(R"([{"Id": 1, "PhysicalDefense": 30, "Physicalattack": 20}])");
    PlayerInitialCfg::LoadCfgByString(R"([{"Id": 3, "Value": 5}, {"Id": 5, "Value": 3}])");
    EquipPositionCfg::LoadCfgByString(R"([{"Group_id": 1}, {"Group_id": 2}, {"Group_id": 3}, {"Group_id": 4},
        {"Group_id": 5}, {"Group_id": 6}, {"Group_id": 7}, {"Group_id": 8}])");
    PlayerSkinCfg::LoadCfgByString(R"([{"Id": 0}])");
    EquipEntryCfg::LoadCfgByString(R"([{"Id": 1, "Attr": "3:2", "Num": 1}, {"Id": 2, "Attr": "5:2", "Num": 1}])");
    // This item grants Hp alone, so the weapon adds nothing to attack or defence except through
    // its two entries.
    const BagItemPtr weapon = Own(2, ItemType::Equip, EquipmentItemData{true, 3, {1, 2}});
    GameDataManager::Instance().EquipItem(E_SlotType::Weapon, weapon);
    BattleManager& battle = BattleManager::Instance();
    battle.Init();
    ActionManager::Instance().Invoke(EventKey::RefreshSuitCount);

    // A suit without defence leaves the initial 5, doubled by the entry, in place of the level's 30; one with defence
    // leaves its own value alone, within the bounds. Attack is (20 + 3 + 4) doubled in every case.
    const struct {
        const char* Suit;
        float Defence;
    } cases[] = {{"5:4", 10}, {"3:20,5:4", 20}, {"3:80,5:4", 50}};
    for (const auto& [suit, defence] : cases) {
        // Replacing the table is enough: the weapon stays on and its suit is still counted, while
        // the next sheet reads the new row.
        EquipSuitCfg::LoadCfgByString(
            fmt::format(R"([{{"Group_id": 3, "Group_num": 1, "Type": 1, "Parm": "{}"}}])", suit));
        const AttributeContainer sheet = battle.GetPlayerAttrContainer(1);
        EXPECT_EQ(sheet.GetTotalValue(PhysicalDefense), defence) << suit;
        EXPECT_EQ(sheet.GetTotalValue(PhysicalAttack), (20 + 3 + 4) * 2) << suit;
    }
}

TEST_F(StatSheetsTest, AGirlIsRatedWithHerEquipmentAndBattleTalents) {
    AttributeSetCfg::LoadCfgByString(R"([{"Group_Id": 9, "Group_Lv": 2, "Hp_Max": 201, "Physicalattack": 30, "Hit": 2.9}])");
    MonsterGirlCfg::LoadCfgByString(R"([{"Id": 301, "AttSet": 9, "RaceTalent": 1}])");
    MonsterGirlRaceTalentCfg::LoadCfgByString(R"([{"Id": 1, "MagicalImpact": 1, "Attribute": "5:0,x", "Value": "5,1"}])");
    MonsterGirlTalentCfg::LoadCfgByString(R"([{"Id": 1, "FunctionType": 1, "Attribute": "1", "Value": "100"},
                                              {"Id": 2, "FunctionType": 2, "Attribute": "1", "Value": "999"}])");
    const BagItemPtr weapon = Own(3, ItemType::MonsterGirlEquip, EquipmentItemData{true});
    // Just the middle entry of the list names an item in the bag; the others must be passed over
    // without harm to the rating.
    const BagItemPtr girl = Own(301, ItemType::MonsterGirl, GirlItemData{.Lv = 2, .TalentList = {1, 2}, .EquipList = {"", weapon->ID, "lost"}});

    // 301 Hp and 42 attack weigh 150 + 84, and Hit counts 2.
    EXPECT_EQ(BattleManager::GetGirlPowerPoint(*girl), 468);
    // A list passed in replaces her own equipment, and a null in it stands for nothing worn.
    // Attack falls to 35, so (150 + 70) * 2 = 440.
    EXPECT_EQ(BattleManager::GetGirlPowerPoint(*girl, {nullptr}), 440);
    // The unreadable attribute x is logged and skipped, while the valid one beside it still
    // counts.
    EXPECT_THAT(Log, testing::HasSubstr("种族天赋表属性配置错误,id：1 字段:x"));
}

// Converting a float beyond the range of a 64-bit integer is undefined in C++, so the rating must
// be capped first. Here the sum is already far beyond it before Hit multiplies it.
TEST_F(StatSheetsTest, RatingsSaturate) {
    AttributeContainer sheet;
    for (const E_AttributeType type : {Hp_Max, PhysicalAttack, Hit}) sheet.AddAttribute(type, 1e30f);
    EXPECT_EQ(BattleManager::GetPowerPointByAttr(sheet), std::numeric_limits<std::int64_t>::max());
}

}  // namespace
