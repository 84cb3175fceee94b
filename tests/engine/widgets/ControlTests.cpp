/*
 * Works the controls of a gallery screen with simulated taps, drags, keys and wheel turns, then
 * checks what they report and where their nodes end up. A fresh screen is built before each test,
 * and its nodes are found by name. Listeners add words to a shared record; Heard returns and
 * empties it, so each expectation covers only what came since the one before.
 */
#include "engine/core/Screen.h"
#include "engine/io/Files.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/EventTrigger.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Pointer.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "support/PointerTest.h"
#include "support/TestFile.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Controls : public PointerTest {
protected:
    // Also called by hand in the test that destroys the screen, so it must work when no canvas is
    // left. The step lets layout place the new nodes before a test aims at them.
    void SetUp() override {
        Build(ReadWholeFile(TestFile("engine/widgets/Gallery.xml")).value());
        Step();
    }

    static Signal<const PointerEvent&>& Event(std::string_view node, PointerEventType type) {
        // Takes the trigger that is already there if it can, so that listeners for several event
        // types share one component.
        return At(node).GetOrAddComponent<EventTrigger>()->On(type);
    }

    // How far the content is moved up: 0 shows its top, and larger values show what lies further
    // down.
    static float Scrolled() { return At("Content").AnchoredPosition().y; }
};

TEST_F(Controls, EventsComeInOrderAndRiseToTheNearestHandler) {
    using enum PointerEventType;
    const std::pair<PointerEventType, const char*> events[] = {
        {Enter, "enter"}, {Exit, "exit"},     {Down, "down"},         {Up, "up"},
        {Click, "click"}, {Select, "select"}, {Deselect, "deselect"}, {EndDrag, "end"}};
    for (const auto& [type, word] : events) Event("Tall", type).Add(nullptr, Say(word));
    Event("Screen", Click).Add(nullptr, Say("screen"));

    // Qualified because the enumerator Drag, brought in by the using enum, hides the function. The
    // pointer is still over the node when released, so the click comes too, between the up and the
    // end of the drag.
    PointerTest::Drag(On("Tall", {0.5f, 0.9f}), {50, 0});
    EXPECT_THAT(Heard(), ElementsAre("enter", "select", "down", "up", "click", "end"));
    Tap("Strip");
    // Strip has no click listener, so its click rises to Screen. The click on Tall stopped at
    // Tall, which is why "screen" was not heard before.
    EXPECT_THAT(Heard(), ElementsAre("exit", "deselect", "screen"));
}

TEST_F(Controls, AButtonClicksOnlyWhenItCanBeReachedAndUsed) {
    Button& button = Get<Button>("Button");
    Hear(button.OnClick, "button");
    Hear(Get<Button>("Last").OnClick, "clipped away");
    Event("Screen", PointerEventType::Click).Add(nullptr, Say("screen"));

    Screen::Resize(900, 2400);
    Step();
    Tap("Button");
    // Released away from the button, so this press adds no click.
    Drag(On("Button"), {0, -150});
    EXPECT_THAT(Heard(), ElementsAre("button"));

    // A button that is not interactable still takes the tap and swallows it: not even Screen hears
    // it.
    button.Interactable = false;
    Tap("Button");
    EXPECT_THAT(Heard(), IsEmpty());

    // A disabled component no longer takes clicks, so the tap goes on to Screen. So does the tap
    // on Last, which is clipped out of view.
    button.SetEnabled(false);
    Tap("Button");
    Tap("Last");
    EXPECT_THAT(Heard(), ElementsAre("screen", "screen"));

    Get<CanvasGroup>("Screen").BlocksRaycasts = false;
    EXPECT_FALSE(Pointer::Instance().HitTest(On("Button")));
}

