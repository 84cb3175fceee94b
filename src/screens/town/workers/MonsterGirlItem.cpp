/*
 * Shows who works at each place of a building and lets the player change that. The list hands
 * every cell below its node a uid and a position; the cell turns them into one of three looks and
 * keeps the building type and position, which a tap passes on to the picker.
 */
#include "screens/town/workers/MonsterGirlItem.h"

#include "data/config/GirlTables.h"
#include "data/items/BagManager.h"
#include "data/town/TownRules.h"
#include "engine/core/Lists.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/TextHandle.h"
#include "screens/town/workers/UIMonsterGirlSelectPanel.h"
#include "ui/UIManager.h"
#include "ui/widgets/Availability.h"

void MonsterGirlItem::Describe(Fields& field) {
    field("nullRoot", _nullRoot);
    field("buildRoot", _buildRoot);
    field("lockGo", _lockGo);
    field("nullBtn", _nullBtn);
    field("changeBtn", _changeBtn);
    field("iconImage", _iconImage);
    field("desText", _desText);
}

void MonsterGirlItem::Awake() {
    // A free and a taken place open the same picker, so both buttons share one handler.
    _nullBtn->OnClick.Add(this, &MonsterGirlItem::OnClickChangeBtn);
    _changeBtn->OnClick.Add(this, &MonsterGirlItem::OnClickChangeBtn);
}

void MonsterGirlItem::Init(const std::string& uid, bool isCanChange, E_BuildingType type, int index) {
    _type = type;
    _index = index;
    SetAvailable(_nullBtn, isCanChange);
    SetAvailable(_changeBtn, isCanChange);

    // Positions count from 0: with two open workplaces, 0 and 1 are open and 2 is locked. A locked
    // place looks up no girl, so exactly one of the three roots is shown.
    const bool isOpen = index < TownRules::OpenWorkplaces(type);
    const BagItemPtr girl = isOpen ? BagManager::Instance().GetBagItemByUniqueId(uid) : nullptr;
    _lockGo->SetActive(!isOpen);
    _nullRoot->SetActive(isOpen && !girl);
    _buildRoot->SetActive(girl != nullptr);
    if (!girl) return;

    _desText->Text = TextHandle::GetGirlDes(*girl);
    if (const MonsterGirlCfg* cfg = MonsterGirlCfg::GetDataById(girl->BaseID)) _iconImage->Picture = Sprite::Load(cfg->Icon);
}

void MonsterGirlItem::OnClickChangeBtn() const {
    UIManager::Instance().OpenPanel<UIMonsterGirlSelectPanel>(true, E_PanelLayer::Middle, {_type, _index});
}

void MonsterGirlItemList::Init(std::span<const std::string> uidList, bool isMaking, E_BuildingType type) const {
    for (int index = 0; const auto& place : GetNode().GetComponentsInChildren<MonsterGirlItem>()) {
        // The position among the children is the workplace's index, so their order in the scene
        // matters. There may be more places than uids. Changes are barred while something is being
        // made.
        place->Init(ElementOr(uidList, index), !isMaking, type, index);
        ++index;
    }
}
