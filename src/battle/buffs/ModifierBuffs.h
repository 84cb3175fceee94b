#pragma once

#include <vector>

#include "battle/attributes/AttributeType.h"
#include "battle/attributes/Modifier.h"
#include "battle/buffs/Buff.h"

// A buff that keeps modifiers on its target for as long as it lasts.
class ModifierBuff : public Buff {
protected:
    struct Change {
        E_AttributeType Attribute;
        ModifierPtr Amount;
    };

    // Notes a change to the attribute of the row's text at this index; OnMount applies what is noted.
    void AddChange(std::size_t index, float value, bool keepsModifierType = true);
    void OnMount(Character& target) override;
    void OnDemount(Character& target) override;

    std::vector<Change> m_Changes;  // Oldest first.
};

// One set of modifiers for each layer.
class AttributeBuff : public ModifierBuff {
    void OnMount(Character& target) override;
    void OnAddLayer(Character& target) override { OnMount(target); }
    void OnRemoveLayer(Character& target) override;
};

// Modifiers multiplied by how many steps of Value1[0] the target's Hp is down when the buff is mounted.
class HpRatioBuff : public ModifierBuff {
    void OnInit(Character& target) override;
};

// Each Value1[0] that the first attribute stands above its base gives Value1[1] of the second.
class ModifierAttributeToAttributeBuff : public ModifierBuff {
    void OnInit(Character& target) override;
};
