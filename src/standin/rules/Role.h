#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/config/CfgHandle.h"
#include "data/config/Enums.h"
#include "engine/core/Random.h"
#include "standin/rules/Calendar.h"

namespace standin {

using Amounts = std::vector<ItemAmount>;

/// A stack or a single piece in the bag. In a reply it is a change, and a cost has a negative count.
struct Item {
    std::string Uid;
    int Id = 0;
    int64_t Count = 0;
    bool Worn = false;
    int Suit = 0;
    std::vector<int> Entries = {};
};
using Items = std::vector<Item>;

struct Skill {
    int Id = 0;
    int Level = 0;
    int Slot = 0;  ///< 0 while it is not equipped.
};

struct Girl {
    std::string Uid;
    int Id = 0;
    int Level = 1;
    int Exp = 0;
    std::vector<int> Talents = {};
    std::vector<Skill> Skills = {};
    std::array<std::string, 3> Equipment = {};  ///< Uids of her weapon, armour and ring.
};

struct Stage {
    int Chapter = 0;
    int Level = 0;

    auto operator<=>(const Stage&) const = default;
};

/// What one production slot is doing. A gathering building has a single one, without a recipe.
struct Job {
    int Recipe = 0;
    int Ordered = 0;  ///< Units not yet collected, the ready ones included.
    int Ready = 0;
    Time Since = 0;  ///< When work on the next unit began.
    Amounts UnitCost = {};
};

struct Building {
    E_BuildingType Type{};
    int Level = 0;
    std::array<std::string, 3> Workers = {};
    std::map<int, Job> Jobs = {};  ///< By slot, from 1.
};

struct Egg {
    int Id = 0;
    Time Due = 0;
};

struct Letter {
    int Id = 0;
    std::string Title;
    std::string Content;
    Amounts Attachments;
    Time Expires = 0;
    bool Read = false;
    bool Taken = false;
};

/// The goods on sale in one store, each with how many were bought.
using Shelf = std::map<int, int>;

/// What has been done towards a list of quests, and what has been claimed for it.
struct QuestBook {
    std::map<std::pair<E_QuestType, E_BuildingType>, int> Deeds;
    std::set<int> Tasks;
    std::set<int> Milestones;
};

/// Everything that starts afresh at midnight.
struct DailyState {
    int BossTries = 0;
    int ArenaTries = 0;
    int TowerTries = 0;
    int QuickIdles = 0;
    QuestBook Quests;
};

struct ArenaState {
    int Division = 0;
    int Points = 0;
    std::set<int> Rewarded;
    std::array<std::string, 3> Team;
};

struct TowerState {
    std::map<int, int> FloorsCleared;  ///< By tower.
    std::array<std::string, 2> Team;
};

/// All that the server knows about one player on one server.
struct Role {
    int Id = 0;
    std::string Name;
    int Avatar = 0;
    Time Created = 0;
    Time Now = 0;  ///< The time of the request being served; between requests, of the last one.
    RandomGenerator Dice;
    int Serial = 0;  ///< The last number given to a piece, a girl or a letter.

    Items Bag;
    Items Untold;    ///< Costs already taken that the client learns of with its next heartbeat.
    Amounts Unsent;  ///< Purchases that wait for the next heartbeat.
    std::map<int, int> SlotLevels;
    std::vector<Skill> Skills;
    std::vector<Girl> Girls;
    int GirlRoom = 0;
    std::map<int, Egg> Eggs;  ///< By slot, from 1.

    Stage Current;
    Stage Cleared;
    std::optional<Time> IdleSince;  ///< Paid for up to here. None until the role first enters the game.
    std::map<E_BuildingType, Building> Town;
    ArenaState Arena;
    TowerState Tower;

    int MainQuest = 0;
    QuestBook Career;  ///< Since the role was made: for the main line and the newcomer's seven days.
    DailyState Today;
    std::set<int> SignedDays;

    std::vector<Letter> Mail;
    std::map<int, Shelf> Shelves;  ///< By store.
    std::set<int> PaidProducts;
    std::vector<int> UncheckedProducts;  ///< Paid for since the client last asked.
    std::set<std::string> UsedCodes;
};

}  // namespace standin
