#pragma once

/// The assets of the objects that menus are made of. Places and sizes are pixels of the 640 by 480
/// screen: an entity's x and y are its top left corner, and a greater z lies further back.

#include "world/entity/xEntAsset.h"

enum class UIFlag : u32 {
    ListensUnselected = 0x01,  ///< Focus alone lets it hear the controller.
    Selected = 0x02,
    Flat = 0x04,  ///< Drawn in its rectangle, rather than as an entity in the world.
    Focused = 0x08,
    ShowsOnFocus = 0x10,
    HidesOnBlur = 0x20,
    HadInput = 0x40,  ///< In this frame.
};

struct zUICorner {
    be<float> u;
    be<float> v;
};

/// A `UI  ` asset. The links follow.
struct zUIAsset : xEntAsset {
    be<Flags<UIFlag>> uiFlags;
    be<u16> width;
    be<u16> height;
    be<u32> textureID;  ///< With 0 the model is drawn.
    zUICorner topLeft;
    zUICorner topRight;
    zUICorner bottomRight;
    zUICorner bottomLeft;
};
static_assert(sizeof(zUIAsset) == 128);

enum class UIFontFlag : u16 {
    Right = 0x002,
    Centered = 0x004,  ///< Wins over `Right`.
    Backdrop = 0x008,
    Dims = 0x010,  ///< Turns on the next two, each of which halves the alpha.
    DimUnselected = 0x020,
    DimUnfocused = 0x040,
    Dimmed = 0x080,  ///< As last drawn.
    HiddenInPause = 0x100,
    GrowsUp = 0x400,  ///< With both, it grows about its middle.
    GrowsDown = 0x800,
};

/// Banners are yellow, in the body font. Any other number is plain.
enum class UIFontMode : u8 {
    Plain = 0,
    WideBanner = 1,
    LastWideBanner = 2,
    PromptBanner = 3,  ///< Comes and goes together with "mnu4 xtocontinue".
    LastPromptBanner = 5,
    Banner = 6,
};

/// A `UIFT` asset. The links follow.
struct zUIFontAsset : zUIAsset {
    be<Flags<UIFontFlag>> fontFlags;
    UIFontMode mode = UIFontMode::Plain;
    u8 fontID = 0;
    be<u32> textID;
    iColor_tag backdropColor;
    iColor_tag textColor;
    be<u16> topMargin;
    be<u16> bottomMargin;
    be<u16> leftMargin;
    be<u16> rightMargin;
    be<u16> pitch;  ///< From one full-width glyph to the next.
    be<u16> reserved;
    be<u16> glyphWidth;
    be<u16> glyphHeight;
    be<u32> maxHeight;  ///< That the text may grow to.
};
static_assert(sizeof(zUIFontAsset) == 164);
