#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class BagItem;

/// Localized texts, and the way counts and attribute values are written.
/// An attribute reference is "id" or "id:kind", the kind being that of a modifier (2 is a multiplier).
class TextHandle {
public:
    /// An id without a row is its own text.
    static std::string GetText(std::string_view id);

    static std::string GetAttrName(std::string_view reference);
    static std::string GetAttrValueStr(int attrId, int modifierKind, float value);
    static std::string GetAttrValueStr(std::string_view reference, float value);
    /// From 10000 on, in whole units of 万.
    static std::string GetCountStr(int64_t count);
    /// A line for each town attribute that the girl's talents give.
    static std::string GetGirlDes(const BagItem& girl);
    /// Puts a space between characters and leaves rich-text tags whole.
    static std::string StringAddSpace(std::string_view text);
};
