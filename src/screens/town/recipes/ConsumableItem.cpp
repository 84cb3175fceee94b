/*
 * Binds one cost text to a cell and compares it with the bag. OnInit parses the text, finds the
 * item and derives MaxCount, then SetCount writes the numbers; AffordableCount later combines the
 * MaxCount of several cells.
 */
#include "screens/town/recipes/ConsumableItem.h"

#include <algorithm>
#include <limits>

#include "data/items/ItemHandle.h"
#include "engine/core/Console.h"
#include "engine/core/Lists.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/TextHandle.h"
#include "ui/UIManager.h"
#include "ui/items/ItemPicture.h"
#include "ui/popups/UIItemPanel.h"

int ConsumableItem::AffordableCount(const Rows<ConsumableItem>& cells, int limit) {
    for (const Handle<ConsumableItem>& cell : cells) {
        // Inactive cells carry no current cost and are skipped. With a limit of 10 and cells that
        // cover 4 and 7 units, the result is 4.
        if (cell->GetNode().IsActive()) limit = std::min(limit, cell->MaxCount);
    }
    return std::max(limit, 0);
}

void ConsumableItem::Describe(Fields& field) {
    field("frameImage", _frameImage);
    field("iconImage", _iconImage);
    field("countText", _countText);
    field("clickBtn", _clickBtn);
}

void ConsumableItem::Awake() { _clickBtn->OnClick.Add(this, &ConsumableItem::OnClick); }

void ConsumableItem::OnInit(const std::string& cost) {
    const auto parts = Split(cost, ':');
    const auto id = ParseNumber<int>(parts.front()), count = ParseNumber<int>(ElementOr(parts, 1));
    if (!id || !count) return Console::Error("消耗品填写错误:{}", cost);

    _count = *count;
    _item = ItemHandle::GetItemByItemId(*id);
    if (!_item) _item = ItemHandle::CreateTmpBagItem(*id, 0);
    ShowItemPicture(_item ? _item->Cfg() : nullptr, _iconImage, _frameImage);
    // 17 owned at 5 each cover 3 units. A cost of zero gives 0 units and avoids a division by
    // zero.
    const int64_t units = _item && _count > 0 ? _item->Count / _count : 0;
    MaxCount = static_cast<int>(std::min<int64_t>(units, std::numeric_limits<int>::max()));
    SetCount(1);
}

void ConsumableItem::SetCount(int count) {
    const int64_t have = _item ? _item->Count : 0;
    // Widened before multiplying, so a large count does not overflow int.
    const int64_t need = int64_t{_count} * std::max(count, 1);
    IsSatisfy = have >= need;
    _countText->Text = Format("<color={0}>{1}</color>/{2}", IsSatisfy ? "#6B5244" : "#D71400",
                              TextHandle::GetCountStr(have), TextHandle::GetCountStr(need));
}

void ConsumableItem::OnClick() const {
    if (_item) UIManager::Instance().OpenPanel<UIItemPanel>(true, E_PanelLayer::Middle, {_item});
}
