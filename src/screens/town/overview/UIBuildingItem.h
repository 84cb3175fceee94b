#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/town/BuildingData.h"
#include "ui/UIManager.h"
#include "ui/base/UISimpleItem.h"

class Button;
class ConsumableItem;
class Image;
class Label;
class UIMonsterIconItem;
struct FunctionUnlockCfg;

enum class E_BuildingShowState { Normal, Upgrade };

/// The icon of what one slot is making; it hides for an idle slot.
class BuildIconItem : public UISimpleItem<std::shared_ptr<BuildData>> {
public:
    void Describe(Fields& field) override;

private:
    void OnInit(const Data& slot) override;

    Handle<Image> _icon;
};

/// A building in the town, with either its production or the price of its next level.
class UIBuildingItem : public Component {
public:
    UIBuildingItem();
    ~UIBuildingItem() override;

    void Describe(Fields& field) override;
    void SetState(E_BuildingShowState state);
    bool IsCanGet() const;
    bool IsAfkBuilding() const;

    E_BuildingType Type = E_BuildingType::None;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void RefreshBuildData(const Args& args);
    void ShowLock(const FunctionUnlockCfg& rule);
    void ShowProduction();
    void ShowWorkers();
    void OnBuildingUpgrade();
    void RefreshUpgradeData();

    void OnClickEnter() const;
    void OnClickUpgradeMessage() const;
    void OnClickUpgrade();
    void OnClickGet() const;

    Handle<Label> Text_BuildingName, Text_BuildingLv, Text_ResideTime, Text_BuildProgress;
    Handle<Label> Text_UpgradeCondition, Text_UpgradeGold, _unlockText;
    Handle<Node> Root_Normal, Root_Upgrade, Root_Null, Root_Build, Root_BuildList, Root_MonsterGirlList;
    Handle<Node> _rootReside, _rootCompleted, _lockGo;
    std::vector<Handle<Node>> Go_IsCanGet;
    Handle<Image> Image_BuildingItemIcon;
    Handle<Button> Button_Null, Button_Enter, Button_UpgradeMessage, Button_Upgrade, _getBtn;

    Handle<ConsumableItem> _consumableItem;
    Rows<ConsumableItem> _consumableItemList;
    Handle<BuildIconItem> _iconItem;
    Rows<BuildIconItem> _iconItemList;
    Items<UIMonsterIconItem> _monsterGirlItemList;

    E_BuildingShowState _curState = E_BuildingShowState::Normal;
    /// Null while the building is locked or unknown; otherwise _cfg is the row of its level.
    std::shared_ptr<BuildingData> _data;
    const ArchitectureCfg* _cfg = nullptr;
    /// What a workshop's countdown runs to: the end of its last order.
    int64_t _endTime = 0;
    /// What any other building's card shows: its first slot, whose end its countdown runs to.
    std::shared_ptr<BuildData> _showData;
};
