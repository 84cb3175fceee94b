/*
 * Lets the player choose how many units of one experience item to spend on a girl. Presses and the
 * repeat timer both go through SelectOne, which needs the upgrade panel's consent before the count
 * rises, so the panel's experience and this cell's count move together. Cancelling returns the
 * whole amount.
 */
#include "screens/town/girls/GirlExpItem.h"

#include <algorithm>
#include <limits>

#include "data/config/GirlTables.h"
#include "data/config/ItemTables.h"
#include "data/items/ItemHandle.h"
#include "engine/core/Clock.h"
#include "engine/core/Text.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "screens/town/girls/UIGirlUpgradePanel.h"
#include "ui/UIManager.h"
#include "ui/items/ItemPicture.h"
#include "ui/widgets/UIAction.h"

namespace {

constexpr float RepeatSeconds = 0.2f;

}  // namespace

void GirlExpItem::Describe(Fields& field) {
    field("progressText", _progressText);
    field("expText", _expText);
    field("iconImage", _iconImage);
    field("frameImage", _frameImage);
    field("cancelBtn", _cancelBtn);
    field("select", _select);
}

void GirlExpItem::Awake() {
    _select->AddPointClickDown(this, &GirlExpItem::OnPointerDown);
    _select->AddPointClickUP(this, &GirlExpItem::OnPointerUp);
    // Leaving the cell ends the hold as well, since the release may then happen elsewhere.
    _select->AddOnPointerExitListen(this, &GirlExpItem::OnPointerUp);
    _cancelBtn->OnClick.Add(this, &GirlExpItem::OnClickCancel);
}

void GirlExpItem::OnInit(const Data& cfg) {
    _cfg = cfg;
    _panel = UIManager::Instance().GetPanel<UIGirlUpgradePanel>();
    _press = false;
    _item = ItemHandle::GetItemByItemId(cfg->Id);
    // The 64-bit count is capped before narrowing, so a huge stack cannot turn negative.
    _maxCount = _item ? static_cast<int>(std::min<int64_t>(_item->Count, std::numeric_limits<int>::max())) : 0;
    ShowItemPicture(ItemCfg::GetDataById(cfg->Id), _iconImage, _frameImage);
    _expText->Text = Format("经验+{0}", cfg->Exp);
    SetSelectCount(0);
}

bool GirlExpItem::SelectOne() {
    // The stock is tested first because AddExp changes the panel's total when it accepts; a
    // refused unit must not be added there.
    if (_selectCount >= _maxCount || !_panel->AddExp(_cfg->Exp)) return false;
    SetSelectCount(_selectCount + 1);
    return true;
}

void GirlExpItem::OnPointerDown() {
    _press = true;
    SelectOne();
}

void GirlExpItem::FixedUpdate() {
    if (!_press) return;
    _deltaTime += Clock::FixedStep;
    if (_deltaTime < RepeatSeconds) return;
    // Subtracting keeps the remainder, so the pace does not drift: 0.21 seconds leaves 0.01
    // towards the next unit.
    _deltaTime -= RepeatSeconds;
    SelectOne();
}

void GirlExpItem::OnPointerUp() {
    _press = false;
    _deltaTime = 0;
}

void GirlExpItem::OnClickCancel() {
    // Uses the count before it is reset: 3 units of 100 take back 300.
    _panel->AddExp(-_selectCount * _cfg->Exp);
    SetSelectCount(0);
}

void GirlExpItem::SetSelectCount(int count) {
    _selectCount = count;
    _progressText->Text = Format("{0}/{1}", count, _maxCount);
    _cancelBtn->SetActive(count > 0);
}
