/*
 * Finds the equipment free to dismantle and carries out the dismantling. The bag changes only in
 * the server's reply, and the smithy's list is rebuilt after that, so it no longer offers the
 * removed pieces.
 */
#include "screens/town/buildings/Dismantling.h"

#include "data/items/BagManager.h"
#include "engine/core/Lists.h"
#include "net/GameClientManager.h"
#include "screens/town/buildings/UIBuildingListPanel.h"
#include "ui/UIManager.h"

namespace Dismantling {

BagItemList SparePieces(bool isPlayer) {
    const ItemType kind = isPlayer ? ItemType::Equip : ItemType::MonsterGirlEquip;
    return Where(BagManager::Instance().GetBagItemListByItemType(kind), [](const BagItemPtr& piece) {
        // A piece without equipment data counts as not worn. Dropping pieces without a table row
        // lets callers read Cfg() unchecked.
        return piece->Cfg() && !piece->GetExternData<EquipmentItemData>().value_or(EquipmentItemData()).IsEquip;
    });
}

void Send(const BagItemList& pieces, Action onDone) {
    GameClientManager::Instance().ResolveItemList(Map(pieces, &BagItem::ID), [pieces, onDone](auto&) {
        BagManager::Instance().RemoveBagItem(pieces);
        if (const auto smithy = UIManager::Instance().GetPanel<UIBuildingListPanel>()) smithy->RefreshResolveList();
        if (onDone) onDone();
    });
}

}  // namespace Dismantling
