/*
 * Builds small node trees from markup, lets the layout components place them, and compares the
 * resulting boxes. The table lays trees out at once through Rebuild, while the later tests change
 * a tree and let a frame pass, as a running screen would. The node of interest is named X in the
 * table, whose expected values are plain numbers.
 */
#include "engine/widgets/Label.h"
#include "engine/widgets/layout/Line.h"
#include "support/EngineTest.h"

namespace {

using Layouts = EngineTest;

/// "left top width height" of the descendant X, counted rightward and downward from the root's top-left corner.
std::string BoxOfX(const Node& root) {
    const Rect outer = root.WorldRect();
    const Rect box = root.FindDeep("X")->WorldRect();
    // World y grows upward, so the distance from the top is taken between the upper edges. Whole
    // numbers are written without a fraction, which the expected strings rely on.
    return fmt::format("{} {} {} {}", box.Min.x - outer.Min.x, outer.Max.y - box.Max.y, box.Width(), box.Height());
}

TEST_F(Layouts, PlaceTheirShownChildren) {
    // In the first row X starts at 5 + 30 + 10 = 45, since inactive and floating children take no
    // room. In the column aligned to the bottom right its top is 200 - 8 - 30 - 20 = 142. Filling
    // shares 210 - 10 equally, and the flexible child gets what is left, 200 - 30 - 50 = 120. In
    // the last case the grid needs two rows of 50, and the row below is 10 + 2 × 1 = 12 wide,
    // centred at (100 - 12) / 2 = 44.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Row size="200 60" spacing="10" padding="5 0">
              <Node size="30"/><Node size="30" active="false"/><Floating size="30"/><Node name="X" size="40 20"/>
            </Row>)",
         "45 20 40 20"},
        {R"(<Column size="100 200" align="bottom-right" padding="0 0 4 8">
              <Node name="X" size="20" pivot="top-left"/><Node size="30"/>
            </Column>)",
         "76 142 20 20"},
        {R"(<Row size="210 50" spacing="10" fillWidth="true" fillHeight="true"><Node/><Node name="X"/></Row>)",
         "110 0 100 50"},
        {R"(<Row size="200 10"><Node size="30 10"/><Flexible name="X" height="10"/><Node size="50 10"/></Row>)",
         "30 0 120 10"},
        {R"(<Column size="100"><Node size="10"/><Node name="X" stretch="20 * 10 *" height="30"/></Column>)",
         "20 10 70 30"},
        {R"(<Row size="200 20" useScale="true"><Node size="80" scale="0.5"/><Node name="X" size="40" scale="0.5"/></Row>)",
         "40 0 20 20"},
        {R"(<Grid size="110 200" cell="50 40" spacing="10"><Node/><Node/><Node name="X"/></Grid>)", "0 50 50 40"},
        {R"(<Grid size="200" columns="4" align="center"><Node size="50"/><Node name="X"/></Grid>)", "100 75 50 50"},
        {R"(<Column width="100" with="SizeToContent" fillWidth="true">
              <Grid cell="50" with="SizeToContent"><Node/><Node/><Node/></Grid>
              <Row name="X" with="SizeToContent" fit="both" padding="1" minSize="0 40"><Node size="10"/></Row>
            </Column>)",
         "44 100 12 40"},
    };
    for (const auto& [markup, expected] : cases) {
        const Handle<Node> root = Build(markup);
        Layout::Rebuild(*root);
        EXPECT_EQ(BoxOfX(*root), expected) << markup;
    }
}

TEST_F(Layouts, FollowALabelsTextWithinTheFrameUntilSwitchedOff) {
    const Handle<Node> root = Build(R"(
        <Column width="200" fillWidth="true" with="SizeToContent">
          <Label text="苔" font="40" wrap="true" with="SizeToContent"/><Node name="X" height="8"/>
        </Column>)");
    Step();
    // The column fits its content, so taking off the 8 of X leaves the height of one line of text.
    const float line = root->Size().y - 8;
    // At font size 40 a line of 200 holds five characters, so these eleven need three lines.
    root->GetComponentInChildren<Label>()->Text = "苔藓森林苔藓森林苔藓森";
    Step();
    EXPECT_NEAR(root->Size().y, 3 * line + 8, 0.01);

    root->GetComponent<Column>()->SetEnabled(false);
    const Vec2 place = root->Find("X")->AnchoredPosition();
    // Hiding the label would move X up if the column still worked. Once switched off, it must
    // leave its children where they are.
    root->Child(0)->SetActive(false);
    Step();
    EXPECT_EQ(root->Find("X")->AnchoredPosition(), place);
}

// A cover on the node draws nothing, so the label after it is what the node fits.
TEST_F(Layouts, FitTheNodesGraphicAndNotItsCover) {
    const Handle<Node> root = Build(R"(
        <Node>
          <Label name="Plain" text="苔藓" font="40" with="SizeToContent" fit="both"/>
          <Cover name="Covered" with="Label SizeToContent" text="苔藓" font="40" fit="both"/>
        </Node>)");
    Step();
    // Rules out that the two sizes below agree only because both are zero.
    EXPECT_GT(root->Find("Plain")->Size().x, 0);
    EXPECT_EQ(root->Find("Covered")->Size(), root->Find("Plain")->Size());
}

}  // namespace
