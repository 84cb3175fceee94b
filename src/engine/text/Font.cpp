/*
 * Measures characters and draws glyphs through FreeType. Measure caches what LookUp finds, in
 * units of the font size, so one entry serves all sizes; Rasterize takes the glyph index from
 * there and renders anew on each call. If the font cannot be opened, the face pointer is null, and
 * both paths test it before they touch FreeType.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <utf8proc.h>

#include "engine/core/Guard.h"
#include "engine/core/Text.h"
#include "engine/io/Resources.h"

namespace {

constexpr const char* SystemFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
constexpr int SimplifiedChineseFace = 2;
/// How much wider bold strokes are, in font sizes.
constexpr float BoldGain = 0.03f;

/// Controls, joiners and variation selectors take no room.
bool IsInvisible(char32_t code) {
    const utf8proc_property_t* property = utf8proc_get_property(code);
    return property->ignorable || property->category == UTF8PROC_CATEGORY_CC ||
           property->category == UTF8PROC_CATEGORY_CF;
}

Font::Raster ToRaster(const FT_BitmapGlyphRec& glyph) {
    const int width = glyph.bitmap.width, height = glyph.bitmap.rows;
    // The extra pixel on every side is the clear rim, and the corner moves out by one to match.
    // Left 2, top 10 and height 12 give the corner (1, -3).
    Font::Raster raster{Bitmap(width + 2, height + 2), {glyph.left - 1, glyph.top - height - 1}};
    for (int row = 0; row < height; ++row) {
        for (int x = 0; x < width; ++x) {
            const uint8_t cover = glyph.bitmap.buffer[row * glyph.bitmap.pitch + x];
            // FreeType's first row is the top one here, and it goes to the highest y. Writing the
            // coverage to all four channels gives white premultiplied by alpha.
            raster.Pixels.At(x + 1, height - row) = {cover, cover, cover, cover};
        }
    }
    return raster;
}

}  // namespace

struct Font::Face {
    Face() { FT_Init_FreeType(&Library); }
    Face(const Face&) = delete;
    ~Face() {
        FT_Stroker_Done(Stroker);
        // Closes the opened face as well, so that needs no call of its own. The stroker has to go
        // before the library it came from.
        FT_Done_FreeType(Library);
    }

    FT_Library Library = nullptr;
    FT_Face Glyphs = nullptr;
    FT_Stroker Stroker = nullptr;
};

Font::Font() : _face(std::make_unique<Face>()) {
    const auto own = Resources::Find("Fonts/Main", ".otf");
    const std::string file = own ? own->string() : SystemFont;
    // FreeType returns 0 on success, so the chain stops at the first call that fails.
    if (FT_New_Face(_face->Library, file.c_str(), own ? 0 : SimplifiedChineseFace, &_face->Glyphs) ||
        FT_Stroker_New(_face->Library, &_face->Stroker)) {
        ReportFault(fmt::format("Cannot open the font {}, so no text will show.{}", file,
                                own ? "" : " It comes with the package fonts-noto-cjk."));
        _face.reset();
    }
}

Font::~Font() = default;

const Font::Metrics& Font::Measure(char32_t code) {
    const auto [entry, isNew] = _metrics.try_emplace(code);
    if (isNew) entry->second = LookUp(code);
    // The map never moves its entries, so this reference stays good when later characters are
    // added.
    return entry->second;
}

Font::Metrics Font::LookUp(char32_t code) const {
    // Comes before the check for invisible characters, which would give a tab, being a control, no
    // width.
    if (code == '\t') code = U'\u3000';
    if (IsInvisible(code)) return {};
    // One font size of room per character keeps the layout going without a font.
    if (!_face) return {.Advance = 1};

    const FT_UInt glyph = FT_Get_Char_Index(_face->Glyphs, code);
    if (!glyph)
        ReportFault(fmt::format("The font has no glyph for U+{:04X} {}", uint32_t{code}, EncodeUtf8({&code, 1})));
    FT_Fixed advance = 0;
    // Unscaled advances are in font units: 500 in a face of 1000 units per em gives 0.5.
    FT_Get_Advance(_face->Glyphs, glyph, FT_LOAD_NO_SCALE, &advance);
    const bool blank = utf8proc_category(code) == UTF8PROC_CATEGORY_ZS;
    return {glyph, static_cast<float>(advance) / _face->Glyphs->units_per_EM, !blank};
}

Font::Raster Font::Rasterize(const GlyphStyle& style) {
    constexpr int PointsPerInch = 72;
    Raster raster{Bitmap(1, 1)};
    FT_Glyph glyph = nullptr;
    // At 72 dots per inch a point is a pixel, so a size of 1280 means 20 pixels.
    if (!_face || FT_Set_Char_Size(_face->Glyphs, 0, style.Size, PointsPerInch, PointsPerInch) ||
        FT_Load_Glyph(_face->Glyphs, style.Index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP)) {
        return raster;
    }
    // Changes the outline in the face's slot, so it must come before the copy is taken below. At
    // size 1280 the gain is 38 units, a little over half a pixel.
    if (style.Bold) FT_Outline_Embolden(&_face->Glyphs->glyph->outline, static_cast<FT_Pos>(style.Size * BoldGain));
    if (FT_Get_Glyph(_face->Glyphs->glyph, &glyph)) return raster;

    if (style.Outline > 0) {
        FT_Stroker_Set(_face->Stroker, style.Outline, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&glyph, _face->Stroker, /*inside=*/false, /*destroy=*/true);
    }
    if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true)) {
        // The cast holds only after a successful conversion, which swaps the outline for a bitmap
        // glyph. After a failure the old glyph is still there, and it is freed below all the same.
        raster = ToRaster(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return raster;
}
