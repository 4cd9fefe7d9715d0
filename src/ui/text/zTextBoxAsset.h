#pragma once

#include "foundation/math/basic_rect.h"
#include "world/events/xBaseAsset.h"

/// "game_object:text_box". Sizes are in screen units.
struct zTextBoxAsset : xDynAsset {
    enum class Justify : u32 { Left, Center, Right };

    /// Which way the box grows for a text that needs more room.
    enum class Expand : u32 { Up, Center, Down, Never };

    enum class Backdrop : u32 { Filled, Stretched, Wrapped /* draws nothing */, None };

    struct Margins {
        float left = 0.0f;
        float top = 0.0f;
        float right = 0.0f;
        float bottom = 0.0f;
    };

    be<u32> text;  ///< Shown after a reset.
    be<basic_rect<float>> bounds;
    be<u32> font;
    be<xVec2> fontSize;
    be<xVec2> space;  ///< After each glyph, and between lines.
    iColor_tag color;
    be<Margins> margins;
    be<Justify> justify;
    be<Expand> expand;
    be<float> maxHeight;
    be<Backdrop> backdrop;
    iColor_tag backdropColor;
    be<u32> backdropTexture;
};
static_assert(sizeof(zTextBoxAsset) == 100);
