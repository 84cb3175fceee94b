#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/OrderedMap.h"

// The base of every configuration record: the lookups into the record's table, which is parsed on first use. A field
// named Id is the key, and fields named Group_... are indexed by value. Rows never move or change once loaded.
//
// A lookup that finds nothing logs an error and gives null or an empty list, unless it is marked quiet.
template <class T>
struct JsonCfg {
    using Rows = std::vector<const T*>;
    template <class Value>
    using Criteria = std::vector<std::pair<std::string, Value>>;  // group column, value

    // The first row with that Id.
    static const T* GetDataById(int id);
    static const T* GetDataById(const std::string& id);
    // Quiet.
    static bool HasData(int id);
    static bool HasData(const std::string& id);
    // Quiet: the row whose first two group columns both match. CfgHandle's lookups settle for one of the two.
    static const T* GetExact(int first, int second);

    // Both are in file order; only AllData holds the rows without an Id and those with a repeated one.
    static const Rows& AllData();
    static const OrderedMap<std::string, const T*>& GetMap();

    // The rows whose last group column holds that value.
    static const Rows& GetGroupDataListByGroupId(int groupId);
    static const Rows& GetGroupDataListByGroupId(const std::string& groupName, int groupId);
    static const Rows& GetGroupDataListByGroupId(const std::string& groupName, const std::string& groupId);
    // The rows that match every criterion; one that matches nothing at all is passed over.
    static Rows GetGroupDataListByGroupDict(const Criteria<int>& criteria);
    // The rows that match any criterion.
    static Rows GetGroupDataListByGroupDict(const Criteria<std::string>& criteria);

    // Loading throws on a malformed text or cell, keeps the rows before it, and is not tried again.
    static void LoadCfg();
    static void LoadCfgByString(std::string_view text);
    static void ResetData();

    // The names of the fields, in order.
    static const std::vector<std::string>& Columns();
};
