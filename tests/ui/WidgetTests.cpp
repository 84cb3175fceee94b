/*
 * Drives the UI widgets through simulated pointer input and checks what they report, how they
 * scale and which cells they show. Each test builds a small canvas from markup through the shared
 * fixture, presses, drags or scrolls on nodes found by name, then lets frames run before it reads
 * the result. Callbacks either log words, compared in order as one list, or collect the indices a
 * list asks to have filled.
 */
#include "app/registry/Registry.h"
#include "engine/widgets/Pointer.h"
#include "engine/widgets/ScrollView.h"
#include "support/PointerTest.h"
#include "ui/widgets/LongClickButton.h"
#include "ui/widgets/SpecialScrollRect.h"
#include "ui/widgets/UIAction.h"
#include "ui/widgets/UIButtonExtend.h"
#include "ui/widgets/UIScrollRect.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class InputWidgets : public PointerTest {
protected:
    InputWidgets() { RegisterFramework(); }

    void Show(const std::string& markup) {
        Build("<Canvas>" + markup + "</Canvas>");
        Step();
    }

    // Lets the scale animation run out first, since an earlier read would catch a value in
    // between.
    float SettledScale() {
        RunFor(0.3);
        return At("X").Scale.x;
    }

    /// The indices of the cells that a recycling list shows.
    static std::vector<int> ShownIndices() {
        std::vector<int> indices;
        for (const auto& cell : At("Content").Children()) {
            // The literal's size counts its terminating null, so one is taken off: "Item_14" loses
            // 5 characters and gives 14. Inactive cells are spares and are skipped.
            if (cell->IsActive()) indices.push_back(std::stoi(cell->Name.substr(std::size("Item_") - 1)));
        }
        // Recycled cells need not stand in index order among the children.
        std::ranges::sort(indices);
        return indices;
    }
};

TEST_F(InputWidgets, AnActionReplacesItsListenersButForThoseOfTheExit) {
    Show(R"(<UIAction name="X" size="100"/>)");
    for (const std::string turn : {"1", "2"}) {
        Get<UIAction>("X").AddPointClick(&At("X"), Say("click" + turn));
        Get<UIAction>("X").AddOnPointerExitListen(&At("X"), Say("exit" + turn));
    }
    Tap("X");
    // The tap leaves the pointer over the widget, so the exit needs a move of its own.
    MoveTo({});
    EXPECT_THAT(Heard(), ElementsAre("click2", "exit1", "exit2"));
}

TEST_F(InputWidgets, AButtonScalesWithThePointerAndAlwaysFindsBack) {
    Show(R"(<UIButtonExtend name="X" size="100" scale="2" usePointerAnim="true"/>)");
    UIButtonExtend& button = Get<UIButtonExtend>("X");
    button.AddPointClickDown(&button, Say("down"));
    // The click disables the button from within its own handler, so the scale has to recover while
    // it is not interactable.
    button.OnClick.Add(nullptr, [&] { button.Interactable = false; });

    // So near the edge that the shrunk button is no longer under the pointer.
    Press(On("X", {0.02f, 0.5f}));
    // Pressed is 0.9 of the markup's scale, 2 * 0.9, not a fixed 0.9.
    EXPECT_FLOAT_EQ(SettledScale(), 1.8f);
    Release();
    EXPECT_FALSE(button.Interactable);
    Tap("X");
    EXPECT_EQ(SettledScale(), 2);
    // One "down" for two taps: the second met a disabled button.
    EXPECT_THAT(Heard(), ElementsAre("down"));

    MoveTo({});
    button.Interactable = true;
    Tap("X");
    // Hovering gives 2 * 1.1. The button stays enlarged under the resting pointer although this
    // tap's click has disabled it again.
    EXPECT_FLOAT_EQ(SettledScale(), 2.2f);
    MoveTo({});
    EXPECT_EQ(SettledScale(), 2);

    button.Interactable = true;
    Press(On("X"));
    // Hidden in mid-press, with no release sent, it must still return to its full scale.
    button.SetActive(false);
    EXPECT_EQ(SettledScale(), 2);
}

TEST_F(InputWidgets, TransparentPixelsLetPressesThroughWhenAsked) {
    Show(R"(<Image name="Plain" at="0 300" size="200" sprite="Sprites/UI/Circle"
                   with="UIButtonExtendWithAlphaRaycastTest"/>
            <Image name="Tested" size="200" sprite="Sprites/UI/Circle" with="UIButtonExtendWithAlphaRaycastTest"
                   alphaRaycastTest="true"/>
            <Cover name="Covered" at="0 -300" size="200" sprite="Sprites/UI/Circle"
                   with="Image UIButtonExtendWithAlphaRaycastTest" alphaRaycastTest="true"/>)");
    // 0.03 of 200 is 6 units in from two sides, about 133 from the centre and so outside a circle
    // of radius 100.
    EXPECT_TRUE(Pointer::Instance().HitTest(On("Plain", Vec2(0.03f))));
    for (const char* tested : {"Tested", "Covered"}) {
        EXPECT_FALSE(Pointer::Instance().HitTest(On(tested, Vec2(0.03f)))) << tested;
        EXPECT_TRUE(Pointer::Instance().HitTest(On(tested))) << tested;
    }
}

