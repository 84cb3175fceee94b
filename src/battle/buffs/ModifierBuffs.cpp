/*
 * Turns config rows into attribute modifiers and takes the same modifier objects back when the
 * buff ends. AddChange notes a modifier in m_Changes, OnMount applies the list and OnDemount
 * removes it. HpRatioBuff and ModifierAttributeToAttributeBuff work out their changes once, in
 * OnInit, so later shifts in Hp or attributes do not alter them. AttributeBuff works them out in
 * OnMount, again for each layer.
 */
#include "battle/buffs/ModifierBuffs.h"

#include <fmt/core.h>

#include <set>
#include <utility>

#include "battle/attributes/AttributeText.h"
#include "battle/fighters/Character.h"
#include "data/config/SkillTables.h"
#include "engine/core/Numbers.h"
#include "framework/AdvDebug.h"

void ModifierBuff::AddChange(std::size_t index, float value, bool keepsModifierType) {
    const auto text = AttributeText::Parse(m_Cfg->AttrIdList[index]);
    // Text that cannot be parsed drops this change only.
    if (!text) return;
    const auto modifierType = keepsModifierType ? text->ModifierType : Modifier::E_ModifierType::BaseValue;
    m_Changes.push_back({text->Type, std::make_shared<Modifier>(value, modifierType)});
}

// Applying a modifier again changes nothing.
void ModifierBuff::OnMount(Character& target) {
    for (const Change& change : m_Changes) target.AddAttributeModifier(change.Attribute, change.Amount);
}

void ModifierBuff::OnDemount(Character& target) {
    // Emptied here because the object returns to its pool and Init does not clear the list.
    for (const Change& change : std::exchange(m_Changes, {})) target.RemoveAttributeModifier(change.Attribute, change.Amount);
}

void AttributeBuff::OnMount(Character& target) {
    for (std::size_t i = 0; i < ValueCount(); ++i) {
        if (i >= m_Cfg->AttrIdList.size()) {
            AdvDebug::Error(m_ValueList.empty()
                                ? fmt::format("Buff表配置错误，属性Id数量比公式数量少，Id{0} 属性数量:{1}  公式数量:{2}",
                                              BuffId(), m_Cfg->AttrIdList.size(), ValueCount())
                                : fmt::format("Buff表配置错误，属性Id数量比值数量少，Id{0} 属性数量:{1}  值数量:{2}", BuffId(),
                                              m_Cfg->AttrIdList.size(), ValueCount()));
        } else if (const auto value = ValueAt(i)) {
            AddChange(i, *value);
            ModifierBuff::OnMount(target);  // At once: the next formula may read it.
        }
    }
}

// Takes back the newest modifier of each attribute.
void AttributeBuff::OnRemoveLayer(Character& target) {
    std::set<E_AttributeType> done;
    for (auto change = m_Changes.end(); change != m_Changes.begin();) {
        // Walking back from the end, the first entry met for an attribute is its newest. From
        // attack, defense, attack, defense, the last two go and one layer's pair stays.
        if (!done.insert((--change)->Attribute).second) continue;
        target.RemoveAttributeModifier(change->Attribute, change->Amount);
        change = m_Changes.erase(change);
    }
}

void HpRatioBuff::OnInit(Character& target) {
    if (m_Cfg->Value1.empty() || m_Cfg->Value1[0] == 0) return;
    // With Value1[0] at 0.25 and an Hp ratio of 0.4, 0.6 / 0.25 = 2.4 gives 2 steps, so a value of
    // 5 becomes 10.
    const int steps = FloorToInt((1 - target.HpRatio()) / m_Cfg->Value1[0]);
    for (std::size_t i = 0; steps > 0 && i < ValueCount(); ++i) {
        if (i >= m_Cfg->AttrIdList.size()) {
            AdvDebug::Error(fmt::format("buff配置错误,生命百分比buff, buffId:{0}", BuffId()));
        } else if (const auto value = ValueAt(i)) {
            // Values handed in by the caller count as BaseValue, whatever type the row's text
            // names.
            AddChange(i, *value * steps, m_ValueList.empty());
        }
    }
}

void ModifierAttributeToAttributeBuff::OnInit(Character& target) {
    if (m_Cfg->AttrIdList.size() < 2 || m_Cfg->Value1.size() < 2 || m_Cfg->Value1[0] == 0) return;
    const auto source = AttributeText::Parse(m_Cfg->AttrIdList[0]);
    if (!source) return;
    const float surplus = target.GetAttributeValue(source->Type) - target.GetAttributeBaseValue(source->Type);
    // With Value1 of 20 and 3, a value of 150 over a base of 100 gives 50 / 20, so 2 whole steps
    // and a change of 6.
    AddChange(1, m_Cfg->Value1[1] * FloorToInt(surplus / m_Cfg->Value1[0]));
}