TEST_F(Controls, AListenerMayDestroyTheWholeScreen) {
    const auto destroy = [] { At("Canvas").Destroy(); };
    using enum PointerEventType;
    // Each round destroys the screen in the middle of a different event, and the rest of the
    // gesture must cope with the nodes being gone. The listeners go with the nodes, so they are
    // added again after each rebuild.
    for (const PointerEventType type : {Enter, Select, Down, BeginDrag, Drag, Up, Click, EndDrag}) {
        Event("First", Drag).Add(nullptr, [] {});
        Event("First", type).Add(nullptr, destroy);
        PointerTest::Drag(On("First"), {60, 0});
        ASSERT_FALSE(Scene::Find("Canvas")) << static_cast<int>(type);
        SetUp();
    }
    // Tapping B switches A off first, so the screen vanishes while B is still handling its own
    // tap.
    Get<Toggle>("A").OnValueChanged.Add(nullptr, destroy);
    Tap("B");
    SetUp();
    Get<InputField>("Field").OnSubmit.Add(nullptr, destroy);
    Tap("Field");
    Key(EditKey::Enter);
    // The focused field is destroyed during its submit, and the request for text input must not
    // outlive it.
    EXPECT_FALSE(Input::Instance().WantedText);
}

TEST_F(Controls, TogglesOfAGroupExcludeEachOther) {
    for (const char* name : {"A", "B", "C", "Switch"}) Hear(Get<Toggle>(name).OnValueChanged, name);
    for (const char* name : {"B", "B", "Switch", "Switch"}) Tap(name);
    // A starts switched on. The second tap on B is silent because a group keeps its chosen toggle
    // on, while Switch, outside the group, goes on and off.
    EXPECT_THAT(Heard(), ElementsAre("AFalse", "BTrue", "SwitchTrue", "SwitchFalse"));
    EXPECT_TRUE(At("B").Find("On")->IsActive() && !At("B").Find("Off")->IsActive());

    // A listener that sends the player back to its own tab wins over the choice that woke it.
    Toggle& b = Get<Toggle>("B");
    b.OnValueChanged.Add(nullptr, [&] { b.SetIsOn(true); });
    Get<Toggle>("C").SetIsOn(true);
    EXPECT_TRUE(b.IsOn() && !Get<Toggle>("C").IsOn());
    EXPECT_EQ(Heard().back(), "BTrue");
}

TEST_F(Controls, ASliderFollowsThePointerWithinItsLimits) {
    Slider& slider = Get<Slider>("Slider");
    Hear(slider.OnValueChanged, "");
    // The slider runs from 0 to 10 in whole steps over 800 units: 0.52 gives 5.2, rounded to 5,
    // and the fill is 400 wide.
    Press(On("Slider", {0.52f, 0.5f}));
    EXPECT_EQ(At("Fill").Size().x, 400);
    // Once pressed, the slider follows the pointer even outside its rectangle, and the value is
    // held at 10.
    MoveTo(On("Slider", {1.1f, 3}));
    Release();
    slider.SetMaxValue(4);
    // Lowering the maximum pulls the value down with it and reports the change. A range of no
    // length must still give the handle a place, which is the left end.
    slider.SetMaxValue(0);
    EXPECT_THAT(Heard(), ElementsAre("5", "10", "4", "0"));
    EXPECT_EQ(At("Handle").LocalPosition().x, -400);
}

TEST_F(Controls, ADropdownOpensOverItsNeighboursAndClosesAgain) {
    Hear(Get<Dropdown>("Dropdown").OnValueChanged, "option");
    Hear(Get<Button>("First").OnClick, "covered");
    Hear(Get<Button>("Button").OnClick, "blocked");
    // The second choice of Option1 changes nothing and is not reported. The last tap closes the
    // open list and does not reach Button beneath.
    for (const char* name : {"Dropdown", "Option1", "Dropdown", "Option1", "Dropdown", "Button"}) Tap(name);
    EXPECT_THAT(Heard(), ElementsAre("option1"));
    EXPECT_EQ(At("Dropdown").GetComponentInChildren<Label>()->Text, "等级");
    EXPECT_FALSE(Scene::Find("Option1"));

    // Near the bottom there is no room below, so the list opens upward and its options lie above
    // the top edge. Switching the dropdown off removes the list too.
    At("Dropdown").SetAnchoredPosition({0, -1800});
    Tap("Dropdown");
    EXPECT_GT(On("Option2").y, On("Dropdown", Vec2(1)).y);
    At("Dropdown").SetActive(false);
    EXPECT_FALSE(Scene::Find("Option1"));
}

