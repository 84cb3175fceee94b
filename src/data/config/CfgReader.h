#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/CfgCell.h"

class Json;

/// A field of any type that a cell can be stored in.
class CfgField {
public:
    template <class T>
    explicit CfgField(T* field)
        : _field(field),
          _store([](void* to, std::string_view cell) { *static_cast<T*>(to) = CfgCell::GetValue<T>(cell); }) {}

    template <class... T>
    static std::vector<CfgField> ListOf(T&... fields) {
        return {CfgField(&fields)...};
    }

    void Store(std::string_view cell) const { _store(_field, cell); }

private:
    void* _field;
    void (*_store)(void*, std::string_view);
};

/// What a row is filed under: its Id text, and its non-empty group cells in field order.
struct CfgRowKeys {
    struct Group {
        std::string Column;
        int Value;
    };

    std::string Id;
    std::vector<Group> Groups;
};

/// The part of loading a table that does not depend on the record's type.
class CfgReader {
public:
    using FillRow = std::function<CfgRowKeys(std::span<const CfgField>)>;

    /// `columns` names the record's fields in order, separated by commas.
    CfgReader(std::string_view table, std::string_view columns);

    /// For each row of the text, hands `onRow` a function that fills a record's fields. Throws CfgError.
    void Read(std::string_view text, const std::function<void(const FillRow&)>& onRow) const;

    const std::vector<std::string>& Columns() const { return _columns; }
    const std::vector<std::string>& GroupColumns() const { return _groupColumns; }

private:
    CfgRowKeys Fill(const Json& row, std::span<const CfgField> fields) const;
    int ReadGroup(const std::string& column, const std::string& cell, const std::string& rowId) const;

    std::string _table;
    std::vector<std::string> _columns;
    std::vector<std::string> _groupColumns;
};
