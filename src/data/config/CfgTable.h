#pragma once

// The bodies of JsonCfg's operations. Only the files that define tables include this.

#include <algorithm>
#include <array>
#include <deque>
#include <unordered_map>

#include "data/config/CfgManager.h"
#include "data/config/CfgReader.h"
#include "data/config/JsonCfg.h"

template <class T>
struct CfgSchema;

// Defines a record's table from the ordered list of its fields.
#define CFG_TABLE(Record, ...)                                                                  \
    template <>                                                                                 \
    struct CfgSchema<Record> : Record {                                                         \
        static constexpr std::string_view TableName = #Record, ColumnNames = #__VA_ARGS__;      \
        auto Fields() {                                                                         \
            return [](auto&... field) { return std::array{CfgField(&field)...}; }(__VA_ARGS__); \
        }                                                                                       \
    };                                                                                          \
    template struct JsonCfg<Record>

// The rows of one table and their indexes.
template <class T>
class CfgTable : public Singleton<CfgTable<T>> {
public:
    using Schema = CfgSchema<T>;
    using Rows = typename JsonCfg<T>::Rows;

    struct Indexes {
        Rows All;
        std::unordered_map<std::string, const T*> ById;
        OrderedMap<std::string, const T*> ByIdInOrder;
        std::unordered_map<std::string, std::unordered_map<std::string, Rows>> ByGroup;
        std::unordered_map<int, Rows> ByLastGroup;

        const Rows* FindGroup(const std::string& column, const std::string& value) const {
            const auto values = ByGroup.find(column);
            if (values == ByGroup.end()) return nullptr;
            const auto rows = values->second.find(value);
            return rows == values->second.end() ? nullptr : &rows->second;
        }
    };

    static const Indexes& Loaded() {
        CfgTable& table = CfgTable::Instance();
        if (!table._isLoaded) table.Load(CfgManager::Instance().GetJsonContent(Schema::TableName));
        return table._indexes;
    }

    // Logs a failed lookup and gives its empty result.
    static const Rows& Miss(const std::string& message) {
        static const Rows none;
        CfgManager::Instance().LogError(Schema::TableName, message);
        return none;
    }

    void Load(std::string_view text) {
        _isLoaded = true;
        _indexes = {};
        Reader.Read(text, [this](const CfgReader::FillRow& fill) {
            Schema row;
            const CfgRowKeys keys = fill(row.Fields());
            File(&_storage.emplace_back(std::move(row)), keys);
        });
    }

    const CfgReader Reader{Schema::TableName, Schema::ColumnNames};

private:
    void File(const T* row, const CfgRowKeys& keys) {
        _indexes.All.push_back(row);
        if (!keys.Id.empty() && _indexes.ById.emplace(keys.Id, row).second) _indexes.ByIdInOrder[keys.Id] = row;
        for (const auto& [column, value] : keys.Groups) _indexes.ByGroup[column][std::to_string(value)].push_back(row);
        if (!keys.Groups.empty() && keys.Groups.back().Value != -1) {
            _indexes.ByLastGroup[keys.Groups.back().Value].push_back(row);
        }
    }

    bool _isLoaded = false;
    Indexes _indexes;
    // Outlives a reload, because readers keep pointers to rows.
    std::deque<T> _storage;
};

template <class T>
const T* JsonCfg<T>::GetDataById(int id) {
    return GetDataById(std::to_string(id));
}

template <class T>
const T* JsonCfg<T>::GetDataById(const std::string& id) {
    const auto& byId = CfgTable<T>::Loaded().ById;
    if (const auto row = byId.find(id); row != byId.end()) return row->second;
    CfgTable<T>::Miss("Can't find data by Id:" + id);
    return nullptr;
}

template <class T>
bool JsonCfg<T>::HasData(int id) {
    return HasData(std::to_string(id));
}

template <class T>
bool JsonCfg<T>::HasData(const std::string& id) {
    return CfgTable<T>::Loaded().ById.contains(id);
}

template <class T>
const T* JsonCfg<T>::GetExact(int first, int second) {
    const std::vector<std::string>& columns = CfgTable<T>::Instance().Reader.GroupColumns();
    if (columns.size() < 2) return nullptr;
    const Rows* firsts = CfgTable<T>::Loaded().FindGroup(columns[0], std::to_string(first));
    const Rows* seconds = CfgTable<T>::Loaded().FindGroup(columns[1], std::to_string(second));
    if (!firsts || !seconds) return nullptr;
    const auto row = std::ranges::find_first_of(*firsts, *seconds);
    return row == firsts->end() ? nullptr : *row;
}

template <class T>
auto JsonCfg<T>::AllData() -> const Rows& {
    return CfgTable<T>::Loaded().All;
}

template <class T>
const OrderedMap<std::string, const T*>& JsonCfg<T>::GetMap() {
    return CfgTable<T>::Loaded().ByIdInOrder;
}

template <class T>
auto JsonCfg<T>::GetGroupDataListByGroupId(int groupId) -> const Rows& {
    const auto& groups = CfgTable<T>::Loaded().ByLastGroup;
    if (const auto rows = groups.find(groupId); rows != groups.end()) return rows->second;
    return CfgTable<T>::Miss("Can't find data by Name:" + std::to_string(groupId));
}

template <class T>
auto JsonCfg<T>::GetGroupDataListByGroupId(const std::string& groupName, int groupId) -> const Rows& {
    return GetGroupDataListByGroupId(groupName, std::to_string(groupId));
}

template <class T>
auto JsonCfg<T>::GetGroupDataListByGroupId(const std::string& groupName, const std::string& groupId) -> const Rows& {
    const auto& indexes = CfgTable<T>::Loaded();
    if (const Rows* rows = indexes.FindGroup(groupName, groupId)) return *rows;
    return CfgTable<T>::Miss(indexes.ByGroup.contains(groupName) ? "组Id不存在:" + groupId : "组名不存在:" + groupName);
}

template <class T>
auto JsonCfg<T>::GetGroupDataListByGroupDict(const Criteria<int>& criteria) -> Rows {
    Rows result;
    bool started = false;
    for (const auto& [column, value] : criteria) {
        const Rows& rows = GetGroupDataListByGroupId(column, value);
        if (rows.empty()) continue;
        if (!std::exchange(started, true))
            result = rows;
        else
            std::erase_if(result, [&](const T* row) { return std::ranges::find(rows, row) == rows.end(); });
    }
    return result;
}

template <class T>
auto JsonCfg<T>::GetGroupDataListByGroupDict(const Criteria<std::string>& criteria) -> Rows {
    Rows result;
    for (const auto& [column, value] : criteria) {
        for (const T* row : GetGroupDataListByGroupId(column, value)) {
            if (std::ranges::find(result, row) == result.end()) result.push_back(row);
        }
    }
    return result;
}

template <class T>
void JsonCfg<T>::LoadCfg() {
    CfgTable<T>::Loaded();
}

template <class T>
void JsonCfg<T>::LoadCfgByString(std::string_view text) {
    CfgTable<T>::Instance().Load(text);
}

template <class T>
void JsonCfg<T>::ResetData() {
    LoadCfgByString("");
}

template <class T>
const std::vector<std::string>& JsonCfg<T>::Columns() {
    return CfgTable<T>::Instance().Reader.Columns();
}
