/*
 * Checks the helper functions for countdown texts, unit conversion, weighted picks and component
 * lookup against fixed expected values. The countdown cases depend on a simulated clock, so the
 * fixture destroys the singletons after each test.
 */
#include "framework/Util.h"

#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "framework/ColorHandle.h"

namespace {

class UtilTest : public testing::Test {
protected:
    ~UtilTest() override { Singletons::DestroyAll(); }
};

TEST_F(UtilTest, CountdownsCutOffAndStopAtZero) {
    // The fraction must be cut off: with 86399 left, counting from 1000.9 would leave 86398.1 and
    // show 23:59:58.
    Clock::Instance().Simulate(1000.9);
    const struct {
        std::int64_t Left;
        const char *Days, *Hours;
        int Seconds;
    } cases[] = {{-5, "00时", "00:00:00", 1},
                 {0, "00时", "00:00:00", 1},
                 {86399, "23时", "23:59:59", 86399},
                 {86400, "01天00时", "24:00:00", 86400},
                 {360065, "04天04时", "100:01:05", 360065}};
    for (const auto& [left, days, hours, seconds] : cases) {
        EXPECT_EQ(Util::GetDayTimeCountDown(1000 + left), days);
        EXPECT_EQ(Util::GetTimeCountDown(1000 + left), hours);
        EXPECT_EQ(Util::GetTimeCountDownSeconds(1000 + left), seconds);
    }
    // The seconds are held between 1 and INT32_MAX, even where the distance to now does not fit in
    // 64 bits.
    EXPECT_EQ(Util::GetTimeCountDownSeconds(INT64_MAX), INT32_MAX);
    EXPECT_EQ(Util::GetTimeCountDownSeconds(INT64_MIN), 1);
}

TEST_F(UtilTest, TextsAndUnits) {
    // 90061 s is one day, 1 h, 1 min and 1 s; the whole day is dropped.
    EXPECT_EQ(Util::GetTimeStr(90061), "01:01:01");
    EXPECT_EQ(Util::GetTotalTimeStr(1706742309), "2024-01-31 23:05:09");
    EXPECT_EQ(Util::SecondToMiniSecond(0.02f), 20);
    // Part of a millisecond counts as a whole one, so 16.1 becomes 17.
    EXPECT_EQ(Util::SecondToMiniSecond(0.0161f), 17);
    // This is the MD5 digest of "abc", the three parts joined without a separator.
    EXPECT_EQ(Util::GenerateSignature("a", "b", "c"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ColorHandle::AddGradeColor(4, "剑"), "<color=#FFAF28>剑</color>");
    EXPECT_EQ(ColorHandle::AddGradeColor(5, "剑"), "剑");
}

TEST_F(UtilTest, WeightedPicksAndShuffle) {
    const OrderedMap<int, int> weights{{7, 2}, {3, 5}};
    // Weights add up in insertion order, not by key: rolls 1 and 2 give 7, rolls 3 to 7 give 3,
    // and a roll past the total of 7 gives 0.
    EXPECT_EQ(Util::GetWeightId(weights, 2), 7);
    EXPECT_EQ(Util::GetWeightId(weights, 3), 3);
    EXPECT_EQ(Util::GetWeightId(weights, 8), 0);
    EXPECT_EQ(Util::GetWeight<std::string>({{"never", 0}, {"always", 9}}), "always");
    EXPECT_EQ(Util::GetWeight<std::string>({}), "");

    RandomGenerator generator(1);
    std::map<int, int> picks;
    // The weights 0, 2 and 1 should give 3 about a third of the 300 draws; the fixed seed makes
    // the result repeatable.
    for (int i = 0; i < 300; ++i) ++picks[Util::GetWeightId({{5, 0}, {7, 2}, {3, 1}}, generator)];
    EXPECT_EQ(picks[5], 0);
    EXPECT_NEAR(picks[3], 100, 30);

    const std::vector sorted{1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_THAT(Util::GetRandomList(sorted),
                testing::AllOf(testing::Ne(sorted), testing::UnorderedElementsAreArray(sorted)));
}

TEST_F(UtilTest, FindsAndSortsComponents) {
    struct Marker : Component {};
    struct Flag : Marker {};
    const Handle<Node> root = Node::Create("Root"), pole = Node::Create("Pole", root.Get());
    const Handle<Marker> low = root->AddComponent<Marker>(), high = pole->AddComponent<Marker>();
    pole->SetWorldPosition({0, 5});

    EXPECT_EQ(Util::GetChild<Marker>(*root, "Pole"), high);
    EXPECT_FALSE(Util::GetChild<Marker>(*root, "Absent"));
    std::vector markers{low, high};
    // The higher position comes first, so the marker on the pole at y = 5 goes ahead of the one on
    // the root.
    Util::SortForPositionY(markers);
    EXPECT_THAT(markers, testing::ElementsAre(high, low));

    ComponentRegistry::Add<Marker, Flag>();
    // Only the derived type is listed, not Marker itself.
    EXPECT_THAT(Util::GetTypes<Marker>(), testing::ElementsAre(Component::FactoryOf<Flag>));
}

}  // namespace
