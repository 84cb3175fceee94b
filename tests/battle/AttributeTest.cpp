/*
 * Checks the arithmetic of attribute modifiers, their rounding and the clamping to a range.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/attributes/SimpleAttribute.h"

namespace {

using enum Modifier::E_ModifierType;
using enum E_AttributeValueType;

ModifierPtr Make(float value, Modifier::E_ModifierType type) { return std::make_shared<Modifier>(value, type); }

TEST(AttributeTest, ModifiersCombineAndCountByIdentity) {
    SimpleAttribute attack(100);
    const ModifierPtr half = Make(0.5f, MutipleValue);
    for (const ModifierPtr& modifier : {half, half, Make(20, BaseValue), Make(10, AddValue)}) attack.AddModifier(CurValue, modifier);
    // (100 + 20) * 1.5 + 10 = 190. The modifier added twice counts once, and removing an equal but
    // different object below changes nothing.
    EXPECT_EQ(attack.CurValue(), 190);
    attack.RemoveModifier(CurValue, Make(0.5f, MutipleValue));
    EXPECT_EQ(attack.CurValue(), 190);
    attack.RemoveModifier(CurValue, half);
    EXPECT_EQ(attack.CurValue(), 130);
}

TEST(AttributeTest, ModifiersRoundHalvesToEven) {
    // Both values lie exactly between two thousandths: 62.5 goes down to 62 and 187.5 up to 188.
    EXPECT_EQ(Make(0.0625f, AddValue)->Value(), 0.062f);
    EXPECT_EQ(Make(0.1875f, AddValue)->Value(), 0.188f);
}

TEST(AttributeTest, ARangeClampsToItsModifiedBoundsAndReportsTheRequestedChange) {
    SimpleAttribute chance(0, 1, 1.5f);
    std::vector<float> changes;
    chance.OnValueChanged = [&](float delta) { changes.push_back(delta); };
    chance.ChangeValue(0.1f);
    chance.AddModifier(MaxValue, Make(0.2f, AddValue));
    chance.ChangeValue(0.3f);
    EXPECT_EQ(chance.CurValue(), 1.2f);
    // At the bound of 1 the first change is reported as 0. With the bound raised to 1.2, the
    // request for 0.3 stops there but is reported in full.
    EXPECT_THAT(changes, testing::ElementsAre(0, 0.3f));
}

}  // namespace
