// Loads the tables that ship with the game and follows every reference in them.

#include <gmock/gmock.h>

#include <numeric>

#include "app/registry/Registry.h"
#include "battle/formula/FormulaCalculator.h"
#include "data/config/CfgCell.h"
#include "data/config/CfgManager.h"
#include "data/config/ChallengeTables.h"
#include "data/config/EquipTables.h"
#include "data/config/GeneralTables.h"
#include "data/config/GirlTables.h"
#include "data/config/GlobalConst.h"
#include "data/config/GlobalConstData.h"
#include "data/config/HeroTables.h"
#include "data/config/ItemTables.h"
#include "data/config/QuestTables.h"
#include "data/config/ShopTables.h"
#include "data/config/SkillTables.h"
#include "data/config/StageTables.h"
#include "data/config/TownTables.h"
#include "engine/core/Json.h"
#include "engine/core/Lists.h"
#include "engine/io/Resources.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Toggle.h"
#include "support/EngineTest.h"

namespace {

using AllTables =
    std::tuple<AdventureMissionCfg, ArcAFKCfg, ArchitectureCfg, AttrCfg, AttributeSetCfg, BossBattleCfg, BuffCfg,
               BuffEffectsCfg, BulletCfg, CaptureCrewCfg, CityBuffCfg, DailyTaskCfg, DailyTaskMilestoneCfg,
               EquipEntryCfg, EquipEntryLibraryCfg, EquipPositionCfg, EquipSuitCfg, EquipSuitLibraryCfg,
               EquipSuitStoneCfg, EventCfg, FakePlayerCfg, FormulaCfg, FunctionUnlockCfg, GameLevelCfg, GlobalConstCfg,
               GoodsCfg, GuidanceCfg, InitialResourceCfg, ItemCfg, ItemGroupCfg, ItemTypeCfg, JobCfg, LvCfg, MailCfg,
               MonsterCfg, MonsterEggCfg, MonsterGirlCfg, MonsterGirlDivisionCfg, MonsterGirlLevelUpCfg,
               MonsterGirlLevelUpItemCfg, MonsterGirlRaceCfg, MonsterGirlRaceTalentCfg, MonsterGirlSkillGroupCfg,
               MonsterGirlTalentCfg, MonsterGirlTalentGroupCfg, NewPlayerTaskCfg, NewPlayerTaskMilestoneCfg, PaymentCfg,
               PlayerInitialCfg, PlayerSkinCfg, SectionCfg, SevenDaySignCfg, ShapeCfg, SkillCfg, SkillProcessGroupCfg,
               SkillQualityCfg, SkillXCostCfg, SkipCfg, StoreCfg, TaskCfg, TextCfg, TowerCfg, TowerInfoCfg,
               TreasureBoxCfg>;
using Ids = std::vector<int>;
using Texts = std::vector<std::string>;

// The constructor runs anew for every test, so each one starts from registered types and freshly
// initialised tables. Most checks below discard what a lookup returns and count on ErrorLog to
// turn a complaint about a missing row into a test failure. ADD_FAILURE does not stop the test, so
// one run can report many bad references.
class ShippedTables : public EngineTest {
protected:
    ShippedTables() {
        RegisterEverything();
        CfgManager::Instance().Init();
        // Installed after Init, so this handler hears only what is logged from here on, by the
        // lookups and loads that the tests make.
        CfgManager::Instance().ErrorLog = [](std::string_view table, const std::string& message) {
            ADD_FAILURE() << table << ": " << message;
        };
    }
};

// Runs the check on each row of the table that its parameter names; a failure says which row.
template <class T>
void Each(void (*check)(const T&)) {
    // An empty table would pass the loop below without a single check, so emptiness is a failure
    // of its own.
    EXPECT_FALSE(T::AllData().empty()) << TypeName<T>();
    // The count is raised before it is printed, so the first row is row 1. The trace is also
    // attached to failures raised inside the ErrorLog handler while the check runs, which is how a
    // bare lookup gets its table and row.
    for (int number = 0; const T* row : T::AllData()) {
        SCOPED_TRACE(Format("{0}, row {1}", TypeName<T>(), ++number));
        check(*row);
    }
}

// The numbers of a text like "12:5".
template <class Number = int>
std::vector<Number> Numbers(const std::string& text) {
    // Colons become commas so that the list parser for cells can read the pair: "12:5" turns into
    // "12,5" and then into {12, 5}. Callers must check the size themselves before they index the
    // result.
    return CfgCell::GetValue<std::vector<Number>>(Replace(text, ":", ","));
}

// The rows found are thrown away. A missing id fails the test only through the handler that the
// fixture sets, and an empty list passes.
template <class T>
void Rows(const Ids& ids) {
    for (const int id : ids) T::GetDataById(id);
}

template <class T>
void Rows(const Texts& ids) {
    for (const std::string& id : ids) T::GetDataById(id);
}

template <class T>
void Row(int id) {
    T::GetDataById(id);
}

// For tables keyed by a group and a level. GetExact answers with a pointer, so the failure is
// raised here and names both keys.
template <class T>
void Row(int first, int second) {
    EXPECT_TRUE(T::GetExact(first, second)) << TypeName<T>() << " has no " << first << ", " << second;
}

// Looks the group up by its "Group_id" column and drops the result, leaning on ErrorLog in the
// same way as Rows.
template <class T>
void Group(int id) {
    T::GetGroupDataListByGroupId("Group_id", id);
}

void File(const std::string& path, std::string_view extension) {
    EXPECT_TRUE(Resources::Find(path, extension)) << "no " << path << extension;
}

void Picture(const std::string& path) { File(path, ".png"); }

void Template(const std::string& path) { EXPECT_TRUE(Templates::Load(path)) << "no template " << path; }

// A sound may be shipped in either format, so it is missing only when both extensions fail.
void Sound(const std::string& path) {
    EXPECT_TRUE(Resources::Find(path, ".ogg") || Resources::Find(path, ".wav")) << "no sound " << path;
}

void Grade(int grade) { EXPECT_THAT(grade, testing::AnyOf(1, 2, 3, 4)); }

// An unknown id gives None instead of a crash, so callers can compare the kind directly.
ItemType KindOf(int item) {
    const ItemCfg* row = ItemCfg::GetDataById(item);
    return row ? static_cast<ItemType>(row->Type) : ItemType::None;
}

// Girls arrive only by capture and from eggs, never in an item list.
void Item(int id, std::int64_t count = 1) {
    // A missing item has the kind None and passes this comparison. Only the lookup inside KindOf
    // can report it.
    EXPECT_NE(KindOf(id), ItemType::MonsterGirl);
    EXPECT_GT(count, 0);
}

void Items(const Texts& texts) {
    for (const std::string& text : texts) {
        // A text that cannot be parsed becomes a default ItemAmount and goes through the same
        // checks as a parsed one.
        const ItemAmount amount = CfgHandle::ParseItem(text).value_or(ItemAmount());
        Item(amount.Id, amount.Count);
    }
}

// Unlike Items, this refuses an empty list. Use it where a row must give or cost something, and
// Items where nothing is a valid answer.
void Reward(const Texts& texts) {
    EXPECT_FALSE(texts.empty());
    Items(texts);
}

// The list is flat, with id and count in turn: {7, 100, 8, 5} checks 100 of item 7 and 5 of item
// 8. The even size has to be asserted first, or pairs[i + 1] would read past the end. An empty
// list passes.
void Prices(const Ids& pairs) {
    ASSERT_EQ(pairs.size() % 2, 0u);
    for (size_t i = 0; i < pairs.size(); i += 2) Item(pairs[i], pairs[i + 1]);
}

// Each text is an attribute id and an amount, such as "3:0.5". It is read as floats because the
// amount may be a fraction, and the id is cast back to int for the lookup. A text of another
// length ends the whole call, so the texts after it go unchecked.
void Attributes(const Texts& texts) {
    for (const std::string& text : texts) {
        ASSERT_EQ(Numbers<float>(text).size(), 2u) << text;
        Row<AttrCfg>(static_cast<int>(Numbers<float>(text)[0]));
    }
}

void Skill(const Ids& idAndLevel) {
    ASSERT_EQ(idAndLevel.size(), 2u);
    Row<SkillCfg>(idAndLevel[0], idAndLevel[1]);
}

void Skills(const Texts& texts) {
    for (const std::string& text : texts) Skill(Numbers(text));
}

// Answers a question and raises no failure: a list of the wrong size or an unknown skill is simply
// false. That lets callers compare the answer with another condition or search a list with it.
bool IsNormalAttack(const Ids& idAndLevel) {
    const SkillCfg* skill = idAndLevel.size() == 2 ? SkillCfg::GetExact(idAndLevel[0], idAndLevel[1]) : nullptr;
    return skill && skill->TriggerType == E_TriggerType::Attack;
}

// Shared by stages, boss battles and tower floors. The main boss and its attribute set come as
// arguments because those tables name the two columns differently, while the columns for the
// companions have the same names in all of them.
template <class Fight>
void BossGroup(const Fight& fight, int boss, int attributeSet) {
    Row<MonsterCfg>(boss);
    Row<AttributeSetCfg>(attributeSet, fight.BossLevel);
    Rows<MonsterCfg>(fight.Boss2);
    // Strictly fewer companions than positions, so at least one place is left for the boss itself:
    // with six positions, five companions pass and six fail.
    EXPECT_LT(fight.Boss2.size(), GlobalConstData::MonsterPos.size());
    EXPECT_EQ(fight.BOSSAttributeSet2.size(), fight.Boss2.size());
    for (const int set : fight.BOSSAttributeSet2) Row<AttributeSetCfg>(set, fight.BossLevel2);
}

// "Past this stage" can come true only when another stage follows it.
void StageToPass(const Ids& stage) {
    ASSERT_EQ(stage.size(), 2u);
    Row<GameLevelCfg>(stage[0], stage[1]);
    // Compares row pointers, so "last" means last in the order of AllData. An unknown stage gives
    // null, which differs from the last row and passes here; the line above is what reports it.
    EXPECT_NE(GameLevelCfg::GetExact(stage[0], stage[1]), GameLevelCfg::AllData().back());
}

// Checks a quest's goal: the kind must lie in the enum's range, and the number of values must suit
// the kind. Three kinds also point into other tables, for example BuildingLv with {2, 5}, which
// needs building 2 to have a level 5.
void Goal(int type, const Ids& values) {
    using enum E_QuestType;
    const auto kind = static_cast<E_QuestType>(type);
    EXPECT_TRUE(kind > None && kind <= TowerBattleWin);
    const std::vector takeTwo{ChapterAndLevel, BuildingLv, SkillLvUp, GirlWork,
                              EquipByRare,     EquipByLv,  BuildItem, GetBuildReward};
    // This must stay an assertion that leaves the function, because the lines below read values[1]
    // for kinds that take two values.
    ASSERT_EQ(values.size(), Contains(takeTwo, kind) ? 2u : 1u);
    if (kind == ChapterAndLevel) StageToPass(values);
    if (kind == BuildingLv) Row<ArchitectureCfg>(values[0], values[1]);
    if (kind == SkillLvUp) Row<SkillXCostCfg>(values[0], values[1]);
}

// Serves the daily and the new player's tasks, whose rows share these columns. A Login task is the
// one kind that needs no place to jump to, so its Skip is not looked up.
template <class Task>
void ServerQuest(const Task& row) {
    Goal(row.Type, row.Value);
    Reward(row.Reward);
    if (row.Type != static_cast<int>(E_QuestType::Login)) Row<SkipCfg>(row.Skip);
}

// A milestone asks for a number of progress points, and its tasks must be able to supply them. The
// loop adds up what all rows of the task table give of the milestone's item, counting each task
// once: rewards "9:20" and "9:30" make 50 of item 9, so a milestone at 50 passes and one at 60
// fails.
template <class Milestone, class Task>
void MilestoneOf(const Milestone& row) {
    EXPECT_EQ(KindOf(row.Item), ItemType::QuestProgressPoint);
    Reward(row.Reward);
    int attainable = 0;
    for (const Task* task : Task::AllData()) {
        for (const std::string& text : task->Reward) attainable += Numbers(text)[0] == row.Item ? Numbers(text)[1] : 0;
    }
    EXPECT_LE(row.Num, attainable);
}

// Talents keep ids and amounts in two parallel lists. Equal lengths keep the index valid, and each
// pair is joined to the usual form, "3" and "10" giving "3:10", so that Attributes can check it.
template <class T>
void Talent(const T& row) {
    ASSERT_EQ(row.Attribute.size(), row.Value.size());
    for (size_t i = 0; i < row.Value.size(); ++i) Attributes({row.Attribute[i] + ':' + row.Value[i]});
}

// Ids must follow one another in row order without gaps. The expected number rises with every row
// whatever the row holds, so the ids 1, 2, 4, 5 fail at 4 and again at 5.
template <class T>
void CountsUpFrom(int first) {
    for (const T* row : T::AllData()) EXPECT_EQ(row->Id, first++) << TypeName<T>();
}

/// The template of a screen or of a list row, by its name; null when there is none.
const Node* UITemplate(std::string_view name) {
    const std::vector<std::string> paths = Resources::List("UI", ".xml");
    // The slash in front makes the whole last part of the path match: "Bag" finds "UI/Shop/Bag"
    // but not "UI/ShopBag". If several folders hold the same name, the first one listed wins.
    const auto path = std::ranges::find_if(paths, [&](const std::string& each) { return each.ends_with('/' + std::string(name)); });
    return path == paths.end() ? nullptr : Templates::Load(*path);
}

// An empty screen name means there is nothing to check, and empty entries among the names are
// passed over, so callers can hand over optional columns as they are.
void Widgets(const std::string& screen, const Texts& names) {
    if (screen.empty()) return;
    const Node* root = UITemplate(screen);
    ASSERT_TRUE(root) << screen << " has no template";
    for (const std::string& name : names) {
        EXPECT_TRUE(name.empty() || root->FindDeep(name) || root->Find(name)) << screen << " has no " << name;
    }
}

/// The node at a path of names below the given one. A list's rows are made at run time from a template of their own,
/// so a name that the screen lacks at that place is looked for as a row template.
const Node* AtPath(const Node& from, std::string_view path) {
    // Without a slash, find gives npos and substr then takes the whole path, so the last name
    // needs no special case. "Content/Cell/Buy" splits into "Content" here and "Cell/Buy" for the
    // recursive call.
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    // Siblings may share a name, and the rest of the path may exist below only one of them. All of
    // them are therefore collected and tried in turn until one leads to the end.
    std::vector<const Node*> matches;
    for (const auto& child : from.Children()) {
        if (child->Name == name) matches.push_back(child.get());
    }
    // The row template is consulted only when no child has the name, so a node really present in
    // the screen takes precedence.
    if (const Node* row = matches.empty() ? UITemplate(name) : nullptr) matches.push_back(row);
    for (const Node* match : matches) {
        if (slash == std::string_view::npos) return match;
        if (const Node* deeper = AtPath(*match, path.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

/// A pointing step names a button or a toggle, as its kind says, by its name in the screen or by its path below the
/// screen's root; a talk step names nothing.
void TutorialTarget(const GuidanceCfg& row) {
    if (row.PanelName.empty()) {
        EXPECT_EQ(row.ShowUI, "") << "a talk step points at nothing";
        return;
    }
    const Node* screen = UITemplate(row.PanelName);
    ASSERT_TRUE(screen) << row.PanelName << " has no template";
    // A plain name is searched for at any depth, while a name with a slash is followed step by
    // step from the screen's root.
    const Node* target = row.ShowUI.find('/') == std::string::npos ? screen->FindDeep(row.ShowUI) : AtPath(*screen, row.ShowUI);
    ASSERT_TRUE(target) << row.PanelName << " has no " << row.ShowUI;
    switch (row.UIType) {
        case 1: EXPECT_TRUE(target->GetComponent<Button>()) << row.ShowUI << " is no button"; break;
        case 2: EXPECT_TRUE(target->GetComponent<Toggle>()) << row.ShowUI << " is no toggle"; break;
        default: ADD_FAILURE() << "a step into " << row.PanelName << " without a kind of target";
    }
}

// The loader passes over a misspelt column and a repeated id in silence.
template <class T>
void LoadsWhole() {
    SCOPED_TRACE(TypeName<T>());
    // Reads the raw JSON beside the loaded rows, since a column that the loader skipped can be
    // seen only in the source text.
    const Json rows = Json::Parse(CfgManager::Instance().GetJsonContent(TypeName<T>()));
    ASSERT_TRUE(rows.IsArray());
    ASSERT_NO_THROW(T::LoadCfg());
    for (const Json& row : rows.Elements()) {
        for (const auto& [column, cell] : row.Members()) {
            ASSERT_TRUE(Contains(T::Columns(), column)) << column;
            // Cells have to be plain strings or numbers. Lists are written inside strings, so a
            // nested array, an object, a boolean or a null fails here.
            ASSERT_TRUE(cell.IsString() || cell.IsNumber()) << column;
        }
    }
    // The map holds one entry per id and AllData one per row, so ten rows with one id used twice
    // give 9 against 10. Tables without an Id column have no such key to compare.
    if (Contains(T::Columns(), std::string("Id"))) {
        EXPECT_EQ(T::GetMap().size(), T::AllData().size());
    }
}

TEST_F(ShippedTables, EveryTableLoadsWhole) {
    // The tuple serves only to carry the types into the lambda, where the fold calls LoadsWhole
    // once for each. An assertion in there leaves that one call, so the remaining tables are still
    // checked.
    []<class... T>(std::tuple<T...>) { (LoadsWhole<T>(), ...); }(AllTables());
    // Ties the type list to the files on disk: a table file added without an entry in AllTables
    // makes the counts differ.
    EXPECT_EQ(Resources::List("GameConfig", ".json").size(), std::tuple_size_v<AllTables>);
}

TEST_F(ShippedTables, HoldWhatTheCodeAsksForByName) {
    using namespace GlobalConstData;
    for (const int id : {GoldItemId, DiamondItemId, ExpItemId, CaptureItemId})
        EXPECT_EQ(KindOf(id), ItemType::Currency);
    for (const DailyAttempts& attempts : {DayBossAttempts, TowerAttempts, ArenaAttempts, QuickIdleAttempts}) {
        EXPECT_GT(attempts.FreeTimes(), 0);
        // The cost is found through the constant's name and is a comma-separated list of item
        // texts, so it is split before Reward checks each part.
        Reward(Split(GlobalConstCfg::GetDataById(attempts.CostsName)->Parm, ','));
    }
    EXPECT_EQ(GlobalConst::Ints("SkillSlotUnlockLevel").size(), 6u);
    EXPECT_EQ(GlobalConst::Ints("MonsterGirlCost").size(), 3u);
    EXPECT_GT(GlobalConst::Int("MonsterGirlBattleEnemyFreshTime"), 0);
    EXPECT_GE(GlobalConst::Int("PromptAFKTime"), 60);
    Rows<TextCfg>(Texts{"unlock_1", "unlock_2", "UI_item_effectdes"});
    Rows<SkipCfg>(Ids{10014, 10015});
    for (int id = 0; id <= static_cast<int>(E_PlayerAttr::GameLandMonsterGirlNum); ++id) Row<AttrCfg>(id);
    // Starting values begin at 1 and stop before SmithyMaxMakeNum. The attributes from there on
    // are expected in the buildings' level 0 rows, which the Town test checks.
    for (int id = 1; id < static_cast<int>(E_PlayerAttr::SmithyMaxMakeNum); ++id) Row<PlayerInitialCfg>(id);
    // Starts at 0, although Grade accepts only 1 to 4 in a row, so the picture for grade 0 has to
    // exist as well.
    for (int grade = 0; grade <= 4; ++grade) Picture(Format("Sprites/ItemGrade/{0}", grade));
}

void Equipment(const ItemCfg& row) {
    const auto slot = static_cast<E_SlotType>(row.Sheath);
    EXPECT_TRUE(slot >= E_SlotType::Weapon && slot <= E_SlotType::GirlRing);
    // Compares two yes-or-no answers, so it works both ways: slots up to Ring take Equip items and
    // nothing else, and the slots after Ring take the other kind that reaches this function.
    EXPECT_EQ(slot <= E_SlotType::Ring, KindOf(row.Id) == ItemType::Equip);
    // Also both ways: a weapon must bring a normal attack, and a piece for any other slot must
    // not.
    EXPECT_EQ(slot == E_SlotType::Weapon, IsNormalAttack(row.CommonAttackId));
    Attributes(row.EquipmentBasicAttribute);
    // Attributes has read these texts as floats. Reading them again as int demands that equipment
    // amounts also parse as whole numbers.
    for (const std::string& text : row.EquipmentBasicAttribute) EXPECT_NO_THROW(Numbers<int>(text));
    Group<EquipEntryLibraryCfg>(row.SpecialTermLibrary);
    Group<EquipSuitLibraryCfg>(row.KitLocker);
}

TEST_F(ShippedTables, Items) {
    // Each takes a plain function pointer and deduces the row type from it. A lambda does not
    // convert during deduction, so the unary plus makes the conversion first; a lambda that
    // captures something could not be passed this way.
    Each(+[](const ItemCfg& row) {
        Picture(row.Icon);
        Grade(row.Grade);
        // Boxes, stones, eggs, experience items and girls keep their details in a second table
        // under the item's own id, so each kind selects the table that must hold the same id.
        switch (KindOf(row.Id)) {
            case ItemType::Equip:
            case ItemType::MonsterGirlEquip: return Equipment(row);
            case ItemType::Box:
            case ItemType::RandomBox: return Row<TreasureBoxCfg>(row.Id);
            case ItemType::SuitStone: return Row<EquipSuitStoneCfg>(row.Id);
            case ItemType::MonsterGirlEgg: return Row<MonsterEggCfg>(row.Id);
            case ItemType::GirlExp: return Row<MonsterGirlLevelUpItemCfg>(row.Id);
            case ItemType::MonsterGirl: return Row<MonsterGirlCfg>(row.Id);
            default: return;
        }
    });
    Each(+[](const TreasureBoxCfg& row) { Reward(row.Content); });
    Each(+[](const ItemGroupCfg& row) {
        EXPECT_EQ(row.TypeValue.size(), row.Weight.size());
        for (const std::string& text : row.TypeValue) {
            const Ids entry = Numbers(text);
            ASSERT_EQ(entry.size(), 3u);
            // The first number says what the second one refers to: "1:205:3" needs item 205, while
            // "2:14:1" needs another item group, 14.
            entry[0] == 1 ? Row<ItemCfg>(entry[1]) : Row<ItemGroupCfg>(entry[1]);
        }
    });
    Each(+[](const EquipEntryCfg& row) {
        Row<AttrCfg>(Numbers(row.Attr).at(0));
        Picture(Format("Sprites/EntryGrade/{0}", row.Quality));
    });
    Each(+[](const EquipEntryLibraryCfg& row) { Row<EquipEntryCfg>(row.EntryId); });
    // Type decides how Parm is read: attribute pairs for 1, otherwise pairs of skill id and level.
    Each(+[](const EquipSuitCfg& row) { row.Type == 1 ? Attributes(row.Parm) : Skills(row.Parm); });
    Each(+[](const EquipSuitLibraryCfg& row) { Group<EquipSuitCfg>(row.SuitId); });
    Each(+[](const EquipSuitStoneCfg& row) { Group<EquipSuitCfg>(row.SuitId); });
}

TEST_F(ShippedTables, Hero) {
    CountsUpFrom<LvCfg>(1);
    Each(+[](const LvCfg& row) { EXPECT_GT(row.Exp, 0); });
    Each(+[](const InitialResourceCfg& row) { Item(row.Id, row.Value); });
    // The starting items must include at least one with a normal attack, which by the rule in
    // Equipment makes it a weapon.
    EXPECT_TRUE(std::ranges::any_of(InitialResourceCfg::AllData(), [](const InitialResourceCfg* row) {
        return IsNormalAttack(ItemCfg::GetDataById(row->Id)->CommonAttackId);
    })) << "a new role has no weapon";
    Each(+[](const PlayerSkinCfg& row) {
        Picture(row.Image);
        Picture(row.Icon);
        Picture(Format("Sprites/SkinGrade/{0}", row.Grade));
        Attributes(row.Attr);
        // The number of unlock values follows from the type: two for type 2, none for type 0 and
        // one for any other, as the comparison turns into 0 or 1.
        EXPECT_EQ(row.UnlockValue.size(), row.UnlockType == 2 ? 2u : row.UnlockType != 0);
    });
    for (int slot = 1; slot <= static_cast<int>(E_SlotType::Ring); ++slot) Row<EquipPositionCfg>(slot, 0);
    Each(+[](const EquipPositionCfg& row) {
        Picture(row.Icon);
        Attributes(row.Attr);
        Attributes(row.TotalAttr);
        Item(row.ItemId);
        // A level has a price exactly when a next level exists. A free level in the middle fails,
        // and so does a price on the last one.
        EXPECT_EQ(row.Cost > 0, EquipPositionCfg::GetExact(row.Group_id, row.Group_Level + 1) != nullptr);
    });
    Each(+[](const SkillXCostCfg& row) {
        Row<SkillCfg>(row.Group_id, row.Group_Level);
        // Every level needs the one below it, so a group cannot have gaps: level 5 asks for 4, and
        // level 1 asks for itself because of the max.
        Row<SkillXCostCfg>(row.Group_id, std::max(row.Group_Level - 1, 1));
        Row<SkillQualityCfg>(row.Group_id);
        Grade(row.Quality);
        EXPECT_EQ(KindOf(row.Cost), ItemType::SkillChip);
    });
}

TEST_F(ShippedTables, StagesAndChallenges) {
    CountsUpFrom<SectionCfg>(1);
    Each(+[](const SectionCfg& row) {
        Row<GameLevelCfg>(row.Id, 1);
        Picture(row.ChapterMap);
        Sound("AudioClip/Bgm/" + row.Music);
    });
    Each(+[](const GameLevelCfg& row) {
        Row<SectionCfg>(row.Group_ChapterID);
        Picture(row.Map);
        Rows<MonsterCfg>(row.Monster);
        EXPECT_EQ(row.Monster.size(), row.MonsterWeight.size());
        // One attribute set for each battle position, so both a missing and a surplus entry fail.
        EXPECT_EQ(row.AttributeSet.size(), GlobalConstData::MonsterPos.size());
        for (const int set : row.AttributeSet) Row<AttributeSetCfg>(set, row.MonsterLevel);
        BossGroup(row, row.Boss, row.BOSSAttributeSet);
        Reward(row.Efficiency);
        Reward(row.FirstPassBonus);
    });
    Each(+[](const MonsterCfg& row) {
        Picture(row.Icon);
        Skills(row.Skill);
        // The projection turns each text into its pair of numbers before the test, and one normal
        // attack among the monster's skills is enough.
        EXPECT_TRUE(std::ranges::any_of(row.Skill, IsNormalAttack, Numbers<int>));
        if (row.CaptureCrew > 0) Row<CaptureCrewCfg>(row.CaptureCrew);
    });
    Each(+[](const AttributeSetCfg& row) { EXPECT_TRUE(row.Hp_Max > 0 && row.Attackspeed > 0 && row.Hit >= 1); });
    Each(+[](const BossBattleCfg& row) {
        BossGroup(row, row.BossId, row.BossAttr);
        Picture(row.BossImag);
        Row<LvCfg>(row.Level);
        Row<ItemGroupCfg>(row.RewardGroup);
        Rows<ItemCfg>(row.Reward);
    });
    Each(+[](const TowerInfoCfg& row) {
        Row<TowerCfg>(row.Id, 1);
        Picture(row.EntryImag);
        Rows<BuffCfg>(row.Buff);
        for (const int day : row.OpenTime) EXPECT_TRUE(day >= 0 && day <= 6);
    });
    Each(+[](const TowerCfg& row) {
        Row<TowerInfoCfg>(row.Group_TowerID);
        // The same ladder as for skill levels: floor 8 needs floor 7, and floor 1 needs only
        // itself.
        Row<TowerCfg>(row.Group_TowerID, std::max(row.Group_NumberOfPlies - 1, 1));
        BossGroup(row, row.BossId, row.BossAttr);
        Reward(row.Item);
    });
}

void Formula(const std::string& formula) {
    // Only the evaluation counts, and its result is dropped. A formula that cannot be calculated
    // has to throw to be noticed.
    EXPECT_NO_THROW(FormulaCalculator::Instance().Calculate(formula, -1, -1)) << formula;
}

void Effect(const std::string& name) {
    if (!name.empty()) Template("Prefabs/Effects/" + name);
}

// The meaning of the value columns depends on the action type. Cases that return have dealt with
// their strings, while those that break go on to the end, where both strings must be formulas.
// Inside this function the name Effect is the enumerator and hides the helper above, so that case
// calls Template with the full path.
void SkillStep(const SkillProcessGroupCfg& row) {
    using enum E_SkillActionType;
    Formula(row.ConditionValue);
    Formula(row.CritFormula);
    switch (row.SkillActionType) {
        case Audio: return Sound("AudioClip/Audio/" + row.StringValue1);
        case Effect: return Template("Prefabs/Effects/" + row.StringValue1);
        case RemoveBuffByStatusType: return;
        case RemovePassivitySkill: return Row<SkillCfg>(row.IntValue1, 1);
        case Bullet: Row<BulletCfg>(row.IntValue1); break;
        case RemoveBuff: Row<BuffCfg>(row.IntValue1); break;
        case Buff:
            Formula(row.StringValue1);
            // BoolValue2 chooses between a comma-separated list of buff ids in the second string
            // and the single id in IntValue1.
            return row.BoolValue2 ? Rows<BuffCfg>(Split(row.StringValue2, ',')) : Row<BuffCfg>(row.IntValue1);
        default: break;
    }
    Formula(row.StringValue1);
    Formula(row.StringValue2);
}

TEST_F(ShippedTables, SkillsBuffsAndBullets) {
    Each(+[](const SkillCfg& row) {
        Picture(row.Icon);
        Skills(row.Passivity);
        Rows<SkillProcessGroupCfg>(row.SkillProcessGroup);
        // Reads as "if active, then with a cooldown": skills with another trigger may have none.
        EXPECT_TRUE(row.TriggerType != E_TriggerType::Active || row.Cd > 0);
    });
    Each(SkillStep);
    Each(+[](const BuffCfg& row) {
        if (row.Show != 0) Picture("Sprites/BuffIcon/" + row.Icon);
        Rows<BuffCfg>(row.SonBuff);
        std::ranges::for_each(row.FormulaList, Formula);
    });
    Each(+[](const BuffEffectsCfg& row) {
        Effect(row.StartEffects);
        Effect(row.EndEffects);
    });
    Each(+[](const BulletCfg& row) {
        Template("Prefabs/Bullets/" + row.Name);
        Effect(row.HitEffects);
        if (!row.HitSound.empty()) Sound("AudioClip/Audio/" + row.HitSound);
    });
}

void Rival(int girl, int level, const Ids& talents, const Texts& skills, const Ids& equipment) {
    // Id 0 marks an empty place in the team, and the columns that belong to it are then ignored.
    // The caller insists that the first place is filled.
    if (girl == 0) return;
    Row<MonsterGirlCfg>(girl);
    Row<MonsterGirlLevelUpCfg>(level);
    Rows<MonsterGirlTalentCfg>(talents);
    Skills(skills);
    for (const int piece : equipment) EXPECT_EQ(KindOf(piece), ItemType::MonsterGirlEquip);
}

TEST_F(ShippedTables, GirlsAndArena) {
    CountsUpFrom<MonsterGirlLevelUpCfg>(1);
    Each(+[](const MonsterGirlCfg& row) {
        EXPECT_EQ(KindOf(row.Id), ItemType::MonsterGirl);
        Picture(row.Icon);
        Picture(row.Avatar);
        Item(row.ResolveItem);
        Row<MonsterGirlRaceCfg>(row.Race);
        Row<MonsterGirlRaceTalentCfg>(row.RaceTalent);
        Group<MonsterGirlTalentGroupCfg>(row.Talent);
        EXPECT_TRUE(IsNormalAttack(row.OrdinaryAttack));
        EXPECT_LE(row.Skill.size(), GlobalConst::Ints("MaxMonsterGirlSkillUnlock").size());
        for (const int group : row.Skill) Group<MonsterGirlSkillGroupCfg>(group);
        // Every girl needs an attribute row for every level in the level table, so adding a level
        // there means adding a row to each set in use. The level's Id serves as the level number,
        // which holds because the ids count up from 1.
        for (const auto* level : MonsterGirlLevelUpCfg::AllData()) Row<AttributeSetCfg>(row.AttSet, level->Id);
    });
    Each(Talent<MonsterGirlRaceTalentCfg>);
    Each(Talent<MonsterGirlTalentCfg>);
    Each(+[](const MonsterGirlTalentGroupCfg& row) { Row<MonsterGirlTalentCfg>(row.TalentId); });
    Each(+[](const MonsterGirlSkillGroupCfg& row) { Row<SkillCfg>(row.SkillId, row.Lv); });
    Each(+[](const MonsterGirlLevelUpItemCfg& row) {
        // An item must give less experience than any level asks for, so a single one never covers
        // a whole level.
        for (const auto* level : MonsterGirlLevelUpCfg::AllData()) EXPECT_LT(row.Exp, level->Exp);
    });
    Each(+[](const CaptureCrewCfg& row) {
        Rows<MonsterGirlCfg>(row.RoleId);
        EXPECT_EQ(row.RoleId.size(), row.weight.size());
    });
    Each(+[](const MonsterEggCfg& row) {
        // Exactly one pair of item and count, where Prices alone would also accept none or
        // several.
        EXPECT_EQ(row.SpeedUpCost.size(), 2u);
        Prices(row.SpeedUpCost);
        Row<ItemGroupCfg>(row.MonsterGirlGroup);
    });

    CountsUpFrom<MonsterGirlDivisionCfg>(0);
    Each(+[](const MonsterGirlDivisionCfg& row) {
        Picture(row.Icon);
        EXPECT_GT(row.Score, 0);
        for (const Texts& reward : {row.Reward, row.DailyReward, row.WeekReward}) Reward(reward);
        Rows<ItemGroupCfg>(Ids{row.WinReward, row.FailReward});
    });
    Each(+[](const FakePlayerCfg& row) {
        Row<PlayerSkinCfg>(row.Avatar);
        Row<MonsterGirlDivisionCfg>(row.Division);
        EXPECT_NE(row.MonsterGirl1Id, 0);
        Rival(row.MonsterGirl1Id, row.MonsterGirl1Level, row.MonsterGirl1Talent, row.MonsterGirl1Skill,
              row.MonsterGirl1Equip);
        Rival(row.MonsterGirl2Id, row.MonsterGirl2Level, row.MonsterGirl2Talent, row.MonsterGirl2Skill,
              row.MonsterGirl2Equip);
        Rival(row.MonsterGirl3Id, row.MonsterGirl3Level, row.MonsterGirl3Talent, row.MonsterGirl3Skill,
              row.MonsterGirl3Equip);
    });
}

TEST_F(ShippedTables, Town) {
    Ids named;
    for (int building = 1; building <= static_cast<int>(E_BuildingType::GameLand); ++building) {
        const ArchitectureCfg* base = ArchitectureCfg::GetExact(building, 0);
        ASSERT_TRUE(base);
        // Collects the attribute ids that the buildings set at level 0, keeping duplicates so that
        // the comparison below can notice them.
        for (const std::string& text : base->BaseAttr) named.push_back(Numbers(text).at(0));
    }
    // Both ends are included, hence the + 1: ids 20 to 24 need five places, which iota then fills
    // in order.
    Ids townAttributes(static_cast<int>(E_PlayerAttr::GameLandMonsterGirlNum) -
                       static_cast<int>(E_PlayerAttr::SmithyMaxMakeNum) + 1);
    std::iota(townAttributes.begin(), townAttributes.end(), static_cast<int>(E_PlayerAttr::SmithyMaxMakeNum));
    // Order is free, but each town attribute must be set by exactly one building entry: a missing,
    // repeated or foreign id fails.
    EXPECT_THAT(named, testing::UnorderedElementsAreArray(townAttributes));

    Each(+[](const ArchitectureCfg& row) {
        using enum E_BuildingType;
        // Building levels begin at 0, so here the ladder ends at 0 instead of 1.
        Row<ArchitectureCfg>(row.Group_Id, std::max(row.Group_Lv - 1, 0));
        row.ChangeType == 1 ? Attributes(row.ChangeParm) : Rows<FormulaCfg>(row.ChangeParm);
        Prices(row.LevelUpCost);
        // These four buildings need a production row for every level they have. Any other building
        // needs formulas filed under its id instead.
        if (Contains(std::vector{Bank, TimberMill, Quarry, GameLand}, static_cast<E_BuildingType>(row.Group_Id))) {
            Row<ArcAFKCfg>(row.Group_Id, row.Group_Lv);
        } else {
            FormulaCfg::GetGroupDataListByGroupId("Group_Arc", row.Group_Id);
        }
    });
    Each(+[](const ArcAFKCfg& row) {
        Rows<ItemCfg>(row.Product);
        EXPECT_EQ(row.Product.size(), row.ProductNumber.size());
        EXPECT_TRUE(row.Speed > 0 && row.ProductNumber.at(0) > 0);
    });
    Each(+[](const FormulaCfg& row) {
        const auto building = static_cast<E_BuildingType>(row.Group_Arc);
        Picture(row.Icon);
        Grade(row.Quality);
        Reward(row.CostItem);
        Row<ArchitectureCfg>(row.Group_Arc, row.UnlockLevel);
        EXPECT_GT(row.Time, 0);
        // Works both ways: a smithy formula must have a product type above 0, and a formula of
        // another building must not.
        EXPECT_EQ(building == E_BuildingType::Smithy, row.Group_ProductType > 0);
        // A canteen formula yields a buff stored under the formula's own id, while the others
        // yield items.
        building == E_BuildingType::Canteen ? Row<CityBuffCfg>(row.Id) : Reward(row.Product);
    });
    Each(+[](const CityBuffCfg& row) {
        Picture(row.Icon);
        Rows<ItemCfg>(row.AttrIdList);
    });
}

TEST_F(ShippedTables, QuestsGatesAndTutorial) {
    CountsUpFrom<TaskCfg>(1);
    Each(+[](const TaskCfg& row) {
        Goal(row.Type, row.TypeValue);
        // Goal accepts these kinds, because the server's quests may use them, so the ban has to be
        // stated here for the main tasks.
        EXPECT_FALSE(row.Type >= 14 && row.Type <= 16) << "only the server counts this kind";
        Reward(row.Reward);
        Row<SkipCfg>(row.Skip);
        // The next skill goes into a slot of its own: a hand on a full slot would have it replace the skill there.
        if (row.Type == static_cast<int>(E_QuestType::EquipSkill)) {
            const SkipCfg* jump = SkipCfg::GetDataById(row.Skip);
            // The first value is the slot, so a task with the value 3 must jump to
            // "Button_Skill3". A missing jump row compares as an empty name and fails too.
            EXPECT_EQ(jump ? jump->Button : "", Format("Button_Skill{0}", row.TypeValue.at(0))) << row.Text;
        }
    });
    Each(ServerQuest<DailyTaskCfg>);
    Each(ServerQuest<NewPlayerTaskCfg>);
    Each(MilestoneOf<DailyTaskMilestoneCfg, DailyTaskCfg>);
    Each(MilestoneOf<NewPlayerTaskMilestoneCfg, NewPlayerTaskCfg>);
    for (int day = 1; day <= 7; ++day) {
        NewPlayerTaskCfg::GetGroupDataListByGroupId(day);
        // Each day of the week must occur exactly once in sign-in group 1, so both a gap and a
        // double entry are caught.
        EXPECT_EQ(std::ranges::count(SevenDaySignCfg::GetGroupDataListByGroupId(1), day, &SevenDaySignCfg::Day), 1);
    }
    Each(+[](const SevenDaySignCfg& row) {
        Item(row.Item, row.Num);
        if (!row.RewardBg.empty()) Picture(row.RewardBg);
    });
    Each(+[](const FunctionUnlockCfg& row) {
        // The comparison on the right counts as 1 or 0: a building unlock names one value, and
        // every other function names none.
        EXPECT_EQ(row.FunctionValue.size(), row.FunctionId == static_cast<int>(E_FunctionType::Building));
        row.UnlockType == 1 ? Row<TaskCfg>(row.UnlockValue.at(0)) : StageToPass(row.UnlockValue);
    });
    // Every trigger from 1 up to FirstEnterGame is looked up as a group, which catches one that
    // has no tutorial steps.
    for (int trigger = 1; trigger <= static_cast<int>(E_GuideTriggerType::FirstEnterGame); ++trigger) {
        GuidanceCfg::GetGroupDataListByGroupId(trigger);
    }
    Each(+[](const GuidanceCfg& row) {
        const auto trigger = static_cast<E_GuideTriggerType>(row.Group_Type);
        if (trigger == E_GuideTriggerType::QuestSuccess) Rows<TaskCfg>(row.TypeParm);
        if (trigger == E_GuideTriggerType::LevelClear) StageToPass(row.TypeParm);
        if (!row.Icon.empty()) Picture(row.Icon);
    });
}

TEST_F(ShippedTables, WidgetsThatGoToButtonsAndTheTutorialPointAt) {
    Each(+[](const SkipCfg& row) {
        Widgets(row.SecondaryTabName, row.ToggleList);
        // The single button is wrapped in a list to share the check for toggles, and an empty
        // button name is skipped there.
        Widgets(row.SecondaryTabName, {row.Button});
        if (!row.Effect.empty()) Template("Effect/" + row.Effect);
    });
    Each(TutorialTarget);
}

TEST_F(ShippedTables, ShopAndMail) {
    Each(+[](const StoreCfg& row) {
        Rows<GoodsCfg>(row.GoodsList);
        Prices(row.FreshCost);
        // A refresh of type 1 costs one pair of item and count, and any other type must leave the
        // cost empty.
        EXPECT_EQ(row.FreshCost.size(), row.FreshType == 1 ? 2u : 0u);
        if (row.Currency > 0) {
            EXPECT_EQ(KindOf(row.Currency), ItemType::Currency);
        }
    });
    Each(+[](const GoodsCfg& row) {
        Item(row.ItemId, row.ItemNum);
        if (!row.TagImage.empty()) Picture(row.TagImage);
        // Leaves only this row's check when it fails, and guards the reading of Price[1] below.
        ASSERT_EQ(row.Price.size(), 2u);
        // PayId 0 means the goods are paid for with items. Otherwise a payment product sells them,
        // and the two tables must agree on the price and on the goods: item 3 with amount 50
        // requires the product list to be exactly "3:50".
        if (row.PayId == 0) {
            Prices(row.Price);
            Prices(row.OriginalPrice);
        } else if (const PaymentCfg* product = PaymentCfg::GetDataById(row.PayId)) {
            EXPECT_EQ(product->Price, row.Price[1]);
            EXPECT_THAT(product->Product, testing::ElementsAre(Format("{0}:{1}", row.ItemId, row.ItemNum)));
        }
    });
    Each(+[](const PaymentCfg& row) {
        Picture(row.Icon);
        Reward(row.Product);
        if (row.Type == 1) Reward(row.FistBuyProduct);
    });
    // Items and not Reward, since a mail may come without anything attached.
    Each(+[](const MailCfg& row) { Items(row.Item); });
}

}  // namespace
