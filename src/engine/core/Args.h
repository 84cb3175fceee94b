/*
 * Packs loosely typed values into a list and reads them back by position and type. Arg's
 * constructor folds related types into one stored form, and As reverses that when reading, so both
 * must agree on the forms. Get, GetOr and Require differ only in how they answer a failed read.
 */
#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Action.h"

/// Thrown by Args::Require.
class MissingArgument : public std::runtime_error {
public:
    MissingArgument(size_t index, const std::type_info& wanted);
};

/// One element of an Args list. Integers and enumerations of every width read as each other, and as floats.
class Arg {
public:
    // The constraint leaves copies to the copy constructor; otherwise an Arg could end up wrapped
    // in another Arg.
    template <class T>
        requires(!std::same_as<T, Arg>)
    Arg(T value) {
        if constexpr (IsWhole<T>) {
            _value = static_cast<int64_t>(value);
        } else if constexpr (std::floating_point<T>) {
            _value = static_cast<double>(value);
        } else if constexpr (std::is_null_pointer_v<T>) {
            // The element still counts towards Count, but every typed read of it finds nothing.
            _value.reset();
        } else if constexpr (std::convertible_to<T, std::string_view>) {
            // Literals and views are copied into a std::string, so they must be read back as
            // std::string.
            _value = std::string(std::string_view(value));
        } else if constexpr (std::invocable<T>) {
            _value = Action(std::move(value));
        } else {
            _value = std::move(value);
        }
    }

    template <class T>
    std::optional<T> As() const {
        if constexpr (IsWhole<T> || std::floating_point<T>) {
            // Whole numbers read as floats, but not the reverse: 2.5 asked for as int gives
            // nothing.
            if (const auto* whole = std::any_cast<int64_t>(&_value)) return static_cast<T>(*whole);
        }
        if constexpr (std::floating_point<T>) {
            if (const auto* real = std::any_cast<double>(&_value)) return static_cast<T>(*real);
        }
        if (const auto* exact = std::any_cast<T>(&_value)) return *exact;
        return std::nullopt;
    }

private:
    // bool is left out and keeps its own type, so true does not read as 1.
    template <class T>
    static constexpr bool IsWhole = std::is_enum_v<T> || (std::integral<T> && !std::same_as<T, bool>);

    std::any _value;
};

/// The arguments of an event or a screen, read by position: Args{item, 3, "title"}.
class Args {
public:
    Args() = default;
    Args(std::initializer_list<Arg> values) : _values(values) {}

    size_t Count() const { return _values.size(); }

    /// Nothing when the element is missing or of another type.
    template <class T>
    std::optional<T> Get(size_t index) const {
        return index < _values.size() ? _values[index].As<T>() : std::nullopt;
    }

    template <class T>
    T GetOr(size_t index, T fallback = T()) const {
        return Get<T>(index).value_or(std::move(fallback));
    }

    template <class T>
    T Require(size_t index) const {
        if (auto value = Get<T>(index)) return std::move(*value);
        throw MissingArgument(index, typeid(T));
    }

private:
    std::vector<Arg> _values;
};
