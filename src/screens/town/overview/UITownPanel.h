#pragma once

#include <vector>

#include "data/config/Enums.h"
#include "screens/town/overview/UIBuildingItem.h"
#include "ui/base/UIPanelBase.h"

/// The town: the cards of the eight buildings, on two pages side by side.
class UITownPanel : public UIPanelBase {
public:
    static constexpr float PageWidth = 1080;

    void OnClickEnterBuildingPanel(E_BuildingType type) const;
    /// Turns to the page of a card, or to the page on which an arrow shows.
    void BringIntoView(const Node& widget) override;

    void TransitionToLeft();
    void TransitionToRight();
    /// Back to the page that showed, or was on its way, before a drag.
    void ReturnToPage();
    bool IsBuildingMoving() const;

private:
    void GetUIComponents() override;
    void AddUIListeners() override;
    void OnInit() override { SettleOnPage(); }
    void OnOpen(const Args& args) override;

    void RefreshBuildData();
    void OnClickGetAllBuildingReward();
    void OnClickBuildingUpgrade() { ShowCards(E_BuildingShowState::Upgrade); }
    void OnClickBackToNormal() { ShowCards(E_BuildingShowState::Normal); }
    void ShowCards(E_BuildingShowState state);

    void OnClickLeftBuilding();
    void OnClickRightBuilding();
    void TurnTo(int page);
    void MoveToPage(int page, float seconds);
    void SettleOnPage();

    Handle<Button> Button_LeftBuilding, Button_RightBuilding, Button_GetAllBuildingReward;
    Handle<Node> Root_Building;
    std::vector<Handle<UIBuildingItem>> _buildingItemArray;
    int _page = 0;
};
