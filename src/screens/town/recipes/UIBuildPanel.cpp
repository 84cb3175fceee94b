/*
 * Drives a dialog that orders a number of one recipe for a production slot. Opening it, or
 * switching a toggle, loads a recipe list, which is sorted, handed to the scroll grid and searched
 * for its first entry to select. Selecting a recipe sets the slider's upper end, and the slider's
 * value in turn drives the count, the time, the cost cells and the Build button. _curCfg and
 * _curCount carry the choice between these steps: the grid callback reads the first to restore the
 * highlight, and the Build button sends both.
 */
#include "screens/town/recipes/UIBuildPanel.h"

#include <algorithm>
#include <tuple>

#include "data/town/TownRules.h"
#include "engine/core/Lists.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "framework/TextHandle.h"
#include "framework/Util.h"
#include "screens/town/recipes/ConsumableItem.h"
#include "screens/town/recipes/Recipes.h"
#include "ui/UIHandle.h"
#include "ui/UIManager.h"
#include "ui/widgets/Availability.h"
#include "ui/widgets/UIScrollRect.h"

namespace {

// Matched against a recipe's Group_ProductType, so they must agree with the values in the recipe
// table.
constexpr int HeroEquipment = 1, GirlEquipment = 2;
constexpr int HighestFirst = 0, LowestFirst = 1;

FormulaCfg::Rows RecipesOf(E_BuildingType type) {
    return FormulaCfg::GetGroupDataListByGroupId("Group_Arc", static_cast<int>(type));
}

FormulaCfg::Rows SmithyRecipes(int productType) {
    return Where(RecipesOf(E_BuildingType::Smithy),
                 [=](const FormulaCfg* recipe) { return recipe->Group_ProductType == productType; });
}

int EstimatedSeconds(const FormulaCfg& recipe, int count) {
    const float speed = TownRules::MakeSpeed(Recipes::BuildingOf(recipe));
    // Widened before the multiplication, so that a long recipe times a large count does not
    // overflow an int.
    return RoundToInt((1.0f - speed) * static_cast<float>(int64_t{recipe.Time} * count));
}

}  // namespace

void FormulaItem::Describe(Fields& field) {
    field("selectGo", _selectGo);
    field("iconImage", _iconImage);
    field("frameImage", _frameImage);
    field("lvText", _lvText);
    field("btn", _btn);
    field("lockBtn", _lockBtn);
}

void FormulaItem::Awake() {
    _btn->OnClick.Add(this, &FormulaItem::OnClick);
    _lockBtn->OnClick.Add(this, &FormulaItem::OnClickLock);
}

// Runs again whenever a cell is reused, so it sets every widget afresh. UnSelect clears a
// highlight left by the previous recipe; OnSetFormulaItem puts it back afterwards if this recipe
// is the chosen one.
void FormulaItem::OnInit(const Data& recipe) {
    _cfg = recipe;
    _lockBtn->SetActive(Recipes::IsLocked(*recipe));
    _iconImage->Picture = Sprite::Load(recipe->Icon);
    _frameImage->Picture = Sprite::Load(UIHandle::GetItemGradePath(recipe->Quality));
    _lvText->Text = ToText(recipe->Group_Level);
    UnSelect();
}

void FormulaItem::OnClick() const {
    // The dialog is looked up at the time of the click, and without one the click does nothing.
    if (const auto dialog = UIManager::Instance().GetPanel<UIBuildPanel>()) dialog->SelectFormula(_cfg);
}

void FormulaItem::OnClickLock() const { Recipes::ExplainLock(*_cfg); }

// Has to run before AddUIListeners, which dereferences both handles.
void UIBuildPanel::GetUIComponents() {
    Slider_Count = GetUI<Slider>("Slider_Count");
    _formulScroll = GetUI<UIScrollRect>("Scroll_Item");
}

void UIBuildPanel::AddUIListeners() {
    CloseOn({"Button_BG", "Button_Close"});
    OnClick("Button_MaxCount", [this] { OnClickMaxCount(); });
    OnClick("Button_Build", &UIBuildPanel::OnClickBuild);
    Slider_Count->OnValueChanged.Add(this, &UIBuildPanel::OnSliderCount);
    GetUI<Toggle>("Toggle_Player")->OnValueChanged.Add(this, &UIBuildPanel::OnTogglePlayer);
    GetUI<Toggle>("Toggle_Girl")->OnValueChanged.Add(this, &UIBuildPanel::OnToggleGirl);
    GetUI<Dropdown>("Dropdown_Sort")->OnValueChanged.Add(this, &UIBuildPanel::OnDropdownChanged);
    // The index is a position in _formulaCfgList as currently sorted, so the grid needs a new Init
    // after each change to that list.
    _formulScroll->OnSetItem = [this](Node& cell, int index) { OnSetFormulaItem(cell, index); };
}

// Without arguments the dialog opens for the smithy and slot 1.
void UIBuildPanel::OnOpen(const Args& args) {
    const E_BuildingType type = args.GetOr(0, E_BuildingType::Smithy);
    _slot = args.GetOr(1, 1);
    SetText("Text_Title", TownRules::BuildingName(type, TownRules::Level(type)));

    const bool isSmithy = type == E_BuildingType::Smithy;
    Show("Root_ToggleGroup", isSmithy);
    // Set silently, because a notification would run OnTogglePlayer and load smithy recipes
    // whatever the building is. ShowRecipes below fills the list instead.
    GetUI<Toggle>("Toggle_Player")->SetIsOnWithoutNotify(true);
    ShowRecipes(isSmithy ? SmithyRecipes(HeroEquipment) : RecipesOf(type));
}

