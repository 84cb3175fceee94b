#pragma once

#include <set>
#include <vector>

#include "engine/core/Json.h"

/// A set of integers as a JSON array.
namespace CustomHashSetIntegerConverter {

inline std::set<int> ReadJson(const Json& array) {
    const std::vector<int> numbers = array.AsIntList();
    return {numbers.begin(), numbers.end()};
}

inline Json WriteJson(const std::set<int>& numbers) { return std::vector(numbers.begin(), numbers.end()); }

}  // namespace CustomHashSetIntegerConverter
