#include "standin/host/RoleText.h"

#include <nlohmann/json.hpp>

#define STORED NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT

// These two belong to the global namespace, where their converters are looked for.
STORED(ItemAmount, Id, Count)
STORED(RandomGenerator, State)

namespace standin {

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

Role RoleFromText(const std::string& text) { return nlohmann::json::parse(text).get<Role>(); }

}  // namespace standin
