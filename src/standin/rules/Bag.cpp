/*
 * Turns amounts into changes of a role's bag and looks up what the bag holds. Gains and costs both
 * go through Totals first, so an item listed twice is handled as one amount. Grant then adds to
 * stacks or makes separate pieces, while Charge picks entries and takes from each through Spend.
 * What changed comes back as Items, with negative counts for what was taken. Lookups by item id go
 * through Row, so an id without a row in the item table ends in a Refusal.
 */
#include "standin/rules/Bag.h"

#include <algorithm>
#include <climits>

#include "data/config/EquipTables.h"
#include "data/config/GeneralTables.h"
#include "data/config/GlobalConstData.h"
#include "data/config/HeroTables.h"
#include "data/config/ItemTables.h"
#include "standin/rules/Luck.h"
#include "standin/rules/Refusal.h"

namespace standin {
namespace {

constexpr int64_t LargestStack = INT_MAX;  // counts travel as 32-bit numbers
constexpr int64_t MostPiecesAtOnce = 999;

// Stones do not stack because the client drops the whole bag entry of a stone that it uses.
bool Stacks(int itemId) { return !IsEquipment(itemId) && KindOf(itemId) != ItemType::SuitStone; }

// The item's name is looked up as a text key, and shown as it stands when the text table has no
// such row.
std::string Shortage(int itemId) {
    const std::string& name = Row<ItemCfg>(itemId).Name;
    return (TextCfg::HasData(name) ? TextCfg::GetDataById(name)->Simplified_Chinese : name) + "不足";
}

/// One amount for each item, with boxes of experience opened.
Amounts Totals(const Role& role, const Amounts& amounts) {
    Amounts totals;
    for (ItemAmount amount : amounts) {
        // Zero and negative amounts end here, so neither Grant nor Charge has to deal with them.
        if (amount.Count <= 0) continue;
        if (KindOf(amount.Id) == ItemType::ExpBox) {
            // A box is worth the ExpShare of the player's present level: with a share of 50, three
            // boxes become 150 experience. The role is not changed in this loop, so boxes in one
            // list are all opened at the same level, and their yield joins other experience in the
            // list.
            amount = {GlobalConstData::ExpItemId, amount.Count * Row<LvCfg>(PlayerLevel(role)).ExpShare};
        }
        const auto total = std::ranges::find(totals, amount.Id, &ItemAmount::Id);
        if (total == totals.end()) {
            totals.push_back(amount);
        } else {
            total->Count += amount.Count;
        }
    }
    return totals;
}

// The raised Serial makes the uid unique among pieces, and the prefix "p" keeps it apart from the
// "s" of stacks. The entries are different rows of one library group, fewer than asked for when
// the group runs out.
Item AddPiece(Role& role, const ItemCfg& row) {
    Item piece{.Uid = "p" + std::to_string(++role.Serial), .Id = row.Id, .Count = 1};
    piece.Entries = Map(DrawRows<EquipEntryLibraryCfg>(role.Dice, row.SpecialTermLibrary, row.NumberSpecialTerms),
                        &EquipEntryLibraryCfg::EntryId);
    if (role.Dice.Range(0.0f, 1.0f) < row.SetProbability) {
        // At most one row is drawn, so the loop runs once or not at all. Suit stays 0 when the
        // group has nothing to draw.
        for (const auto* suit : DrawRows<EquipSuitLibraryCfg>(role.Dice, row.KitLocker, 1)) piece.Suit = suit->SuitId;
    }
    return role.Bag.emplace_back(piece);
}

// The uid is made from the item id, so an item has one stack. The gain is cut to the room left
// below LargestStack: with 10 to go, a gain of 50 adds 10, and the change returned says 10, so
// that the client's count stays equal to this one.
Item AddToStack(Role& role, ItemAmount gain) {
    const Item change{.Uid = "s" + std::to_string(gain.Id),
                      .Id = gain.Id,
                      .Count = std::min(gain.Count, LargestStack - Held(role, gain.Id))};
    const auto stack = std::ranges::find(role.Bag, change.Uid, &Item::Uid);
    if (stack == role.Bag.end()) {
        role.Bag.push_back(change);
    } else {
        stack->Count += change.Count;
    }
    return change;
}

}  // namespace

Amounts ParseAmounts(const std::vector<std::string>& texts) {
    Amounts amounts;
    for (const std::string& text : texts) {
        if (const auto amount = CfgHandle::ParseItem(text)) amounts.push_back(*amount);
    }
    return amounts;
}

Amounts PairAmounts(const std::vector<int>& numbers) {
    Amounts amounts;
    // A last number without a partner is left out: {5, 2, 7} gives two of item 5 and nothing for
    // the 7.
    for (size_t i = 0; i + 1 < numbers.size(); i += 2) amounts.push_back({numbers[i], numbers[i + 1]});
    return amounts;
}

Amounts Times(Amounts amounts, int64_t factor) {
    for (ItemAmount& amount : amounts) amount.Count *= factor;
    return amounts;
}

ItemType KindOf(int itemId) { return static_cast<ItemType>(Row<ItemCfg>(itemId).Type); }

bool IsEquipment(int itemId) {
    const ItemType kind = KindOf(itemId);
    return kind == ItemType::Equip || kind == ItemType::MonsterGirlEquip;
}

int SlotOf(const Item& piece) { return Row<ItemCfg>(piece.Id).Sheath; }

// Adds up all entries of the item, so worn pieces count too, although Charge will not take them.
int64_t Held(const Role& role, int itemId) {
    int64_t held = 0;
    for (const Item& item : role.Bag) held += item.Id == itemId ? item.Count : 0;
    return held;
}

// The reference points into role.Bag. Adding an entry or erasing one can leave it dangling, so
// don't keep it across Grant, Charge or Spend.
Item& OwnItem(Role& role, const std::string& uid) {
    const auto item = std::ranges::find(role.Bag, uid, &Item::Uid);
    Require(item != role.Bag.end(), "没有这个道具");
    return *item;
}

Item& OwnItem(Role& role, const std::string& uid, ItemType kind) {
    Item& item = OwnItem(role, uid);
    Require(KindOf(item.Id) == kind, "道具类型不符");
    return item;
}

// The level is not stored but worked out from the experience held, and relies on the rows being in
// order of level. With rows costing 100, 200 and 300, a player holding 150 pays for the first,
// falls short on the second and is level 2. Exactly 100 gives level 2 as well. Past the end of the
// table, the last row's level stays.
int PlayerLevel(const Role& role) {
    int64_t exp = Held(role, GlobalConstData::ExpItemId);
    int level = 0;
    for (const LvCfg* row : LvCfg::AllData()) {
        level = row->Id;
        exp -= row->Exp;
        if (exp < 0) break;
    }
    return level;
}

Items Grant(Role& role, const Amounts& gains) {
    Items changes;
    for (const ItemAmount& gain : Totals(role, gains)) {
        Require(KindOf(gain.Id) != ItemType::MonsterGirl, "魔物娘只能捕捉或孵化");
        if (Stacks(gain.Id)) {
            changes.push_back(AddToStack(role, gain));
        } else {
            // Each piece becomes a bag entry of its own, so this bounds the loop below.
            Require(gain.Count <= MostPiecesAtOnce, "一次获得的数量过多");
            for (int made = 0; made < gain.Count; ++made) changes.push_back(AddPiece(role, Row<ItemCfg>(gain.Id)));
        }
    }
    return changes;
}

Items Charge(Role& role, const Amounts& costs) {
    Items changes;
    for (ItemAmount cost : Totals(role, costs)) {
        while (cost.Count > 0) {
            // This has to be a copy, because Spend may erase the entry while its uid and count are
            // still needed. An empty uid means that no entry that is not worn was found.
            const Item item = FirstWhere(role.Bag, [&](const Item& held) { return held.Id == cost.Id && !held.Worn; });
            if (item.Uid.empty()) throw Refusal(Shortage(cost.Id));
            Append(changes, Spend(role, item.Uid, std::min(cost.Count, item.Count)));
            // Subtracts the whole entry, not just the part spent. A cost of 5 met by a stack of 8
            // drops to -3, which ends the loop; a cost of 3 met by single pieces goes round three
            // times.
            cost.Count -= item.Count;
        }
    }
    return changes;
}

Items Spend(Role& role, const std::string& uid, int64_t count) {
    Item& item = OwnItem(role, uid);
    if (item.Count < count) throw Refusal(Shortage(item.Id));
    item.Count -= count;
    // Built before the erase below, which can move entries and leave the reference pointing at
    // another one or past the end.
    const Item change{.Uid = item.Uid, .Id = item.Id, .Count = -count};
    std::erase_if(role.Bag, [](const Item& held) { return held.Count == 0; });
    return {change};
}

Items PayForAttempt(Role& role, const DailyAttempts& rule, int& used) {
    // NextCost gets the number of attempts before this one, so 0 for the first of the day. No cost
    // means that the attempt is free.
    const auto cost = rule.NextCost(used++);
    return cost ? Charge(role, {*cost}) : Items();
}

}  // namespace standin
