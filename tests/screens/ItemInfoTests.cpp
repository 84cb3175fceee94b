/*
 * Drives one item cell with presses, drags and typed text, and checks what its callbacks report.
 * The fixture registers the widgets before it builds the markup, then runs Init and one step, so a
 * test starts with a live cell of id 7. What callbacks say goes to a log that Heard() returns and
 * empties.
 */
#include "app/registry/Registry.h"
#include "screens/service/tips/UIItemInfoWithCountOperate.h"
#include "support/PointerTest.h"

#include "engine/widgets/InputField.h"

namespace {

class ItemInfo : public PointerTest {
protected:
    ItemInfo() {
        RegisterEverything();
        Build(R"(<Canvas><Node name="Cell" size="200" with="UIItemInfoWithCountOperate" interactiveGo="Face"
                               countInputField="Count">
                   <Image name="Face" size="200"/>
                   <InputField name="Count" size="200 80" at="0 -300"><Node stretch="0"><Label name="Text"/></Node></InputField>
                 </Node></Canvas>)");
        Cell().Init(7);
        Step();
    }

    static UIItemInfoWithCountOperate& Cell() { return Get<UIItemInfoWithCountOperate>("Cell"); }
};

TEST_F(ItemInfo, ALongPressIsNoClickAndLetsThePictureBeCarried) {
    Cell().SetClickCallback([this](int id) { Say(Format("click {0}", id))(); });
    Cell().SetDragCallback([this](int, bool isBegin, Vec2) {
        Say(isBegin ? "lift" : "drop")();
        return true;
    });
    const Vec2 home = On("Face");
    // A press of 0.4 s clicks and one of 0.6 s does not, so the two give a single "click 7". The
    // drag that follows has no hold before it and adds nothing.
    for (const double seconds : {0.4, 0.6}) {
        Press(home);
        RunFor(seconds);
        Release();
    }
    Drag(home, {0, 300});
    EXPECT_THAT(Heard(), testing::ElementsAre("click 7"));

    Press(home);
    RunFor(0.6);
    // The first 30 units may go into starting the drag, hence the tolerance of 31 below.
    for (const float y : {30.0f, 300.0f}) MoveTo(home + Vec2(0, y));
    EXPECT_NEAR(On("Face").y, home.y + 300, 31);
    Release();
    EXPECT_THAT(Heard(), testing::ElementsAre("lift", "drop"));
    EXPECT_EQ(At("Face").WorldRect(), At("Cell").WorldRect());
}

TEST_F(ItemInfo, ATypedCountIsNeverNegative) {
    int count = 0;
    Cell().SetCountOperateCallback(nullptr, nullptr, [&](int, int typed) { count = typed; });
    for (const auto& [text, expected] : {std::pair{"12", 12}, {"-3", 0}, {"多", 0}, {"", 0}}) {
        // Both counts start from 5, so a callback that never came could not pass for an expected
        // 0.
        Cell().SetOperateCount(count = 5);
        Tap("Count");
        Get<InputField>("Count").SetText(text);
        Key(EditKey::Enter);
        EXPECT_EQ(count, expected) << text;
    }
    EXPECT_EQ(Get<InputField>("Count").Text(), "0");
}

}  // namespace
