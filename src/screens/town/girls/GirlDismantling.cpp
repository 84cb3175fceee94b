/*
 * Dismantles girls through the server and, only in its reply, frees their equipment, removes them
 * from the bag and calls onDone, which must be callable because it is not checked.
 */
#include "screens/town/girls/GirlDismantling.h"

#include "battle/director/Equipment.h"
#include "data/items/BagManager.h"
#include "engine/core/Lists.h"
#include "net/GameClientManager.h"

namespace {

void ReleaseEquipment(const BagItem& girl) {
    for (const BagItemPtr& piece : Equipment::OfOwnGirl(girl)) {
        // A null piece or one without equipment data is skipped.
        auto record = piece ? piece->GetExternData<EquipmentItemData>() : std::nullopt;
        if (!record) continue;
        record->IsEquip = false;
        // The edited record has to be written back to the piece.
        piece->ChangeExternData(*record);
    }
}

}  // namespace

void DismantleGirls(const BagItemList& girls, Action onDone) {
    GameClientManager::Instance().ResolveGirlList(Map(girls, &BagItem::ID), [girls, onDone = std::move(onDone)](auto&) {
        for (const BagItemPtr& girl : girls) ReleaseEquipment(*girl);
        BagManager::Instance().RemoveBagItem(girls);
        onDone();
    });
}
