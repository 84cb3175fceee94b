#pragma once

#include <array>
#include <functional>
#include <vector>

#include "battle/attributes/AttributeType.h"
#include "battle/attributes/Modifier.h"

// One stat: a base value and the modifiers on it. A range attribute is held between its minimum and maximum.
class SimpleAttribute {
public:
    using Listener = std::function<void(float delta)>;

    explicit SimpleAttribute(float defaultValue = 0);
    SimpleAttribute(float minValue, float maxValue, float curValue);

    float GetTotalValue(E_AttributeValueType valueType = E_AttributeValueType::CurValue) const;
    float CurValue() const { return GetTotalValue(E_AttributeValueType::CurValue); }
    float MinValue() const { return GetTotalValue(E_AttributeValueType::MinValue); }
    float MaxValue() const { return GetTotalValue(E_AttributeValueType::MaxValue); }
    bool IsRangeAttribute() const { return _isRangeAttribute; }

    float GetBaseValue() const { return Of(E_AttributeValueType::CurValue).Base; }
    // Neither clamps nor tells the listener.
    void SetValue(float value) { Of(E_AttributeValueType::CurValue).Base = value; }
    void ChangeValue(float value);

    void AddModifier(E_AttributeValueType valueType, const ModifierPtr& modifier);
    void RemoveModifier(E_AttributeValueType valueType, const ModifierPtr& modifier);
    void ClearModifiers();

    // Set by the fighter that owns the attribute.
    Listener OnValueChanged;

private:
    // A base value with the sums of its modifiers.
    struct Value {
        float Base = 0;
        float AddBase = 0;
        float Add = 0;
        float Multiple = 0;

        float Total() const { return Base + Add + AddBase + (Base + AddBase) * Multiple; }
    };

    Value& Of(E_AttributeValueType valueType) { return _values[static_cast<int>(valueType)]; }
    const Value& Of(E_AttributeValueType valueType) const { return _values[static_cast<int>(valueType)]; }
    float Clamp(float value) const;
    void Shift(E_AttributeValueType valueType, Modifier::E_ModifierType modifierType, float amount);

    std::array<Value, 3> _values;
    bool _isRangeAttribute = false;
    std::vector<ModifierPtr> _modifiers;
};
