/*
 * Computes a stat from a base and running sums of its modifiers, so reading it never walks the
 * modifier list. The current, minimum and maximum values each have their own sums, and a range
 * attribute's current total is clamped on reading, against the modified bounds. ChangeValue moves
 * the base, while modifiers go through Shift.
 */
#include "battle/attributes/SimpleAttribute.h"

#include <algorithm>

SimpleAttribute::SimpleAttribute(float defaultValue) { SetValue(defaultValue); }

SimpleAttribute::SimpleAttribute(float minValue, float maxValue, float curValue) : _isRangeAttribute(true) {
    // The bounds come first, because Clamp reads them.
    Of(E_AttributeValueType::MinValue).Base = minValue;
    Of(E_AttributeValueType::MaxValue).Base = maxValue;
    SetValue(Clamp(curValue));
}

float SimpleAttribute::GetTotalValue(E_AttributeValueType valueType) const {
    const float total = Of(valueType).Total();
    return valueType == E_AttributeValueType::CurValue ? Clamp(total) : total;
}

void SimpleAttribute::ChangeValue(float value) {
    const float before = GetBaseValue();
    SetValue(Clamp(before + value));
    if (GetBaseValue() != before && OnValueChanged) OnValueChanged(value);
}

void SimpleAttribute::AddModifier(E_AttributeValueType valueType, const ModifierPtr& modifier) {
    // One list serves all three values, so a modifier already on the maximum is ignored for the
    // minimum too.
    if (std::ranges::count(_modifiers, modifier) > 0) return;
    _modifiers.push_back(modifier);
    Shift(valueType, modifier->ModifierType, modifier->Value());
}

void SimpleAttribute::RemoveModifier(E_AttributeValueType valueType, const ModifierPtr& modifier) {
    // Needs the valueType given on adding, or another value's sums shrink.
    if (std::erase(_modifiers, modifier) > 0) Shift(valueType, modifier->ModifierType, -modifier->Value());
}

void SimpleAttribute::ClearModifiers() {
    for (Value& value : _values) value = {.Base = value.Base};
}

// Not std::clamp: modifiers may push the minimum above the maximum.
float SimpleAttribute::Clamp(float value) const {
    if (!_isRangeAttribute) return value;
    return value < MinValue() ? MinValue() : std::min(value, MaxValue());
}

void SimpleAttribute::Shift(E_AttributeValueType valueType, Modifier::E_ModifierType modifierType, float amount) {
    // Clamped as well: with base 100, lowering the maximum from 100 to 80 reports -20, though the
    // base stays.
    const float before = CurValue();
    Value& value = Of(valueType);
    switch (modifierType) {
        case Modifier::E_ModifierType::BaseValue: value.AddBase += amount; break;
        case Modifier::E_ModifierType::AddValue: value.Add += amount; break;
        case Modifier::E_ModifierType::MutipleValue: value.Multiple += amount; break;
    }
    if (OnValueChanged) OnValueChanged(CurValue() - before);
}
