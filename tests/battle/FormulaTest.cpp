/*
 * Runs formulas with a hero as owner and a wounded monster as target, and checks their values and
 * which ones throw.
 */
#include "battle/buffs/BuffHandle.h"
#include "battle/formula/FormulaCalculator.h"
#include "support/BattleTest.h"

namespace {

using FormulaTest = BattleTest;

TEST_F(FormulaTest, Evaluates) {
    BuffCfg::LoadCfgByString(R"([{"Id": 7, "Stacking": 5, "StatusType": 3, "Time": -1}])");
    const CharacterPtr owner = Hero({{PhysicalAttack, 40}});
    const CharacterPtr target = Monster();
    target->DamageHp(250);
    // Two layers go onto the target, and one buff is mounted without a carrier; the latter is what
    // 99:HasBuff=7 finds, although no fighter answers to 99.
    for (const CharacterPtr& carrier : {target, target, CharacterPtr()}) BuffHandle::MountBuff(7, owner, carrier);

    const std::pair<const char*, float> cases[] = {
        {"  ", 0}, {"1+2*3", 7}, {"(1+2)*3", 9}, {"10-4-3", 3}, {"8/2/2", 2}, {"1+5<3", 4}, {"2*5>3", 10}, {"0-5", -5},
        {"2:3:Pow", 8}, {"7:2:Mod", 2}, {"3:5:Comparer", -1}, {"3:4:Mean", 3.5f}, {"1:2", 2},
        {"Owner : Attr = 5 * 1.5", 60}, {"Owner:Attr*2", 80}, {"Target:HpMax", 750}, {"Target:HpRatio:0.5:Comparer:if", 1},
        {"Target:BuffLayer=7", 2}, {"Owner:HasBuff=7", 0}, {"99:HasBuff=7", 1}, {"Target:HasStatusBuff=3", 1},
        {"99:HpRatio+99:HpMax+99:Attr=5+Owner:Attr=77+Currency=1", 0}, {"Random=1", 0}, {"Random=x", 0},
    };
    // "<" takes the smaller value and binds tighter than "+": 1+5<3 is 1 + 3 = 4. HpMax gives 750,
    // the Hp left after the loss of 250.
    for (const auto& [formula, value] : cases) {
        EXPECT_EQ(FormulaCalculator::Instance().Calculate(formula, owner->UniqueId, target->UniqueId), value) << formula;
    }
    EXPECT_EQ(TimesLogged("formula error field:x type:RandomExecuter"), 1);
}

TEST_F(FormulaTest, RejectsWhatItCannotRun) {
    // A leading minus is refused, so a negative number is written as 0-5.
    for (const char* formula : {"-5", "Foo+1", "(1+2", "1)", "()", "Owner=1", "1::2"}) {
        EXPECT_THROW(FormulaCalculator::Instance().Calculate(formula, 1, 2), FormulaError) << formula;
    }
}

}  // namespace
