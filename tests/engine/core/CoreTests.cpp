/*
 * Checks the helpers the engine is built on: signals, singletons, argument lists, the clock, the
 * mapping from window to game, text, numbers and JSON. Tests that need the simulated clock, the
 * screen or the count of faults run on the engine fixture under the name CoreTest; those of plain
 * functions and of singletons do without it. The two screen tests walk tables of windows and
 * resize the shared Screen before they compare.
 */
#include "engine/core/Args.h"
#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "engine/core/Md5.h"
#include "engine/core/Numbers.h"
#include "engine/core/Screen.h"
#include "engine/core/Signal.h"
#include "engine/core/Text.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using CoreTest = EngineTest;

// Adds its mark to a string it shares with other listeners, so that the string shows who was
// called and in which order. The string is held by reference and must outlive the listener.
struct Listener : Object {
    Listener(std::string& calls, char mark) : Calls(calls), Mark(mark) {}
    void Hear() { Calls += Mark; }

    std::string& Calls;
    char Mark;
};

TEST_F(CoreTest, AListenerHasAnIdentityAndDiesWithItsOwner) {
    std::string calls;
    Signal<int> signal;
    Listener a(calls, 'a');
    auto b = std::make_unique<Listener>(calls, 'b');
    signal.Add(&a, &Listener::Hear);
    signal.Add(b.get(), &Listener::Hear);
    // Adding the same object and method again must not call it twice: it gives up its first place
    // and is called last, hence "ba".
    signal.Add(&a, &Listener::Hear);
    signal.Invoke(0);
    EXPECT_EQ(calls, "ba");

    // Nothing removes b from the signal. The next round must skip it by itself, and its entry must
    // not be left in the final count.
    b.reset();
    signal.Invoke(0);
    signal.Remove(&a, &Listener::Hear);
    signal.Invoke(0);
    EXPECT_EQ(calls, "baa");
    EXPECT_EQ(signal.Count(), 0u);
}

TEST_F(CoreTest, ARoundOfCallsSurvivesWhatItsListenersDo) {
    std::string calls;
    auto signal = std::make_unique<Signal<>>();
    auto doomed = std::make_unique<Listener>(calls, 'x');
    Listener last(calls, 'z');
    // Added first, so it runs before the other two. It reads its captures after the signal is
    // gone, so the running callback must outlive the signal. The throw counts as one fault and
    // doesn't keep the last listener from its call.
    signal->Add(nullptr, [&] {
        signal.reset();
        doomed.reset();
        throw std::runtime_error("oops");
    });
    signal->Add(doomed.get(), &Listener::Hear);
    signal->Add(&last, &Listener::Hear);
    signal->Invoke();
    EXPECT_EQ(calls, "z");
    EXPECT_EQ(TakeFaults(), 1);
}

TEST(Singletons, MayReenterFromOnInitAndEndInReverseOrder) {
    // Static, because the member functions of a local class can't use the automatic variables
    // around it.
    static std::string events;
    struct Inner : Singleton<Inner> {
        ~Inner() override { events += "~inner "; }
    };
    struct Outer : Singleton<Outer> {
        ~Outer() override { events += "~outer "; }
        void OnInit() override {
            // Asking for the instance while it is still being set up must give this object; "twin"
            // would betray a second one. Inner is created from here, after Outer, and so is
            // destroyed before it.
            events += &Instance() == this ? "init " : "twin ";
            Inner::Instance();
        }
    };
    // GetInstance only looks and gives null, while Instance creates. After DestroyAll the pointer
    // must be null again.
    EXPECT_EQ(Outer::GetInstance(), nullptr);
    Outer::Instance();
    Singletons::DestroyAll();
    EXPECT_EQ(events, "init ~inner ~outer ");
    EXPECT_EQ(Outer::GetInstance(), nullptr);
}

