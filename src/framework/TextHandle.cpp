/*
 * Looks up texts in the saved language and formats numbers for display. An attribute reference is
 * split at its colon; the id finds the table row, and the row together with the modifier kind
 * decides between a percentage and a plain number. Failed lookups still give something to show or
 * an empty string: an unknown attribute has no name, and its value is written unrounded.
 */
#include "framework/TextHandle.h"

#include <cmath>

#include "battle/attributes/Modifier.h"
#include "data/config/GeneralTables.h"
#include "data/config/HeroTables.h"
#include "data/town/TownTalents.h"
#include "engine/core/Lists.h"
#include "engine/core/Numbers.h"
#include "engine/core/Text.h"
#include "framework/SaveData.h"

namespace {

constexpr int64_t CountUnit = 10000;

int ReferencePart(std::string_view reference, int index) {
    // A part that is absent or not a number counts as 0, so the reference "12" has kind 0.
    return ParseNumber<int>(ElementOr(Split(reference, ':'), index)).value_or(0);
}

bool ShowsAsPercent(const AttrCfg& attribute, int modifierKind) {
    const bool multiplies = modifierKind == static_cast<int>(Modifier::E_ModifierType::MutipleValue);
    // A Show of 1 forces the percentage, 0 leaves the choice to the modifier kind, and other
    // values give a plain number.
    return attribute.Show == 1 || (attribute.Show == 0 && multiplies);
}

float RoundToDecimals(float value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Ties go to the even neighbour: with 0 decimals, 2.5 gives 2 and 3.5 gives 4. Scaling in
    // double avoids adding float error before the rounding.
    return static_cast<float>(RoundHalfToEven(static_cast<double>(value) * scale) / scale) + 0.0f;  // never "-0"
}

}  // namespace

std::string TextHandle::GetText(std::string_view id) {
    std::string key(id);
    if (key.empty() || !TextCfg::HasData(key)) return key;
    const TextCfg& row = *TextCfg::GetDataById(key);
    switch (SaveData::Instance().Setting.LanguageType) {
        case E_LanguageType::schinese: return row.Simplified_Chinese;
        case E_LanguageType::tchinese: return row.Traditional_Chinese;
        case E_LanguageType::english: return row.English;
        // Reached with the language "none", among others, which shows the ids themselves.
        default: return key;
    }
}

std::string TextHandle::GetAttrName(std::string_view reference) {
    const AttrCfg* attribute = AttrCfg::GetDataById(Split(reference, ':').front());
    return attribute ? GetText(attribute->Name) : "";
}

std::string TextHandle::GetAttrValueStr(int attrId, int modifierKind, float value) {
    const AttrCfg* attribute = AttrCfg::GetDataById(attrId);
    if (!attribute) return ToText(value);
    const bool percent = ShowsAsPercent(*attribute, modifierKind);
    // Scales before rounding, so the decimals apply to the shown figure: 0.125 with one decimal
    // gives "12.5%", while rounding first would give "10%".
    return ToText(RoundToDecimals(percent ? value * 100.0f : value, attribute->FloatNum)) + (percent ? "%" : "");
}

std::string TextHandle::GetAttrValueStr(std::string_view reference, float value) {
    return GetAttrValueStr(ReferencePart(reference, 0), ReferencePart(reference, 1), value);
}

std::string TextHandle::GetCountStr(int64_t count) {
    // Integer division cuts off the rest: 19999 becomes "1万". Negative counts are below the unit
    // and are written in full.
    return count < CountUnit ? ToText(count) : Format("{0}万", count / CountUnit);
}

std::string TextHandle::GetGirlDes(const BagItem& girl) {
    std::string lines;
    for (const TownBonus& bonus : GetTownBonuses(girl)) {
        lines += GetAttrName(bonus.Reference) + "  " + GetAttrValueStr(bonus.Reference, bonus.Value) + "\n";
    }
    return lines;
}

std::string TextHandle::StringAddSpace(std::string_view text) {
    std::u32string spaced;
    std::u32string tag;
    // Works on whole code points, so a space never splits the bytes of a Chinese character.
    for (const char32_t character : DecodeUtf8(text)) {
        const bool isBracket = Contains(std::u32string_view(U"<>[]"), character);
        if (!tag.empty()) {
            tag += character;
            // Any of the four brackets ends an open tag. The exchange also empties the tag, which
            // returns the loop to normal text.
            if (isBracket) spaced += std::exchange(tag, {}) + U' ';
        } else if (isBracket) {
            // Takes back the space after the previous character, so a tag sits close to the text
            // before it: "ab<b>c" becomes "a b<b> c".
            if (spaced.ends_with(U' ')) spaced.pop_back();
            tag = character;
        } else {
            spaced += {character, U' '};
        }
    }
    return std::string(Trim(EncodeUtf8(spaced)));
}
