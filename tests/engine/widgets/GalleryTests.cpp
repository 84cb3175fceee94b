#include <cstdlib>

#include "engine/host/Window.h"
#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/InputField.h"
#include "support/PointerTest.h"
#include "support/TestFile.h"

namespace {

constexpr Pixel Orange{255, 165, 0, 255}, White{255, 255, 255, 255}, Wood{0x6B, 0x4A, 0x2F, 255},
    Sky{0x7F, 0xB8, 0xF0, 255}, Paper{0xF6, 0xE7, 0xC8, 255};

/// Every control, worked by the pointer and then drawn: offscreen, or with GALLERY_WINDOW set in a real window (which
/// needs a display, such as Xvfb's). GALLERY_PICTURE=FILE keeps the picture.
class Gallery : public PointerTest {
protected:
    Gallery() {
        Build(ReadWholeFile(TestFile("engine/widgets/Gallery.xml")).value());
        Step();
    }

    Bitmap Picture() {
        Bitmap shot = _renderer.Screenshot();
        if (const char* file = std::getenv("GALLERY_PICTURE")) shot.Save(file);
        return shot;
    }

    /// The pixel at a share of a node's rectangle.
    static Pixel PixelAt(const Bitmap& shot, std::string_view node, Vec2 share = Vec2(0.5f)) {
        const Vec2 pixel = On(node, share) * Screen::PixelsPerUnit();
        return shot.Clamped(pixel.x, pixel.y);
    }

private:
    static Window::Kind Kind() { return std::getenv("GALLERY_WINDOW") ? Window::Kind::OnScreen : Window::Kind::Offscreen; }

    Window _window{"Gallery", 540, 960, Kind()};
    Renderer _renderer;
};

TEST_F(Gallery, ShowsWhatThePointerDid) {
    Tap("B");
    Tap(On("Slider", {0.7f, 0.5f}));
    Drag(On("First"), {0, 150});
    Tap("Field");
    Type("苔藓");
    Tap("Dropdown");
    const Bitmap shot = Picture();

    EXPECT_EQ(PixelAt(shot, "B"), Orange);
    EXPECT_EQ(PixelAt(shot, "A"), White);
    EXPECT_EQ(PixelAt(shot, "Slider", {0.65f, 0.5f}), Orange);
    EXPECT_EQ(PixelAt(shot, "Slider", {0.9f, 0.5f}), Wood);
    // Scrolled up by 150 units, so that only the first card's lower quarter shows, and the view clips the rest.
    EXPECT_EQ(PixelAt(shot, "First", {0.5f, 0.1f}), Sky);
    EXPECT_EQ(PixelAt(shot, "Scroll", {0.5f, 0.99f}), Sky);
    EXPECT_EQ(PixelAt(shot, "First", {0.5f, 0.5f}), Paper);
    // The open list lies over the view.
    EXPECT_EQ(PixelAt(shot, "Option2", {0.1f, 0.5f}), White);

    // The field shows its text in black, and the caret beyond it.
    EXPECT_EQ(Get<InputField>("Field").Text(), "苔藓");
    int dark = 0;
    for (float x = 0.05f; x < 0.3f; x += 0.01f) dark += PixelAt(shot, "Field", {x, 0.5f}).R < 100;
    EXPECT_GT(dark, 2);
}

}  // namespace
