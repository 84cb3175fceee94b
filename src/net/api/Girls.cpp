/*
 * Sends the requests for hatching eggs, enlarging the roster, and upgrading or resolving girls.
 * The five hatch requests share one reply handler, which passes on the list of eggs and brings in
 * the girls and items that came with it. The roster grows on the client only after the server has
 * agreed, by the offer that the player was shown.
 */
#include <fmt/core.h>

#include <optional>

#include "data/config/GlobalConst.h"
#include "data/items/ItemHandle.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Console.h"
#include "net/GameClientManager.h"
#include "net/api/Calls.h"
#include "net/api/ReplyItems.h"
#include "screens/town/girls/UIGetGirlPanel.h"
#include "screens/town/girls/UIWarehouseGirlPanel.h"
#include "ui/TipHandle.h"
#include "ui/UIManager.h"

namespace {

struct RosterOffer {
    int ItemId;
    int Price;
    int Places;
};

std::optional<RosterOffer> ReadRosterOffer() {
    const std::vector<int> numbers = GlobalConst::Ints("MonsterGirlCost");
    // The numbers have a fixed order: 5, 100, 10 would mean item 5, a price of 100 and 10 more
    // places. Further numbers are ignored, and fewer than three give no offer.
    if (numbers.size() >= 3) return RosterOffer{numbers[0], numbers[1], numbers[2]};
    Console::Error("MonsterGirlCost needs an item, a price and a number of places");
    return std::nullopt;
}

void OnAddGirlCountSuccess(const RosterOffer& offer) {
    // The reply is not read, so the cost and the new size are worked out from the offer: with 10
    // places, a maximum of 50 becomes 60.
    Spend(offer.ItemId, offer.Price);
    GameDataManager::Instance().GirlMaxCount += offer.Places;
    if (const auto roster = UIManager::Instance().GetPanel<UIWarehouseGirlPanel>()) roster->RefreshGirlWarehouseSize();
    Raise(EventKey::RefreshCurrency);
}

std::shared_ptr<EggData> ReadEgg(const Json& egg) {
    return std::make_shared<EggData>(
        EggData{.EndTime = egg["time"].AsLong(), .EggId = egg["id"].AsText(), .SlotId = egg["slot"].AsInt()});
}

void RefreshHatchList(const Json& reply) {
    GameDataManager::Instance().RefreshEgg(ReadEach(reply["eggs"], ReadEgg));
    const BagItemList hatched = ReadItems(reply["monster_girls"], GameDataManager::CreateGirlItem);
    for (const BagItemPtr& girl : hatched) ItemHandle::AddNewBagItem(girl);
    // Opened only when something has hatched, since the same handler also serves a plain look at
    // the list and the start of an egg.
    if (!hatched.empty()) UIManager::Instance().OpenPanel<UIGetGirlPanel>(false, E_PanelLayer::Middle, {hatched});
    AddItems(reply["item_list"]);
}

void PostEgg(const char* path, int slot, const std::string& id) {
    Post(path, {{"slot", slot}, {"id", id}}, {Own(RefreshHatchList)});
}

}  // namespace

void GameClientManager::RequestHatchList() { Post("/hatch/info", {}, {Own(RefreshHatchList)}); }

void GameClientManager::StartHatchEgg(int slot, const std::string& id) { PostEgg("/hatch/start", slot, id); }

void GameClientManager::StopHatchEgg(int slot, const std::string& id) { PostEgg("/hatch/stop", slot, id); }

void GameClientManager::GetHatchEgg(int slot, const std::string& id) { PostEgg("/hatch/get", slot, id); }

void GameClientManager::SpeedUpEgg(int slot, const std::string& id) { PostEgg("/hatch/speedup", slot, id); }

void GameClientManager::AddGirlCount() {
    const std::optional<RosterOffer> offer = ReadRosterOffer();
    // An unusable config entry ends the purchase here, with the reported error but no dialog.
    if (!offer) return;
    if (ItemHandle::GetItemCount(offer->ItemId) < offer->Price) return TipHandle::ShowSmallTip("钻石不足");

    const std::string question = fmt::format("确认花费{0}钻石 增加魔物娘最大持有数量?\n扩容后魔物娘最大持有数量将变为{1}", offer->Price,
                                             GameDataManager::Instance().GirlMaxCount + offer->Places);
    // The offer is captured by value because the dialog and the reply both outlive this function.
    // The player is thus charged the same price that the question named, even if the config were
    // read differently later.
    const Action buy = [offer] { Post("/girl/warehouse", {}, {Then([offer] { OnAddGirlCountSuccess(*offer); })}); };
    TipHandle::ShowEnterTip("提示", question, buy, true);
}

void GameClientManager::GirlUpgrade(const std::string& uid, const ItemCounts& items, ReplyHandler callback) {
    std::vector<Form::TextMap> spent;
    // The map holds text only, so a count of 3 is sent as "3".
    for (const auto& [item, count] : items) spent.push_back({{"uid", item->ID}, {"count", std::to_string(count)}});
    Post("/girl/upgrade", {{"girl_uid", uid}, {"item_list", spent}}, {callback});
}

void GameClientManager::ResolveGirlList(const std::vector<std::string>& uids, ReplyHandler callback) {
    // DropMissingGirls comes last, after OnResolveItem has handled the reply and the caller's
    // callback has run, so the callback must not count on that step being done.
    Post("/girl/resolve", {{"uid_array", uids}},
         {Own(OnResolveItem), callback, Then([] { GameDataManager::Instance().DropMissingGirls(); })});
}
