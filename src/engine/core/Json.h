#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// A JSON value: the one reader and the one writer. Members keep their order.
///
/// Reading is lenient and never throws. A number may come as text and an array or object as JSON text; what is
/// missing or unreadable gives the fallback. An absent value is not the same as a null one. Copies are cheap, and
/// changing one leaves the others alone.
class Json {
public:
    using Member = std::pair<std::string, Json>;

    /// An absent value, which is written as null.
    Json() = default;
    Json(std::nullptr_t);
    Json(bool flag);
    Json(int64_t whole);
    Json(double real);
    Json(float real);
    Json(std::string_view text);
    Json(const char* text) : Json(std::string_view(text)) {}
    Json(const std::string& text) : Json(std::string_view(text)) {}
    template <class T>
        requires std::integral<T> || std::is_enum_v<T>
    Json(T whole) : Json(static_cast<int64_t>(whole)) {}
    template <class T>
    Json(const std::vector<T>& elements) : Json(Array()) {
        for (const T& element : elements) Add(element);
    }
    template <class T>
    Json(const std::optional<T>& value) : Json(value ? Json(*value) : Json(nullptr)) {}

    static Json Array();
    static Json Object(std::initializer_list<Member> members = {});
    /// Absent when the text is not JSON (or is nested absurdly deep); `error` then says why.
    static Json Parse(std::string_view text, std::string* error = nullptr);

    bool Exists() const { return _value != nullptr; }
    /// Present and not null.
    bool HasValue() const { return Exists() && !IsNull(); }
    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    Json operator[](std::string_view key) const;
    bool Has(std::string_view key) const { return (*this)[key].Exists(); }
    std::vector<Json> Elements() const;
    std::vector<Member> Members() const;

    std::optional<int64_t> TryLong() const;
    int64_t AsLong(int64_t fallback = 0) const { return TryLong().value_or(fallback); }
    /// The fallback also for a number beyond 32 bits.
    int AsInt(int fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    float AsFloat(float fallback = 0) const { return static_cast<float>(AsDouble(fallback)); }
    bool AsBool(bool fallback = false) const;
    /// A string without its quotes, "" for null or absent, and anything else as JSON text.
    std::string AsText() const;
    std::vector<int> AsIntList() const;
    std::vector<std::string> AsTextList() const;

    /// Sets a member, making this an object first if it is none.
    Json& Set(std::string_view key, const Json& value);
    Json& Remove(std::string_view key);
    /// Appends an element, making this an array first if it is none.
    Json& Add(const Json& element);

    /// One line without blanks; characters beyond ASCII stay UTF-8.
    std::string Dump() const;
    bool operator==(const Json& other) const;

private:
    using Value = nlohmann::ordered_json;

    static Json Own(Value value);
    Json Inner(const Value& inner) const;
    Json Unwrapped() const;
    Value& Edit();

    std::shared_ptr<Value> _value;
};
