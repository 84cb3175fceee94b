#include <fmt/core.h>

#include "battle/director/BattleScene.h"
#include "battle/effects/EffectCtrl.h"
#include "battle/effects/EffectManager.h"
#include "battle/effects/HitNum.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "framework/PoolManager.h"
#include "support/GameTest.h"

namespace {

// A veteran's fight at 5-1, in a window of 540 pixels by the height that the test is given.
class TopBarTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    TopBarTest() : GameTest({.Veteran = true, .Height = GetParam()}) { Play("include steps/veteran.drive"); }

    static Rect BoxOf(std::string_view path) {
        const Handle<Node> box = FindWidget(path);
        EXPECT_TRUE(box) << path;
        return box ? ScreenRectOf(*box) : Rect{};
    }

    static Vec2 InWorld(Vec2 screenPoint) { return Camera::ScreenToWorld(screenPoint); }

    static Pixel At(const Bitmap& shot, Vec2 screenPoint) {
        const Vec2 pixel = screenPoint * Screen::PixelsPerUnit();
        return shot.Clamped(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    /// How many pixels of the two pictures differ in the rectangle, in steps of a pixel; nothing for a rectangle that
    /// is empty.
    static int Differences(const Bitmap& one, const Bitmap& other, const Rect& area) {
        int count = 0;
        const float step = 1 / Screen::PixelsPerUnit();
        for (float y = area.Min.y + step / 2; y < area.Max.y; y += step) {
            for (float x = area.Min.x + step / 2; x < area.Max.x; x += step)
                count += At(one, {x, y}) != At(other, {x, y});
        }
        return count;
    }

    /// The straight middle of the box, clear of its rounded ends and of the pixels on its edges.
    static Rect Inside(const Rect& box) {
        const float end = box.Height() / 2 + 2;
        return {box.Min + Vec2(end, 2), box.Max - Vec2(end, 2)};
    }

    /// The frame drawn with the nodes shown, and with them hidden.
    std::pair<Bitmap, Bitmap> WithAndWithout(const std::vector<Node*>& nodes) {
        Renderer& renderer = Game.GetRenderer();
        std::pair<Bitmap, Bitmap> shots;
        shots.first = renderer.Screenshot();
        for (Node* node : nodes) node->SetActive(false);
        shots.second = renderer.Screenshot();
        for (Node* node : nodes) node->SetActive(true);
        return shots;
    }

    /// Checks that the node makes no difference inside the box, but does just below it, where it also lies.
    void ExpectHiddenBeneath(std::string_view what, Node& node, const Rect& box) {
        const auto [shown, hidden] = WithAndWithout({&node});
        const Rect inside = Inside(box);
        EXPECT_EQ(Differences(shown, hidden, inside), 0) << what << " shows inside the box";
        const Rect below{{inside.Min.x, box.Min.y - 16}, {inside.Max.x, box.Min.y - 4}};
        EXPECT_GT(Differences(shown, hidden, below), 0) << what << " is not drawn below the box";
    }
};

// A hit number that rises from an upper foe passes beneath a counter, half in and half below it: "41" beside "320"
// must not read "41320". Nor may an effect show through.
TEST_P(TopBarTest, NothingOfTheFightShowsInsideTheCounters) {
    for (const std::string_view path :
         {"UIMainPanel/DiamondCoin", "UIMainPanel/GoldCoin", "UIMainPanel/Root_Player/Image_PlayerBox"}) {
        const Rect box = BoxOf(path);
        const Vec2 straddling(box.Center().x, box.Min.y);

        const Handle<Node> number = PoolManager::Spawn("HitNum");
        ASSERT_TRUE(number);
        number->GetComponent<HitNum>()->ShowNum({}, 88888, true, E_DamageType::Ad);
        number->SetLocalPosition(InWorld(straddling));
        ExpectHiddenBeneath(fmt::format("a hit number under {}", path), *number, box);
        number->GetComponent<HitNum>()->Stop();

        const EffectPtr effect = EffectManager::Instance().CreateEffect("Blast", InWorld(straddling), 2000);
        ASSERT_TRUE(effect && effect->Go());
        Game.Run(0.3);
        ExpectHiddenBeneath(fmt::format("an effect under {}", path), *effect->Go(), box);
        EffectManager::Instance().DestroyEffect(effect);
    }
}

// The boxes stay as translucent as they look over a calm scene.
TEST_P(TopBarTest, TheSceneryStillShowsThroughTheCounters) {
    std::vector<Node*> scenery;
    for (const Handle<BattleScene>& scene : Scene::Root().GetComponentsInChildren<BattleScene>()) {
        scenery.push_back(&scene->GetNode());
    }
    ASSERT_FALSE(scenery.empty());
    const auto [shown, hidden] = WithAndWithout(scenery);
    for (const std::string_view path : {"UIMainPanel/DiamondCoin", "UIMainPanel/Root_Player/Image_PlayerBox"}) {
        const Rect inside = Inside(BoxOf(path));
        const float pixels = inside.Width() * inside.Height() * Screen::PixelsPerUnit() * Screen::PixelsPerUnit();
        EXPECT_GT(Differences(shown, hidden, inside), pixels / 2) << path;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, TopBarTest, testing::Values(960, 1260),
                         [](const testing::TestParamInfo<int>& height) { return fmt::format("540x{}", height.param); });

}  // namespace
