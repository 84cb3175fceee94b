/*
 * Shows a tower's floors in a scroll list that asks for its cells by index, with index 0 for the
 * highest floor. Opening has to load the floor configs before it sets up the list, because
 * OnSetLayerItem draws the cells from them. The player's current floor then decides where the list
 * starts, what the diamond hint says and whether a cell is done, open or locked.
 */
#include "screens/hero/tower/UITowerLayerPanel.h"

#include "data/config/ChallengeTables.h"
#include "data/items/ItemHandle.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "screens/hero/tower/TowerFloors.h"
#include "screens/hero/tower/UITowerTeamEditorPanel.h"
#include "ui/UIHandle.h"
#include "ui/UIManager.h"
#include "ui/items/RewardItem.h"
#include "ui/widgets/UIScrollRect.h"

namespace {

// Counts up to the next multiple of 10: floor 7 gives 3 more, floor 20 is itself a reward floor.
// The top is tested first, or floor 60 of a tower with 59 would promise a reward. Floor 0 is kept
// out of the multiple test and gives 10.
std::string DiamondHint(int floor, int topFloor) {
    constexpr int DiamondEvery = 10;
    if (floor > topFloor) return TextHandle::GetText("已登上塔顶");
    if (floor > 0 && floor % DiamondEvery == 0) return TextHandle::GetText("本层胜利可获得<color=#BE2E0D>钻石</color>");
    return Format(TextHandle::GetText("距离获得<color=#BE2E0D>钻石</color>还有<color=#BE2E0D>{0}</color>层"), DiamondEvery - floor % DiamondEvery);
}

}  // namespace

void TowerLayerItem::Describe(Fields& field) {
    field("layerText", _layerText);
    field("rewardItem", _rewardItem);
    field("clickBtn", _clickBtn);
    field("selectGo", _selectGo);
    field("lockGo", _lockGo);
    field("bgImg", _bgImg);
    field("completeGo", _completeGo);
}

void TowerLayerItem::Awake() { _clickBtn->OnClick.Add(this, &TowerLayerItem::OnClick); }

void TowerLayerItem::Init(const TowerCfg& cfg) {
    _towerId = cfg.Group_TowerID;
    _curLayer = CurrentFloor(_towerId);
    if (const TowerInfoCfg* tower = TowerInfoCfg::GetDataById(_towerId)) UIHandle::LoadSprite(_bgImg, tower->EntryImag);

    const int layer = cfg.Group_NumberOfPlies;
    // With floor 5 current, floor 4 is complete, 5 is selected and can be clicked, and 6 is
    // locked.
    _lockGo->SetActive(layer > _curLayer);
    _clickBtn->SetActive(layer == _curLayer);
    _selectGo->SetActive(layer == _curLayer);
    _completeGo->SetActive(layer < _curLayer);
    _layerText->Text = FloorName(layer);
    UIHandle::RefreshItemList(ItemHandle::CreateTmpBagItem(cfg.Item), _rewardItemList, _rewardItem);
}

void TowerLayerItem::OnClick() const {
    // The current floor is this cell's own here, because the button is active only where the two
    // are equal.
    UIManager::Instance().OpenPanel<UITowerTeamEditorPanel>(false, E_PanelLayer::Bottom, {_towerId, _curLayer});
}

void UITowerLayerPanel::AddUIListeners() {
    CloseOn({"Button_BackToBattle"}, false);
    GetUI<UIScrollRect>("Scroll_Layer")->OnSetItem = std::bind_front(&UITowerLayerPanel::OnSetLayerItem, this);
}

void UITowerLayerPanel::OnOpen(const Args& args) {
    const int towerId = args.Require<int>(0);
    _cfgList = TowerCfg::GetGroupDataListByGroupId("Group_TowerID", towerId);
    const int count = static_cast<int>(_cfgList.size());
    const int current = CurrentFloor(towerId);

    const Handle<UIScrollRect> list = GetUI<UIScrollRect>("Scroll_Layer");
    list->Init(count);
    // Turns the floor into its index from the top: of 50 floors, floor 12 is at 50 - 12 = 38. The
    // clamp catches both ends: a finished tower at 51 gives -1 and starts at 0, while a tower at
    // floor 0 gives 50 and starts at 49.
    UIHandle::RefreshRect(list, Clamp(count - current, 0, count - 1), count);

    SetText("Text_NextRewardLayer", DiamondHint(current, count));
    if (const TowerInfoCfg* tower = TowerInfoCfg::GetDataById(towerId)) SetText("Text_BuffDes", TextHandle::GetText(tower->BuffDes));
}

void UITowerLayerPanel::OnSetLayerItem(Node& cell, int index) {
    // Reads the configs from the back, so they must be in ascending order of floors for the
    // highest to come first. An index past the end leaves the cell untouched.
    if (index < std::ssize(_cfgList)) cell.GetComponent<TowerLayerItem>()->Init(*_cfgList.rbegin()[index]);
}
