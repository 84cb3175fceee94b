/*
 * Shows one producing slot's pace and stock and asks the server to hand the stock over. Init draws
 * what changes only with a new record, while Update redraws the countdown to a full store. A tap
 * only sends the request, so the figures stay until Init is called again.
 */
#include "screens/town/buildings/CollectionItem.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/Util.h"
#include "net/GameClientManager.h"
#include "ui/widgets/Availability.h"

void CollectionItem::Describe(Fields& field) {
    field("speedText", _speedText);
    field("progressText", _progressText);
    field("endTimeText", _endTimeText);
    field("progressImage", _progressImage);
    field("getBtn", _getBtn);
}

void CollectionItem::Awake() { _getBtn->OnClick.Add(this, &CollectionItem::OnClickGet); }

void CollectionItem::Init(std::shared_ptr<BuildData> data) {
    _data = std::move(data);
    // A null record gives 0 of 0, which also makes the button unavailable.
    const int stored = _data ? _data->CurCount : 0, capacity = _data ? _data->TargetCount : 0;
    // OnceTime is in seconds and shown in minutes: 600 reads as 10.
    _speedText->Text = _data ? Format("{0}/{1}分钟", _data->GetBuildStepCount(), Saturate(_data->OnceTime) / 60) : "";
    _progressImage->FillAmount = Fraction(stored, capacity);
    _progressText->Text = Format("{0}/{1}", stored, capacity);
    SetBtnInteractable(stored > 0);
}

void CollectionItem::SetBtnInteractable(bool value) const { SetAvailable(_getBtn, value); }

void CollectionItem::Update() {
    // The countdown label is optional: a template may leave it unset.
    if (_endTimeText) _endTimeText->Text = _data ? Util::GetTimeCountDown(_data->EndTime) + " 到达最大库存" : "";
}

void CollectionItem::OnClickGet() const {
    if (_data) GameClientManager::Instance().GetProduct(static_cast<int>(_data->BuildingType), _data->Slot);
}
