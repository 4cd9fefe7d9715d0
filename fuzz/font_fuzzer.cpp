// A texture asset taken as the texture of every built-in font: it is read as a package reads a
// texture, each font measures its glyphs from the pixels, and a text with every character that the
// fonts know is measured, laid out in a box and drawn in each.

#include <cmath>
#include <cstdlib>
#include <string>

#include "packages/zAssetReaders.h"
#include "platform/kit/texture.h"
#include "ui/text/xFontAsset.h"
#include "ui/text/xTextBox.h"
#include "ui/text/xTextLayout.h"

namespace {

constexpr u32 textureID = xStrHash(defaultFontAssets[fontId::body].tex);

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool isFinite(const basic_rect<float>& rect) {
    return std::isfinite(rect.x) && std::isfinite(rect.y) && std::isfinite(rect.w) &&
           std::isfinite(rect.h);
}

/// Every character of every font, with spaces and a line break among them.
const std::string& allCharacters() {
    static const std::string text = [] {
        std::string all;
        for (const font_asset& asset : defaultFontAssets) {
            all.append(asset.char_set).append(" \n");
        }
        return all;
    }();
    return text;
}

void useFont(u32 id) {
    const xfont font = xfont::create(id, 0.04f, 0.05f, 0.002f, {255, 255, 255, 255}, screen_bounds);
    for (const char character : allCharacters()) {
        require(isFinite(font.bounds(character)));
    }
    require(isFinite(font.bounds(allCharacters().c_str())));

    xtextbox box = xtextbox::create();
    box.font = font;
    box.bounds = {0.1f, 0.1f, 0.8f, 0.8f};
    box.set_text(allCharacters().c_str());
    box.render(true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    u32 loadedSize = 0;
    auto* texture = static_cast<RwTexture*>(
        RWTX_Read(nullptr, textureID, bytes.data(), static_cast<u32>(size), &loadedSize));
    if (!texture) {
        return 0;
    }
    // No package is loaded, so this only forgets the last input's fonts.
    xfont::init();
    for (const font_asset& asset : defaultFontAssets) {
        xfont::load(asset, texture);
    }
    for (u32 id = 0; id < xfont::loadedCount(); ++id) {
        useFont(id);
    }
    TextureRW3_Unload(texture, textureID);
    return 0;
}
