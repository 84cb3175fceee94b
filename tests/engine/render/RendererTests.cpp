/*
 * Shows small scenes written as markup, takes a screenshot and compares the pixels at chosen
 * points. The fixture keeps its pictures and shaders in a folder of its own and makes it the
 * resource root, so a test writes its assets before it shows the scene that names them. Points are
 * in design units from the middle of the view, with y upwards. Some tests look instead at the draw
 * calls, the faults reported, the alpha of an image or the number of particles.
 */
#include <fmt/core.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/ParticleEmitter.h"
#include "engine/core/Random.h"
#include "engine/io/Resources.h"
#include "engine/render/Material.h"
#include "engine/widgets/Image.h"
#include "support/DrawingTest.h"

namespace {

constexpr Pixel Black{0, 0, 0, 255}, White{255, 255, 255, 255}, Red{255, 0, 0, 255}, Blue{0, 0, 255, 255};

/// Draws from a folder of its own pictures.
class RendererTest : public DrawingTest {
protected:
    // The folder has to exist before the first picture is saved into it; creating Shaders creates
    // the root as well.
    RendererTest() {
        std::filesystem::create_directories(_root / "Shaders");
        Resources::Instance().Root = _root;
        // 40 x 40: a red band at the top, a blue one at the left, and white.
        MakePicture("Corner", 40, [](int x, int y) { return y >= 32 ? Red : x < 8 ? Blue : White; });
    }
    ~RendererTest() override { std::filesystem::remove_all(_root); }

    // Rows count from the bottom, so a large y is near the top of the picture.
    void MakePicture(const std::string& name, int side, auto pixelAt) {
        Bitmap picture(side, side);
        for (int i = 0; i < side * side; ++i) picture.Pixels[i] = pixelAt(i % side, i / side);
        picture.Save(_root / (name + ".png"));
    }
    void MakeFile(const std::string& name, const std::string& text) { std::ofstream(_root / name) << text; }

