#include "engine/core/Text.h"

#include <fmt/format.h>
#include <utf8proc.h>

#include <cmath>

namespace {

struct Character {
    char32_t Code;
    size_t Bytes;
};

Character FirstCharacter(std::string_view text) {
    utf8proc_int32_t code = 0;
    const auto bytes =
        utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &code);
    if (bytes <= 0) return {U'\uFFFD', 1};
    return {static_cast<char32_t>(code), static_cast<size_t>(bytes)};
}

bool IsWhiteSpace(char32_t code) {
    const auto category = utf8proc_category(static_cast<utf8proc_int32_t>(code));
    return (code >= '\t' && code <= '\r') || code == 0x85 || category == UTF8PROC_CATEGORY_ZS ||
           category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP;
}

bool IsLineBreak(char32_t code) {
    return (code >= '\n' && code <= '\r') || code == 0x85 || code == 0x2028 || code == 0x2029;
}

std::optional<double> AsNumber(const FormatValue& value) {
    if (const auto* whole = std::get_if<int64_t>(&value.Value)) return static_cast<double>(*whole);
    if (const auto* real = std::get_if<float>(&value.Value)) return *real;
    if (const auto* real = std::get_if<double>(&value.Value)) return *real;
    return std::nullopt;
}

std::string Fixed(double number, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return fmt::format("{:.{}f}", std::round(number * scale) / scale + 0.0, decimals);
}

std::string Styled(const FormatValue& value, std::string_view style) {
    const auto number = AsNumber(value);
    const auto digits = style.empty() ? std::nullopt : ParseNumber<uint8_t>(style.substr(1));
    if (!number || !digits) return ToText(value);
    if (style[0] == 'F' || style[0] == 'f') return Fixed(*number, *digits);
    if (style[0] == 'P' || style[0] == 'p') return Fixed(*number * 100, *digits) + "%";
    const auto* whole = std::get_if<int64_t>(&value.Value);
    if (whole && (style[0] == 'D' || style[0] == 'd')) return fmt::format("{:0{}}", *whole, *digits + (*whole < 0));
    return ToText(value);
}

std::optional<std::string> FillPlaceholder(std::string_view inside, std::span<const FormatValue> values) {
    const size_t colon = inside.find(':');
    const auto index = ParseNumber<size_t>(inside.substr(0, colon));
    if (!index || *index >= values.size()) return std::nullopt;
    return Styled(values[*index], colon == std::string_view::npos ? "" : inside.substr(colon + 1));
}

}  // namespace

std::string_view Trim(std::string_view text) {
    size_t begin = text.size();
    size_t end = text.size();
    for (size_t at = 0; at < text.size();) {
        const auto [code, bytes] = FirstCharacter(text.substr(at));
        if (!IsWhiteSpace(code)) {
            begin = std::min(begin, at);
            end = at + bytes;
        }
        at += bytes;
    }
    return text.substr(begin, end - begin);
}

std::string OnOneLine(std::string_view text) {
    std::string line;
    bool afterBreak = false;
    for (size_t at = 0; at < text.size();) {
        const auto [code, bytes] = FirstCharacter(text.substr(at));
        const bool isBreak = IsLineBreak(code);
        if (!isBreak) line.append(text.substr(at, bytes));
        if (isBreak && !afterBreak) line += ' ';
        afterBreak = isBreak;
        at += bytes;
    }
    return line;
}

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (size_t cut; (cut = text.find_first_of(separators)) != std::string_view::npos; text.remove_prefix(cut + 1)) {
        pieces.emplace_back(text.substr(0, cut));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words = Split(text, " \t\r\n");
    std::erase(words, "");
    return words;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) {
        const auto [code, bytes] = FirstCharacter(text);
        codes += code;
        text.remove_prefix(bytes);
    }
    return codes;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t code : text) {
        utf8proc_uint8_t buffer[4];
        bytes.append(buffer, buffer + utf8proc_encode_char(static_cast<utf8proc_int32_t>(code), buffer));
    }
    return bytes;
}

std::string FormatList(std::string_view pattern, std::span<const FormatValue> values) {
    std::string text;
    AppendFormatted(text, pattern, values);
    return text;
}

void AppendFormatted(std::string& text, std::string_view pattern, std::span<const FormatValue> values) {
    while (!pattern.empty()) {
        const size_t close = pattern[0] == '{' ? pattern.find('}') : std::string_view::npos;
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            text += pattern[0];
            pattern.remove_prefix(2);
        } else if (const auto filled = close == std::string_view::npos
                                           ? std::nullopt
                                           : FillPlaceholder(pattern.substr(1, close - 1), values)) {
            text += *filled;
            pattern.remove_prefix(close + 1);
        } else {
            text += pattern[0];
            pattern.remove_prefix(1);
        }
    }
}

std::string ToText(const FormatValue& value) {
    if (const auto* whole = std::get_if<int64_t>(&value.Value)) return std::to_string(*whole);
    // Adding zero turns a negative zero into a plain one.
    if (const auto* real = std::get_if<float>(&value.Value)) return fmt::format("{:.7G}", *real + 0.0f);
    if (const auto* real = std::get_if<double>(&value.Value)) return fmt::format("{:.15G}", *real + 0.0);
    return std::get<std::string>(value.Value);
}
