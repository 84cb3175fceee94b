/*
 * Draws interface effects on a white square and checks their shader properties, the pixels and the
 * material left behind. Square builds the picture from markup and returns the effect under test;
 * Property and ShareLeft then read the same picture through the shared image handle. Much of the
 * checking concerns ownership of the material: an effect may put its own on the image for a while,
 * but has to give the previous one back when it ends, is stopped or is destroyed. Camera scaling
 * and screen clamping are checked here too.
 */
#include "app/registry/Registry.h"
#include "engine/core/Clock.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Label.h"
#include "framework/CameraHandle.h"
#include "framework/effects/ReplaceShaderInnerTime.h"
#include "framework/effects/ScanLightHelper.h"
#include "framework/effects/StoryBgDissolveHelper.h"
#include "framework/effects/UIDissolveHelper.h"
#include "framework/effects/UIGreyEffect.h"
#include "framework/effects/UIWaveY.h"
#include "support/DrawingTest.h"

namespace {

// The trailing space lets further attributes follow directly.
constexpr const char* Shimmer = "material='Effect/Unlit/Shimmer' ";

class EffectTest : public DrawingTest {
protected:
    // The markup names framework components, so they have to be registered before the first square
    // is shown.
    EffectTest() { RegisterFramework(); }

    /// Shows a white square with those attributes, in place of the last one, and gives its effect.
    template <class Effect>
    Handle<Effect> Square(const std::string& attributes, const std::string& children = "") {
        // The old square has to go first, or its pixels would be counted along with the new one's.
        if (_image) _image->GetNode().Destroy();
        const Handle<Node> canvas = Show("<Image size='200' " + attributes + ">" + children + "</Image>");
        _image = canvas->GetComponentInChildren<Image>();
        return canvas->GetComponentInChildren<Effect>();
    }

    // Needs a material on the image, so call it only while the effect runs or when the markup
    // names one.
    float Property(std::string_view name) const { return _image->CustomMaterial->GetFloat(name); }

    /// How much of the square is still bright.
    float ShareLeft() {
        const Bitmap shot = _renderer.Screenshot();
        // A size of 200 in the markup covers 100 by 100 pixels of the screenshot, so an untouched
        // square gives 1.
        return std::ranges::count_if(shot.Pixels, [](Pixel pixel) { return pixel.R > 127; }) / (100.0f * 100.0f);
    }

