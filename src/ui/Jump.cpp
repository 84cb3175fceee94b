/*
 * Takes the player to the screen that a row of the jump table names. Jump has JumpToPanel select
 * the main tab and open the panel, then switches on the listed toggles and may mark one button
 * with an effect. It returns quietly when the row or the panel is not there.
 */
#include "data/config/GeneralTables.h"
#include "engine/core/Console.h"
#include "engine/core/Lists.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Toggle.h"
#include "screens/hero/main/UIMainPanel.h"
#include "ui/UIHandle.h"
#include "ui/UIManager.h"

namespace {

constexpr std::string_view BottomScreens[] = {
    "UISelectGirlPanel", "UIWarehouseGirlPanel", "UIGirlEggPanel",       "UITeamEditorPanel",
    "UITownPanel",       "UIRolePanel",          "UISpecialBattlePanel", "UIBossBattlePanel",
    "UIGirlBattlePanel", "UIBuildingListPanel",  "UILevelPanel",
};

constexpr std::string_view MiddleScreens[] = {
    "UIQuickGuaJiPanel",        "UIGetGirlPanel",  "UIItemPanel",        "UIResolvePanel", "UISuitPanel",
    "UISuitStonePanel",         "UIGirlDataPanel", "UIPayPanel",         "UIBagPanel",     "UINoticePanel",
    "UISeizeSettingPanel",      "UIMailPanel",     "UIShopPanel",        "UIBuildPanel",   "UIEggListPanel",
    "UIMonsterGirlSelectPanel", "UISkinPanel",     "UISlotUpgradePanel",
};

// A screen that opens through a jump should be in one of the two lists above. One that is in
// neither is logged as an error and still opens, on the bottom layer.
E_PanelLayer JumpLayerOf(const std::string& panelName) {
    if (Contains(MiddleScreens, panelName)) return E_PanelLayer::Middle;
    if (!Contains(BottomScreens, panelName)) Console::Error("{0}  层级未定义", panelName);
    return E_PanelLayer::Bottom;
}

/// Puts an effect on the button until its next click.
void Mark(Button& button, const std::string& effectName) {
    // The effect goes away with a click, so a button that cannot be clicked gets none. Finding the
    // name under the button keeps a second jump from stacking another effect on it.
    if (!button.Interactable || button.GetNode().Find(effectName)) return;
    const Handle<Node> effect = Templates::Instantiate("Effect/" + effectName, &button.GetNode());
    if (!effect) return;
    // The check above searches by this name, so without it a repeated jump would not find the
    // effect.
    effect->Name = effectName;
    button.OnClick.Add(effect, [effect] { effect->Destroy(); });
}

}  // namespace

void UIHandle::Jump(int jumpId) {
    const SkipCfg* jump = SkipCfg::GetDataById(jumpId);
    const Handle<UIPanelBase> panel = jump ? JumpToPanel(jump->MainTabType, jump->SecondaryTabName) : nullptr;
    if (!panel) return;

    for (const std::string& name : jump->ToggleList) {
        // Names that have no toggle on this panel are passed over.
        if (const auto toggle = panel->GetUI<Toggle>(name)) toggle->SetIsOn(true);
    }
    if (jump->Button.empty() || jump->Effect.empty()) return;
    if (const auto button = panel->GetUI<Button>(jump->Button)) Mark(*button, jump->Effect);
}

Handle<UIPanelBase> UIHandle::JumpToPanel(E_MainTabType type, const std::string& panelName) {
    // The tab is selected only when the main panel exists; the target panel is opened either way.
    if (const auto tabs = UIManager::Instance().GetPanel<UIMainPanel>()) tabs->SelectTab(type);
    return UIManager::Instance().OpenPanel(panelName, false, JumpLayerOf(panelName));
}