void UIBuildPanel::OnTogglePlayer(bool on) {
    // The toggle being switched off reports too; ignoring it leaves one reload per switch.
    if (on) ShowRecipes(SmithyRecipes(HeroEquipment));
}

void UIBuildPanel::OnToggleGirl(bool on) {
    if (on) ShowRecipes(SmithyRecipes(GirlEquipment));
}

// Sorting comes first, so that the recipe selected is the one at the top of the grid. While the
// grid is rebuilt, _curCfg is still the former choice; SelectFormula then corrects the highlights.
// An empty list selects null.
void UIBuildPanel::ShowRecipes(std::vector<const FormulaCfg*> recipes) {
    _formulaCfgList = std::move(recipes);
    OnDropdownChanged(GetUI<Dropdown>("Dropdown_Sort")->Value());
    SelectFormula(ElementOr(_formulaCfgList, 0));
}

// Any other order keeps the list as it stands.
void UIBuildPanel::OnDropdownChanged(int order) {
    if (order == HighestFirst || order == LowestFirst) {
        const int direction = order == HighestFirst ? -1 : 1;
        std::ranges::stable_sort(_formulaCfgList, {}, [=](const FormulaCfg* recipe) {
            // False sorts before true, so locked recipes come last in either direction. With
            // highest first, unlocked levels 3 and 5 and a locked 9 get the keys -5, -3 and locked
            // -9, and show as 5, 3, 9. The id settles ties.
            return std::tuple(Recipes::IsLocked(*recipe), direction * recipe->Group_Level, recipe->Id);
        });
    }
    // Done for an unknown order as well, since ShowRecipes may just have replaced the list.
    _formulScroll->Init(static_cast<int>(_formulaCfgList.size()));
}

void UIBuildPanel::OnSetFormulaItem(Node& cell, int index) const {
    const FormulaCfg* recipe = ElementOr(_formulaCfgList, index);
    if (!recipe) return;
    const Handle<FormulaItem> item = cell.GetComponent<FormulaItem>();
    item->Init(recipe);
    if (recipe == _curCfg) item->Select();
}

void UIBuildPanel::SelectFormula(const FormulaCfg* recipe) {
    _curCfg = recipe;
    // Reaches just the cells that exist now. A recipe scrolled into view later gets its highlight
    // from OnSetFormulaItem.
    for (const auto& item : _formulScroll->GetNode().GetComponentsInChildren<FormulaItem>()) {
        item->Cfg() == recipe ? item->Select() : item->UnSelect();
    }
    Show("Root_Recipe", recipe != nullptr);
    // Must precede the call to AffordableCount, which reads the cost cells filled here.
    if (recipe) ShowRecipe(*recipe);

    // A locked recipe can still be looked at, but its order is capped at 0.
    const bool canOrder = recipe && !Recipes::IsLocked(*recipe);
    const int cap = canOrder ? TownRules::LargestOrder(Recipes::BuildingOf(*recipe)) : 0;
    const int maxCount = ConsumableItem::AffordableCount(_consumableItemList, cap);
    SetText("Text_MaxCount", ToText(maxCount));
    // Back to 0 before the maximum changes, so the old value never lies beyond the new range.
    Slider_Count->SetValue(0);
    Slider_Count->SetMaxValue(static_cast<float>(maxCount));
    // Called directly, so that the time and the cost cells follow the new recipe even if the
    // slider already stood at 0 and reports no change.
    OnSliderCount(0);
}

void UIBuildPanel::ShowRecipe(const FormulaCfg& recipe) {
    SetSprite("Image_Icon", recipe.Icon);
    SetSprite("Image_Frame", UIHandle::GetItemGradePath(recipe.Quality));
    SetText("Text_Lv", ToText(recipe.Group_Level));
    SetText("Text_Name", TextHandle::GetText(recipe.Name));
    SetText("Text_Des", TextHandle::GetText(recipe.Res));
    UIHandle::RefreshItemList(recipe.CostItem, _consumableItemList, GetUI<ConsumableItem>("ConsumableItem"));
}

void UIBuildPanel::OnSliderCount(float value) {
    // The slider works in floats; a value of 2.6 counts as 3 pieces.
    _curCount = RoundToInt(value);
    SetText("Text_CurCount", ToText(_curCount));
    SetText("Text_Time", Util::GetTimeStr(_curCfg ? EstimatedSeconds(*_curCfg, _curCount) : 0));
    SetAvailable(GetUI<Button>("Button_Build"), _curCount > 0);
    for (const Handle<ConsumableItem>& cell : _consumableItemList) cell->SetCount(_curCount);
}

// Goes through the slider, whose listener OnSliderCount then updates everything that depends on
// the count.
void UIBuildPanel::OnClickMaxCount() const { Slider_Count->SetValue(Slider_Count->MaxValue()); }

// The reply closes the dialog, so it stays after a refusal.
void UIBuildPanel::OnClickBuild() {
    // The callback captures nothing and finds the panel by type, so a late reply never touches a
    // dialog that is already gone.
    if (_curCfg) Recipes::Order(*_curCfg, _slot, _curCount, [] { UIManager::Instance().ClosePanel<UIBuildPanel>(false); });
}
