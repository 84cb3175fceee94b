/*
 * Drives one building card of the town, from its lock through its production to the price of its
 * next level. RefreshBuildData does the main work: it stops early for a locked or unknown
 * building, otherwise it stores the record with its level row and fills the state, production and
 * worker parts. SetState and RefreshUpgradeData rely on that record and leave the widgets alone
 * while it is null. Update only advances the countdown, from the end times that ShowProduction
 * left behind. Taps lead to the town panel, the level popup or the server.
 */
#include "screens/town/overview/UIBuildingItem.h"

#include <algorithm>

#include "data/config/CfgHandle.h"
#include "data/config/GeneralTables.h"
#include "data/config/TownTables.h"
#include "data/items/BagManager.h"
#include "data/player/GameDataManager.h"
#include "data/progress/UnlockManager.h"
#include "data/town/TownRules.h"
#include "engine/core/Console.h"
#include "engine/core/Lists.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/GameManager.h"
#include "framework/TextHandle.h"
#include "framework/Util.h"
#include "net/GameClientManager.h"
#include "screens/hero/team/UIMonsterIconItem.h"
#include "screens/town/overview/UIBuildingUpgradePanel.h"
#include "screens/town/overview/UITownPanel.h"
#include "screens/town/recipes/ConsumableItem.h"
#include "ui/UIHandle.h"
#include "ui/widgets/Availability.h"

namespace {

constexpr int UnlockedByQuest = 1, UnlockedByStage = 2;

std::vector<std::string> UpgradeCosts(const ArchitectureCfg& level) {
    const std::vector<int>& pairs = level.LevelUpCost;
    std::vector<std::string> costs;
    // The list alternates item id and count, so {101, 5, 102, 3} becomes "101:5" and "102:3", the
    // form that ConsumableItem parses. Testing i + 1 keeps an empty list from being read and drops
    // a last id that has no count.
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) costs.push_back(Format("{0}:{1}", pairs[i], pairs[i + 1]));
    return costs;
}

}  // namespace

void BuildIconItem::Describe(Fields& field) { field("icon", _icon); }

void BuildIconItem::OnInit(const Data& slot) {
    // An Id of zero or less skips the table lookup, and an Id without a recipe row hides the icon
    // in the same way.
    const FormulaCfg* recipe = slot->Id > 0 ? FormulaCfg::GetDataById(slot->Id) : nullptr;
    SetActive(recipe != nullptr);
    if (recipe) _icon->Picture = Sprite::Load(recipe->Icon);
}

// Defined here because the header only forward-declares the item classes that the row members are
// built on, while this file includes them in full.
UIBuildingItem::UIBuildingItem() = default;
UIBuildingItem::~UIBuildingItem() = default;

void UIBuildingItem::Describe(Fields& field) {
    field("type", Type);
    field("nameText", Text_BuildingName);
    field("lvText", Text_BuildingLv);
    field("resideTimeText", Text_ResideTime);
    field("progressText", Text_BuildProgress);
    field("conditionText", Text_UpgradeCondition);
    field("goldText", Text_UpgradeGold);
    field("unlockText", _unlockText);
    field("normalRoot", Root_Normal);
    field("upgradeRoot", Root_Upgrade);
    field("nullRoot", Root_Null);
    field("buildRoot", Root_Build);
    field("buildList", Root_BuildList);
    field("girlList", Root_MonsterGirlList);
    field("resideRoot", _rootReside);
    field("completedRoot", _rootCompleted);
    field("lockGo", _lockGo);
    field("canGetMarks", Go_IsCanGet);
    field("itemIcon", Image_BuildingItemIcon);
    field("nullBtn", Button_Null);
    field("enterBtn", Button_Enter);
    field("upgradeMessageBtn", Button_UpgradeMessage);
    field("upgradeBtn", Button_Upgrade);
    field("getBtn", _getBtn);
    field("consumableItem", _consumableItem);
    field("iconItem", _iconItem);
}

void UIBuildingItem::Awake() {
    // OnDisable leaves this subscription in place, unlike the BuildingUpgrade one, so a card that
    // is switched off still takes new data.
    ActionManager::Instance().AddListener(EventKey::RefreshBuildData, this, &UIBuildingItem::RefreshBuildData);
    Button_Enter->OnClick.Add(this, &UIBuildingItem::OnClickEnter);
    Button_Null->OnClick.Add(this, &UIBuildingItem::OnClickEnter);
    Button_Upgrade->OnClick.Add(this, &UIBuildingItem::OnClickUpgrade);
    Button_UpgradeMessage->OnClick.Add(this, &UIBuildingItem::OnClickUpgradeMessage);
    _getBtn->OnClick.Add(this, &UIBuildingItem::OnClickGet);

    // A workshop shows a row of icons, one for each slot; any other building shows its single
    // fixed icon instead.
    Root_BuildList->SetActive(TownRules::IsWorkshop(Type));
    Image_BuildingItemIcon->SetActive(!TownRules::IsWorkshop(Type));
    Text_BuildProgress->SetActive(IsAfkBuilding());
}

