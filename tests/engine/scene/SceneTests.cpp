/*
 * Builds node trees from markup, steps frames by hand and checks the rules of the scene: the order
 * of hooks, destruction in the middle of one, dead handles, clones, layout, routines and
 * templates. Most of it rests on a probe component that writes its hooks into one shared string
 * and can run a reaction at a chosen hook. The fixture registers the probe, so that markup can
 * name it, and clears the string before a test.
 */
#include "engine/core/Routine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

using testing::HasSubstr;

namespace {

std::string events;

struct Probe : Component {
    // Names the fields that markup can set and a clone carries over. A node is given by its name.
    void Describe(Fields& field) override {
        field("friend", Friend);
        field("number", Number);
    }
    // The event is written down first, so it is on record even when the reaction destroys the
    // node.
    void Note(const std::string& event) {
        events += event + " ";
        if (event == Trigger) Reaction();
    }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    // Sets a number at each stage, so a test can tell how far the routine has come.
    Routine Count() {
        Number = 1;
        co_await NextFrame();
        Number = 2;
        co_await Seconds{0.1f};
        Number = 3;
    }

    Handle<Node> Friend;
    int Number = 0;
    std::string Trigger;
    Action Reaction;
};

class SceneTest : public EngineTest {
protected:
    SceneTest() {
        ComponentRegistry::Add<Probe>();
        events.clear();
    }
};

TEST_F(SceneTest, HooksRunInOrderFromTheFirstActivation) {
    // Inactive from the start, so the first step must leave no trace in the events.
    const auto root = Build(R"(<Node active="false"><Probe/></Node>)");
    Step();
    root->SetActive(true);
    EXPECT_EQ(events, "awake enable ");
    Step();
    root->SetActive(false);
    Step();
    root->SetActive(true);
    root->Destroy();
    // Awake and enable come at once with the activation, start with the next step. Enabling again
    // repeats neither awake nor start, the step while inactive adds nothing, and destroying an
    // active node disables it first.
    EXPECT_EQ(events, "awake enable start fixed update late disable enable disable destroy ");
}

TEST_F(SceneTest, AHookMayDestroyItsOwnTree) {
    for (const char* hook : {"awake", "enable", "start", "fixed", "update", "late", "disable", "destroy"}) {
        // Only the first probe reacts; the second is there to be destroyed while its hooks may
        // still be due.
        const auto root = Build(R"(<Node active="false"><Probe/><Probe/></Node>)");
        const auto probe = root->GetComponentInChildren<Probe>();
        probe->Trigger = hook;
        probe->Reaction = [node = root.Get()] { node->Destroy(); };
        root->SetActive(true);
        Step();
        // Disable and destroy don't come up in a plain step, so for them the node is destroyed
        // here, and the reaction calls Destroy from within that destruction. For the earlier hooks
        // the node is already gone.
        if (root) root->DestroyAtFrameEnd();
        Step();
        EXPECT_FALSE(root || probe) << hook;
    }
    EXPECT_EQ(Scene::Root().ChildCount(), 0);
}

TEST_F(SceneTest, ADeadHandleIsAFaultAndTheFrameGoesOn) {
    const auto probe = Build("<Probe/>")->GetComponent<Probe>();
    probe->Friend = Node::Create("Friend");
    probe->Friend->Destroy();
    probe->Trigger = "update";
    // Using the dead handle breaks off this update alone: one fault is counted, and LateUpdate
    // still runs in the same frame.
    probe->Reaction = [&] { probe->Friend->SetActive(true); };
    Step();
    EXPECT_EQ(TakeFaults(), 1);
    EXPECT_THAT(Log, HasSubstr("use of a destroyed Node"));
    EXPECT_THAT(events, HasSubstr("late"));
}

TEST_F(SceneTest, ACloneRefersToItsOwnNodesAndToOutsiders) {
    const auto root = Build(R"(<Node><Node name="Outsider"/>
        <Probe name="Row" friend="Inner" number="4"><Probe name="Inner" friend="Outsider"/></Probe></Node>)");
    const auto copy = root->Find("Row")->Clone(root);
    EXPECT_EQ(copy->GetComponent<Probe>()->Number, 4);
    // Inner was cloned along with the row, so the copy must point to its own Inner. Outsider lies
    // outside the row and stays the same node.
    EXPECT_EQ(copy->GetComponent<Probe>()->Friend, copy->Find("Inner"));
    EXPECT_EQ(copy->Find("Inner")->GetComponent<Probe>()->Friend, root->Find("Outsider"));
}

TEST_F(SceneTest, RectanglesFollowTheirParentAndReparentingCanKeepTheWorldPlace) {
    const auto root = Build(R"(<Node size="400 200">
        <Node name="Bar" stretch="10 20 30 *" height="50"/>
        <Node name="Mirror" dock="bottom-right" size="40" scale="-2 2" rotation="90"/></Node>)");
    const auto bar = root->Find("Bar");
    // The parent spans -200 to 200 and -100 to 100. The insets are left, top, right and bottom,
    // the star leaving the bottom to the height: -200 + 10, 200 - 30, 100 - 20, and 50 below that.
    EXPECT_EQ(bar->WorldRect(), (Rect{{-190, 30}, {170, 80}}));
    root->SetSize({600, 400});
    EXPECT_EQ(bar->WorldRect(), (Rect{{-290, 130}, {270, 180}}));

    // The new parent is mirrored, doubled and turned, so the bar's own transform has to undo all
    // three, hence the small tolerance.
    bar->SetParent(root->Find("Mirror"), Keep::World);
    EXPECT_LT(glm::distance(bar->WorldRect().Min, Vec2(-290, 130)), 0.01f);
    EXPECT_LT(glm::distance(bar->WorldRect().Max, Vec2(270, 180)), 0.01f);
    // The bar is now a grandchild of the root, so this would close a circle.
    EXPECT_THROW(root->SetParent(bar), std::logic_error);
}

TEST_F(SceneTest, ARoutineStartsAtOnceWaitsAndStopsWithItsNode) {
    const auto probe = Build("<Probe/>")->GetComponent<Probe>();
    const auto running = probe->StartRoutine(probe->Count());
    EXPECT_EQ(probe->Number, 1);
    // The wait of 0.1 s begins only at the next frame, so it isn't over yet after 0.1 s in all.
    RunFor(0.1);
    EXPECT_EQ(probe->Number, 2);
    RunFor(0.04);
    EXPECT_EQ(probe->Number, 3);
    EXPECT_FALSE(running);

    probe->StartRoutine(probe->Count());
    probe->SetActive(false);
    RunFor(1);
    // Still the value set at the start: switching the node off ended the routine before its first
    // wait was over.
    EXPECT_EQ(probe->Number, 1);
}

TEST_F(SceneTest, PiecesTakeParametersAttributesAndChildren) {
    const auto root = Build(R"(<Values Wide="300"/>
        <Piece name="Box" n="1" lid=""><Probe number="$n" size="10">
          <Node if="$lid" name="$lid"/><Node name="Inside"><Slot/></Node><Slot name="end"/></Probe></Piece>
        <Piece name="BigBox"><Box n="2" width="$Wide"/></Piece>
        <BigBox name="Root" n="3"><Node name="Last" slot="end"/><Box name="Small" lid="Lid"/></BigBox>)");
    // The nearest caller wins: 3 from the use of BigBox over its own 2 and the default of 1.
    EXPECT_EQ(root->GetComponent<Probe>()->Number, 3);
    EXPECT_EQ(root->Size(), Vec2(300, 10));
    // Inside and Last. The empty lid drops the conditional node, Last goes to the slot named end,
    // and Small goes to the unnamed slot within Inside.
    EXPECT_EQ(root->ChildCount(), 2);
    EXPECT_TRUE(root->Find("Last") && root->Find("Inside/Small/Lid"));
}

TEST_F(SceneTest, ABrokenTemplateNamesItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Nonsense/>", "unknown component or piece Nonsense"},
        {R"(<Probe colour="red"/>)", "has no attribute colour"},
        {R"(<Probe number="x"/>)", "is not a number"},
        {R"(<Probe friend="Nobody"/>)", "is not the name of a node"},
        {R"(<Node anchor="middle"/>)", "is not a side or a corner"},
        {R"(<Node width="$Narrow"/>)", "unknown value $Narrow"},
        {"<Loop/>", "contains itself"},
        {"<Node></Probe>", "mismatch"},
    };
    for (const auto& [element, problem] : cases) {
        const std::string text = std::string("<Piece name='Loop'><Loop/></Piece><Node>\n") + element + "</Node>";
        EXPECT_THAT([&] { Build(text); },
                    testing::ThrowsMessage<MarkupError>(testing::AllOf(HasSubstr("test.xml:2: "), HasSubstr(problem))));
    }
}

}  // namespace
