#pragma once

#include <concepts>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Text.h"
#include "engine/scene/Node.h"

/// The objects of a tree that is being cloned, each with its copy.
using CloneMap = std::unordered_map<const Object*, Object*>;

/// Throws the error for an attribute's text that is not the `expected` kind of value.
[[noreturn]] void RejectField(std::string_view text, std::string_view expected);

/// The node that a template means by a name or an "a/b" path: the first one in the subtree of `from`, else in that of
/// its parent, and so on upward. "." is `from` itself. Throws when there is none.
Node& ResolveReference(std::string_view name, const Node& from);

/// How a field of type T is read from a template's attribute. Specialise it to bring in a new type:
///
///     static T Parse(std::string_view text, const Node& node);      // throws on a bad text
///     static T Copy(const T& value, const CloneMap& copies);        // only where a plain copy will not do
template <class T>
struct FieldType;

template <class T>
T CopyField(const T& value, const CloneMap& copies) {
    if constexpr (requires { FieldType<T>::Copy(value, copies); }) {
        return FieldType<T>::Copy(value, copies);
    } else {
        return value;
    }
}

template <class T>
requires std::integral<T> || std::floating_point<T>
struct FieldType<T> {
    static T Parse(std::string_view text, const Node&) {
        if (const auto number = ParseNumber<T>(text)) return *number;
        RejectField(text, "a number");
    }
};

/// By number; pass the names to Fields to have it by name.
template <class T>
requires std::is_enum_v<T>
struct FieldType<T> {
    static T Parse(std::string_view text, const Node& node) {
        return static_cast<T>(FieldType<int>::Parse(text, node));
    }
};

template <>
struct FieldType<bool> {
    static bool Parse(std::string_view text, const Node&);
};

/// \n is a line break.
template <>
struct FieldType<std::string> {
    static std::string Parse(std::string_view text, const Node&) { return Replace(text, "\\n", "\n"); }
};

/// "x y", or one number for both.
template <>
struct FieldType<Vec2> {
    static Vec2 Parse(std::string_view text, const Node&);
};

/// "left top right bottom", "horizontal vertical", or one number for all.
template <>
struct FieldType<Vec4> {
    static Vec4 Parse(std::string_view text, const Node&);
};

template <>
struct FieldType<Color> {
    static Color Parse(std::string_view text, const Node&);
};

template <class T>
struct FieldType<std::optional<T>> {
    static std::optional<T> Parse(std::string_view text, const Node& node) {
        if (text.empty()) return std::nullopt;
        return FieldType<T>::Parse(text, node);
    }
};

/// A node or one of its components, by the node's name; "" is none.
template <class T>
struct FieldType<Handle<T>> {
    static Handle<T> Parse(std::string_view text, const Node& node) {
        if (text.empty()) return nullptr;
        Node& target = ResolveReference(text, node);
        if constexpr (std::same_as<T, Node>) {
            return &target;
        } else {
            if (T* component = target.FindComponent<T>()) return component;
            RejectField(text, "a node with the right component");
        }
    }

    static Handle<T> Copy(const Handle<T>& value, const CloneMap& copies) {
        const auto copy = copies.find(value.Get());
        return copy == copies.end() ? value : Handle<T>(static_cast<T*>(copy->second));
    }
};

/// Elements separated by blanks.
template <class T>
struct FieldType<std::vector<T>> {
    static std::vector<T> Parse(std::string_view text, const Node& node) {
        std::vector<T> list;
        for (const std::string& word : Words(text)) list.push_back(FieldType<T>::Parse(word, node));
        return list;
    }

    static std::vector<T> Copy(const std::vector<T>& list, const CloneMap& copies) {
        std::vector<T> copy;
        for (const T& element : list) copy.push_back(CopyField(element, copies));
        return copy;
    }
};

/// What Component::Describe fills in. The one list serves template loading and cloning:
///
///     void CoinItem::Describe(Fields& field) {
///         field("itemId", _itemId);
///         field("countText", _countText);
///         field("mode", _mode, {"plain", "short"});
///     }
class Fields {
public:
    explicit Fields(Component& component);

    template <class T>
    void operator()(std::string_view name, T& value) {
        _fields.push_back({name, &value, &Parse<T>, &Copy<T>, {}});
    }

    /// An enumeration whose values count up from 0, by their names.
    template <class T>
    requires std::is_enum_v<T>
    void operator()(std::string_view name, T& value, std::initializer_list<std::string_view> valueNames) {
        _fields.push_back({name, &value, &Parse<T>, &Copy<T>, valueNames});
    }

    /// False when there is no such field; throws on a bad text.
    bool Set(std::string_view name, std::string_view text) const;
    /// Takes the source's fields that stand alike in both lists (all, for one class), and names the others.
    std::vector<std::string_view> CopyFrom(const Fields& source, const CloneMap& copies = {}) const;

private:
    struct Field {
        std::string_view Name;
        void* Value;
        void (*Parse)(void* value, std::string_view text, const Node& node);
        void (*Copy)(void* value, const void* source, const CloneMap& copies);
        std::vector<std::string_view> ValueNames;
    };

    template <class T>
    static void Parse(void* value, std::string_view text, const Node& node) {
        *static_cast<T*>(value) = FieldType<T>::Parse(text, node);
    }

    template <class T>
    static void Copy(void* value, const void* source, const CloneMap& copies) {
        *static_cast<T*>(value) = CopyField(*static_cast<const T*>(source), copies);
    }

    const Node& _node;
    std::vector<Field> _fields;
};
