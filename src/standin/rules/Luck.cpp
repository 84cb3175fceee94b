/*
 * Draws by weight and rolls loot groups. RollGroup walks a group's lucky entries, adding items to
 * one list and going down into nested groups, so the same item can appear in it more than once.
 */
#include "standin/rules/Luck.h"

#include <numeric>

#include "data/config/ItemTables.h"
#include "engine/core/Text.h"

namespace standin {
namespace {

constexpr int PickOne = 1;
constexpr int NestedGroup = 2;
constexpr int Certain = 1'000'000;
constexpr int DeepestNesting = 8;

std::vector<std::string> LuckyEntries(RandomGenerator& dice, const ItemGroupCfg& group) {
    if (group.Type == PickOne) return {Draw(dice, group.TypeValue, group.Weight)};
    std::vector<std::string> entries;
    for (size_t i = 0; i < group.TypeValue.size(); ++i) {
        // Each entry has its own roll, so several or none can come out. A weight of 250,000 is a
        // chance of one in four.
        if (dice.Range(0, Certain) < ElementOr(group.Weight, i)) entries.push_back(group.TypeValue[i]);
    }
    return entries;
}

void RollInto(Amounts& loot, RandomGenerator& dice, int groupId, int depth) {
    // The depth limit ends the recursion for a group that contains itself.
    if (depth > DeepestNesting || !ItemGroupCfg::HasData(groupId)) return;
    for (const std::string& entry : LuckyEntries(dice, *ItemGroupCfg::GetDataById(groupId))) {
        const auto numbers = Map(Split(entry, ':'), [](auto& text) { return ParseNumber<int>(text).value_or(0); });
        if (numbers.size() != 3) continue;
        const int kind = numbers[0], id = numbers[1], count = numbers[2];
        if (kind == NestedGroup) {
            // Every repeat is a fresh roll of the nested group, not one result multiplied.
            for (int roll = 0; roll < count; ++roll) RollInto(loot, dice, id, depth + 1);
        } else {
            loot.push_back({id, count});
        }
    }
}

}  // namespace

int DrawIndex(RandomGenerator& dice, const std::vector<int>& weights) {
    // With weights {2, 0, 3} the roll is 0 to 4. A roll of 2 falls to 0, stays 0 at the weightless
    // entry and goes below zero at index 2.
    int roll = dice.Range(0, std::accumulate(weights.begin(), weights.end(), 0));
    for (int index = 0; index < std::ssize(weights); ++index) {
        roll -= weights[index];
        if (roll < 0) return index;
    }
    return -1;
}

Amounts RollGroup(RandomGenerator& dice, int groupId) {
    Amounts loot;
    RollInto(loot, dice, groupId, 0);
    return loot;
}

}  // namespace standin
