/*
 * Follows the things a role owns, from gear, skills and girls to eggs, shop goods, top-ups and
 * mail, through being gained, used and spent. Tests get their items from Spare or /test/addProp,
 * act on them by request, and then look at a fresh Enter or at Bag, the fixture's own record of
 * the items. Where a reply does not carry a cost, the test takes it from that record with Deduct,
 * or Held would go on counting items that are spent.
 */
#include "data/config/EquipTables.h"
#include "data/config/GirlTables.h"
#include "data/config/GlobalConstData.h"
#include "data/config/ItemTables.h"
#include "data/config/ShopTables.h"
#include "data/config/StageTables.h"
#include "engine/core/Lists.h"
#include "standin/Player.h"
#include "standin/rules/Bag.h"

namespace standin {
namespace {

using namespace GlobalConstData;
using Belongings = Player;

TEST_F(Belongings, WearingAPieceTakesTheOldOneOffAndAStoneGivesItASuit) {
    Begin(true);
    const std::string piece = Spare(ItemType::Equip), stone = Spare(ItemType::SuitStone);
    const int slot = ItemCfg::GetDataById(Bag[piece].Id)->Sheath;
    const int suit = EquipSuitStoneCfg::GetDataById(Bag[stone].Id)->SuitId;
    // Sheath names the one slot a piece fits, so the slot next to it has to be refused.
    EXPECT_EQ(Refused("/player/equip", {{"uid", piece}, {"slot", slot + 1}}), "装备部位不符");
    Ask("/player/equip", {{"uid", piece}, {"slot", slot}});
    EXPECT_EQ(Refused("/town/resolve", {{"uid_array", std::vector{piece}}}), "穿戴中的装备不能分解");
    EXPECT_EQ(Bag[stone].Count, 1) << "the client drops a used stone's whole entry";
    Ask("/player/suit_add", {{"equip_uid", piece}, {"stone_uid", stone}});

    EXPECT_EQ(Find(Enter()["item_list"], "uid", piece)["suit"].AsInt(), suit);
    EXPECT_FALSE(Bag.contains(stone));
    // Among the items for this slot only the new piece may be worn. A second worn one would mean
    // that the old piece was never taken off.
    for (const auto& [uid, item] : Bag) {
        if (ItemCfg::GetDataById(item.Id)->Sheath != slot) continue;
        EXPECT_EQ(item.Worn, uid == piece);
    }
}

TEST_F(Belongings, SkillsAreLearnedFromChipsAndPushEachOtherOutOfASlot) {
    Begin();
    // For a new role this first upgrade teaches a skill, which therefore starts at level 1.
    const Json first = Ask("/player/skill_upgrade")["skill_list"].Elements().at(0);
    EXPECT_EQ(first["lv"].AsInt(), 1);
    EXPECT_EQ(Refused("/player/skill_equip", {{"skill_id", first["id"]}, {"slot", 6}}), "技能栏尚未解锁");
    Ask("/player/skill_equip", {{"skill_id", first["id"]}, {"slot", 1}});
    // Hands out 99 of every skill chip, enough for the equipped skill to reach level 2 and for at
    // least one more to be learned.
    for (const ItemCfg* item : ItemCfg::AllData()) {
        if (KindOf(item->Id) == ItemType::SkillChip) Ask("/test/addProp", {{"item_id", item->Id}, {"item_count", 99}});
    }
    const Json raised = Ask("/player/skill_upgrade")["skill_list"];
    EXPECT_EQ(Find(raised, "slot", 1)["lv"].AsInt(), 2);
    // Slot 0 marks a skill that is not equipped.
    const Json other = Find(raised, "slot", 0)["id"];
    Ask("/player/skill_equip", {{"skill_id", other}, {"slot", 1}});
    // Taking the second skill off shows whether it really replaced the first: had both been in
    // slot 1, the first would still be found there.
    Ask("/player/skill_unequip", {{"skill_id", other}});
    EXPECT_FALSE(Find(Enter()["skill_list"], "slot", 1).Exists());
}

TEST_F(Belongings, CapturingStopsAtTheItemsHeldAndAtTheRoomLeft) {
    Begin();
    const auto capture = [&] {
        const std::vector crews(3, CaptureCrewCfg::AllData().front()->Id);
        const auto caught = std::ssize(Ask("/battle/girl_get", {{"capture_id", crews}})["monster_girls"].Elements());
        // The reply does not report the items spent, so as many as there were girls caught are
        // taken off the fixture's record. Without this the loop below would never see them run
        // out.
        if (caught > 0) Deduct(UidOf(CaptureItemId), caught);
        return caught;
    };
    while (Held(CaptureItemId) > 0) ASSERT_GT(capture(), 0);
    Ask("/test/addProp", {{"item_id", CaptureItemId}, {"item_count", 1}});
    // Three crews are sent with one item between them, so just one girl can be caught.
    EXPECT_EQ(capture(), 1);

    Ask("/test/addProp", {{"item_id", CaptureItemId}, {"item_count", 99}});
    // Goes on until the room is full and a capture brings nobody. The check of girl_maxcount
    // afterwards shows that it was the room that ran out, not the 99 items.
    while (capture() > 0) {
    }
    const Json entry = Enter();
    EXPECT_EQ(std::ssize(entry["monster_girls"].Elements()), entry["girl_maxcount"].AsInt());
    Ask("/girl/warehouse");
    // The price of the larger warehouse is the second number of MonsterGirlCost. It is taken off
    // by hand, as with the capture items.
    Deduct(UidOf(DiamondItemId), GlobalConst::Ints("MonsterGirlCost").at(1));
    // A full crew of three fits again, so the room has grown by at least three places.
    EXPECT_EQ(capture(), 3);
}

TEST_F(Belongings, AGirlLevelsUpByTheTable) {
    Begin(true);
    const Json novice = Find(Enter()["monster_girls"], "lv", 1)["uid"];
    const MonsterGirlLevelUpItemCfg& treat = *MonsterGirlLevelUpItemCfg::AllData().front();
    // Adds one treat to the rounded quotient so that the level is surely passed. If 100 are needed
    // and a treat gives 30, that is 100 / 30 + 1 = 4 treats, or 120, and 20 stay as experience on
    // level 2.
    const int needed = MonsterGirlLevelUpCfg::GetDataById(1)->Exp, count = needed / treat.Exp + 1;
    const std::vector portions{Json::Object({{"uid", UidOf(treat.Id)}, {"count", std::to_string(count)}})};
    Ask("/girl/upgrade", {{"girl_uid", novice}, {"item_list", portions}});
    // Worked out before the next Enter brings the server's own count, which must then agree with
    // it.
    const int64_t left = Held(treat.Id) - count;

    const Json girl = Find(Enter()["monster_girls"], "uid", novice);
    EXPECT_EQ(girl["lv"].AsInt(), 2);
    EXPECT_EQ(girl["exp"].AsInt(), count * treat.Exp - needed);
    EXPECT_EQ(Held(treat.Id), left);
}

TEST_F(Belongings, ADismantledGirlLeavesHerTeamsHerPostAndHerEquipment) {
    Begin(true);
    // Takes a girl from the attack team, then gives her a piece and a post, so that dismantling
    // her has to clear up in several places.
    const std::string uid = Enter()["team_atk"].AsTextList().at(0), piece = Spare(ItemType::MonsterGirlEquip);
    Ask("/girl/equip", {{"uid", uid}, {"item_uid", piece}});
    Ask("/town/work", {{"building_id", 1}, {"uid", uid}, {"index", 0}});
    EXPECT_FALSE(Ask("/girl/resolve", {{"uid_array", std::vector{uid}}})["item_list"].Elements().empty());
    // Naming her in a team after she is gone must not bring her back.
    Ask("/battle/girl_team", {{"team_atk", std::vector{uid}}});

    // Searches everything as text, so a leftover is found wherever it sits. The quotes around the
    // uid keep a short one such as 12 from matching inside 123.
    const std::string everything = Enter().Dump() + Ask("/town/info", {{"id", 0}}).Dump() + Ask("/tower/getList").Dump();
    EXPECT_EQ(everything.find('"' + uid + '"'), std::string::npos);
    // Her piece outlives her and is free for someone else.
    EXPECT_FALSE(Bag.at(piece).Worn);
}

TEST_F(Belongings, AnEggIsSpentRefundedHurriedAndHatched) {
    Begin(true);
    const std::string uid = Spare(ItemType::MonsterGirlEgg);
    const int64_t eggs = Bag[uid].Count, diamonds = Held(DiamondItemId);
    // An egg is put in by the uid of its stack, but once it lies in the slot it is named by its
    // item id, sent as text.
    const Fields start{{"slot", 3}, {"id", uid}}, inSlot{{"slot", 3}, {"id", std::to_string(Bag[uid].Id)}};
    Ask("/hatch/start", start);
    // The slot is taken now, so the same request must not spend a second egg; the count after the
    // stop would show it.
    Refused("/hatch/start", start);
    Ask("/hatch/stop", inSlot);
    EXPECT_EQ(Bag[uid].Count, eggs);

    Ask("/hatch/start", start);
    EXPECT_EQ(Refused("/hatch/get", inSlot), "孵化尚未完成");
    Ask("/hatch/speedup", inSlot);
    EXPECT_LT(Held(DiamondItemId), diamonds);
    const Json hatched = Ask("/hatch/get", inSlot);
    EXPECT_FALSE(hatched["monster_girls"].Elements().at(0)["skill"].Elements().empty());
    EXPECT_FALSE(Find(hatched["eggs"], "slot", 3).Exists());
}

TEST_F(Belongings, BoxesAreSpentWhenOpened) {
    Begin(true);
    for (const ItemType kind : {ItemType::Box, ItemType::RandomBox}) {
        const std::string uid = Spare(kind);
        // Asking for one more than there are must open none, since the whole stack is opened next.
        Refused("/item/box_open", {{"uid", uid}, {"count", Bag[uid].Count + 1}});
        EXPECT_GT(Ask("/item/box_open", {{"uid", uid}, {"count", Bag[uid].Count}})["item_list"].Elements().size(), 1u);
        EXPECT_FALSE(Bag.contains(uid));
    }
}

TEST_F(Belongings, AShopLimitHoldsUntilTheShelfIsRenewed) {
    Begin(true);
    const auto* store = FirstWhere(StoreCfg::AllData(), [](auto* row) { return row->FreshType == 1; });
    const auto firstOffer = [&] { return Ask("/shop/tab", {{"store_id", store->Id}})["goods"].Elements().at(0); };
    // The shelf is renewed in two ways: the first turn uses the refresh request, the second moves
    // the clock to the offer's end_time.
    for (const bool paid : {true, false}) {
        // The offer is looked up anew in each turn, as a renewed shelf may begin with other goods.
        // Price holds the item to pay with and then the amount for one.
        const GoodsCfg& goods = *GoodsCfg::GetDataById(firstOffer()["id"].AsInt());
        const int64_t money = Held(goods.Price[0]);
        // Buys the whole limit at once, so that a single one more is too many.
        Ask("/shop/buy", {{"store_id", store->Id}, {"goods_id", goods.Id}, {"count", goods.LimitNum}});
        EXPECT_EQ(Held(goods.Price[0]), money - goods.LimitNum * goods.Price[1]);
        EXPECT_EQ(Refused("/shop/buy", {{"store_id", store->Id}, {"goods_id", goods.Id}, {"count", 1}}), "超出限购数量");
        if (paid) {
            Ask("/shop/refresh", {{"store_id", store->Id}});
        } else {
            Now = firstOffer()["end_time"].AsLong();
        }
        EXPECT_EQ(firstOffer()["buy_count"].AsInt(), 0);
    }
}

TEST_F(Belongings, ATopUpArrivesWithTheHeartbeatAndItsBonusOnlyOnce) {
    Begin();
    const PaymentCfg& product = *PaymentCfg::AllData().front();
    const ItemAmount bought = ParseAmounts(product.Product).at(0), bonus = ParseAmounts(product.FistBuyProduct).at(0);
    const int64_t before = Held(bought.Id);
    const Fields forAnn{{"qv_user_id", "ann"}, {"product_id", product.Id}, {"count", 1}};
    const std::string ann = Token;
    // Bob's token with an order in Ann's name must be refused, and so must no token at all. Ann's
    // token is kept aside and put back for the real purchases.
    Token = Ask("/user/login-qv", {{"qv_user_id", "bob"}, {"qv_sign", "bob's"}})["token"].AsText();
    EXPECT_EQ(Refused("/standin/pay", forAnn), "账号不符");
    Token.clear();
    EXPECT_EQ(Refused("/standin/pay", forAnn), "登录已失效，请重新登录");
    Token = ann;
    for (int time = 0; time < 2; ++time) Ask("/standin/pay", forAnn);
    EXPECT_EQ(Ask("/pay/check-pay")["product_ids"].Elements().size(), 2u);
    // Paying changes nothing in the bag yet; the goods come with the heartbeat.
    EXPECT_EQ(Held(bought.Id), before);
    Ask("/role/heartbeat");
    // Two purchases bring the product twice but the first-time bonus once: with 100 bought and a
    // bonus of 50, that is 250 and not 300.
    EXPECT_EQ(Held(bought.Id), before + 2 * bought.Count + bonus.Count);
}

TEST_F(Belongings, MailAndCodesPayOnce) {
    Begin();
    const auto ids = Map(Ask("/mail").Elements(), [](const Json& letter) { return letter["mail_id"].AsInt(); });
    for (const int id : ids) Ask("/mail/read", {{"mail_id", id}});
    // The fallback of -1 makes a missing has_mail fail here, where a plain 0 would pass. Reading
    // the letters is enough to clear the mark, although their attachments still wait.
    EXPECT_EQ(Ask("/role/heartbeat")["has_mail"].AsInt(-1), 0);
    EXPECT_FALSE(Ask("/mail/delete").Elements().empty()) << "attachments that wait are kept";
    EXPECT_FALSE(Ask("/mail/get", {{"mail_id", ids}})["item_list"].Elements().empty());
    EXPECT_TRUE(Ask("/mail/get", {{"mail_id", ids}})["item_list"].Elements().empty());
    EXPECT_EQ(Ask("/mail/delete").Dump(), "[]");

    EXPECT_EQ(Refused("/gift/code", {{"code", "nope"}}), "兑换码无效");
    Ask("/gift/code", {{"code", "MOSSVALE"}});
    // Case and the space in front make no difference, so this counts as the code that was just
    // used.
    EXPECT_EQ(Refused("/gift/code", {{"code", " mossvale"}}), "兑换码已使用");
}

TEST_F(Belongings, ALetterThatCarriesNothingIsTakenOnlyOnceOpened) {
    Begin();
    const std::vector<Json> letters = Ask("/mail").Elements();
    // Finds the letter with attachments for true and the one without for false: it picks the first
    // whose list being empty differs from the flag.
    const auto idOf = [&](bool carries) {
        return FirstWhere(letters, [&](const Json& letter) {
            return letter["item_list"].Elements().empty() != carries;
        })["mail_id"].AsInt();
    };
    const int gift = idOf(true), note = idOf(false);
    ASSERT_TRUE(gift && note) << "a new role is sent a letter with attachments and one without";
    const auto marks = [&](int id) {
        const Json letter = Find(Ask("/mail"), "mail_id", id);
        return std::pair(letter["is_read"].AsInt(), letter["is_get"].AsInt());
    };
    const std::vector ids{gift, note};

    // Takes both letters in one request. The gift becomes read and taken together, while the note
    // is passed over without a refusal.
    Ask("/mail/get", {{"mail_id", ids}});
    EXPECT_EQ(marks(gift), std::pair(1, 1));
    EXPECT_EQ(marks(note), std::pair(0, 0)) << "nothing was taken from it, and it was never opened";
    EXPECT_EQ(Ask("/role/heartbeat")["has_mail"].AsInt(-1), 1);

    Ask("/mail/get", {{"mail_id", std::vector{note}}});
    EXPECT_EQ(marks(note), std::pair(0, 0)) << "its own button is pressed only after it was opened";

    // The letter's popup marks it read as it opens, and its button then takes it.
    Ask("/mail/read", {{"mail_id", note}});
    EXPECT_TRUE(Ask("/mail/get", {{"mail_id", std::vector{note}}})["item_list"].Elements().empty());
    EXPECT_EQ(marks(note), std::pair(1, 1)) << "taken, so its button stays gone after the next list";
    EXPECT_EQ(Ask("/mail/delete").Dump(), "[]");
}

}  // namespace
}  // namespace standin
