#pragma once

/// Bitmap fonts. Positions and sizes are in screen units: the screen is 1 wide and 1 high, with its
/// origin at the top left. Text is Latin-1.

#include "foundation/math/basic_rect.h"
#include "platform/base/vectors.h"

struct font_asset;
struct RwRaster;
struct RwTexture;

inline constexpr basic_rect<float> screen_bounds = {0.0f, 0.0f, 1.0f, 1.0f};

/// A font at a size and in a colour, held by value. One whose id is not loaded measures 0 and draws
/// nothing.
struct xfont {
    static constexpr std::size_t wholeText = std::size_t{1} << 30;

    u32 id = 0;
    float width = 0.0f;  ///< Of a full cell.
    float height = 0.0f;
    float space = 0.0f;  ///< Added after each glyph.
    iColor_tag color = {255, 255, 255, 255};
    basic_rect<float> clip = screen_bounds;

    /// Builds the fonts from their textures. One that is missing leaves no gap in the ids.
    static void init();

    /// Gives the font the next id, unless its texture cannot be read.
    static void load(const font_asset& asset, RwTexture* texture);
    static u32 loadedCount();

    static constexpr xfont create() { return {}; }
    static constexpr xfont create(u32 id, float width, float height, float space, iColor_tag color,
                                  const basic_rect<float>& clip) {
        return {id, width, height, space, color, clip};
    }

    /// Relative to a pen on the baseline. All zero for a character without a glyph.
    basic_rect<float> bounds(char character) const;
    basic_rect<float> bounds(const char* text) const;

    /// Of as many of `count` characters as fit into `maxWidth`; `used` tells how many.
    basic_rect<float> bounds(const char* text, std::size_t count, float maxWidth,
                             std::size_t& used) const;

    /// The pen (x, y) lies on the baseline.
    void render(const char* text, float x, float y) const;

    /// Any number of `irender` calls, in any fonts, share the batch between these two.
    void start_render() const;
    void stop_render() const;
    void irender(const char* text, std::size_t count, float x, float y) const;
    void irender(const char* text, float x, float y) const { irender(text, wholeText, x, y); }

    /// Blended, flat, without fog or depth. Calls do not nest.
    static void set_render_state(RwRaster* raster);
    static void restore_render_state();
};

void render_fill_rect(const basic_rect<float>& bounds, iColor_tag color);

/// The whole raster, stretched over `bounds`.
void renderTexRect(const basic_rect<float>& bounds, iColor_tag color, RwRaster* raster);