    Handle<Image> _image;
};

TEST_F(EffectTest, EveryShaderCompiles) {
    for (const char* folder : {"Shaders/Effect", "Shaders/Hidden"}) {
        const std::vector<std::string> paths = Resources::List(folder, ".glsl");
        // Without this, an empty or renamed folder would pass with nothing tested.
        ASSERT_FALSE(paths.empty());
        // The path loses its first folder, so "Shaders/Effect/..." becomes "Effect/...", the form
        // in which the markup names materials.
        for (const std::string& path : paths)
            Show("<Image size='9' material='" + path.substr(path.find('/') + 1) + "'/>");
    }
    // Showing the pictures is not enough: a draw has to use each material before the faults are
    // counted.
    _renderer.Draw();
    EXPECT_EQ(TakeFaults(), 0) << Log;
}

TEST_F(EffectTest, DissolvesEatTheWholePictureAndGiveTheMaterialBack) {
    const std::pair<std::string, float> cases[] = {
        {"", 1.2f},
        {"dissolveDirX='1'", 1.2f},
        {"dissolveDirX='-3' dissolveDirY='3'", 1.907f},
        {"effectType='Point'", 1.1f},
        {"effectType='Point' dissolveCenterX='0' dissolveCenterY='1'", 1.6f},
    };
    for (const auto& [settings, clipEnd] : cases) {
        SCOPED_TRACE(settings);
        int ends = 0;
        Square<UIDissolveHelper>("with='UIDissolveHelper' duration='2' edgeWidth='0.2' " + settings)->ShowEffect([&] {
            ++ends;
        });
        EXPECT_FLOAT_EQ(ShareLeft(), 1);
        RunFor(1);
        // The clip value rises evenly from 0 to clipEnd over the 2 s: with an end of 1.2 it stands
        // at 0.6 after one second.
        EXPECT_NEAR(Property("_Clip"), clipEnd / 2, 0.001f);
        // The tolerance is wide because the share left at half time depends on the shape of the
        // dissolve.
        EXPECT_NEAR(ShareLeft(), 0.5f, 0.4f);
        RunFor(0.98);
        EXPECT_LT(ShareLeft(), 0.01f);
        // Brings the time to 2.08 s, just past the duration, so the callback must have run and the
        // image is without a material again, as it began.
        RunFor(0.1);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(_image->CustomMaterial, nullptr);
    }
}

TEST_F(EffectTest, OnlyTheLatestDissolveCallbackRunsAndNoneAfterDestruction) {
    std::string calls;
    const auto dissolve = Square<UIDissolveHelper>(Shimmer + std::string("with='UIDissolveHelper' duration='0.05'"));
    const MaterialPtr own = _image->CustomMaterial;
    // So short a dissolve finishes inside the call: the material is unchanged right after it, and
    // the callback has run before the next ShowEffect could replace it.
    dissolve->ShowEffect([&] { calls += "short "; });
    EXPECT_EQ(_image->CustomMaterial, own);

    dissolve->duration = 1;
    dissolve->ShowEffect([&] { calls += "first "; });
    RunFor(0.6);
    // Replaces the callback but does not start the dissolve over: 0.6 s before and 0.6 s after
    // exceed the duration of 1 s, so "second" is due within the next run. It then starts a third
    // dissolve from inside its own callback.
    dissolve->ShowEffect([&] {
        dissolve->ShowEffect([&] { calls += "third "; });
        calls += "second ";
    });
    RunFor(0.6);
    EXPECT_NE(_image->CustomMaterial, own);
    // The third dissolve is still running here. Destroying the component must drop its callback
    // and put the original material back.
    dissolve->Destroy();
    RunFor(1);
    EXPECT_EQ(calls, "short second ");
    EXPECT_EQ(_image->CustomMaterial, own);
}

TEST_F(EffectTest, ACrossDissolveEndsOnceEvenWhenInterruptedOrChained) {
    const Sprite* card = Sprite::Load("Sprites/UI/Card");
    const Sprite* star = Sprite::Load("Sprites/UI/Star");
    const auto story = Square<StoryBgDissolveHelper>(Shimmer + std::string("with='StoryBgDissolveHelper' img='.'"));
    // The effect has taken the material named in the markup off the image, which shows without one
    // until a dissolve starts.
    EXPECT_EQ(_image->CustomMaterial, nullptr);
    Clock::Instance().TimeScale = 0;
    std::string calls;
    story->ShowEffect(card, star, [&] { calls += "first "; });
    RunFor(0.5);
    // Half way after 0.5 s although the time scale is 0, so this effect runs on real time.
    EXPECT_NEAR(Property("_Step"), 0.5f, 0.03f);
    // Interrupting the first dissolve runs its callback once. The new one writes no word itself;
    // "chained" proves that its callback ran and could start another dissolve.
    story->ShowEffect(nullptr, card, [&] { story->ShowEffect(card, star, [&] { calls += "chained "; }); });
    RunFor(3);
    EXPECT_EQ(calls, "first chained ");
    EXPECT_EQ(_image->Picture, star);
    EXPECT_EQ(_image->CustomMaterial, nullptr);
}

TEST_F(EffectTest, TheScanLightRepeatsAndNeverLosesTheTargetsMaterial) {
    const auto light = Square<UIScanLightHelper>(Shimmer + std::string("with='UIScanLightHelper'"));
    const MaterialPtr own = _image->CustomMaterial;
    light->Stop();
    EXPECT_EQ(_image->CustomMaterial, own);

    light->Play();
    // Samples are taken at 0.5, 1.5 and 2.5 s. The first and last agree and the middle one is 0,
    // which fits a sweep and a pause repeating every 2 s.
    for (const float clip : {0.807f, 0.0f, 0.807f}) {
        RunFor(0.5);
        EXPECT_NEAR(Property("_Clip"), clip, 0.1f);
        RunFor(0.5);
    }
    // A second Play must not mistake the effect's own material for the target's, or Stop would put
    // back the wrong one.
    light->Play();
    light->Stop();
    RunFor(2);
    EXPECT_EQ(_image->CustomMaterial, own);
}

TEST_F(EffectTest, TheWaveLineRunsBetweenItsMargins) {
    const auto wave = Square<UIWaveY>("sprite='Shaders/Noise' material='Effect/Unlit/WaveY' with='UIWaveY'");
    // The expected values fit a height of 128: the line runs from 32/128 = 0.25 to 1 - 16/128 =
    // 0.875, and half way is 0.25 + 0.5 * 0.625 = 0.5625. The 7 below is held at 1.
    wave->SetClipY(0.5f, 16, 32);
    EXPECT_FLOAT_EQ(Property("_ClipY"), 0.5625f);
    wave->SetClipY(7, 16, 32);
    EXPECT_FLOAT_EQ(Property("_ClipY"), 0.875f);
}

TEST_F(EffectTest, ShaderTimeNeedsAMaterialThatReadsIt) {
    const std::string timed = "with='ReplaceShaderInnerTime' renderObjectType='1' ";
    // The component switches itself off when the image has no material, and likewise when the
    // material lacks the time property.
    EXPECT_FALSE(Square<ReplaceShaderInnerTime>(timed)->IsEnabled());
    EXPECT_FALSE(Square<ReplaceShaderInnerTime>(timed + "material='Hidden/UIGreySprite'")->IsEnabled());

    Square<ReplaceShaderInnerTime>(timed + Shimmer);
    Clock::Instance().TimeScale = 0;
    RunFor(2);
    // For t = 2 the vector holds t/20, t, 2t and 3t, counted in real time as the time scale is 0.
    EXPECT_NEAR(glm::distance(_image->CustomMaterial->GetVector("_ReplaceInnerTime"), Vec4(0.1f, 2, 4, 6)), 0, 1e-4f);
}

TEST_F(EffectTest, GreyingComesOffAgainWithTheFirstLabelsColours) {
    const auto grey =
        Square<UIGreyEffect>("color='red' with='UIGreyEffect'", "<Label color='red' outline='blue'/><Label/>");
    const auto labels = _image->GetNode().GetComponentsInChildren<Label>();
    grey->SetGrey(true);
    // The second call must not save the grey colours as the originals, or they would stay after
    // greying is taken off.
    grey->SetGrey(true);
    EXPECT_EQ(At(_renderer.Screenshot(), {}), (Pixel{76, 76, 76, 255}));
    EXPECT_EQ(labels[0]->Outline, Color::Parse("#4B4B4B"));
    EXPECT_EQ(labels[1]->Tint, Color::Parse("#CACACA"));

    grey->SetGrey(false);
    EXPECT_EQ(_image->CustomMaterial, nullptr);
    EXPECT_EQ(labels[0]->Outline, Color::Parse("blue"));
    // The second label had no colour of its own in the markup, yet comes back red, because the
    // first label's tint is given to both. A missing outline stays missing.
    EXPECT_EQ(labels[1]->Tint, Color::Parse("red"));
    EXPECT_EQ(labels[1]->Outline, std::nullopt);
}

TEST_F(EffectTest, PulseAndSpinFollowGameTime) {
    Square<Image>("with='AlphaLoop Rotate' minAlpha='0.5'");
    // The alpha climbs from the minimum of 0.5 to 1 in half a second and falls back in the next.
    // The four steps make one second, in which the picture turns by -100 degrees.
    for (const float alpha : {0.75f, 1.0f, 0.75f, 0.5f}) {
        StepBy(0.25);
        EXPECT_NEAR(_image->Tint.A, alpha, 0.001f);
    }
    EXPECT_NEAR(_image->GetNode().Rotation, -100, 0.01f);
}

TEST_F(EffectTest, TheCameraShowsOneWidthAndRectanglesStayOnScreen) {
    Screen::Resize(540, 1170);
    Build("<Camera with='CameraHandle' visibleWidth='1' at='3 4'/>");
    RunFor(0.06);
    EXPECT_FLOAT_EQ(Camera::Main()->OrthographicSize(), 6.58125f);

    const struct {
        Vec2 Size, From, To;
    } cases[] = {
        {{200, 100}, {0, 0}, {0, 100}},
        {{200, 100}, {1000, 2500}, {880, 2340}},
        {{200, 100}, {300, 300}, {300, 300}},
        {{2000, 3000}, {500, 500}, {0, 3000}},
    };
    Node& rect = Square<Image>("pivot='top-left'")->GetNode();
    for (const auto& [size, from, to] : cases) {
        rect.SetSize(size);
        rect.SetWorldPosition(CameraHandle::ScreenPosToWorldPos(from));
        CameraHandle::ClampRectOnScreen(rect);
        EXPECT_NEAR(glm::distance(CameraHandle::WorldPosToScreenPos(rect.WorldPosition()), to), 0, 0.01f);
    }
    rect.SetSize({200, 100});
    // Touching the right edge counts as over it: 870 + 200 + 10 = 1080 is over, 1079 is not. At
    // the bottom, touching does not count: 100 - 100 = 0 is still on screen, 99 - 100 is not.
    EXPECT_TRUE(CameraHandle::IsOverScreenEdgeRight({870, 0}, rect, 10));
    EXPECT_FALSE(CameraHandle::IsOverScreenEdgeRight({870, 0}, rect, 9));
    EXPECT_TRUE(CameraHandle::IsOverScreenEdgeDown({0, 99}, rect));
    EXPECT_FALSE(CameraHandle::IsOverScreenEdgeDown({0, 100}, rect));
}

}  // namespace
