/*
 * Turns a table's JSON text into filled records without knowing their type. Read walks the array
 * and hands the caller a fill function for each row; the caller supplies the record's fields, and
 * Fill pairs them with the columns by position. Fill also returns the keys under which the row is
 * to be filed.
 */
#include "data/config/CfgReader.h"

#include "data/config/CfgManager.h"
#include "engine/core/Json.h"

namespace {

bool IsGroup(std::string_view column) { return column.starts_with("Group_"); }

}  // namespace

// The column list may have spaces after its commas, because GetValue trims each name.
CfgReader::CfgReader(std::string_view table, std::string_view columns)
    : _table(table), _columns(CfgCell::GetValue<std::vector<std::string>>(columns)) {
    for (const std::string& column : _columns) {
        if (IsGroup(column)) _groupColumns.push_back(column);
    }
}

void CfgReader::Read(std::string_view text, const std::function<void(const FillRow&)>& onRow) const {
    // Empty text counts as a table without rows, not as an error.
    if (text.empty()) return;
    std::string error;
    const Json rows = Json::Parse(text, &error);
    if (!rows.IsArray()) throw CfgError(Format("{0} is not a JSON array. {1}", _table, error));

    for (const Json& row : rows.Elements()) {
        if (!row.IsObject()) throw CfgError(Format("{0} has a row that is not an object: {1}", _table, row.Dump()));
        // The fill function refers to the current row, so it must be used before onRow returns.
        onRow([&](std::span<const CfgField> fields) { return Fill(row, fields); });
    }
}

CfgRowKeys CfgReader::Fill(const Json& row, std::span<const CfgField> fields) const {
    CfgRowKeys keys;
    for (size_t i = 0; i < _columns.size(); ++i) {
        const std::string& column = _columns[i];
        const std::string cell = row[column].AsText();
        // An empty cell leaves the field at its initial value and adds no key.
        if (cell.empty()) continue;
        // Id has to precede the group columns for ReadGroup to name the row in its message.
        if (column == "Id") keys.Id = cell;
        if (IsGroup(column)) keys.Groups.push_back({column, ReadGroup(column, cell, keys.Id)});
        fields[i].Store(cell);
    }
    return keys;
}

int CfgReader::ReadGroup(const std::string& column, const std::string& cell, const std::string& rowId) const {
    try {
        return CfgCell::GetValue<int>(cell);
    } catch (const CfgError& error) {
        CfgManager::Instance().LogError(
            "", Format("组转换失败,表名:{0}  ,id:{1}  , 组名:{2} ,  {3}", _table, rowId, column, error.what()));
        // Logged for the row's details, then rethrown, so a bad group cell stops the load.
        throw;
    }
}
