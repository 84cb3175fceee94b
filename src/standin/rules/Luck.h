#pragma once

#include <vector>

#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "standin/rules/Role.h"

namespace standin {

/// An index drawn by weight; -1 when nothing has any.
int DrawIndex(RandomGenerator& dice, const std::vector<int>& weights);

/// An element drawn by the weight at the same place, or an empty one.
template <class T>
T Draw(RandomGenerator& dice, const std::vector<T>& choices, const std::vector<int>& weights) {
    return ElementOr(choices, DrawIndex(dice, weights));
}

/// Any one element, or an empty one.
template <class T>
T Draw(RandomGenerator& dice, const std::vector<T>& choices) {
    return ElementOr(choices, dice.Range(0, static_cast<int>(choices.size())));
}

/// Up to `count` different rows out of one group of a library table, drawn by their Weight.
template <class Library>
typename Library::Rows DrawRows(RandomGenerator& dice, int group, int count) {
    const auto rows = Where(Library::AllData(), [&](const Library* row) { return row->Group_id == group; });
    std::vector<int> weights = Map(rows, &Library::Weight);
    typename Library::Rows drawn;
    while (std::ssize(drawn) < count) {
        const int index = DrawIndex(dice, weights);
        if (index < 0) break;
        weights[index] = 0;
        drawn.push_back(rows[index]);
    }
    return drawn;
}

/// Up to `count` elements in a random order.
template <class T>
std::vector<T> Sample(RandomGenerator& dice, std::vector<T> choices, size_t count) {
    for (int left = static_cast<int>(choices.size()); left > 1; --left) {
        std::swap(choices[left - 1], choices[dice.Range(0, left)]);
    }
    if (choices.size() > count) choices.resize(count);
    return choices;
}

/// Rolls a row of ItemGroupCfg; nothing when there is no such row.
Amounts RollGroup(RandomGenerator& dice, int groupId);

}  // namespace standin
