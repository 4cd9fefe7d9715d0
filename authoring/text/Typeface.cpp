/*
 * Renders single characters with FreeType and lays them out in the cells of a font's texture. For
 * each byte of the font's character set, drawFont finds the code point and asks Typeface::draw for
 * a glyph that fits the cell. Each try there is rendered, cut to its ink and, if wanted, outlined.
 * The ascent travels with the picture, so that glyphs of different heights share a baseline.
 */
#include "authoring/text/Typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "authoring/Error.h"
#include "authoring/text/Text.h"
#include "ui/text/xFontAsset.h"

namespace authoring {
namespace {

/// Fainter pixels are dropped: they would only make the glyph measure wider.
constexpr u8 faintestInk = 24;

constexpr iColor_tag white(u8 alpha) {
    return {255, 255, 255, alpha};
}

Glyph cutToShape(const FT_GlyphSlotRec& slot) {
    const FT_Bitmap& bitmap = slot.bitmap;
    const auto coverage = [&](int x, int y) -> u8 {
        const u8 value = bitmap.buffer[y * bitmap.pitch + x];
        return value >= faintestInk ? value : 0;
    };
    basic_rect<int> ink;
    for (int y = 0; y < static_cast<int>(bitmap.rows); ++y) {
        for (int x = 0; x < static_cast<int>(bitmap.width); ++x) {
            if (const basic_rect<int> dot = {x, y, 1, 1}; coverage(x, y) != 0) {
                ink = ink.empty() ? dot : ink |= dot;
            }
        }
    }

    // Cutting empty rows off the top lowers the ascent: with bitmap_top 12 and the first ink in
    // row 2, it is 10.
    Glyph glyph = {Image(ink.w, ink.h), slot.bitmap_top - ink.y};
    for (int y = 0; y < ink.h; ++y) {
        for (int x = 0; x < ink.w; ++x) {
            glyph.image.at(x, y) = white(coverage(ink.x + x, ink.y + y));
        }
    }
    return glyph;
}

/// The coverage at (x, y) of the shape when it is grown by `radius`.
float grownCoverage(const Image& shape, int x, int y, int radius) {
    float coverage = 0.0f;
    for (int row = std::max(y - radius, 0); row <= std::min(y + radius, shape.height - 1); ++row) {
        for (int column = std::max(x - radius, 0); column <= std::min(x + radius, shape.width - 1);
             ++column) {
            // Full within the radius, then fading to nothing over one more pixel. With radius 1, a
            // neighbour beside counts 1 and a diagonal one 2 - 1.41 = 0.59; with radius 0 only the
            // pixel itself counts.
            const float within = std::min(radius + 1.0f - std::hypotf(column - x, row - y), 1.0f);
            coverage = std::max(coverage, within * shape.at(column, row).a / 255.0f);
        }
    }
    return coverage;
}

Glyph outlined(const Glyph& glyph, int radius) {
    const Image& shape = glyph.image;
    Image image(shape.width + 2 * radius, shape.height + 2 * radius);
    for (int y = -radius; y < shape.height + radius; ++y) {
        for (int x = -radius; x < shape.width + radius; ++x) {
            // The colour follows the unchanged shape and the alpha the grown one, so the added rim
            // shows but is black, and tinting leaves it black.
            const Color fill = Color{} * grownCoverage(shape, x, y, 0);
            image.at(x + radius, y + radius) =
                fill.withAlpha(grownCoverage(shape, x, y, radius)).bytes();
        }
    }
    return {image, glyph.ascent + radius};
}

char32_t codePointOf(u8 character, const font_asset& font) {
    constexpr u8 firstSmallAccented = 0xE0;
    constexpr u8 caseBit = 0x20;
    if (font.flags.has(FontFlag::UpperCaseOnly) && character >= firstSmallAccented) {
        // In Latin-1 the small accented letters stand 0x20 above their capitals: 0xE9 becomes
        // 0xC9.
        return character - caseBit;
    }
    return character == tradeMarkByte ? U'\u2122' : character;
}

}  // namespace

struct Typeface::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    // Closing the library also frees the faces opened from it, so the face needs no call of its
    // own.
    ~Face() { FT_Done_FreeType(library); }
};

