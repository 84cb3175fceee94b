/*
 * Checks the texts and pictures that depend on the saved language, and the wording of numbers and
 * talents. The widget tests change the language in the save and then raise the event, in that
 * order, because the widgets look the language up when they hear it.
 */
#include "framework/TextHandle.h"

#include "data/StoreTest.h"
#include "drive/TemporaryFolder.h"
#include "engine/io/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/LanguageWidgets.h"

using TextHandleTest = StoreTest;

TEST_F(TextHandleTest, ALabelFollowsTheSavedLanguage) {
    const Handle<Node> node = Node::Create("Text");
    // Kept inactive until the id is set, so that the component first wakes with something to look
    // up.
    node->SetActive(false);
    const Handle<Label> label = node->AddComponent<Label>();
    node->AddComponent<LanguageText>()->TextId = "speed";
    node->SetActive(true);
    EXPECT_EQ(label->Text, "速度");

    using enum E_LanguageType;
    // A language without a translation gives an empty text, while no language at all gives the id
    // itself. An unknown id also comes back unchanged, as the last check shows.
    for (const auto& [language, text] : {std::pair(english, "Speed"), {tchinese, ""}, {none, "speed"}}) {
        Save().Setting.LanguageType = language;
        Raise(EventKey::LanguageChange);
        EXPECT_EQ(label->Text, text);
        EXPECT_EQ(TextHandle::GetText("恭喜获得"), "恭喜获得");
    }
}

TEST_F(TextHandleTest, AnImageFollowsTheSavedLanguage) {
    const Handle<Image> image = Node::Create("Title")->AddComponent<Image>();
    image->Picture = Sprite::Load("Sprites/Login/Title");
    const TemporaryFolder assets;
    for (const char* language : {"schinese", "english"}) {
        const auto folder = assets.Path / "Sprites/UILanguage" / language;
        std::filesystem::create_directories(folder);
        std::filesystem::copy(Resources::Find("Sprites/Login/Title", ".png").value(), folder);
    }
    // Moved only after the original picture is loaded and copied, since both need the usual root.
    // From here on, only the language folders can be found.
    Resources::Instance().Root = assets.Path;

    image->GetNode().AddComponent<LanguageImage>();
    EXPECT_EQ(image->ShownPicture()->Path, "Sprites/UILanguage/schinese/Title");
    Save().Setting.LanguageType = E_LanguageType::english;
    Raise(EventKey::LanguageChange);
    EXPECT_EQ(image->ShownPicture()->Path, "Sprites/UILanguage/english/Title");
}

TEST_F(TextHandleTest, WritesAttributeValues) {
    // The part after the colon can change the form: 0.3 is 0 for "5" but 30% for "5:2". Halves
    // round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, and -0.2 gives 0 without a
    // minus sign. An unknown reference leaves the number as it is.
    const struct {
        const char* Reference;
        float Value;
        const char* Text;
    } cases[] = {{"5", 0.3f, "0"},  {"5:2", 0.3f, "30%"},     {"5", 2.5f, "2"},        {"5", 3.5f, "4"},
                 {"5", -0.2f, "0"}, {"10:2", 1.256f, "1.26"}, {"31", 0.125f, "12.5%"}, {"99", 1.5f, "1.5"}};

    for (const auto& [reference, value, text] : cases) EXPECT_EQ(TextHandle::GetAttrValueStr(reference, value), text);
}

TEST_F(TextHandleTest, ShortensLargeCounts) {
    EXPECT_EQ(TextHandle::GetCountStr(9999), "9999");
    EXPECT_EQ(TextHandle::GetCountStr(10000), "1万");
    // The rest is cut off, not rounded: 50,000,009,999 / 10,000 is 5,000,000.9999. The count is
    // also too large for 32 bits.
    EXPECT_EQ(TextHandle::GetCountStr(50'000'009'999), "5000000万");
}

TEST_F(TextHandleTest, DescribesAGirlsTownTalentsAndSkipsFaultyOnes) {
    GiveGirl("a", {2, 99, 1});

    // The faulty entry is logged and adds no line, while the others are still described.
    EXPECT_EQ(TextHandle::GetGirlDes(*Bag().GetBagItemByUniqueId("a")), "速度  12.5%\n容量  5\n");
    EXPECT_TRUE(Logged("天赋表属性配置错误,id：1 字段:31"));
}

TEST_F(TextHandleTest, SpacingLeavesTagsWhole) {
    // A space goes before each character but the first, and tags are copied without counting. A
    // tag that never closes is left out with all that follows it.
    EXPECT_EQ(TextHandle::StringAddSpace("苔谷<b>cd</b><open"), "苔 谷<b> c d</b>");
}
