#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Removes white space of any script (U+3000 too) from both ends.
std::string_view Trim(std::string_view text);
/// Each run of line breaks of any kind becomes one space.
std::string OnOneLine(std::string_view text);

/// Cuts at every one of the separator characters and keeps empty pieces, so "" gives one empty piece.
std::vector<std::string> Split(std::string_view text, std::string_view separators);
inline std::vector<std::string> Split(std::string_view text, char separator) { return Split(text, {&separator, 1}); }
/// The pieces between runs of blanks; none is empty.
std::vector<std::string> Words(std::string_view text);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// A malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// Reads the whole text, apart from surrounding white space, as a decimal number with an optional sign.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

/// One value for Format.
struct FormatValue {
    template <class T>
    requires std::integral<T> || std::is_enum_v<T> FormatValue(T whole) : Value(static_cast<int64_t>(whole)) {}
    FormatValue(bool flag) : Value(flag ? "True" : "False") {}
    FormatValue(float real) : Value(real) {}
    FormatValue(double real) : Value(real) {}
    FormatValue(const char* text) : Value(text) {}
    FormatValue(std::string_view text) : Value(std::string(text)) {}
    FormatValue(std::string text) : Value(std::move(text)) {}

    std::variant<int64_t, float, double, std::string> Value;
};

/// Fills a run-time pattern: {0}, {0:D2} (at least two digits), {0:F1} (one decimal), {0:P0} (a percentage);
/// {{ and }} are braces. A placeholder that is malformed or has no value stays as written.
std::string FormatList(std::string_view pattern, std::span<const FormatValue> values);
void AppendFormatted(std::string& text, std::string_view pattern, std::span<const FormatValue> values);

template <class... T>
std::string Format(std::string_view pattern, const T&... values) {
    return FormatList(pattern, std::vector<FormatValue>{FormatValue(values)...});
}

/// A value as {0} shows it: floats with up to seven significant digits and no trailing zeros.
std::string ToText(const FormatValue& value);
