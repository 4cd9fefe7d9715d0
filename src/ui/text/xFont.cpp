/*
 * Measures and draws text with the loaded bitmap fonts, which sit in one table indexed by font id.
 * Measuring and drawing walk the characters alike and advance by the same glyph width plus space,
 * so their results agree. Drawing needs `start_render` first, then any `irender` calls, then
 * `stop_render`, which draws what is still waiting in the batch.
 */
#include "ui/text/xFont.h"

#include <cstring>

#include "packages/xST.h"
#include "platform/kit/texture.h"
#include "ui/text/xFontBatch.h"
#include "ui/text/xFontData.h"

namespace {

std::array<font_data, std::size(defaultFontAssets)> active_fonts;
u32 activeFontsSize = 0;

const font_data* loadedFont(u32 id) {
    return id < activeFontsSize ? &active_fonts[id] : nullptr;
}

// Stops at a zero byte or after `count` characters, so a piece of a longer text needs no
// terminator. Null gives an empty view.
std::string_view firstCharacters(const char* text, std::size_t count) {
    return {text, text ? strnlen(text, count) : 0};
}

}  // namespace

void xfont::init() {
    activeFontsSize = 0;
    for (const font_asset& asset : defaultFontAssets) {
        load(asset, xSTFindAsset(xStrHash(asset.tex)).object<RwTexture>(AssetType::Texture));
    }
}

void xfont::load(const font_asset& asset, RwTexture* texture) {
    if (texture && activeFontsSize < active_fonts.size() &&
        init_font_data(active_fonts[activeFontsSize], asset, *texture)) {
        // Only a font that was built takes up its slot. If the second of four fails, the third
        // gets id 1.
        ++activeFontsSize;
    }
}

u32 xfont::loadedCount() {
    return activeFontsSize;
}

basic_rect<float> xfont::bounds(char character) const {
    const font_data* font = loadedFont(id);
    const font_data::glyph* glyph = font ? font->find(character) : nullptr;
    return glyph ? basic_rect(glyph->bounds).scale(width, height) : basic_rect<float>{};
}

basic_rect<float> xfont::bounds(const char* text) const {
    std::size_t used = 0;
    return bounds(text, wholeText, 1e38f, used);
}

basic_rect<float> xfont::bounds(const char* text, std::size_t count, float maxWidth,
                                std::size_t& used) const {
    used = 0;
    const font_data* font = loadedFont(id);
    if (!font) {
        return {};
    }
    float total = 0.0f;
    for (const char character : firstCharacters(text, count)) {
        if (const font_data::glyph* glyph = font->find(character)) {
            const float glyphWidth = glyph->bounds.w * width;
            // The space after the last glyph is not held against the limit. With glyphs 0.1 wide,
            // a space of 0.02 and a limit of 0.25, two fit: the total is 0.24, and the width
            // returned is 0.22.
            if (total + glyphWidth > maxWidth) {
                break;
            }
            total += glyphWidth + space;
        }
        // Characters without a glyph count as used although they add no width, so a caller
        // continuing from `used` gets past them.
        ++used;
    }
    return {0.0f, font->top * height, total > 0.0f ? total - space : total, height};
}

void xfont::render(const char* text, float x, float y) const {
    start_render();
    irender(text, x, y);
    stop_render();
}

void xfont::start_render() const {
    const font_data* font = loadedFont(id);
    set_render_state(font ? font->raster : nullptr);
}

void xfont::stop_render() const {
    // The waiting quads need the text render state, so they are drawn before it is restored.
    xfontBatch::flush();
    restore_render_state();
}

void xfont::irender(const char* text, std::size_t count, float x, float y) const {
    const font_data* font = loadedFont(id);
    if (!font) {
        return;
    }
    xfontBatch::set_raster(font->raster);
    for (const char character : firstCharacters(text, count)) {
        if (const font_data::glyph* glyph = font->find(character)) {
            const basic_rect box = basic_rect(glyph->bounds).scale(width, height).move(x, y);
            // The quad covers only the inked share of the box, while the pen moves on by the full
            // box, spacing included.
            const basic_rect<float> ink = {box.x, box.y, box.w * glyph->ink.x,
                                           box.h * glyph->ink.y};
            xfontBatch::add(glyph->texBounds, ink, clip, color);
            x += box.w + space;
        }
    }
}
