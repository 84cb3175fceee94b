/*
 * Ties a record type to its table. CFG_TABLE derives the column names and the field list from the
 * same arguments, so the two stay in the same order, and instantiates Table for that record. Table
 * then serves the one CfgTable held for the type.
 */
#pragma once

#include "data/config/CfgReader.h"
#include "data/config/JsonCfg.h"
#include "engine/core/Singleton.h"

// Left undefined, so a record without CFG_TABLE fails to compile once its Table is instantiated.
template <class T>
struct CfgSchema;

/// Defines a record's table from the ordered list of its fields.
#define CFG_TABLE(Record, ...)                                                             \
    template <>                                                                            \
    struct CfgSchema<Record> : Record {                                                    \
        static constexpr std::string_view TableName = #Record, ColumnNames = #__VA_ARGS__; \
        std::vector<CfgField> Fields() { return CfgField::ListOf(__VA_ARGS__); }           \
    };                                                                                     \
    template CfgTable& JsonCfg<Record>::Table()

template <class T>
CfgTable& JsonCfg<T>::Table() {
    using Schema = CfgSchema<T>;
    struct Holder : Singleton<Holder> {
        static std::shared_ptr<void> MakeRow(std::vector<CfgField>& fields) {
            const auto row = std::make_shared<Schema>();
            fields = row->Fields();
            // Shares ownership of the Schema but points at its T part, the address that untyped
            // row pointers are cast back from.
            return {row, static_cast<T*>(row.get())};
        }

        CfgTable Table{Schema::TableName, Schema::ColumnNames, &MakeRow};
    };
    return Holder::Instance().Table;
}
