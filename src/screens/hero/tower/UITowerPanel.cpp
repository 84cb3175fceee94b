/*
 * Shows a door for each tower that leads to its floors, and rebuilds the chain of tower screens
 * after a fight. A door works out its weekday lock and its floor whenever it is enabled, not while
 * it stays open.
 */
#include "screens/hero/tower/UITowerPanel.h"

#include <array>

#include "data/config/ChallengeTables.h"
#include "engine/core/Clock.h"
#include "engine/core/Lists.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "screens/hero/main/UIMainPanel.h"
#include "screens/hero/tower/TowerFloors.h"
#include "screens/hero/tower/UITowerLayerPanel.h"
#include "screens/hero/tower/UITowerTeamEditorPanel.h"
#include "ui/UIManager.h"

std::string UITowerItem::GetDayOfWeekString(int day) {
    // A day outside 0 to 6 gets the fallback instead of a read past the array.
    return ElementOr(std::array{"日", "一", "二", "三", "四", "五", "六"}, day, "");
}

void UITowerItem::Describe(Fields& field) {
    field("towerId", _towerId);
    field("lockGo", _lockGo);
    field("layerText", _layerText);
    field("openTimeText", _openTimeText);
    field("clickBtn", _clickBtn);
}

void UITowerItem::Awake() {
    _clickBtn->OnClick.Add(this, [this] { UIManager::Instance().OpenPanel<UITowerLayerPanel>(false, E_PanelLayer::Bottom, {_towerId}); });
}

void UITowerItem::OnEnable() {
    const TowerInfoCfg* cfg = TowerInfoCfg::GetDataById(_towerId);
    // A tower without a config counts as closed.
    const bool open = cfg && Contains(cfg->OpenTime, Clock::Today().DayOfWeek);
    _layerText->Text = FloorName(CurrentFloor(_towerId));
    _clickBtn->Interactable = open;
    _lockGo->SetActive(!open);
    // The prefix is written once for all days: 1, 3 and 5 read 周一/三/五.
    if (cfg) _openTimeText->Text = "周" + Join(Map(cfg->OpenTime, GetDayOfWeekString), "/");
}

void UITowerPanel::ReturnToFloor(int towerId, int layer) {
    UIManager& screens = UIManager::Instance();
    if (const auto tabs = screens.GetPanel<UIMainPanel>()) tabs->SelectTab(E_MainTabType::Battle);

    // The player may have come back here during the fight, and an open screen would keep its old floor.
    screens.ClosePanel<UITowerTeamEditorPanel>(false);
    screens.ClosePanel<UITowerLayerPanel>(false);
    screens.ClosePanel<UITowerPanel>(false);

    // Opened from the outermost screen inwards, so that closing the editor uncovers the floors,
    // and closing those the towers.
    screens.OpenPanel<UITowerPanel>(false);
    screens.OpenPanel<UITowerLayerPanel>(false, E_PanelLayer::Bottom, {towerId});
    // Floor 51 of a tower with 50 has no config, which leaves the list of floors on top.
    if (TowerCfg::GetExact(towerId, layer)) screens.OpenPanel<UITowerTeamEditorPanel>(false, E_PanelLayer::Bottom, {towerId, layer});
}
