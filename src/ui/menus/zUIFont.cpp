/*
 * Adds text to the menu pictures: an object keeps a pointer to its current string and lays it out
 * afresh at each draw. Set-up, reset, hearing and sending go through the shared functions of
 * pictures, with the text's own state handled around them. The event callback deals with
 * visibility, reset, text and backdrop, and passes the rest to the picture's callback. Drawing
 * picks the colour, builds a box, grows it to the text, and then draws the backdrop and the text
 * over it.
 */
#include "ui/menus/zUIFont.h"

#include "packages/save/zSaveLoad.h"
#include "ui/menus/zMenuNames.h"
#include "ui/menus/zUIMgr.h"
#include "ui/text/xFontAsset.h"
#include "ui/text/xTextAsset.h"
#include "ui/text/xTextBox.h"
#include "world/events/zEvent.h"
#include "world/flow/zGameState.h"
#include "world/scene/zScene.h"

namespace {

constexpr u32 continuePrompt = xStrHash(menuName::continuePrompt);
constexpr u32 firstLoadSlot = xStrHash("LD GAMESLOT 0");
constexpr u32 lastLoadSlot = xStrHash("LD GAMESLOT 2");

// Both ends count, and the test relies on the numeric order of the modes. From `WideBanner` to
// `Banner` is 1 to 6, which takes in 4 although it has no name.
bool modeIsWithin(const zUIFontAsset& asset, UIFontMode first, UIFontMode last) {
    return asset.mode >= first && asset.mode <= last;
}

void applyBannerStyle(zUIFontAsset& asset) {
    if (modeIsWithin(asset, UIFontMode::WideBanner, UIFontMode::LastWideBanner)) {
        xVec3 corner = asset.pos;
        // With the width of 540 below, the banner runs from 50 to 590, which leaves 50 pixels on
        // either side of a 640 pixel screen.
        corner.x = 50.0f;
        asset.pos = corner;
        asset.width = 540;
    }
    if (modeIsWithin(asset, UIFontMode::WideBanner, UIFontMode::Banner)) {
        asset.fontID = fontId::body;
        asset.textColor = {255, 230, 0, 255};
    }
}

/// An empty slot is disabled on the load screen, so links alone cannot get past the middle one.
void skipEmptyMiddleSlot(zUIFont& font, Event press) {
    // Only the outer slots can lead to the middle one. With slots 0 and 2 in use and 1 empty, Down
    // on slot 0 selects slot 2, and Up on slot 2 selects slot 0. `Unknown`, for no press, matches
    // neither case.
    const bool towardMiddle = (font.id == lastLoadSlot && press == Event::PadPressUp) ||
                              (font.id == firstLoadSlot && press == Event::PadPressDown);
    if (towardMiddle && zGameModeGet() == eGameMode::Load && !zSaveLoad_slotIsEmpty(0) &&
        zSaveLoad_slotIsEmpty(1) && !zSaveLoad_slotIsEmpty(2)) {
        // The old slot gives up its selection first, so that the two are not selected together.
        zEntEvent(&font, &font, Event::UIUnselect);
        zEntEvent(font.id == firstLoadSlot ? lastLoadSlot : firstLoadSlot, Event::UISelect);
    }
}

void setVisible(zUIFont& font, bool visible, Event cause) {
    font.flags.set(EntFlag::Visible, visible);
    // A prompt banner passes its own event on, so the fast variants stay fast. The identifier test
    // keeps the continue prompt from sending the event to itself without end.
    if (modeIsWithin(*font.fontAsset, UIFontMode::PromptBanner, UIFontMode::LastPromptBanner) &&
        font.id != continuePrompt) {
        zEntEvent(continuePrompt, cause);
    }
}

iColor_tag dimmedColor(zUIFont& font) {
    iColor_tag color = font.fontAsset->textColor;
    if (!font.fontFlags.has(UIFontFlag::Dims)) {
        return color;
    }
    // Cleared at each draw, so that the flag tells of this draw alone. The two rules add up: an
    // alpha of 255 becomes 127 under one and 63 under both.
    font.fontFlags.clear(UIFontFlag::Dimmed);
    const auto dimWithout = [&](UIFontFlag rule, UIFlag state) {
        if (font.fontFlags.has(rule) && !font.uiFlags.has(state)) {
            font.fontFlags.set(UIFontFlag::Dimmed);
            color.a /= 2;
        }
    };
    dimWithout(UIFontFlag::DimUnselected, UIFlag::Selected);
    dimWithout(UIFontFlag::DimUnfocused, UIFlag::Focused);
    return color;
}

Flags<TextFlag> justificationOf(Flags<UIFontFlag> flags) {
    if (flags.has(UIFontFlag::Centered)) {
        return TextFlag::Centered;
    }
    return flags.has(UIFontFlag::Right) ? TextFlag::Right : Flags<TextFlag>();
}

xtextbox makeBox(const zUIFont& font, iColor_tag color) {
    const zUIFontAsset& asset = *font.fontAsset;
    const float glyphWidth = NSCREENX(asset.glyphWidth);
    // The spacing is what the pitch leaves beyond the glyph: a pitch of 20 with glyphs 18 wide
    // gives 2 pixels between them. The font clips to the whole rectangle, while the text is laid
    // out within the margins.
    const xfont face = xfont::create(asset.fontID, glyphWidth, NSCREENY(asset.glyphHeight),
                                     NSCREENX(asset.pitch) - glyphWidth, color, font.screenRect());
    basic_rect<float> area = font.screenRect();
    area.contract(NSCREENX(asset.leftMargin), NSCREENY(asset.topMargin),
                  NSCREENX(asset.rightMargin), NSCREENY(asset.bottomMargin));
    xtextbox box =
        xtextbox::create(face, area, justificationOf(font.fontFlags), 0.0f, 0.0f, 0.0f, 0.0f);
    box.set_text(font.text);
    return box;
}

/// The outer rectangle, which the box is clipped to, grows with the text's area.
void growToFit(xtextbox& box, const zUIFont& font) {
    const bool up = font.fontFlags.has(UIFontFlag::GrowsUp);
    const bool down = font.fontFlags.has(UIFontFlag::GrowsDown);
    if (!up && !down) {
        return;
    }
    s32 jotsThatFit = 0;
    const float limit = NSCREENY(static_cast<float>(font.fontAsset->maxHeight.get()));
    // Only a shortage counts, so the box never shrinks to a short text.
    const float lacking = box.yextent(limit, jotsThatFit, true) - box.bounds.h;
    if (lacking > 0.0f) {
        // If the text needs 160 and the area has 100, 60 are lacking: growing up puts all 60
        // above, growing down all 60 below, and both together 30 on each side.
        const float rise = !up ? 0.0f : down ? lacking / 2.0f : lacking;
        box.bounds.expand(0.0f, rise, 0.0f, lacking - rise);
        // The clip grows by the same amounts as the area, which keeps the margins as they were.
        box.font.clip.expand(0.0f, rise, 0.0f, lacking - rise);
    }
}

void renderBackdrop(const zUIFont& font, const basic_rect<float>& area) {
    if (font.fontFlags.has(UIFontFlag::Backdrop)) {
        render_fill_rect(area, font.fontAsset->backdropColor);
    }
}

}  // namespace

