/*
 * Shows one nest and sends the player's requests for it. RefreshGirlEgg reads the nest's egg on
 * enabling and on each RefreshGirlEgg event, and RefreshCountdown, also run every frame, turns the
 * end time into either a countdown or a collect button. The taps change nothing here themselves:
 * _data is replaced only by the next refresh. Speeding up and cancelling ask first, collecting
 * does not.
 */
#include "screens/town/eggs/EggSlot.h"

#include "data/config/GirlTables.h"
#include "data/config/ItemTables.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Lists.h"
#include "engine/core/Text.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/ActionManager.h"
#include "framework/EventKey.h"
#include "framework/TextHandle.h"
#include "framework/Util.h"
#include "net/GameClientManager.h"
#include "screens/town/eggs/UIEggListPanel.h"
#include "ui/TipHandle.h"
#include "ui/UIManager.h"
#include "ui/items/ItemPicture.h"

namespace {

using EggRequest = void (GameClientManager::*)(int slot, const std::string& id);

/// Sends the request for the egg that was tapped, whatever lies in its nest when the player agrees.
void ConfirmForEgg(const EggData& egg, const std::string& question, EggRequest request) {
    // Capturing by value copies the egg itself, although the parameter is a reference. The request
    // stays valid if a refresh replaces _data while the question is open.
    const Action send = [=] { (GameClientManager::Instance().*request)(egg.SlotId, egg.EggId); };
    TipHandle::ShowEnterTip(TextHandle::GetText("提示"), question, send, true);
}

}  // namespace

void EggSlot::Describe(Fields& field) {
    field("number", _slot);
    field("nullRoot", _nullRoot);
    field("normalRoot", _normalRoot);
    field("timeText", _timeText);
    field("eggImage", _eggImage);
    field("speedButton", _speedButton);
    field("cancelButton", _cancelButton);
    field("getButton", _getButton);
    field("addButton", _addButton);
}

void EggSlot::Awake() {
    _speedButton->OnClick.Add(this, &EggSlot::OnClickSpeed);
    _cancelButton->OnClick.Add(this, &EggSlot::OnClickCancel);
    _getButton->OnClick.Add(this, &EggSlot::OnClickGet);
    _addButton->OnClick.Add(this, &EggSlot::OnClickAdd);
}

void EggSlot::OnEnable() {
    // Events are not heard while the slot is disabled, so it catches up before listening again.
    RefreshGirlEgg();
    ActionManager::Instance().AddListener(EventKey::RefreshGirlEgg, this, &EggSlot::RefreshGirlEgg);
}

void EggSlot::OnDisable() {
    ActionManager::Instance().RemoveListener(EventKey::RefreshGirlEgg, this, &EggSlot::RefreshGirlEgg);
}

void EggSlot::RefreshGirlEgg() {
    _data = GameDataManager::Instance().GetEggData(_slot);
    _nullRoot->SetActive(!_data);
    _normalRoot->SetActive(_data != nullptr);
    if (_data) ShowItemPicture(ItemCfg::GetDataById(_data->EggId), _eggImage);
    // Sets the time and buttons at once, so a new egg does not show the last one's until the next
    // Update.
    RefreshCountdown();
}

void EggSlot::RefreshCountdown() const {
    if (!_data) return;
    const int64_t secondsLeft = _data->EndTime - Util::GetTimestamp();
    // Zero already counts as ready: with an end time of 1000, the clock at 990 shows 10 seconds
    // left, and at 1000 the collect button replaces the other two.
    const bool hatching = secondsLeft > 0;
    _timeText->Text = hatching ? Util::GetTimeStr(secondsLeft) : "";
    _speedButton->SetActive(hatching);
    _cancelButton->SetActive(hatching);
    _getButton->SetActive(!hatching);
}

void EggSlot::OnClickAdd() const { UIManager::Instance().OpenPanel<UIEggListPanel>(true, E_PanelLayer::Middle, {_slot}); }

void EggSlot::OnClickSpeed() const {
    // SpeedUpCost holds the currency's item id first and the amount second, so {5, 20} asks for 20
    // of item 5. If the egg's or the currency's row is missing, the tap does nothing. Needs an egg
    // in the nest, as cancelling and collecting do.
    const MonsterEggCfg* egg = MonsterEggCfg::GetDataById(_data->EggId);
    const ItemCfg* currency = egg ? ItemCfg::GetDataById(ElementOr(egg->SpeedUpCost, 0)) : nullptr;
    if (!currency) return;
    const std::string question = Format(TextHandle::GetText("是否花费{0}{1}立刻完成孵化?"), ElementOr(egg->SpeedUpCost, 1),
                                        TextHandle::GetText(currency->Name));
    ConfirmForEgg(*_data, question, &GameClientManager::SpeedUpEgg);
}

void EggSlot::OnClickCancel() const {
    ConfirmForEgg(*_data, TextHandle::GetText("是否取消孵化?"), &GameClientManager::StopHatchEgg);
}

void EggSlot::OnClickGet() const { GameClientManager::Instance().GetHatchEgg(_data->SlotId, _data->EggId); }
