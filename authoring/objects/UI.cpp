/*
 * Fills the records of the pictures and texts that menus show. Setters write straight into the
 * record and return the object for chaining. The words of a text are the exception: says() keeps
 * them and records the id of their asset, and finish() later adds that asset to the scene.
 */
#include "authoring/objects/UI.h"

#include "authoring/Scene.h"
#include "authoring/text/Text.h"
#include "ui/text/xFontAsset.h"

namespace authoring {

UIPicture::UIPicture(Name name, const ScreenRect& area)
    : InterfaceOf(std::move(name), area, AssetType::UI, BaseType::UI) {
    // Texture coordinates of three corners, which spread one whole texture over the rectangle. The
    // top left corner keeps the record's default.
    record.topRight = {1.0f, 0.0f};
    record.bottomRight = {1.0f, 1.0f};
    record.bottomLeft = {0.0f, 1.0f};
}

UIPicture& UIPicture::texture(const Name& texture) {
    record.textureID = texture.id;
    return *this;
}

UIPicture& UIPicture::model(const Name& model) {
    record.modelID = model.id;
    return *this;
}

UIText::UIText(Name name, const ScreenRect& area)
    : InterfaceOf(std::move(name), area, AssetType::UIFont, BaseType::UIFont) {
    font(fontId::body, 22).color({});
}

UIText& UIText::says(std::string text) {
    text_ = std::move(text);
    record.textID = ownText().id;
    return *this;
}

UIText& UIText::font(u32 fontID, int height) {
    // The ID is used directly as an index, so it must be that of an entry in the table.
    const font_asset& cells = defaultFontAssets[fontID];
    record.fontID = static_cast<u8>(fontID);
    record.glyphHeight = static_cast<u16>(height);
    // Keeps the proportions of the font's cells, and adding half of dv rounds to the nearest
    // pixel: at height 22, a cell of 10 by 16 gives (220 + 8) / 16 = 14.
    record.glyphWidth = static_cast<u16>((height * cells.du + cells.dv / 2) / cells.dv);
    record.pitch = record.glyphWidth;
    return *this;
}

UIText& UIText::color(const Color& color) {
    record.textColor = color.bytes();
    return *this;
}

UIText& UIText::backdrop(const Color& color) {
    record.backdropColor = color.bytes();
    return withFont(UIFontFlag::Backdrop);
}

UIText& UIText::margins(int vertical, int horizontal) {
    record.topMargin = record.bottomMargin = static_cast<u16>(vertical);
    record.leftMargin = record.rightMargin = static_cast<u16>(horizontal);
    return *this;
}

UIText& UIText::dimmedUnlessSelected() {
    return withFont({UIFontFlag::Dims, UIFontFlag::DimUnselected});
}

UIText& UIText::grows(Flags<UIFontFlag> directions, int maxHeight) {
    record.maxHeight = static_cast<u32>(maxHeight);
    return withFont(directions);
}

UIText& UIText::withFont(Flags<UIFontFlag> flags) {
    record.fontFlags.set(flags);
    return *this;
}

void UIText::finish(Scene& scene) {
    // A text without words of its own adds no asset.
    if (!text_.empty()) {
        addText(scene, ownText(), text_);
    }
}

}  // namespace authoring
