/*
 * Shows what a box item contains in a screen's gift bag piece, reusing the caller's rows from one
 * item to the next. For other items it hides the piece and leaves the rows as they were.
 */
#include "ui/items/BoxContents.h"

#include "data/config/ItemTables.h"
#include "data/items/ItemHandle.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "framework/TextHandle.h"
#include "ui/UIHandle.h"
#include "ui/base/UIBase.h"
#include "ui/items/RewardItem.h"

bool ShowBoxContents(const UIBase& screen, const ItemCfg& item, Rows<RewardItem>& rows) {
    const auto type = static_cast<ItemType>(item.Type);
    const bool isBox = type == ItemType::Box || type == ItemType::RandomBox;
    screen.GetUIObject("Root_GiftBag")->SetActive(isBox);
    if (!isBox) return false;

    screen.GetUI<Label>("Text_GiftBagDes")->Text =
        TextHandle::GetText(type == ItemType::RandomBox ? "宝箱打开后可获得以下内容中的一项" : "宝箱内含");
    const TreasureBoxCfg* box = TreasureBoxCfg::GetDataById(item.Id);
    // A box without a config row binds an empty list, so that no rewards of an earlier item stay
    // on view.
    UIHandle::RefreshItemList(box ? ItemHandle::CreateTmpBagItem(box->Content) : BagItemList(), rows,
                              screen.GetUI<RewardItem>("RewardItem"));
    // The scroll view is shared between items and would otherwise keep the last one's position.
    screen.GetUI<ScrollView>("Scroll_Content")->ScrollToStart();
    return true;
}
