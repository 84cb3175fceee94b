/*
 * Converts a role to JSON text and back through converters that a macro generates from lists of
 * fields. Converting the role converts all that it holds, so each type of its own inside it needs
 * a list too.
 */
#include "standin/host/RoleText.h"

#include <nlohmann/json.hpp>
#include <optional>

// The field names become the JSON keys, so a renamed field no longer finds its stored value and
// takes the default, without an error.
#define STORED NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT

// Something that may be missing is stored as null. This version of the library has no converter for it.
NLOHMANN_JSON_NAMESPACE_BEGIN
template <class T>
struct adl_serializer<std::optional<T>> {
    template <class Json>
    static void to_json(Json& json, const std::optional<T>& value) {
        json = value ? Json(*value) : Json(nullptr);
    }
    template <class Json>
    static void from_json(const Json& json, std::optional<T>& value) {
        value = json.is_null() ? std::nullopt : std::optional<T>(json.template get<T>());
    }
};
NLOHMANN_JSON_NAMESPACE_END

// These two belong to the global namespace, where their converters are looked for.
STORED(ItemAmount, Id, Count)
STORED(RandomGenerator, State)

namespace standin {

// A type comes before those that hold it, because its converter has to be known when theirs is
// compiled.
STORED(Item, Uid, Id, Count, Worn, Suit, Entries)
STORED(Skill, Id, Level, Slot)
STORED(Girl, Uid, Id, Level, Exp, Talents, Skills, Equipment)
STORED(Stage, Chapter, Level)
STORED(Job, Recipe, Ordered, Ready, Since, UnitCost)
STORED(Building, Type, Level, Workers, Jobs)
STORED(Egg, Id, Due)
STORED(Letter, Id, Title, Content, Attachments, Expires, Read, Taken)
STORED(QuestBook, Deeds, Tasks, Milestones)
STORED(DailyState, BossTries, ArenaTries, TowerTries, QuickIdles, Quests)
STORED(ArenaState, Division, Points, Rewarded, Team)
STORED(TowerState, FloorsCleared, Team)
STORED(Role, Name, Avatar, Created, Now, Dice, Serial, Bag, Untold, Unsent, SlotLevels, Skills, Girls, GirlRoom, Eggs,
       Current, Cleared, IdleSince, Town, Arena, Tower, MainQuest, Career, Today, SignedDays, Mail, Shelves,
       PaidProducts, UncheckedProducts, UsedCodes)

std::string RoleToText(const Role& role) { return nlohmann::json(role).dump(); }

// Throws if the text is not JSON or a value has the wrong type. The id is not among the listed
// fields, so the caller has to set it, as Store::RoleOf does.
Role RoleFromText(const std::string& text) { return nlohmann::json::parse(text).get<Role>(); }

}  // namespace standin
