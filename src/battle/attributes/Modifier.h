#pragma once

#include <cmath>
#include <memory>

// One change to one value of an attribute. Modifiers count by identity, not by value.
class Modifier {
public:
    // Added before the multiplier, added after it, or a share of the multiplier (0.25 is +25 %).
    enum class E_ModifierType { BaseValue, AddValue, MutipleValue };

    Modifier(float value, E_ModifierType modifierType) : ModifierType(modifierType) { SetValue(value); }

    float Value() const { return _value; }
    // Keeps three decimals. Only for a modifier that is not applied: removal subtracts the value it has then.
    void SetValue(float value) { _value = static_cast<float>(std::nearbyint(value * 1000.0) / 1000.0); }

    E_ModifierType ModifierType;

private:
    float _value = 0;
};

using ModifierPtr = std::shared_ptr<const Modifier>;
