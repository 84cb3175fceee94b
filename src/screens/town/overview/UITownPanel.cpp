/*
 * Moves the town between its two pages and switches all cards together between production and
 * upgrade prices. Arrows, drags and BringIntoView all end in MoveToPage, which records the target
 * page, replaces the running tween and lets SettleOnPage set the arrows when the movement ends.
 * The button that collects everything follows the cards: it is available while at least one of
 * them reports something to collect.
 */
#include "screens/town/overview/UITownPanel.h"

#include <algorithm>

#include "engine/anim/Tween.h"
#include "engine/widgets/Button.h"
#include "net/GameClientManager.h"
#include "screens/town/buildings/UIBuildingListPanel.h"
#include "ui/UIManager.h"
#include "ui/widgets/Availability.h"

namespace {

constexpr int LeftPage = 0, RightPage = 1;
constexpr float TurnSeconds = 0.5f, ReturnSeconds = 0.2f;

}  // namespace

void UITownPanel::GetUIComponents() {
    Button_LeftBuilding = GetUI<Button>("Button_LeftBuilding");
    Button_RightBuilding = GetUI<Button>("Button_RightBuilding");
    Button_GetAllBuildingReward = GetUI<Button>("Button_GetAllBuildingReward");
    Root_Building = GetUIObject("Root_Building");
    // Inactive cards are included, so they also receive SetState; IsCanGet returns false for them.
    _buildingItemArray = Root_Building->GetComponentsInChildren<UIBuildingItem>(Search::IncludeInactive);
}

void UITownPanel::AddUIListeners() {
    OnClick("Button_LeftBuilding", &UITownPanel::OnClickLeftBuilding);
    OnClick("Button_RightBuilding", &UITownPanel::OnClickRightBuilding);
    OnClick("Button_BuildingUpgrade", &UITownPanel::OnClickBuildingUpgrade);
    OnClick("Button_BackToNormal", &UITownPanel::OnClickBackToNormal);
    OnClick("Button_GetAllBuildingReward", &UITownPanel::OnClickGetAllBuildingReward);
}

void UITownPanel::OnOpen(const Args&) {
    // Opening starts in the production view, whatever mode the cards were left in.
    OnClickBackToNormal();
    RefreshBuildData();
    // The cards have subscribed earlier, so they are up to date when this screen asks them.
    Listen(EventKey::RefreshBuildData, &UITownPanel::RefreshBuildData);
}

void UITownPanel::RefreshBuildData() {
    SetAvailable(Button_GetAllBuildingReward, std::ranges::any_of(_buildingItemArray, &UIBuildingItem::IsCanGet));
}

void UITownPanel::OnClickGetAllBuildingReward() {
    // Switched off before the request, so that a second tap does not send it again;
    // RefreshBuildData decides afresh when new data arrives.
    SetAvailable(Button_GetAllBuildingReward, false);
    GameClientManager::Instance().GetAllRewards();
}

void UITownPanel::OnClickEnterBuildingPanel(E_BuildingType type) const {
    UIManager::Instance().OpenPanel<UIBuildingListPanel>(false, E_PanelLayer::Bottom, {type});
}

void UITownPanel::BringIntoView(const Node& widget) {
    // Each arrow shows on the page that it leads away from.
    if (&widget == &Button_RightBuilding->GetNode()) return TurnTo(LeftPage);
    if (&widget == &Button_LeftBuilding->GetNode()) return TurnTo(RightPage);
    // Climbs from the widget to the direct child of Root_Building that holds it. That child's
    // sibling index is the page: 0 is the left one, 1 or more the right one. A widget outside
    // Root_Building turns nothing.
    for (const Node* above = &widget; above->Parent(); above = above->Parent()) {
        if (above->Parent() == Root_Building) return TurnTo(std::min(above->SiblingIndex(), RightPage));
    }
}

void UITownPanel::TurnTo(int page) {
    if (page != _page) MoveToPage(page, TurnSeconds);
}

void UITownPanel::ShowCards(E_BuildingShowState state) {
    for (const Handle<UIBuildingItem>& card : _buildingItemArray) card->SetState(state);
    const bool normal = state == E_BuildingShowState::Normal;
    Show("Button_BuildingUpgrade", normal);
    Show("Button_GetAllBuildingReward", normal);
    Show("Button_BackToNormal", !normal);
}

void UITownPanel::OnClickLeftBuilding() {
    // Stays off until SettleOnPage, and IsBuildingMoving reads this flag to report the turn.
    Button_LeftBuilding->Interactable = false;
    TransitionToLeft();
}

void UITownPanel::OnClickRightBuilding() {
    Button_RightBuilding->Interactable = false;
    TransitionToRight();
}

void UITownPanel::TransitionToLeft() { MoveToPage(LeftPage, TurnSeconds); }

void UITownPanel::TransitionToRight() { MoveToPage(RightPage, TurnSeconds); }

void UITownPanel::ReturnToPage() { MoveToPage(_page, ReturnSeconds); }

bool UITownPanel::IsBuildingMoving() const {
    return !Button_LeftBuilding->Interactable || !Button_RightBuilding->Interactable;
}

void UITownPanel::MoveToPage(int page, float seconds) {
    // Set at the start and not on arrival, so ReturnToPage heads for the new page even if a drag
    // interrupts the turn.
    _page = page;
    Tween::Kill(Root_Building);
    // Page 0 rests at x = 0 and page 1 at x = -1080.
    Tween::MoveAnchored(Root_Building, {-PageWidth * static_cast<float>(page), 0}, seconds).OnComplete([this] {
        SettleOnPage();
    });
}

void UITownPanel::SettleOnPage() {
    Button_LeftBuilding->Interactable = Button_RightBuilding->Interactable = true;
    // On the left page only the right arrow shows, and the reverse on the right page.
    Button_LeftBuilding->SetActive(_page != LeftPage);
    Button_RightBuilding->SetActive(_page != RightPage);
}
