#pragma once

#include <vector>

#include "data/config/Enums.h"
#include "ui/base/UIPopupBase.h"
#include "ui/base/UISimpleItem.h"

class Button;
class ConsumableItem;
class Image;
class Label;
class Slider;
class UIScrollRect;
struct FormulaCfg;

/// A recipe in the build dialog's grid. The grid rebinds its cells as it scrolls.
class FormulaItem : public UISimpleItem<const FormulaCfg*> {
public:
    void Describe(Fields& field) override;

    const FormulaCfg* Cfg() const { return _cfg; }
    void Select() { _selectGo->SetActive(true); }
    void UnSelect() { _selectGo->SetActive(false); }

private:
    void Awake() override;
    void OnInit(const Data& recipe) override;
    void OnClick() const;
    void OnClickLock() const;

    Handle<Node> _selectGo;
    Handle<Image> _iconImage, _frameImage;
    Handle<Label> _lvText;
    Handle<Button> _btn, _lockBtn;
    const FormulaCfg* _cfg = nullptr;
};

/// Chooses a recipe and a count for one production slot. Arguments: the building type and the slot, from 1.
class UIBuildPanel : public UIPopupBase {
public:
    /// Null shows no recipe.
    void SelectFormula(const FormulaCfg* recipe);

private:
    void GetUIComponents() override;
    void AddUIListeners() override;
    void OnOpen(const Args& args) override;

    void OnTogglePlayer(bool on);
    void OnToggleGirl(bool on);
    void ShowRecipes(std::vector<const FormulaCfg*> recipes);
    void OnDropdownChanged(int order);
    void OnSetFormulaItem(Node& cell, int index) const;
    void ShowRecipe(const FormulaCfg& recipe);

    void OnSliderCount(float value);
    void OnClickMaxCount() const;
    void OnClickBuild();

    Handle<Slider> Slider_Count;
    Handle<UIScrollRect> _formulScroll;
    Rows<ConsumableItem> _consumableItemList;

    int _slot = 0;
    /// In the order shown.
    std::vector<const FormulaCfg*> _formulaCfgList;
    const FormulaCfg* _curCfg = nullptr;
    int _curCount = 0;
};
