#pragma once

#include <climits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Json.h"

namespace standin {

/// The fields of a request. Asking for one that is missing or out of range refuses the request.
class Form {
public:
    explicit Form(Json fields) : _fields(std::move(fields)) {}

    int Int(std::string_view key, int min = INT_MIN, int max = INT_MAX) const;
    /// How many of something: at least one.
    int Count(std::string_view key) const { return Int(key, 1, 1'000'000); }
    std::string Text(std::string_view key) const;
    Json List(std::string_view key) const;
    /// For the few requests that are answered whatever they hold.
    Json Unchecked(std::string_view key) const { return _fields[key]; }

private:
    Json _fields;
};

}  // namespace standin