TEST(Args, ReadTolerantlyButNeverAsAnotherKind) {
    enum class Kind { First, Second };
    const Args args{Kind::Second, "text", 0.5f};
    EXPECT_EQ(args.Get<int>(0), 1);
    EXPECT_EQ(args.Get<Kind>(0), Kind::Second);
    EXPECT_EQ(args.Get<std::string>(1), "text");
    EXPECT_EQ(args.Get<float>(2), 0.5f);
    // The value at 1 is a text, so reading it as a number gives the fallback. Index 3 lies past
    // the three values, and Require throws.
    EXPECT_EQ(args.GetOr(1, 7), 7);
    EXPECT_THROW(args.Require<int>(3), MissingArgument);
}

TEST_F(CoreTest, CatchingUpAfterAStallIsBounded) {
    Clock::Instance().Simulate(1000);
    StepBy(3600);
    // The hour passes whole on the wall clock, 1000 + 3600, but fixed time advances by just 0.32
    // s, so a stall doesn't bring on an hour of fixed steps.
    EXPECT_NEAR(Clock::FixedTime(), 0.32, 1e-9);
    EXPECT_EQ(Clock::UnixTime(), 4600);
}

TEST_F(CoreTest, AWindowOfAnotherShapeThanTheScreensAreMadeForGetsBars) {
    struct Case {
        int Width, Height;
        Rect Viewport;
        float DesignHeight;
    };
    // Worked for 300x1500: 300 * 23 / 9 is 766.67, cut to 766 rows, which leaves (1500 - 766) / 2
    // = 367 below. The design is 1080 units wide, so a pixel is 3.6 units and the height 766 * 3.6
    // = 2757.6.
    for (const auto& [width, height, viewport, designHeight] : {
             Case{1000, 880, {{230, 0}, {770, 880}}, 1760},      // wider than 9:14.67: bars at the sides
             Case{540, 960, {{0, 0}, {540, 960}}, 1920},         // 9:16
             Case{540, 1380, {{0, 0}, {540, 1380}}, 2760},       // 9:23, the tallest that fills the window
             Case{540, 2200, {{0, 410}, {540, 1790}}, 2760},     // taller: bars above and below
             Case{300, 1500, {{0, 367}, {300, 1133}}, 2757.6f},  // never taller than 9:23, to the pixel
         }) {
        Screen::Resize(width, height);
        EXPECT_EQ(Screen::Viewport(), viewport) << width << "x" << height;
        EXPECT_FLOAT_EQ(Screen::Height(), designHeight) << width << "x" << height;
        EXPECT_FLOAT_EQ(Screen::PixelsPerUnit(), viewport.Width() / Screen::DesignWidth);
    }
}

TEST_F(CoreTest, ThePointerFindsTheGameInsideItsBars) {
    struct Case {
        int Width, Height;
        float Density;  ///< Pixels a point.
        Vec2 Point, Unit;
    };
    for (const auto& [width, height, density, point, unit] : {
             Case{540, 960, 1, {0, 0}, {0, 1920}},           // the top-left corner
             Case{540, 960, 2, {135, 240}, {540, 960}},      // the middle, on a display of two pixels a point
             Case{1000, 880, 1, {230, 880}, {0, 0}},         // bars at the sides: the game's bottom-left corner
             Case{540, 2200, 1, {270, 410}, {540, 2760}},    // bars above and below: the game's top
             Case{540, 2200, 1, {0, 1790}, {0, 0}},          // and its bottom
             Case{300, 1500, 2, {75, 375}, {540, 1378.8f}},  // the middle of a dense window of 150x750 points
         }) {
        Screen::Resize(width, height);
        // Points run down from the window's top, units up from the game's bottom. In the last case
        // (75, 375) is pixel (150, 750); 750 rows from the bottom less the bar of 367 leaves 383,
        // and 383 * 3.6 = 1378.8.
        const Vec2 found = Screen::FromWindowPoints(height / density, height) * point;
        EXPECT_NEAR(found.x, unit.x, 0.01f) << width << "x" << height << " at " << point.x << "," << point.y;
        EXPECT_NEAR(found.y, unit.y, 0.01f) << width << "x" << height << " at " << point.x << "," << point.y;
    }
}

