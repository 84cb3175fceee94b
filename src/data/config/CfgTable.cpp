/*
 * Loads one table and answers lookups on it through indexes by Id, by group column and by last
 * group value. Load has the reader fill each new record, stores it and files its pointer; the
 * lookups then only read those indexes. Loaded has to come before a lookup, since the lookups do
 * not load anything themselves. Most group lookups report a miss and give an empty list.
 */
#include "data/config/CfgTable.h"

#include "data/config/CfgManager.h"
#include "data/config/CfgReader.h"
#include "engine/core/Lists.h"

CfgTable::CfgTable(std::string_view name, std::string_view columns, MakeRow makeRow)
    : _name(name), _reader(std::make_unique<CfgReader>(name, columns)), _makeRow(makeRow) {}

// Defined here because CfgReader is an incomplete type in the header.
CfgTable::~CfgTable() = default;

void CfgTable::Load(std::string_view text) {
    // Set before reading, so a text that throws is not parsed again by Loaded.
    _isLoaded = true;
    // Drops the typed copies cached in the lists along with the old rows.
    _indexes = {};
    _reader->Read(text, [this](const CfgReader::FillRow& fill) {
        std::vector<CfgField> fields;
        std::shared_ptr<void> row = _makeRow(fields);
        const CfgRowKeys keys = fill(fields);
        // Growing _storage moves the shared pointers, not the records, so pointers already filed
        // stay valid.
        File(_storage.emplace_back(std::move(row)).get(), keys);
    });
}

CfgTable& CfgTable::Loaded() {
    if (!_isLoaded) Load(CfgManager::Instance().GetJsonContent(_name));
    return *this;
}

CfgTable::Row CfgTable::Find(const std::string& id) const {
    const auto found = _indexes.ById.find(id);
    return found == _indexes.ById.end() ? nullptr : found->second;
}

CfgTable::Row CfgTable::FindOrLog(const std::string& id) const {
    const Row row = Find(id);
    if (!row) Miss(Format("Can't find data by Id:{0}", id));
    return row;
}

// Takes the first two group columns in field order and, unlike Group, logs nothing. For TowerCfg,
// (2, 5) means Group_TowerID 2 and Group_NumberOfPlies 5.
CfgTable::Row CfgTable::FindExact(int first, int second) const {
    const std::vector<std::string>& columns = _reader->GroupColumns();
    if (columns.size() < 2) return nullptr;
    const List* firsts = FindGroup(columns[0], std::to_string(first));
    const List* seconds = FindGroup(columns[1], std::to_string(second));
    if (!firsts || !seconds) return nullptr;
    return FirstWhere(firsts->Rows, [&](Row row) { return Contains(seconds->Rows, row); });
}

const CfgTable::List& CfgTable::Group(int lastColumnValue) const {
    const auto found = _indexes.ByLastGroup.find(lastColumnValue);
    if (found != _indexes.ByLastGroup.end()) return found->second;
    return Miss(Format("Can't find data by Name:{0}", lastColumnValue));
}

const CfgTable::List& CfgTable::Group(const std::string& column, const std::string& value) const {
    if (const List* rows = FindGroup(column, value)) return *rows;
    return Miss(_indexes.ByGroup.contains(column) ? "组Id不存在:" + value : "组名不存在:" + column);
}

// Intersects the criteria, but one that matches no row is logged and passed over. If id 5 has
// levels 1 to 3 and no row has level 9, asking for 5 and 9 gives all three rows; if another id has
// a level 9, the result is empty.
std::vector<CfgTable::Row> CfgTable::MatchingAll(const Criteria<int>& criteria) const {
    std::optional<std::vector<Row>> matching;
    for (const auto& [column, value] : criteria) {
        const std::vector<Row>& rows = Group(column, std::to_string(value)).Rows;
        if (!rows.empty()) matching = matching ? Where(*matching, [&](Row row) { return Contains(rows, row); }) : rows;
    }
    return matching.value_or(std::vector<Row>());
}

// Joins the matches in order of the criteria, listing a row that meets several of them once.
std::vector<CfgTable::Row> CfgTable::MatchingAny(const Criteria<std::string>& criteria) const {
    std::vector<Row> matching;
    for (const auto& [column, value] : criteria) {
        for (const Row row : Group(column, value).Rows) {
            if (!Contains(matching, row)) matching.push_back(row);
        }
    }
    return matching;
}

const std::vector<std::string>& CfgTable::Columns() const { return _reader->Columns(); }

void CfgTable::File(Row row, const CfgRowKeys& keys) {
    _indexes.All.Rows.push_back(row);
    // The first row with an Id wins. A later duplicate still appears in All and in its groups,
    // while Keyed and Ids stay in step, entry by entry.
    if (!keys.Id.empty() && _indexes.ById.emplace(keys.Id, row).second) {
        _indexes.Keyed.Rows.push_back(row);
        _indexes.Ids.push_back(keys.Id);
    }
    // Filed under the parsed number's text, so a cell " 5" is found by "5".
    for (const auto& [column, value] : keys.Groups) _indexes.ByGroup[column][std::to_string(value)].Rows.push_back(row);
    // Uses the row's last non-empty group cell, which may belong to different columns in different
    // rows; -1 keeps a row out of this index.
    if (!keys.Groups.empty() && keys.Groups.back().Value != -1) {
        _indexes.ByLastGroup[keys.Groups.back().Value].Rows.push_back(row);
    }
}

const CfgTable::List* CfgTable::FindGroup(const std::string& column, const std::string& value) const {
    const auto values = _indexes.ByGroup.find(column);
    if (values == _indexes.ByGroup.end()) return nullptr;
    const auto rows = values->second.find(value);
    return rows == values->second.end() ? nullptr : &rows->second;
}

// Returns a shared empty list, so callers always get a valid reference.
const CfgTable::List& CfgTable::Miss(const std::string& message) const {
    CfgManager::Instance().LogError(_name, message);
    return _none;
}
