#pragma once

/// The objects that menus are made of. Places and sizes are pixels of the 640 by 480 screen.

#include "authoring/objects/Entity.h"
#include "ui/menus/zUIAsset.h"

namespace authoring {

struct ScreenRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 640.0f;
    float height = 480.0f;
};

/// What pictures and texts share. They begin flat, visible and without the focus.
template <class Self, class Record>
class InterfaceOf : public EntityOf<Self, Record> {
public:
    using EntityOf<Self, Record>::record;

    InterfaceOf(Name name, const ScreenRect& area, AssetType type, BaseType baseType)
        : EntityOf<Self, Record>(std::move(name), {}, type, baseType) {
        record.uiFlags = UIFlag::Flat;
        record.pos = xVec3{area.x, area.y, 0.0f};
        record.width = static_cast<u16>(area.width);
        record.height = static_cast<u16>(area.height);
    }

    /// A greater depth lies further back. All texts lie in front of all pictures.
    Self& atDepth(float depth) {
        const xVec3 corner = record.pos;
        return this->at({corner.x, corner.y, depth});
    }

    /// Seen only while it has the focus.
    Self& shownByFocus() { return hiddenByBlur().withUI(UIFlag::ShowsOnFocus); }

    /// Unseen until it is sent Visible, and again once it loses the focus.
    Self& hiddenByBlur() { return this->hidden().withUI(UIFlag::HidesOnBlur); }

    /// Hears the controller whenever it has the focus, selected or not.
    Self& listensUnselected() { return withUI(UIFlag::ListensUnselected); }

    Self& withUI(Flags<UIFlag> flags) {
        record.uiFlags.set(flags);
        return this->self();
    }
};

/// A texture or a model in a rectangle of the screen.
class UIPicture : public InterfaceOf<UIPicture, zUIAsset> {
public:
    UIPicture(Name name, const ScreenRect& area);

    UIPicture& texture(const Name& texture);
    UIPicture& model(const Name& model);
};

/// Marked-up text in a rectangle of the screen. It begins white, in the body font.
class UIText : public InterfaceOf<UIText, zUIFontAsset> {
public:
    UIText(Name name, const ScreenRect& area);

    /// Its own words, which become the text asset `ownText()`.
    UIText& says(std::string text);
    Name ownText() const { return name().text + " TXT"; }

    /// `height` is that of a line.
    UIText& font(u32 fontID, int height);
    UIText& color(const Color& color);
    UIText& centered() { return withFont(UIFontFlag::Centered); }
    UIText& rightAligned() { return withFont(UIFontFlag::Right); }
    UIText& backdrop(const Color& color);
    UIText& margins(int vertical, int horizontal);
    UIText& dimmedUnlessSelected();
    UIText& hiddenInPause() { return withFont(UIFontFlag::HiddenInPause); }

    /// `directions` is `GrowsUp`, `GrowsDown` or both.
    UIText& grows(Flags<UIFontFlag> directions, int maxHeight);
    UIText& withFont(Flags<UIFontFlag> flags);

    void finish(Scene& scene) override;

private:
    std::string text_;
};

}  // namespace authoring