TEST(Text, FormatsRunTimePatterns) {
    // The sign doesn't count towards the two digits of D2.
    EXPECT_EQ(Format("{0:D2}:{1:D2} {0}", 5, -3), "05:-03 5");
    EXPECT_EQ(Format("{0:P0}... {1:F1} {2}", 0.126f, 2.25, 12.5f), "13%... 2.3 12.5");
    // Doubled braces give one, and a placeholder without an argument, an unknown name or a lone
    // brace stays as written.
    EXPECT_EQ(Format("{{{0}}} {1} {x} {", "万"), "{万} {1} {x} {");
}

TEST(Text, SplitsTrimsAndParsesWholeTexts) {
    EXPECT_THAT(Split("1,,2,", ','), ElementsAre("1", "", "2", ""));
    EXPECT_EQ(Trim("\u3000 a b\t"), "a b");
    // A run of line breaks of any of these kinds becomes one space, while the tab and the stray
    // byte that isn't UTF-8 stay.
    EXPECT_EQ(OnOneLine("\n一\r\n\n二\u2028三\u0085四\v\f五\t六\xff"), " 一 二 三 四 五\t六\xff");
    EXPECT_EQ(ParseNumber<int>(" +12 "), 12);
    // The last of these is one past the largest int.
    for (const char* bad : {"", "1.0", "1x", "+-1", "2147483648"})
        EXPECT_EQ(ParseNumber<int>(bad), std::nullopt) << bad;
    EXPECT_EQ(Md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Numbers, SaturateAndRoundToEven) {
    EXPECT_EQ(Saturate(3e9f), INT32_MAX);
    EXPECT_EQ(Saturate(-INFINITY), INT32_MIN);
    EXPECT_EQ(Saturate(NAN), 0);
    EXPECT_THAT((std::vector{RoundToInt(2.5f), RoundToInt(3.5f)}), ElementsAre(2, 4));
    // With the bounds the wrong way round, the lower one wins.
    EXPECT_EQ(Clamp(5, 0, -1), 0);
}

TEST(Json, ReadsLeniently) {
    // The big number is 2^53 + 1, which a double can't hold, so it must be kept as an integer. It
    // doesn't fit an int either, and AsInt gives the fallback.
    const Json reply = Json::Parse(R"({"n":"42","big":9007199254740993,"list":"[1,\"2\"]","none":null})");
    EXPECT_EQ(reply["n"].AsInt(), 42);
    EXPECT_EQ(reply["big"].AsLong(), 9007199254740993);
    EXPECT_EQ(reply["big"].AsInt(-1), -1);
    EXPECT_THAT(reply["list"].AsIntList(), ElementsAre(1, 2));
    EXPECT_TRUE(reply.Has("none"));
    EXPECT_FALSE(reply["absent"]["deeper"].Exists());

    std::string error;
    EXPECT_FALSE(Json::Parse(std::string(100000, '['), &error).Exists());
    EXPECT_THAT(error, HasSubstr("too deeply"));
    // Whatever stands in more than a hundred containers, a key included.
    const auto nested = [](int depth, const char* inside) {
        return std::string(depth, '[') + inside + std::string(depth, ']');
    };
    // An empty container may be the 101st, since nothing stands in it. A value or a key inside
    // that one is too deep.
    for (const auto& [text, parses] :
         {std::pair(nested(100, "0"), true), std::pair(nested(101, ""), true), std::pair(nested(100, "{}"), true),
          std::pair(nested(101, "0"), false), std::pair(nested(100, R"({"a":1})"), false)}) {
        EXPECT_EQ(Json::Parse(text).Exists(), parses) << text;
    }
}

TEST(Json, WritesInOrderAndLeavesCopiesAlone) {
    const Json form = Json::Object({{"z", 0.1f}, {"a", std::vector<std::string>{"苔"}}, {"on", true}});
    // Changing the copy must leave the first form as it was. Keys come out in the order they were
    // added, not sorted, and 0.1f is written as 0.1 without the digits it would gain as a double.
    Json changed = form;
    changed.Remove("z").Set("n", nullptr);
    EXPECT_EQ(form.Dump(), R"({"z":0.1,"a":["苔"],"on":true})");
    EXPECT_EQ(changed.Dump(), R"({"a":["苔"],"on":true,"n":null})");
}

}  // namespace
