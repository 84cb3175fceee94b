/*
 * Moves eggs from the bag into numbered slots and turns them into girls when their time has come.
 * Start spends the egg item and stores its id and due time in role.Eggs; from there Stop gives the
 * item back, SpeedUp brings the due time forward for a price, and Collect recruits the girls. The
 * handlers answer through Reply, which lists the eggs in the slots after the change.
 */
#include "standin/features/Hatchery.h"

#include "data/config/GirlTables.h"
#include "standin/features/Girls.h"
#include "standin/rules/Bag.h"
#include "standin/rules/Luck.h"
#include "standin/rules/Refusal.h"
#include "standin/rules/Wire.h"

namespace standin::hatchery {
namespace {

constexpr int SlotCount = 4;

Json Reply(const Role& role, const Items& changes = {}) {
    Json eggs = Json::Array();
    for (const auto& [slot, egg] : role.Eggs) {
        eggs.Add(Json::Object({{"id", std::to_string(egg.Id)}, {"slot", slot}, {"time", egg.Due}}));
    }
    return ItemsReply(changes).Set("eggs", eggs);
}

/// Once it lies in a slot, an egg is named by its item id and no longer by its uid.
Egg& NamedEgg(Role& role, const Form& form) {
    const auto found = role.Eggs.find(form.Int("slot"));
    // The id must match as well as the slot, so a request about an egg that has since been
    // replaced by a different kind is refused.
    Require(found != role.Eggs.end() && found->second.Id == form.Int("id"), "这里没有这枚蛋");
    return found->second;
}

Egg TakeEgg(Role& role, const Form& form) {
    // Copied before the erase, which ends the life of the egg that the reference from NamedEgg
    // points to.
    const Egg egg = NamedEgg(role, form);
    role.Eggs.erase(form.Int("slot"));
    return egg;
}

}  // namespace

Json Info(Role& role, const Form&) { return Reply(role); }

Json Start(Role& role, const Form& form) {
    const int slot = form.Int("slot", 1, SlotCount);
    const Item egg = OwnItem(role, form.Text("id"), ItemType::MonsterGirlEgg);
    Require(!role.Eggs.contains(slot), "这里已经在孵化了");
    // Due is a point in time, not a remaining duration: an egg that takes 600, started at 1000, is
    // due at 1600. It therefore needs no updating while the role is away.
    role.Eggs[slot] = {egg.Id, role.Now + Row<MonsterEggCfg>(egg.Id).Time};
    return Reply(role, Spend(role, egg.Uid, 1));
}

// The time already spent is not kept: the egg returns as a plain item, and Start would count its
// full time again.
Json Stop(Role& role, const Form& form) { return Reply(role, Grant(role, {{TakeEgg(role, form).Id, 1}})); }

Json SpeedUp(Role& role, const Form& form) {
    Egg& egg = NamedEgg(role, form);
    Require(egg.Due > role.Now, "孵化已经完成");
    // Collect accepts a due time equal to the present, so the egg can be collected at once.
    egg.Due = role.Now;
    return Reply(role, Charge(role, PairAmounts(Row<MonsterEggCfg>(egg.Id).SpeedUpCost)));
}

Json Collect(Role& role, const Form& form) {
    const Egg egg = TakeEgg(role, form);
    Require(egg.Due <= role.Now, "孵化尚未完成");
    Require(girls::HasRoom(role), "魔物娘数量已达上限");
    std::vector<Girl> hatched;
    for (const ItemAmount& girl : RollGroup(role.Dice, Row<MonsterEggCfg>(egg.Id).MonsterGirlGroup)) {
        hatched.push_back(girls::Recruit(role, girl.Id));
    }
    return Reply(role).Set("monster_girls", Describe(hatched));
}

}  // namespace standin::hatchery
