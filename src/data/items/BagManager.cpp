#include "data/items/BagManager.h"

#include "data/config/GlobalConstData.h"
#include "engine/core/Lists.h"
#include "framework/ActionManager.h"
#include "framework/EventKey.h"

namespace {

constexpr int UnlistedItemIds[] = {GlobalConstData::ExpItemId, 4};

bool IsSameStack(const BagItem& a, const BagItem& b) { return a.ID == b.ID && (!a.ID.empty() || a.BaseID == b.BaseID); }

}  // namespace

void BagManager::OnInit() {
    ActionManager::Instance().AddListener(EventKey::BagItemCountChange, this, &BagManager::RemoveEmptyItem);
}

void BagManager::Init() { _globalBagData = {}; }

bool BagManager::AddBagItem(const BagItemPtr& item) {
    const BagItemPtr stack =
        FirstWhere(_globalBagData.BagContent, [&](const BagItemPtr& held) { return IsSameStack(*held, *item); });
    if (!stack) {
        _globalBagData.BagContent.push_back(item);
        return true;
    }
    stack->ChangeCount(item->Count);
    if (stack->Count <= 0) RemoveBagItem(stack);  // one without a unique id has announced nothing
    return true;
}

void BagManager::RemoveBagItem(const BagItemPtr& item) { std::erase(_globalBagData.BagContent, item); }

void BagManager::RemoveBagItem(const BagItemList& items) {
    std::erase_if(_globalBagData.BagContent, [&](const BagItemPtr& held) { return Contains(items, held); });
}

void BagManager::RemoveEmptyItem(const Args& args) {
    const auto item = args.GetOr<BagItemPtr>(0);
    if (item && item->Count <= 0) RemoveBagItem(item);
}

BagItemPtr BagManager::GetBagItemByUniqueId(std::string_view uid) const {
    if (uid.empty()) return nullptr;
    return FirstWhere(_globalBagData.BagContent, [&](const BagItemPtr& item) { return item->ID == uid; });
}

BagItemList BagManager::GetBagItemByBaseId(int baseId) const {
    const BagItemPtr first =
        FirstWhere(_globalBagData.BagContent, [&](const BagItemPtr& item) { return item->BaseID == baseId; });
    return first ? BagItemList{first} : BagItemList();
}

BagItemList BagManager::GetBagItemListByItemType(ItemType type) const {
    return Where(_globalBagData.BagContent, [&](const BagItemPtr& item) { return item->ItemType == type; });
}

BagItemList BagManager::GetBagItemListByItemType(const std::vector<ItemType>& types) const {
    return Where(_globalBagData.BagContent, [&](const BagItemPtr& item) {
        return Contains(types, item->ItemType) && !Contains(UnlistedItemIds, item->BaseID);
    });
}
