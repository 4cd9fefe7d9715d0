#pragma once

/// A loaded font: the glyphs as measured from its texture.

#include <array>

#include "platform/base/vectors.h"
#include "ui/text/xFontAsset.h"

struct RwRaster;
struct RwTexture;

struct font_data {
    struct glyph {
        basic_rect<float> texBounds;  ///< In the texture, which is 1 by 1.
        basic_rect<float> bounds;     ///< In cells, standing on the baseline; spacing included.
        xVec2 ink = {1.0f, 1.0f};     ///< The share of `bounds` that is not spacing.
    };

    static constexpr u8 noGlyph = 255;

    RwRaster* raster = nullptr;
    float top = 0.0f;  ///< The y of every glyph's bounds.
    u32 glyphCount = 0;
    std::array<glyph, 127> glyphs;
    std::array<u8, 256> char_index{};

    const glyph* find(char character) const {
        const u8 index = char_index[static_cast<u8>(character)];
        return index == noGlyph ? nullptr : &glyphs[index];
    }
};

/// False when the texture has no pixels to read.
bool init_font_data(font_data& font, const font_asset& asset, RwTexture& texture);
