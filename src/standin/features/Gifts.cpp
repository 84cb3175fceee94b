/*
 * Turns boxes, a reward code and direct requests into items through Grant. The three handlers are
 * independent of each other and reply with the resulting changes; for a box these include the
 * boxes used up.
 */
#include "standin/features/Gifts.h"

#include <algorithm>
#include <cctype>

#include "data/config/GlobalConstData.h"
#include "data/config/ItemTables.h"
#include "engine/core/Text.h"
#include "standin/rules/Bag.h"
#include "standin/rules/Luck.h"
#include "standin/rules/Refusal.h"
#include "standin/rules/Wire.h"

namespace standin::gifts {

Json OpenBox(Role& role, const Form& form) {
    // A copy, because the Id and Uid are still needed after Spend, which may use up the last box
    // of the stack.
    const Item box = OwnItem(role, form.Text("uid"));
    const int count = form.Count("count");
    Require(TreasureBoxCfg::HasData(box.Id), "该道具不能打开");
    Items changes = Spend(role, box.Uid, count);
    const Amounts content = ParseAmounts(Row<TreasureBoxCfg>(box.Id).Content);
    Amounts loot;
    // A random box draws one entry per box opened, so four boxes give four separate draws. Other
    // boxes give their whole content, multiplied by the count.
    if (KindOf(box.Id) == ItemType::RandomBox) {
        for (int opened = 0; opened < count; ++opened) loot.push_back(Draw(role.Dice, content));
    } else {
        loot = Times(content, count);
    }
    Append(changes, Grant(role, loot));
    return ItemsReply(changes);
}

Json RedeemCode(Role& role, const Form& form) {
    using namespace GlobalConstData;
    std::string code(Trim(form.Unchecked("code").AsText()));
    // The letters are taken as unsigned char because toupper is undefined for negative values,
    // which bytes of non-English text can have.
    std::ranges::transform(code, code.begin(), [](unsigned char letter) { return std::toupper(letter); });
    Require(code == "MOSSVALE", "兑换码无效");
    // The trimmed, upper-case form is what is remembered, so another spelling such as " mossvale "
    // counts as the same code.
    Require(role.UsedCodes.insert(code).second, "兑换码已使用");
    return ItemsReply(Grant(role, {{DiamondItemId, 500}, {GoldItemId, 10'000}, {CaptureItemId, 5}}));
}

Json AddItem(Role& role, const Form& form) {
    return ItemsReply(Grant(role, {{form.Int("item_id"), form.Int("item_count", 1)}}));
}

}  // namespace standin::gifts
