#pragma once

#include <map>
#include <vector>

#include "battle/attributes/SimpleAttribute.h"

// A stat sheet.
class AttributeContainer {
public:
    // Adds to the attribute, which is created when the sheet lacks it.
    void AddAttribute(E_AttributeType attrType, float defaultValue);
    // These two replace the attribute, modifiers and all.
    void AddAttribute(E_AttributeType attrType, float minValue, float maxValue, float curValue);
    void AddAttribute(E_AttributeType attrType, SimpleAttribute attr);
    void RemoveAttribute(E_AttributeType attrType) { _attrDict.erase(attrType); }

    // A type that the sheet lacks is logged and gives null, or a total of 0.
    SimpleAttribute* GetAttribute(E_AttributeType attrType);
    const SimpleAttribute* GetAttribute(E_AttributeType attrType) const;
    float GetTotalValue(E_AttributeType attrType) const;

    void AddModifier(E_AttributeType attrType, const ModifierPtr& modifier,
                     E_AttributeValueType valueType = E_AttributeValueType::CurValue);
    void RemoveModifier(E_AttributeType attrType, const ModifierPtr& modifier,
                        E_AttributeValueType valueType = E_AttributeValueType::CurValue);

    std::vector<E_AttributeType> AttrTypeList() const;

private:
    std::map<E_AttributeType, SimpleAttribute> _attrDict;
};
