#pragma once

#include <algorithm>
#include <functional>
#include <ranges>
#include <utility>
#include <vector>

/// The element at an index, or the fallback when the list is too short.
template <class List, class Index>
typename List::value_type ElementOr(const List& list, Index index, typename List::value_type fallback = {}) {
    return std::cmp_greater_equal(index, 0) && std::cmp_less(index, list.size()) ? list[index] : fallback;
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

/// The first element that passes the test, or an empty one (null for pointers).
template <class List, class Test>
std::ranges::range_value_t<List> FirstWhere(const List& list, Test test) {
    const auto found = std::ranges::find_if(list, test);
    return found == std::ranges::end(list) ? std::ranges::range_value_t<List>() : *found;
}

template <class List, class Test>
std::vector<std::ranges::range_value_t<List>> Where(const List& list, Test test) {
    std::vector<std::ranges::range_value_t<List>> passed;
    std::ranges::copy_if(list, std::back_inserter(passed), test);
    return passed;
}

template <class List, class Convert>
auto Map(const List& list, Convert convert) {
    std::vector<std::remove_cvref_t<decltype(std::invoke(convert, *std::begin(list)))>> converted;
    for (const auto& element : list) converted.push_back(std::invoke(convert, element));
    return converted;
}
