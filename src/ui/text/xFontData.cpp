/*
 * Builds a font's glyph table from the pixels of its texture. A first pass over the character set
 * measures the ink in each cell and lets the glyphs vote on a common baseline. A second pass turns
 * the measurements into texture and screen rectangles and maps character codes to them. Space and
 * newline get blank glyphs at the end if the set has none.
 */
#include "ui/text/xFontData.h"

#include <algorithm>

#include "platform/kit/texture.h"

namespace {

struct FontSpacing {
    struct Ink {
        int offset = 0;  ///< From the cell's left edge.
        int width = 0;
    };

    // Indexed by position in `char_set`, not by character code. A set may have 125 characters at
    // most to leave room for both blanks among the 127 glyphs.
    std::array<Ink, 128> char_pos;
    int baseline = 0;  ///< From the cell's top.
};

/// The box around a cell's ink, relative to the cell; empty when there is none. Glyphs are either
/// white with their shape in alpha, or light on black.
basic_rect<int> find_bounds(const RwRaster& raster, const basic_rect<int>& cell) {
    // A cell that reaches beyond the texture counts as empty, since its pixels would come from the
    // next row or from past the end.
    if (cell.right() > raster.width || cell.bottom() > raster.height) {
        return {};
    }
    const auto pixel = [&](int x, int y) {
        return raster.pixels[(cell.y + y) * raster.width + cell.x + x];
    };
    const RwRGBA first = pixel(0, 0);
    // The cell's first pixel decides. A light grey or white one, such as 255, 255, 255 with alpha
    // 0, means the shape is in alpha; a black one means that red holds it.
    const bool inAlpha = first.r == first.g && first.g == first.b && first.r >= 240;

    basic_rect<int> ink;
    for (int y = 0; y < cell.h; ++y) {
        for (int x = 0; x < cell.w; ++x) {
            if ((inAlpha ? pixel(x, y).a : pixel(x, y).r) != 0) {
                const basic_rect<int> dot = {x, y, 1, 1};
                // The first dot replaces the empty box instead of joining it, so the box's initial
                // position at 0, 0 does not count as ink.
                ink = ink.empty() ? dot : ink |= dot;
            }
        }
    }
    return ink;
}

/// The baseline lies just under the row on which most glyphs end.
FontSpacing reset_font_spacing(const font_asset& asset, const RwRaster& raster) {
    FontSpacing spacing;
    // Cell heights are u8, so ink ends at 255 at most and the highest index used is 256.
    std::array<int, 257> votes{};
    const bool fixedWidth = asset.flags.has(FontFlag::FixedWidth);
    for (int index = 0; index < std::ssize(asset.char_set); ++index) {
        const basic_rect<int> ink = find_bounds(raster, asset.cell(index));
        // In a fixed-width font each glyph takes the whole cell, and its ink serves only the
        // baseline vote.
        spacing.char_pos[index] = {fixedWidth ? 0 : ink.x, fixedWidth ? asset.du : ink.w};

        const int baseline = ink.bottom() + 1;
        // A row takes the lead only with more votes than the leader, so a tie keeps the earlier
        // one. Without any ink the baseline stays 0.
        if (!ink.empty() && ++votes[baseline] > votes[spacing.baseline]) {
            spacing.baseline = baseline;
        }
    }
    return spacing;
}

font_data::glyph makeGlyph(const font_data& font, const font_asset& asset, int index,
                           FontSpacing::Ink ink) {
    const basic_rect<int> cell = asset.cell(index);
    const auto inkWidth = static_cast<float>(ink.width);
    const auto cellHeight = static_cast<float>(asset.dv);
    // With a cell 18 wide, spacing 1 and ink 10, the advance is 11 pixels: the bounds are 11/19 of
    // a full cell wide, and 10/11 of that is ink. A glyph without ink gets share 0, which also
    // avoids dividing 0 by 0 when there is no spacing.
    const float advance = inkWidth + asset.space_x;

    // Half a pixel short, so that filtering does not reach into the next cell.
    basic_rect<float> source = {static_cast<float>(cell.x + ink.offset), static_cast<float>(cell.y),
                                inkWidth - 0.5f, cellHeight - 0.5f};
    return {
        .texBounds = source.scale(1.0f / font.raster->width, 1.0f / font.raster->height),
        .bounds = {0.0f, font.top, advance / (asset.du + asset.space_x), 1.0f},
        .ink = {ink.width > 0 ? inkWidth / advance : 0.0f,
                cellHeight / (cellHeight + asset.space_y)},
    };
}

void addGlyph(font_data& font, Flags<FontFlag> flags, u8 character, const font_data::glyph& glyph) {
    constexpr u8 caseBit = 0x20;
    const auto index = static_cast<u8>(font.glyphCount++);
    font.glyphs[index] = glyph;
    font.char_index[character] = index;
    if ((flags.has(FontFlag::UpperCaseOnly) && character >= 'A' && character <= 'Z') ||
        (flags.has(FontFlag::LowerCaseOnly) && character >= 'a' && character <= 'z')) {
        // The bit is the distance between the cases in ASCII: 'A' is 0x41, 'a' is 0x61. Accented
        // letters are not paired and need cells of their own.
        font.char_index[character ^ caseBit] = index;
    }
}

void addBlankIfMissing(font_data& font, char character, float width) {
    if (!font.find(character)) {
        addGlyph(font, {}, character, {.bounds = {0.0f, font.top, width, 1.0f}});
    }
}

}  // namespace

bool init_font_data(font_data& font, const font_asset& asset, RwTexture& texture) {
    if (!texture.raster || texture.raster->pixels.empty()) {
        return false;
    }
    const FontSpacing spacing = reset_font_spacing(asset, *texture.raster);
    texture.filter = RwTextureFilter::Linear;

    // Negative because y grows downwards: a baseline 17 pixels down a 22 pixel cell puts the
    // glyph's top 17/22 of a cell above the pen. The assignment also sets `glyphCount` back to 0.
    font = {.raster = texture.raster, .top = -static_cast<float>(spacing.baseline) / asset.dv};
    // Index 0 is a real glyph, so unmapped characters need the marker or they would show the first
    // one.
    font.char_index.fill(font_data::noGlyph);
    for (int index = 0; index < std::ssize(asset.char_set); ++index) {
        addGlyph(font, asset.flags, asset.char_set[index],
                 makeGlyph(font, asset, index, spacing.char_pos[index]));
    }
    addBlankIfMissing(font, ' ', asset.flags.has(FontFlag::FixedWidth) ? 1.0f : 0.5f);
    addBlankIfMissing(font, '\n', 0.0f);
    return true;
}
