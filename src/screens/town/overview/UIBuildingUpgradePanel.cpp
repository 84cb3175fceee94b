/*
 * Lists the levels of one building, a row for each, and marks the one it has reached. OnOpen takes
 * the type from its arguments, fetches that building's level rows from the table and binds them to
 * the list. Each row then chooses by its kind of change between a text and recipe icons.
 */
#include "screens/town/overview/UIBuildingUpgradePanel.h"

#include "data/config/TownTables.h"
#include "data/town/TownRules.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "framework/TextHandle.h"
#include "ui/UIHandle.h"
#include "ui/items/UIIconItem.h"

namespace {

constexpr int ChangesAttributes = 1, UnlocksRecipes = 2;

std::vector<std::string> RecipeIcons(const std::vector<std::string>& recipeIds) {
    std::vector<std::string> icons;
    for (const std::string& id : recipeIds) {
        // Ids without a recipe row are skipped: of three ids with one unknown, two icons remain.
        if (const FormulaCfg* recipe = FormulaCfg::GetDataById(id)) icons.push_back(recipe->Icon);
    }
    return icons;
}

}  // namespace

void UIBuindingUpgradeItem::Describe(Fields& field) {
    field("lvText", Text_Lv);
    field("desText", Text_Des);
    field("item", Item);
    field("itemRoot", Root_Item);
    field("oldGo", Go_IsOld);
    field("currentGo", _currentGo);
}

void UIBuindingUpgradeItem::OnInit(const Data& level) {
    const bool unlocksRecipes = level->ChangeType == UnlocksRecipes;
    Text_Lv->Text = ToText(level->Group_Lv);
    Text_Des->Text = TextHandle::GetText(level->ChangeTxt);
    // A change of another kind leaves the row as it was.
    if (unlocksRecipes || level->ChangeType == ChangesAttributes) {
        Text_Des->SetActive(!unlocksRecipes);
        Root_Item->SetActive(unlocksRecipes);
    }
    // A row of another kind does not touch its icon list; for an attribute change the root around
    // it is already hidden.
    if (unlocksRecipes) UIHandle::RefreshItemList(RecipeIcons(level->ChangeParm), _itemList, Item);
    Go_IsOld->SetActive(level->Group_Lv < 1);
    // Group_Id is the building type, the same field by which OnOpen selects the rows. At level 3,
    // only a row with Group_Lv 3 is marked.
    _currentGo->SetActive(level->Group_Lv == TownRules::Level(static_cast<E_BuildingType>(level->Group_Id)));
}

void UIBuildingUpgradePanel::OnOpen(const Args& args) {
    const auto type = args.Require<E_BuildingType>(0);
    const int level = TownRules::Level(type);
    SetText("Text_Title", TownRules::BuildingName(type, level));
    UIHandle::RefreshItemList(ArchitectureCfg::GetGroupDataListByGroupId("Group_Id", static_cast<int>(type)), _itemList,
                              GetUI<UIBuindingUpgradeItem>("UIBuindingUpgradeItem"));
    UIHandle::FocusOnVisibleItem(GetUI<ScrollView>("Scroll_Upgrade"), _itemList, level);
}
