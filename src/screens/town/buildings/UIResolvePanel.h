#pragma once

#include "data/items/BagItem.h"
#include "ui/base/UIPopupBase.h"

/// Dismantles all spare equipment up to a level and a grade. Arguments: true for the hero's, false for the girls'.
class UIResolvePanel : public UIPopupBase {
private:
    void AddUIListeners() override;
    void OnOpen(const Args& args) override;

    void OnSliderCount(float value);
    void OnToggleGrade(int grade);
    void ShowCeilings() const;
    BagItemList Matches() const;
    void OnClickResolve();

    BagItemList _totalItemList;
    /// The level ceiling.
    int _curCount = 0;
    int _grade = 1;
};