zUIFont* findUIFont(zScene*, u32 id) {
    zUIFont* font = objectCast<zUIFont>(zSceneFindObject(id));
    return font && xBaseIsValid(font) ? font : nullptr;
}

void set_text(zUIFont& font, u32 textID) {
    font.textID = textID;
    font.text = xTextFind(textID);
}

bool zUIFont_Init(zUIFont* font, AssetView asset) {
    font->fontAsset = objectRecord<zUIFontAsset>(asset);
    if (!font->fontAsset) {
        return false;
    }
    zUIInitCommon(font, asset, sizeof(zUIFontAsset));
    font->update = zUIFont_Update;
    font->render = zUIFont_Render;
    font->eventFunc = zUIFontEventCB;
    zUIFont_Reset(font);
    // The style is written into the record that drawing reads, so once is enough and later resets
    // keep it.
    applyBannerStyle(*font->fontAsset);
    set_text(*font, font->fontAsset->textID);
    return true;
}

// Restores the flags but not the text, so a text set by an event outlasts a reset.
void zUIFont_Reset(zUIFont* font) {
    zUI_Reset(font);
    font->fontFlags = font->fontAsset->fontFlags;
    font->buttons = {};
    font->flags.clear(EntFlag::NoShadow);
}

void zUIFont_Save(const zUIFont* font, xSerial* serial) {
    zUI_Save(font, serial);
}

void zUIFont_Load(zUIFont* font, xSerial* serial) {
    zUI_Load(font, serial);
}

void zUIFont_PreUpdate(zUIFont* font, xScene* scene, float dt) {
    // The manager empties the buttons of the pictures only, so a text object has to do it for
    // itself.
    font->buttons = {};
    zUI_PreUpdate(font, scene, dt);
}

void zUIFont_Update(xEnt* ent, xScene*, float) {
    auto* font = static_cast<zUIFont*>(ent);
    if (gUIMgr.MayHoldInput()) {
        // The press is sent before the skip is considered, since the skip needs the event that was
        // sent.
        skipEmptyMiddleSlot(*font, zUISendPress(font));
        zUIForgetHadInput(font);
    }
}

void zUIFont_Render(xEnt* ent) {
    auto& font = *static_cast<zUIFont*>(ent);
    if (!xEntIsVisible(&font)) {
        return;
    }
    // Worked out before the test for `Flat`, because it also refreshes the `Dimmed` flag of an
    // object that draws nothing here.
    const iColor_tag color = dimmedColor(font);
    if (!font.uiFlags.has(UIFlag::Flat)) {
        return;
    }
    if (!font.text || font.text[0] == '\0') {
        renderBackdrop(font, font.screenRect());
        return;
    }
    xtextbox box = makeBox(font, color);
    growToFit(box, font);
    // The clip is read after the growth, so the backdrop covers the grown rectangle, and it is
    // drawn first to lie behind the text.
    renderBackdrop(font, box.font.clip);
    box.render(true);
}

void zUIFontEventCB(xBase* from, xBase* to, Event event, EventParams params, EventWidget widget) {
    auto& font = *static_cast<zUIFont*>(to);
    switch (event) {
        case Event::Visible:
        case Event::FastVisible:
            // The first parameter may name a new text to appear with; 0 keeps the current one.
            if (params.bits(0) != 0) {
                set_text(font, params.bits(0));
            }
            setVisible(font, true, event);
            break;
        case Event::Invisible:
        case Event::FastInvisible:
            setVisible(font, false, event);
            break;
        case Event::Reset:
            zUIFont_Reset(&font);
            break;
        case Event::FontBackdropOn:
        case Event::FontBackdropOff:
            font.fontFlags.set(UIFontFlag::Backdrop, event == Event::FontBackdropOn);
            break;
        case Event::SetText:
            set_text(font, params.bits(0));
            break;
        case Event::ClearText:
            set_text(font, 0);
            break;
        default:
            // Focus and selection work as for a picture. Reset must not get here, since the
            // picture's reset would leave the font flags and buttons untouched.
            zUIEventCB(from, to, event, params, widget);
            break;
    }
}
