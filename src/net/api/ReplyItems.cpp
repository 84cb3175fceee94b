/*
 * Turns item lists from server replies into bag contents and a reward popup. GrantItems hands a
 * list on as text to GetItemList, which parses it, adds the items to the bag, picks out what is
 * worth showing and then opens the popup, or passes the text to UIHandle while one is open.
 */
#include "net/api/ReplyItems.h"

#include "data/items/ItemHandle.h"
#include "framework/TextHandle.h"
#include "net/GameClientManager.h"
#include "net/api/Calls.h"
#include "ui/UIHandle.h"
#include "ui/UIManager.h"
#include "ui/popups/UIGetRewardPanel.h"

void GameClientManager::GetItemList(const std::string& arrayStr, bool addToBag, bool showGet,
                                    const std::string& title) {
    const Json elements = Json::Parse(arrayStr);
    BagItemList gains = addToBag ? AddItems(elements) : ReadItems(elements, ItemHandle::ReadBagItem);
    // Affects only what is shown: with addToBag the items are in the bag by now. Gains with counts
    // 5 and 0 leave one item; when none is left, no popup follows.
    std::erase_if(gains, [](auto& item) { return item->Count <= 0 || item->ItemType == ItemType::QuestProgressPoint; });
    if (!showGet || gains.empty()) return;

    if (UIManager::Instance().GetPanel<UIGetRewardPanel>()) {
        // The whole text goes on here, not the filtered gains.
        UIHandle::PushGetItemListData(arrayStr, title);
    } else {
        OpenRewardPopup(gains, title);
    }
}

void GrantItems(const Json& items, std::string_view titleId) {
    GameClientManager::Instance().GetItemList(items.AsText(), true, true, TextHandle::GetText(titleId));
}

void OnGetReward(const Json& reply) { GrantItems(reply["item_list"]); }

void OnResolveItem(const Json& reply) { GrantItems(reply["item_list"], "分解成功"); }

BagItemList ReadItems(const Json& elements, BagItemPtr (*read)(const Json&)) {
    BagItemList items = ReadEach(elements, read);
    // `read` may give null for an element. Dropping those here lets callers use each pointer
    // unchecked.
    std::erase(items, nullptr);
    return items;
}

BagItemList AddItems(const Json& items) {
    return ReadItems(items, [](const Json& element) -> BagItemPtr {
        const BagItemPtr item = ItemHandle::CreateNewBagItem(element);
        if (!item) return nullptr;
        // A copy keeps the granted count, whatever later merges into the bag's stack.
        const auto granted = std::make_shared<BagItem>(*item);
        ItemHandle::AddNewBagItem(item);
        return granted;
    });
}

void OpenRewardPopup(const BagItemList& items, const std::string& title) {
    UIManager::Instance().OpenPanel<UIGetRewardPanel>(false, E_PanelLayer::Middle, {E_RewardType::Item, items, title});
}

void Spend(int itemId, int count) {
    // Spend(id, 1) changes the stack by -1; without such an item nothing happens.
    if (const BagItemPtr item = ItemHandle::GetItemByItemId(itemId)) item->ChangeCount(-count);
}
