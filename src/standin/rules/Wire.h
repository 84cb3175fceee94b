#pragma once

#include "engine/core/Json.h"
#include "standin/rules/Role.h"

namespace standin {

// The forms in which items, girls and skills go to the client.

Json Describe(const Item& item);
/// For showing only: it has no uid.
Json Describe(const ItemAmount& amount);
Json Describe(const Girl& girl);
Json Describe(const Skill& skill);

template <class T>
Json Describe(const std::vector<T>& things) {
    Json list = Json::Array();
    for (const T& thing : things) list.Add(Describe(thing));
    return list;
}

/// Any range of numbers or texts.
template <class Range>
Json ListOf(const Range& values) {
    return std::vector(values.begin(), values.end());
}

inline Json ItemsReply(const Items& changes) { return Json::Object({{"item_list", Describe(changes)}}); }
inline Json EmptyReply() { return Json::Object(); }

}  // namespace standin
