#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// The named values of a request, in the order in which they go on the wire.
class Form {
public:
    using TextMap = std::vector<std::pair<std::string, std::string>>;
    using Value = std::variant<std::nullptr_t, bool, int, std::string, std::vector<int>, std::vector<std::string>,
                               std::vector<TextMap>>;
    using Entry = std::pair<std::string, Value>;

    Form() = default;
    Form(std::initializer_list<Entry> entries) : _entries(entries) {}

    bool Has(std::string_view key) const;
    void Add(Entry entry) { _entries.push_back(std::move(entry)); }

    std::string ToJson() const;
    // The JSON without the credentials.
    std::string ToLogText() const;
    // The address followed by the entries as a query string, in which a list has an empty value.
    std::string AppendQueryTo(std::string url) const;

private:
    std::vector<Entry> _entries;
};