TEST_F(Controls, AFieldEditsWholeCharactersAtItsCaret) {
    InputField& field = Get<InputField>("Field");
    const Label& shown = *At("Field").FindDeep("Text")->GetComponent<Label>();
    field.CharacterLimit = 5;
    Hear(field.OnSubmit, "submit ");
    Hear(field.OnEndEdit, "end ");
    Type("unfocused");
    Tap("Field");
    EXPECT_TRUE(Input::Instance().WantedText);
    // The newline is dropped. Left puts the caret before 森, and Backspace then removes 藓 as a
    // whole, though it takes several bytes.
    Type("苔藓\n森");
    Key(EditKey::Left);
    Key(EditKey::Backspace);

    // Text still being composed appears at the caret but is not yet part of the field, so this
    // Backspace leaves the field alone.
    Input::Instance().Compose("lin");
    Key(EditKey::Backspace);
    EXPECT_EQ(shown.Text, "苔lin森");
    EXPECT_EQ(field.Text(), "苔森");
    // The limit counts characters, not bytes: beside 苔森 there is room for three more, so 林<b goes
    // in and the rest is dropped.
    Type("林<b>x");
    EXPECT_EQ(shown.PlainText(), "苔林<b森");

    // A tap at the left edge puts the caret before 苔, which Delete then removes.
    Tap(On("Field", {0.01f, 0.5f}));
    Key(EditKey::Delete);
    Key(EditKey::Enter);
    EXPECT_THAT(Heard(), ElementsAre("submit 林<b森", "end 林<b森"));
    EXPECT_FALSE(Input::Instance().WantedText);
}

TEST_F(Controls, AFieldKeepsItsCaretInViewAndSurvivesBeingCleared) {
    Tap("Field");
    Type(std::string(80, 'W'));
    EXPECT_TRUE(At("Field").WorldRect().Contains(At("Caret").WorldPosition()));
    Get<InputField>("Field").SetText("");
    EXPECT_TRUE(At("Placeholder").IsActive());
    Type("a");
    EXPECT_EQ(Get<InputField>("Field").Text(), "a");
    // The long text had been shifted left to show its end. The shift must be undone once the text
    // is short, or the new character would lie out of view.
    EXPECT_NEAR(At("Field").FindDeep("Text")->AnchoredPosition().x, 0, 0.01);
}

TEST_F(Controls, ADragScrollsTheViewThatRunsItsWayAndCancelsTheClick) {
    Hear(Get<Button>("First").OnClick, "click");
    Drag(On("First"), {0, 150});
    EXPECT_THAT(Heard(), IsEmpty());
    // The first movement, up to the threshold, only decides that this is a drag, so the scroll may
    // fall short by that much.
    EXPECT_NEAR(Scrolled(), 150, Pointer::DragThreshold);

    const float before = Scrolled();
    // Strip scrolls sideways inside a view that scrolls up and down. The larger part of the
    // movement picks which of the two takes the drag, and the other stays still.
    Drag(On("Strip"), {-250, 30});
    EXPECT_NEAR(At("Cards").AnchoredPosition().x, -250, Pointer::DragThreshold);
    EXPECT_EQ(Scrolled(), before);
    Drag(On("Strip"), {-30, 250});
    EXPECT_NEAR(Scrolled(), before + 250, Pointer::DragThreshold);
}

TEST_F(Controls, AScrollViewGlidesAndSettlesWithinItsEnds) {
    ScrollView& view = Get<ScrollView>("Scroll");
    const Vec2 grip = On("Scroll", {0.5f, 0.2f});
    Pull(grip, {0, -300});
    // Pulling past the top meets resistance: 300 units of pull move the content by less than 200,
    // and it springs back to exactly 0 once released.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
    Release();
    RunFor(2);
    EXPECT_EQ(Scrolled(), 0);

    Pull(grip, {0, 500});
    Release();
    RunFor(3);
    // The pull covers only half of the way; the glide after the release does the rest and stops at
    // the end, where the normalized position is 0.
    EXPECT_EQ(Scrolled(), 1000);
    EXPECT_EQ(view.NormalizedPosition().y, 0);

    Wheel(grip, 2);
    RunFor(1);
    // Two wheel steps go back 320 units, from 1000 to 680.
    EXPECT_NEAR(Scrolled(), 680, 0.01);

    At("Tall").SetActive(false);
    Step();
    // With the tall child hidden the old offset lies beyond the content, so the view returns to
    // its start.
    EXPECT_EQ(Scrolled(), 0);
}

}  // namespace
