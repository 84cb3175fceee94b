#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/config/CfgTable.h"
#include "engine/core/OrderedMap.h"

/// The base of every configuration record: the lookups into the record's table, which is parsed on first use. A field
/// named Id is the key, and fields named Group_... are indexed by value. Rows never move or change once loaded.
///
/// A lookup that finds nothing logs an error and gives null or an empty list, unless it is marked quiet.
template <class T>
struct JsonCfg {
    using Rows = std::vector<const T*>;
    using IdMap = OrderedMap<std::string, const T*>;
    template <class Value>
    using Criteria = CfgTable::Criteria<Value>;

    /// The first row with that Id.
    static const T* GetDataById(int id) { return GetDataById(std::to_string(id)); }
    static const T* GetDataById(const std::string& id) { return Typed(Loaded().FindOrLog(id)); }
    /// Quiet.
    static bool HasData(int id) { return HasData(std::to_string(id)); }
    static bool HasData(const std::string& id) { return Loaded().Find(id); }
    /// Quiet: the row whose first two group columns both match. CfgHandle's lookups settle for one of the two.
    static const T* GetExact(int first, int second) { return Typed(Loaded().FindExact(first, second)); }

    /// Both are in file order; only AllData holds the rows without an Id and those with a repeated one.
    static const Rows& AllData() { return Typed(Loaded().All()); }
    static const IdMap& GetMap() {
        const CfgTable& table = Loaded();
        return table.Keyed().Cached<IdMap>([&] {
            IdMap map;
            for (const std::string& id : table.Ids()) map[id] = Typed(table.Find(id));
            return map;
        });
    }
    static const IdMap& DataMap() { return GetMap(); }

    /// The rows whose last group column holds that value.
    static const Rows& GetGroupDataListByGroupId(int groupId) { return Typed(Loaded().Group(groupId)); }
    static const Rows& GetGroupDataListByGroupId(const std::string& groupName, int groupId) {
        return GetGroupDataListByGroupId(groupName, std::to_string(groupId));
    }
    static const Rows& GetGroupDataListByGroupId(const std::string& groupName, const std::string& groupId) {
        return Typed(Loaded().Group(groupName, groupId));
    }
    /// The rows that match every criterion; one that matches nothing at all is passed over.
    static Rows GetGroupDataListByGroupDict(const Criteria<int>& criteria) {
        return Typed(Loaded().MatchingAll(criteria));
    }
    /// The rows that match any criterion.
    static Rows GetGroupDataListByGroupDict(const Criteria<std::string>& criteria) {
        return Typed(Loaded().MatchingAny(criteria));
    }

    /// Loading throws on a malformed text or cell, keeps the rows before it, and is not tried again.
    static void LoadCfg() { Loaded(); }
    static void LoadCfgByString(std::string_view text) { Table().Load(text); }
    static void ResetData() { LoadCfgByString(""); }

    /// The names of the fields, in order.
    static const std::vector<std::string>& Columns() { return Table().Columns(); }

private:
    /// Made by the record's CFG_TABLE line.
    static CfgTable& Table();
    static const CfgTable& Loaded() { return Table().Loaded(); }

    static const T* Typed(CfgTable::Row row) { return static_cast<const T*>(row); }
    static Rows Typed(const std::vector<CfgTable::Row>& rows) {
        Rows typed(rows.size());
        for (size_t i = 0; i < rows.size(); ++i) typed[i] = Typed(rows[i]);
        return typed;
    }
    static const Rows& Typed(const CfgTable::List& list) {
        return list.Cached<Rows>([&] { return Typed(list.Rows); });
    }
};
