#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Text.h"
#include "engine/core/TypeName.h"

/// A table's text or one of its cells cannot be read.
struct CfgError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Turns the text of one cell into a field's value.
namespace CfgCell {

template <class T>
constexpr bool IsList = false;
template <class T>
constexpr bool IsList<std::vector<T>> = true;

/// An empty cell gives the type's zero. Throws CfgError with "text|type" when the text is no such value.
template <class T>
T GetValue(std::string_view cell) {
    const std::string_view text = Trim(cell);
    if (text.empty()) return T{};

    if constexpr (std::is_same_v<T, std::string>) {
        return T(text);
    } else if constexpr (std::is_same_v<T, bool>) {
        return GetValue<float>(text) != 0;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(GetValue<std::underlying_type_t<T>>(text));
    } else if constexpr (std::is_arithmetic_v<T>) {
        if (const auto number = ParseNumber<T>(text)) return *number;
        throw CfgError(std::string(text) + '|' + TypeName<T>());
    } else if constexpr (IsList<T>) {
        T list;
        for (const std::string& piece : Split(text, ',')) {
            if (!piece.empty()) list.push_back(GetValue<typename T::value_type>(piece));
        }
        return list;
    } else {
        // A vector of two or three components; too few of them give the zero vector.
        T vector{};
        const std::vector<std::string> pieces = Split(text, "|;:,");
        if (std::ssize(pieces) < T::length()) return vector;
        for (int i = 0; i < T::length(); ++i) {
            if (Trim(pieces[i]).empty()) throw CfgError(std::string(text) + '|' + TypeName<T>());
            vector[i] = GetValue<float>(pieces[i]);
        }
        return vector;
    }
}

}  // namespace CfgCell