    // The process id keeps test processes that run side by side out of each other's folder.
    const std::filesystem::path _root = std::filesystem::temp_directory_path() / fmt::format("pictures-{}", getpid());
};

TEST_F(RendererTest, PutsTheRightColourInTheRightPlace) {
    // The bands are 8 pixels wide and lie within the 10-pixel borders, so they keep their width
    // where plain stretching would make them 80 units. Hence colour 4 units from the edge and
    // white 14 units in.
    std::filesystem::copy(_root / "Corner.png", _root / "Sliced.png");
    MakeFile("Sliced.slice", "10 10 4 4");
    // At size 400 a pixel of Corner covers 10 units: red spans 120 to 200 upwards, blue -200 to
    // -120 across. In a box of 800x400, contain draws a square of 400, so -250 is empty. Cover
    // draws one of 800 and cuts it at 200 above the middle; its red starts at 240, so 190 is
    // white.
    const struct {
        std::string Scene;
        // A quarter fill of 400 units ends at -100, from the left or from the bottom. The radial
        // fill runs clockwise from the top: an eighth is 45 degrees, which takes in (50, 100) but
        // not (100, 50), and three quarters leave the upper left empty. Alpha CC is 0.8, halved by
        // the group to 0.4, and 0.4 * 255 = 102.
        std::vector<std::pair<Vec2, Pixel>> Expected;
    } cases[] = {
        {"<Image sprite='Corner' size='400'/>",
         {{{0, 150}, Red}, {{-150, 0}, Blue}, {{0, 0}, White}, {{204, 0}, Black}}},
        {"<Image sprite='Corner' size='400' scale='-1 1'/>", {{{150, 0}, Blue}}},
        {"<Image sprite='Sliced' size='400'/>",
         {{{0, 196}, Red}, {{0, 186}, White}, {{-196, 0}, Blue}, {{-186, 0}, White}}},
        {"<Image sprite='Corner' size='800 400' fit='contain'/>", {{{-150, 0}, Blue}, {{-250, 0}, Black}}},
        {"<Image sprite='Corner' size='800 400' fit='cover'/>",
         {{{0, 190}, White}, {{0, 300}, Black}, {{-300, 0}, Blue}}},
        {"<Image sprite='Corner' size='400' fill='horizontal' amount='0.25'/>",
         {{{-150, 0}, Blue}, {{-110, 0}, White}, {{-90, 0}, Black}}},
        {"<Image size='400' fill='vertical' amount='0.25'/>", {{{0, -110}, White}, {{0, -90}, Black}}},
        {"<Image size='400' fill='radial' amount='0.125'/>",
         {{{50, 100}, White}, {{100, 50}, Black}, {{-50, 100}, Black}}},
        {"<Image size='400' fill='radial' amount='0.75'/>",
         {{{100, -100}, White}, {{-100, -100}, White}, {{-100, 100}, Black}}},
        {"<Clip size='200'><Image sprite='Corner' size='400' rotation='90' at='100 0'/></Clip>",
         {{{-50, 0}, Red}, {{90, 0}, White}, {{110, 0}, Black}}},
        {"<CanvasGroup alpha='0.5'><Image size='100' color='#FF0000CC'/></CanvasGroup>", {{{0, 0}, {102, 0, 0, 255}}}},
        {"<Image size='100' color='red' order='9999'/><Image size='100'/>", {{{0, 0}, Red}}},
        {"<Label text='■' font='200' color='red' outline='blue' outlineWidth='40'/>",
         {{{0, 0}, Red}, {{100, 0}, Blue}, {{140, 0}, Black}}},
        {"<Image size='99' color='red'/><ParticleEmitter burst='1' diameter='50' color='blue' additive='true'/>",
         {{{0, 0}, {255, 0, 255, 255}}}},
    };
    for (const auto& [scene, expected] : cases) {
        const Handle<Node> canvas = Show(scene);
        const Bitmap shot = _renderer.Screenshot();
        for (const auto& [point, pixel] : expected)
            EXPECT_EQ(At(shot, point), pixel) << scene << point.x << ' ' << point.y;
        // The next case must start from an empty view, or its black points would show this scene.
        canvas->Destroy();
    }
}

// As the top bar's counters lie over a fight: the scenery at the floor shows through a cover, and what lies between
// the two does not, whatever its slant; what lies at the cover's own order is left alone.
TEST_F(RendererTest, ACoverHidesWhatLiesBeneathItDownToItsFloor) {
    Show(
        "<Image size='600' color='blue' order='-1000'/>"
        "<Image size='600' color='red' order='-200' rotation='30'/>"
        "<Image size='40' at='-60 0'/>"
        "<Cover size='300 100' floor='-1000' radius='50'/>"
        "<Cover size='100' at='0 -150' floor='-1000'/>");
    const Bitmap shot = _renderer.Screenshot();
    // The first cover is a pill whose ends are circles of 50 around (-100, 0) and (100, 0). From
    // the right one, (125, 25) is 35 away and hidden, (140, 45) is 60 away and stays red. The
    // second cover has square corners, so (45, -105) is hidden too. The white box shares the
    // covers' order and stays.
    const std::pair<Vec2, Pixel> expected[] = {
        {{0, 30}, Blue},    {{-60, 0}, White}, {{0, 60}, Red},    {{125, 25}, Blue},  {{140, 45}, Red},
        {{-140, -45}, Red}, {{0, -75}, Red},   {{0, -190}, Blue}, {{45, -105}, Blue}, {{0, -210}, Red},
    };
    for (const auto& [point, pixel] : expected) EXPECT_EQ(At(shot, point), pixel) << point.x << ' ' << point.y;
}

// A cover hides the shape that an opaque box of its own would take, and what lies beneath a fading one fades with it.
TEST_F(RendererTest, ACoverHidesJustItsOwnShapeTurnedClippedOrFading) {
    constexpr Pixel Faded{191, 0, 64, 255};  // Red at three quarters over blue.
    const struct {
        std::string Cover;
        // The points sit just inside and just outside an edge. On the turned square, (65, 65) is
        // 92 from the middle and within the side at 100, while (78, 78) is 110 away and beyond it.
        // In the fading square the corner circle is centred on (50, 50): (80, 80) is 42 from it,
        // (95, 95) is 64.
        std::vector<std::pair<Vec2, Pixel>> Expected;
    } cases[] = {
        // A square on its corner: its rounded tips reach 121 from the middle, and its sides lie 100 from it.
        {"<Cover size='200' rotation='45' radius='50' floor='-1000'/>",
         {{{0, 0}, Blue}, {{0, 110}, Blue}, {{0, 130}, Red}, {{-130, 0}, Red}, {{65, 65}, Blue}, {{78, 78}, Red}}},
        {"<Cover size='200' rotation='45' scale='-1 1' radius='50' floor='-1000'/>",
         {{{0, -110}, Blue}, {{0, -130}, Red}, {{-65, 65}, Blue}, {{-78, 78}, Red}}},
        // A pill whose right end the clip cuts off straight at 100.
        {"<Clip size='200'><Cover size='300 100' at='100 0' radius='50' floor='-1000'/></Clip>",
         {{{0, 0}, Blue}, {{-40, 0}, Blue}, {{95, 45}, Blue}, {{-45, 45}, Red}, {{105, 0}, Red}, {{0, 55}, Red}}},
        {"<CanvasGroup alpha='0.25'><Cover size='200' radius='50' floor='-1000'/></CanvasGroup>",
         {{{0, 0}, Faded}, {{85, 0}, Faded}, {{80, 80}, Faded}, {{95, 95}, Red}, {{105, 0}, Red}}},
    };
    // Allows two steps in a channel, for the rounding of blended colours.
    const auto near = [](Pixel one, Pixel other) {
        return std::abs(one.R - other.R) <= 2 && std::abs(one.G - other.G) <= 2 && std::abs(one.B - other.B) <= 2;
    };
    for (const auto& [cover, expected] : cases) {
        // Red lies over blue everywhere, so blue at a point means the cover has hidden the red
        // there.
        const Handle<Node> canvas =
            Show("<Image size='600' color='blue' order='-1000'/><Image size='600' color='red' order='-200'/>" + cover);
        const Bitmap shot = _renderer.Screenshot();
        for (const auto& [point, pixel] : expected) {
            const Pixel found = At(shot, point);
            EXPECT_TRUE(near(found, pixel)) << cover << ' ' << point.x << ' ' << point.y << ": " << int(found.R) << ' '
                                            << int(found.G) << ' ' << int(found.B);
        }
        canvas->Destroy();
    }
}

TEST_F(RendererTest, FineDetailShrinksToAnEvenTone) {
    // Black and white columns in turn average 127.5. With nearly three columns to a unit, picking
    // single ones would give bands of light and dark in place of grey.
    MakePicture("Stripes", 256, [](int x, int) { return x % 2 ? White : Black; });
    Show("<Image sprite='Stripes' size='90'/>");
    const Bitmap shot = _renderer.Screenshot();
    for (int x = -40; x <= 40; x += 2) EXPECT_NEAR(At(shot, {x, 0}).R, 128, 4);
}

TEST_F(RendererTest, SpritesColoursAndTextShareOneDrawCall) {
    std::string rows;
    // Pictures, outlined text, plain boxes and a clip alternate, so changing texture, shader or
    // clip state between them would raise the count above one.
    for (int i = 0; i < 50; ++i)
        rows += "<Image sprite='Corner' size='40'/><Label text='字' outline='red'/><Image size='9'/>";
    Show(rows + "<Clip size='9'><Image size='99'/></Clip>");
    _renderer.Draw();
    EXPECT_EQ(_renderer.DrawCalls(), 1);
}

TEST_F(RendererTest, AFrameThatOverflowsTheAtlasIsStillRightAndSettles) {
    MakePicture("Large", 390, [](int, int) { return Blue; });
    std::string scene = "<Image sprite='Corner' size='400' at='0 700'/>";
    // Copies under names of their own count as separate pictures, which makes 30 * 390 * 390,
    // about 4.6 million pixels, to place in one frame.
    for (int i = 0; i < 30; ++i) {
        std::filesystem::copy(_root / "Large.png", _root / fmt::format("Large{}.png", i));
        scene += fmt::format("<Image sprite='Large{}' size='400'/>", i);
    }
    Show(scene);
    // The colours must be right from the first frame, also while the atlas overflows. The single
    // draw call is asked of the last frame only, when things have settled.
    for (int frame = 0; frame < 3; ++frame) {
        const Bitmap shot = _renderer.Screenshot();
        EXPECT_EQ(At(shot, {0, 850}), Red);
        EXPECT_EQ(At(shot, {0, 0}), Blue);
    }
    EXPECT_EQ(_renderer.DrawCalls(), 1);
}

TEST_F(RendererTest, MaterialsOfOneShaderKeepTheirOwnValues) {
    MakeFile("Shaders/Flat.glsl",
             "uniform float _Red;\nvec4 Shade(vec4 c, vec2 uv) { return vec4(_Red, 0, 1.0 - _Red, 1); }");
    const Handle<Node> canvas = Show("<Image size='99' material='Flat'/><Image size='99' at='200 0' material='Flat'/>");
    // Reaches the first image alone. The second never has _Red set, reads 0 and comes out blue,
    // unless the two share their values.
    canvas->GetComponentInChildren<Image>()->CustomMaterial->SetFloat("_Red", 1);
    const Bitmap shot = _renderer.Screenshot();
    EXPECT_EQ(At(shot, {0, 0}), Red);
    EXPECT_EQ(At(shot, {200, 0}), Blue);
}

// A shaded sprite takes a texture of its own, which is copied from the atlas when the sprite is there already.
TEST_F(RendererTest, AShadedSpriteShowsTheSameWhetherOrNotItWasInTheAtlas) {
    MakeFile("Shaders/Same.glsl", "vec4 Shade(vec4 c, vec2 uv) { return c; }");
    Show("<Image sprite='Corner' size='400' at='-270 0'/>");
    // This draw brings Corner into the atlas before the shaded image asks for it. The first scene
    // is left standing, so that both show in one screenshot.
    _renderer.Draw();
    Show("<Image sprite='Corner' size='400' at='270 0' material='Same'/>");
    const Bitmap shot = _renderer.Screenshot();
    for (const float x : {-270.0f, 270.0f}) {
        EXPECT_EQ(At(shot, {x, 190}), Red) << x;
        EXPECT_EQ(At(shot, {x - 190, 0}), Blue) << x;
        EXPECT_EQ(At(shot, {x + 190, -190}), White) << x;
    }
}

TEST_F(RendererTest, BrokenAssetsAreReportedOnceAndDrawingGoesOn) {
    MakeFile("Junk.png", "junk");
    std::filesystem::copy(_root / "Corner.png", _root / "Cut.png");
    // A PNG's signature and header take 33 bytes, so the size can still be read while the pixel
    // data is cut off.
    std::filesystem::resize_file(_root / "Cut.png", 60);
    MakeFile("Shaders/Junk.glsl", "junk");
    std::filesystem::create_directory(_root / "Fonts");
    MakeFile("Fonts/Main.otf", "junk");

    for (const std::string broken :
         {"<Image sprite='Missing'/>", "<Image sprite='Junk'/>", "<Image sprite='Cut' size='99'/>",
          "<Image material='Missing' size='99'/>", "<Image material='Junk' size='99'/>", "<Label text='字'/>"}) {
        // The broken element stands in the scene twice and is drawn twice, by Draw and by
        // Screenshot, yet may report one fault only. The red box after it proves that the rest of
        // the frame is still drawn.
        const Handle<Node> canvas = Show(broken + broken + "<Image color='red' size='9'/>");
        _renderer.Draw();
        EXPECT_EQ(At(_renderer.Screenshot(), {}), Red) << broken;
        EXPECT_EQ(TakeFaults(), 1) << broken;
        canvas->Destroy();
    }
}

TEST_F(RendererTest, AWideWindowGetsBarsAndTheWorldKeepsItsWidth) {
    // The sprite stands 3 world units to the right of the camera, close to the right edge of the
    // view, so a change in the visible width would move it off these points.
    Build("<Node><Camera at='10 0'/><SpriteRenderer sprite='Corner' at='13 0'/></Node>");
    Screen::Resize(540, 440);
    const Bitmap shot = _renderer.Screenshot();
    // The screenshot leaves out the bars, here 135 pixels on either side of the window's 540.
    EXPECT_EQ(shot.Width, 270);
    EXPECT_EQ(At(shot, {538, 0}), White);
    EXPECT_EQ(At(shot, {503, 0}), Blue);
    EXPECT_EQ(At(shot, {490, 0}), Black);
}

TEST_F(RendererTest, AVeryTallWindowGetsBarsAboveAndBelow) {
    // As if the window were 300 x 960: the game keeps 766 rows of it, from row 97 up, and the rest are bars.
    Screen::Resize(300, 960);
    Show("<Image color='red' stretch='0 0 0 *' height='100'/><Image color='blue' stretch='0 * 0 0' height='100'/>");
    EXPECT_EQ(_renderer.Screenshot().Height, 766);
    // Given a rectangle, the screenshot covers that part of the window, bars included. Rows count
    // from the bottom: the blue strip starts at 97 and the red one ends at 97 + 766 - 1 = 862.
    const Bitmap window = _renderer.Screenshot({{0, 0}, {300, 960}});
    const struct {
        int Row;
        Pixel Expected;
    } rows[] = {{0, Black}, {96, Black}, {97, Blue}, {862, Red}, {863, Black}, {959, Black}};
    for (const auto& [row, expected] : rows) {
        for (const int column : {0, 150, 299}) EXPECT_EQ(window.Clamped(column, row), expected) << column << ' ' << row;
    }
}

TEST_F(RendererTest, AlphaIsReadBackWhereTheSpriteShows) {
    MakePicture("TopHalf", 4, [](int, int y) { return y >= 2 ? White : Pixel{}; });
    // The square picture is drawn 400 wide in the middle of the 800, so x = 300 lies in the
    // image's box but beside the picture. At y = 0 the point falls between a clear row and a solid
    // one, which gives a half.
    const Handle<Image> image =
        Show("<Image sprite='TopHalf' size='800 400' fit='contain'/>")->GetComponentInChildren<Image>();
    EXPECT_FLOAT_EQ(image->AlphaAt({0, 150}), 1);
    EXPECT_FLOAT_EQ(image->AlphaAt({0, 0}), 0.5f);
    EXPECT_FLOAT_EQ(image->AlphaAt({0, -150}), 0);
    EXPECT_FLOAT_EQ(image->AlphaAt({300, 150}), 0);
}

TEST_F(RendererTest, ParticlesRunTheirCourseWithoutTouchingTheGamesRandomNumbers) {
    const uint64_t randomState = Random::Generator().State;
    const Handle<ParticleEmitter> emitter =
        Show("<ParticleEmitter burst='5' rate='10' duration='1' life='2' speed='1 2'/>")
            ->GetComponentInChildren<ParticleEmitter>();
    // The burst of 5 and one second at 10 a second make 15, and with a life of 2 s none has died
    // at 1.5 s. The last is born at 1 s and gone by 3 s, before the next count at 3.5 s.
    RunFor(1.5);
    EXPECT_NEAR(emitter->Count(), 15, 1);
    RunFor(2);
    EXPECT_EQ(emitter->Count(), 0u);
    emitter->Play();
    EXPECT_EQ(emitter->Count(), 5u);
    // Particles must draw their chance from elsewhere, or effects would change the course of the
    // game.
    EXPECT_EQ(Random::Generator().State, randomState);
}

}  // namespace