TEST_F(InputWidgets, ALongPressComesOnceAndStartsOverOnLeaving) {
    Show(R"(<LongClickButton name="X" size="100"/>)");
    Hear(Get<LongClickButton>("X").OnLongButtonClick, "long");
    Hear(Get<LongClickButton>("X").OnClick, "click");
    Press(On("X"));
    RunFor(0.9);
    // Leaving at 0.9 drops the press: neither the 2 seconds outside nor the release there may
    // report anything.
    MoveTo({});
    RunFor(2);
    Release();
    EXPECT_THAT(Heard(), IsEmpty());

    Press(On("X"));
    RunFor(3);
    Release();
    // The long click comes once however long the hold, and does not suppress the ordinary click on
    // release.
    EXPECT_THAT(Heard(), ElementsAre("long", "click"));
}

TEST_F(InputWidgets, ADragIsNoTapOnAScrollView) {
    Show(R"(<SpecialScrollRect name="X" size="400"><Node size="400 900"/></SpecialScrollRect>)");
    Get<SpecialScrollRect>("X").RegistClickEvent(Say("tap"));
    Drag(On("X"), {0, 100});
    EXPECT_THAT(Heard(), IsEmpty());
    Tap("X");
    EXPECT_THAT(Heard(), ElementsAre("tap"));
}

TEST_F(InputWidgets, ARecyclingListRefillsOnlyTheCellsThatMove) {
    Show(R"(<UIScrollRect name="X" size="210 100" grid="2 3" cellSize="100 50" spacing="10 5">
              <Node name="Content"><Node pivot="top-left"/></Node>
            </UIScrollRect>)");
    UIScrollRect& list = Get<UIScrollRect>("X");
    std::vector<int> filled;
    list.OnSetItem = [&](Node&, int index) { filled.push_back(index); };
    list.Init(7);
    // Two columns make four rows of 7 items: 2 * 100 + 10 wide, 4 * 50 + 3 * 5 high.
    EXPECT_EQ(At("Content").Size(), Vec2(210, 215));
    EXPECT_EQ(At("Item_3").LocalPosition(), Vec2(110, -55));

    list.Init(20);
    filled.clear();
    Drag(On("X"), {0, 100});
    // Rows are 55 apart, so an offset of 100 puts row 1 first. Items 2 to 5 keep their cells, and
    // only the two of row 0 are refilled.
    EXPECT_THAT(filled, ElementsAre(6, 7));
    Wheel(On("X"), -10);
    RunFor(1);
    // At the end the window stops at the last three of ten rows, so no cell stands for an index
    // past 19.
    EXPECT_THAT(ShownIndices(), ElementsAre(14, 15, 16, 17, 18, 19));
    EXPECT_EQ(At("Content").ChildCount(), 6);

    filled.clear();
    list.Init(2);
    Step();
    // Shrinking the list while scrolled to its end starts again at item 0 and hides the four spare
    // cells.
    EXPECT_THAT(filled, ElementsAre(0, 1));
    EXPECT_THAT(ShownIndices(), ElementsAre(0, 1));
}

TEST_F(InputWidgets, ARecyclingListAlsoRunsSideways) {
    Show(R"(<UIScrollRect name="X" size="200 105" horizontal="true" grid="3 2" cellSize="100 50" spacing="10 5">
              <Node name="Content"><Node pivot="top-left"/></Node>
            </UIScrollRect>)");
    Get<UIScrollRect>("X").Init(20);
    Drag(On("X"), {-280, 0});
    // Sideways, items run down each column of two. Columns are 110 apart, so 280 puts column 2
    // first, with item 4 on top.
    EXPECT_THAT(ShownIndices(), ElementsAre(4, 5, 6, 7, 8, 9));
    EXPECT_EQ(At("Item_9").LocalPosition(), Vec2(440, -55));
}

TEST_F(InputWidgets, ARecyclingListHandsBothSwitchesOnAndLaysOutNothingWithNeither) {
    Show(R"(<UIScrollRect name="Both" size="200 105" horizontal="true" grid="3 2" cellSize="100 50">
              <Node name="Content"><Node pivot="top-left"/></Node>
            </UIScrollRect>
            <UIScrollRect name="Neither" size="200 105" vertical="false" grid="3 2" cellSize="100 50">
              <Node name="Content"><Node pivot="top-left"/></Node>
            </UIScrollRect>)");
    const auto switches = [](const char* list) {
        const ScrollView& view = Get<ScrollView>(list);
        return std::pair(view.Horizontal, view.Vertical);
    };
    // Each list sets just one switch, so the other shows its default: vertical on, horizontal off.
    EXPECT_EQ(switches("Both"), std::pair(true, true));
    EXPECT_EQ(switches("Neither"), std::pair(false, false));

    UIScrollRect& neither = Get<UIScrollRect>("Neither");
    neither.Init(20);
    Node& content = neither.ScrollRect()->Content();
    EXPECT_EQ(content.Size(), Vec2(0));
    // Stops here on a wrong count, as the loop below would pass on an empty content.
    ASSERT_EQ(content.ChildCount(), 6);
    for (const auto& cell : content.Children()) EXPECT_EQ(cell->LocalPosition(), Vec2(0)) << cell->Name;
}

}  // namespace