void UIBuildingItem::OnEnable() {
    // Goes through the event handler with the card's own type, which passes the filter there, so
    // the card is current as soon as it shows.
    RefreshBuildData({Type});
    ActionManager::Instance().AddListener(EventKey::BuildingUpgrade, this, &UIBuildingItem::OnBuildingUpgrade);
}

void UIBuildingItem::OnDisable() {
    ActionManager::Instance().RemoveListener(EventKey::BuildingUpgrade, this, &UIBuildingItem::OnBuildingUpgrade);
}

void UIBuildingItem::Update() {
    // A building without a slot leaves its countdown as it was.
    if (!TownRules::IsWorkshop(Type) && !_showData) return;
    // ShowProduction sets _showData only for buildings that are not workshops, so a workshop falls
    // through to _endTime.
    const int64_t remaining = TownRules::SecondsUntil(_showData ? _showData->EndTime : _endTime);
    Text_ResideTime->Text = Util::GetTimeStr(remaining);
    _rootReside->SetActive(remaining > 0);
    _rootCompleted->SetActive(remaining == 0);
}

bool UIBuildingItem::IsCanGet() const {
    // The first mark stands for all of them, as ShowProduction switches them together. The lock is
    // checked separately because a locked card leaves its refresh before the marks are touched.
    return GetNode().IsActive() && !Go_IsCanGet.empty() && Go_IsCanGet.front()->IsActive() &&
           TownRules::IsUnlocked(Type);
}

bool UIBuildingItem::IsAfkBuilding() const { return TownRules::Gathers(Type); }

void UIBuildingItem::RefreshBuildData(const Args& args) {
    if (args.Get<E_BuildingType>(0) != Type) return;
    // Cleared before the checks, so that each early return below leaves the card without data
    // rather than with an outdated record.
    _data = nullptr;

    const FunctionUnlockCfg* rule = nullptr;
    const bool unlocked = UnlockManager::Instance().IsUnlock(E_FunctionType::Building, {static_cast<int>(Type)}, rule);
    _lockGo->SetActive(!unlocked);
    Button_Enter->SetActive(unlocked);
    if (!unlocked) return ShowLock(*rule);

    const auto building = TownRules::Record(Type);
    if (!building) return;
    _cfg = CfgHandle::GetArcCfg(building->Id, building->Lv);
    if (!_cfg) return Console::Error("建筑表查找数据失败,Id:{0},Lv:{1}", building->Id, building->Lv);
    // Stored only once the level row is found; code that has tested _data can therefore use _cfg
    // without a test of its own.
    _data = building;

    // Applies the current mode again, because new data can change whether the building is busy or
    // what the next level costs, and because ShowLock may have hidden both roots.
    SetState(_curState);
    Text_BuildingName->Text = TextHandle::GetText(_cfg->Name);
    Text_BuildingLv->Text = ToText(_data->Lv);
    ShowProduction();
    ShowWorkers();
}

void UIBuildingItem::ShowLock(const FunctionUnlockCfg& rule) {
    const int first = ElementOr(rule.UnlockValue, 0), second = ElementOr(rule.UnlockValue, 1);
    // A stage rule puts two numbers into its text, a quest rule only the first. A rule of another
    // type leaves the label as it was.
    if (rule.UnlockType == UnlockedByStage) _unlockText->Text = Format(TextHandle::GetText("unlock_1"), first, second);
    if (rule.UnlockType == UnlockedByQuest) _unlockText->Text = Format(TextHandle::GetText("unlock_2"), first);
    Root_Normal->SetActive(false);
    Root_Upgrade->SetActive(false);
}