Typeface::Typeface(const Lettering& lettering)
    : face_(std::make_unique<Face>()), lettering_(lettering) {
    const std::string path = DEJAVU_FOLDER "/" + std::string(lettering.file);
    if (FT_Init_FreeType(&face_->library) != 0 ||
        FT_New_Face(face_->library, path.c_str(), 0, &face_->face) != 0) {
        throw Error("cannot read the font " + path);
    }
}

Typeface::~Typeface() = default;

// Each pass takes 3% off one axis, width first, and renders afresh. The outline is added after
// scaling and does not shrink, so the limits must leave room for it.
Glyph Typeface::draw(char32_t character, int maxWidth, int maxAscent) const {
    constexpr float squeeze = 0.97f;
    for (xVec2 scale = {lettering_.narrowing, 1.0f};;) {
        Glyph glyph = drawScaled(character, scale);
        if (glyph.image.width > maxWidth) {
            scale.x *= squeeze;
        } else if (glyph.ascent > maxAscent) {
            scale.y *= squeeze;
        } else {
            return glyph;
        }
    }
}

Glyph Typeface::drawScaled(char32_t character, const xVec2& scale) const {
    constexpr int pixelsPerInch = 72;
    // FreeType takes sizes in 64ths of a point, and at 72 per inch a point is a pixel: 16 pixels
    // are 1024.
    const xVec2 size = scale * (lettering_.pixelsPerEm * 64.0f);
    // Light hinting puts the horizontal strokes on whole rows, and leaves the shapes alone.
    if (FT_Set_Char_Size(face_->face, std::lround(size.x), std::lround(size.y), pixelsPerInch,
                         pixelsPerInch) != 0 ||
        FT_Load_Char(face_->face, character, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) {
        throw Error(std::string(lettering_.file) + " cannot draw character " +
                    std::to_string(character));
    }
    const Glyph glyph = cutToShape(*face_->face->glyph);
    return lettering_.outline > 0 ? outlined(glyph, lettering_.outline) : glyph;
}

xVec2 naturalFontSize(u32 fontID) {
    const font_asset& font = defaultFontAssets[fontID];
    return {NSCREENX(font.du + font.space_x), NSCREENY(font.dv)};
}

Image blankFontSheet(int width, int height) {
    return Image(width, height, Color{}.withAlpha(0.0f));
}

void drawFont(Image& sheet, const font_asset& font, const Lettering& lettering, int baseline,
              int gap) {
    const Typeface typeface(lettering);
    // Each cell keeps its last row and column clear, for the filtering of its neighbours.
    const int widest = font.du - std::max(gap, 1);
    for (int index = 0; index < std::ssize(font.char_set); ++index) {
        const Glyph glyph =
            typeface.draw(codePointOf(font.char_set[index], font), widest, baseline);
        const basic_rect<int> cell = font.cell(index);
        const int rows = std::min(glyph.image.height, cell.h - 1);
        // An odd spare column goes to the left: 10 pixels in 15 start at column 3.
        const int left = cell.x + (widest - glyph.image.width + 1) / 2;
        // A glyph that hangs too low is moved up: with a cell of 16 rows, baseline 12, ascent 2
        // and 6 rows, it starts at row 9, not 10.
        const int top = cell.y + std::min(baseline - glyph.ascent, cell.h - 1 - rows);
        for (int y = 0; y < rows; ++y) {
            std::copy_n(&glyph.image.at(0, y), glyph.image.width, &sheet.at(left, top + y));
        }
        // With gap 2, a glyph in columns 3 to 12 gets its mark in column 14, and so measures two
        // wider.
        if (gap > 0) {
            // Ink that cannot be seen, but is measured.
            sheet.at(left + glyph.image.width + gap - 1, top) = white(1);
        }
    }
}

}  // namespace authoring
