/*
 * Writes items, girls and skills as the JSON objects that replies are made of; a girl's skills go
 * through the list template, which calls Describe for each.
 */
#include "standin/rules/Wire.h"

#include "standin/rules/Bag.h"

namespace standin {

Json Describe(const Item& item) {
    Json json = Json::Object({{"item_id", item.Id}, {"item_count", item.Count}, {"uid", item.Uid}});
    // Only equipment has these fields, and Worn goes out as 0 or 1. The check reads the item
    // table, so an id without a row there ends in a Refusal.
    if (IsEquipment(item.Id)) json.Set("equip", int{item.Worn}).Set("suit", item.Suit).Set("entry_list", item.Entries);
    return json;
}

Json Describe(const ItemAmount& amount) { return Describe(Item{.Uid = "", .Id = amount.Id, .Count = amount.Count}); }

Json Describe(const Girl& girl) {
    return Json::Object({{"id", girl.Id},
                         {"uid", girl.Uid},
                         {"lv", girl.Level},
                         {"exp", girl.Exp},
                         {"talent", girl.Talents},
                         {"skill", Describe(girl.Skills)},
                         {"equip", ListOf(girl.Equipment)}});
}

Json Describe(const Skill& skill) {
    return Json::Object({{"id", skill.Id}, {"lv", skill.Level}, {"exp", 0}, {"slot", skill.Slot}});
}

}  // namespace standin
