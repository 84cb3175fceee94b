#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class CfgField;
class CfgReader;
struct CfgRowKeys;

/// The rows of one table and their indexes. It does not know the record's class, so that one copy of the code serves
/// all 64 tables; JsonCfg puts the type back.
class CfgTable {
public:
    using Row = const void*;
    using MakeRow = std::shared_ptr<void> (*)(std::vector<CfgField>& fields);
    template <class Value>
    using Criteria = std::vector<std::pair<std::string, Value>>;  // group column, value

    /// Rows in file order, with room for the typed copy that JsonCfg makes on first use.
    struct List {
        template <class Copy, class Make>
        const Copy& Cached(Make make) const {
            if (!Typed) Typed = std::make_shared<Copy>(make());
            return *static_cast<const Copy*>(Typed.get());
        }

        std::vector<Row> Rows;
        mutable std::shared_ptr<void> Typed;
    };

    /// `columns` names the record's fields in order, separated by commas.
    CfgTable(std::string_view name, std::string_view columns, MakeRow makeRow);
    ~CfgTable();

    void Load(std::string_view text);
    /// Parses the shipped text unless something has been loaded.
    CfgTable& Loaded();

    Row Find(const std::string& id) const;
    Row FindOrLog(const std::string& id) const;
    Row FindExact(int first, int second) const;
    const List& All() const { return _indexes.All; }
    /// The rows that their Id finds, and those Ids.
    const List& Keyed() const { return _indexes.Keyed; }
    const std::vector<std::string>& Ids() const { return _indexes.Ids; }
    const List& Group(int lastColumnValue) const;
    const List& Group(const std::string& column, const std::string& value) const;
    std::vector<Row> MatchingAll(const Criteria<int>& criteria) const;
    std::vector<Row> MatchingAny(const Criteria<std::string>& criteria) const;
    const std::vector<std::string>& Columns() const;

private:
    struct Indexes {
        List All, Keyed;
        std::vector<std::string> Ids;
        std::unordered_map<std::string, Row> ById;
        std::unordered_map<std::string, std::unordered_map<std::string, List>> ByGroup;
        std::unordered_map<int, List> ByLastGroup;
    };

    void File(Row row, const CfgRowKeys& keys);
    const List* FindGroup(const std::string& column, const std::string& value) const;
    const List& Miss(const std::string& message) const;

    std::string _name;
    std::unique_ptr<CfgReader> _reader;
    MakeRow _makeRow;
    bool _isLoaded = false;
    Indexes _indexes;
    List _none;
    /// Outlives a reload, because readers keep pointers to rows.
    std::vector<std::shared_ptr<void>> _storage;
};
