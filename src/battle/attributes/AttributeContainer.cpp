/*
 * Keeps a sheet of attributes in a map by type. Reads and modifier changes go through
 * GetAttribute, so a missing type is logged in one place.
 */
#include "battle/attributes/AttributeContainer.h"

#include <fmt/core.h>

#include <utility>

#include "framework/AdvDebug.h"

void AttributeContainer::AddAttribute(E_AttributeType attrType, float defaultValue) {
    // try_emplace leaves an existing entry alone: adding 10 and then 5 creates the attribute with
    // 10 and calls ChangeValue(5) on it.
    const auto [entry, isNew] = _attrDict.try_emplace(attrType, defaultValue);
    if (!isNew) entry->second.ChangeValue(defaultValue);
}

void AttributeContainer::AddAttribute(E_AttributeType attrType, float minValue, float maxValue, float curValue) {
    AddAttribute(attrType, SimpleAttribute(minValue, maxValue, curValue));
}

void AttributeContainer::AddAttribute(E_AttributeType attrType, SimpleAttribute attr) {
    _attrDict.insert_or_assign(attrType, std::move(attr));
}

SimpleAttribute* AttributeContainer::GetAttribute(E_AttributeType attrType) {
    // Casting the const away is valid, since this overload runs on a non-const sheet.
    return const_cast<SimpleAttribute*>(std::as_const(*this).GetAttribute(attrType));
}

const SimpleAttribute* AttributeContainer::GetAttribute(E_AttributeType attrType) const {
    // The pointer goes into a map node, so adding other types does not disturb it; removing this
    // type does.
    if (const auto entry = _attrDict.find(attrType); entry != _attrDict.end()) return &entry->second;
    AdvDebug::Error(fmt::format("不包含属性: {0} !!!", NameOf(attrType)));
    return nullptr;
}

float AttributeContainer::GetTotalValue(E_AttributeType attrType) const {
    const SimpleAttribute* attr = GetAttribute(attrType);
    return attr ? attr->CurValue() : 0;
}

void AttributeContainer::AddModifier(E_AttributeType attrType, const ModifierPtr& modifier,
                                     E_AttributeValueType valueType) {
    // A missing type drops the modifier: no attribute is created for it.
    if (SimpleAttribute* attr = GetAttribute(attrType)) attr->AddModifier(valueType, modifier);
}

void AttributeContainer::RemoveModifier(E_AttributeType attrType, const ModifierPtr& modifier,
                                        E_AttributeValueType valueType) {
    if (SimpleAttribute* attr = GetAttribute(attrType)) attr->RemoveModifier(valueType, modifier);
}

std::vector<E_AttributeType> AttributeContainer::AttrTypeList() const {
    std::vector<E_AttributeType> types;
    // The map is ordered, so the types come out by ascending enum value.
    for (const auto& [type, attr] : _attrDict) types.push_back(type);
    return types;
}