void UIBuildingItem::ShowProduction() {
    const auto& slots = _data->BuildList;
    bool ready = false;
    if (TownRules::IsWorkshop(Type)) {
        UIHandle::RefreshItemList(slots, _iconItemList, _iconItem);
        // Restarts from zero so that an earlier, later-ending order does not linger. Slots that
        // end at 100, 160 and 130 give 160, while a single slot with output is enough for the
        // marks.
        _endTime = 0;
        for (const auto& slot : slots) {
            _endTime = std::max(_endTime, slot->EndTime);
            ready = ready || TownRules::HasOutput(*slot);
        }
    } else {
        _showData = ElementOr(slots, 0);
        // A building that is neither a workshop nor a gatherer keeps ready false, so its marks go
        // off.
        if (_showData && IsAfkBuilding()) {
            Text_BuildProgress->Text = Format("{0}/{1}", _showData->CurCount, _showData->TargetCount);
            ready = TownRules::HasOutput(*_showData);
        }
    }
    for (const Handle<Node>& mark : Go_IsCanGet) mark->SetActive(ready);
    // Has to follow the loop above, since IsCanGet reads the first mark.
    _getBtn->Interactable = IsCanGet();
}

void UIBuildingItem::ShowWorkers() {
    BagItemList girls;
    for (const std::string& uid : _data->GirlList) {
        // A worker whose id the bag does not know is left out, so there can be fewer icons than
        // ids.
        if (const BagItemPtr girl = BagManager::Instance().GetBagItemByUniqueId(uid)) girls.push_back(girl);
    }
    UIManager::Instance().RefreshItemList(girls, _monsterGirlItemList, Root_MonsterGirlList);
    // Comes after the refresh, which fills the list that this loop walks.
    for (const auto& icon : _monsterGirlItemList) icon->SetLvShowState(false);
}

void UIBuildingItem::SetState(E_BuildingShowState state) {
    // Kept even without data, so that the next successful RefreshBuildData shows the mode that was
    // asked for.
    _curState = state;
    if (!_data) return;
    const bool upgrading = state == E_BuildingShowState::Upgrade;
    Root_Normal->SetActive(!upgrading);
    Root_Upgrade->SetActive(upgrading);
    if (upgrading) return RefreshUpgradeData();

    // A gathering building counts as busy as soon as it has a slot; the others need an order in
    // one.
    const bool busy = IsAfkBuilding() ? !_data->BuildList.empty() : TownRules::HasOrder(*_data);
    Root_Null->SetActive(!busy);
    Root_Build->SetActive(busy);
}

void UIBuildingItem::OnBuildingUpgrade() {
    if (_curState == E_BuildingShowState::Upgrade) RefreshUpgradeData();
}

void UIBuildingItem::RefreshUpgradeData() {
    if (!_data) return;
    // The cost rows must be bound before isAffordable is worked out, because AffordableCount reads
    // the MaxCount that each row computes when it is bound.
    UIHandle::RefreshItemList(UpgradeCosts(*_cfg), _consumableItemList, _consumableItem);
    Text_UpgradeGold->GetNode().Parent()->SetActive(_cfg->LevelUpGold > 0);
    Text_UpgradeGold->Text = ToText(_cfg->LevelUpGold);

    // The top level is recognised by the absence of a following row: a building at level 4 looks
    // for level 5. Without one, the maximum text wins over the player level condition and the
    // button stays unavailable.
    const bool hasNextLevel = ArchitectureCfg::GetExact(_data->Id, _data->Lv + 1) != nullptr;
    const bool isAllowed = GameDataManager::Instance().PlayerLv >= _cfg->PlayerLevelLimit;
    // A limit of 1 turns the count into a yes or no. With no item costs the result is still 1, so
    // gold alone decides.
    const bool isAffordable = ConsumableItem::AffordableCount(_consumableItemList, 1) > 0 &&
                              GameManager::Instance().Gold() >= _cfg->LevelUpGold;
    const std::string condition = isAllowed ? "升级" : Format("Lv.{0} 可升级", _cfg->PlayerLevelLimit);
    Text_UpgradeCondition->Text = TextHandle::GetText(hasNextLevel ? condition : "已满级");
    SetAvailable(Button_Upgrade, hasNextLevel && isAllowed && isAffordable);
}

void UIBuildingItem::OnClickEnter() const {
    if (const auto town = UIManager::Instance().GetPanel<UITownPanel>()) town->OnClickEnterBuildingPanel(Type);
}

void UIBuildingItem::OnClickUpgradeMessage() const {
    UIManager::Instance().OpenPanel<UIBuildingUpgradePanel>(true, E_PanelLayer::Middle, {Type});
}

void UIBuildingItem::OnClickUpgrade() {
    // The reply can come after the card is gone, so the callback holds a handle and tests it
    // instead of using a bare this.
    GameClientManager::Instance().UpgradeBuilding(static_cast<int>(Type), [card = Handle(this)](auto&) {
        if (card) card->RefreshUpgradeData();
    });
}

void UIBuildingItem::OnClickGet() const { GameClientManager::Instance().GetProduct(static_cast<int>(Type), 0); }
