#pragma once

#include <map>

#include "data/config/Enums.h"
#include "ui/base/UIPanelBase.h"
#include "ui/base/UISimpleItem.h"

class BuildingPage;
class EquipmentItem;
class Toggle;

/// The lock over a building's tab.
class BuildingType : public Component {
public:
    void Describe(Fields& field) override;

    E_BuildingType Type = E_BuildingType::None;
    bool IsUnlock = false;
};

/// The inside of the buildings, a tab and a page for each, and the smithy's dismantling.
/// Arguments: the building type to show; without one, the smithy.
class UIBuildingListPanel : public UIPanelBase {
public:
    void RefreshResolveList();

private:
    struct Tab {
        Handle<Toggle> Switch;
        Handle<BuildingPage> Page;
    };

    void GetUIComponents() override;
    void AddUIListeners() override;
    void OnOpen(const Args& args) override;

    void RefreshToggle();
    void ShowPanel(E_BuildingType type);
    void OnToggleBuilding(E_BuildingType type, bool on);
    void RefreshBuildData(const Args& args);
    void OnClickCloseBuildingPanel() { CloseSelf(false); }

    // Dismantling
    void AddResolveListeners();
    void OnToggleResolve(bool on);
    void OnGetReward();
    void OnSortDestroy(int sort);
    void SelectEquipmentItem(EquipmentItem& item);
    void ShowSelection() const;
    void OnClickResolve();
    void OnClickResolveQuick();

    std::map<E_BuildingType, Tab> _tabs;
    Handle<Toggle> Toggle_PlayerEquip;
    Rows<EquipmentItem> _equipItemList;
    /// In the order of choosing.
    Rows<EquipmentItem> _selectItemList;
};
