#pragma once

#include "ui/menus/zUI.h"

/// A UI object that shows marked-up text in its rectangle.
struct zUIFont : _zUI {
    static constexpr BaseType kind = BaseType::UIFont;

    zUIFontAsset* fontAsset = nullptr;
    Flags<UIFontFlag> fontFlags;
    u32 textID = 0;
    const char* text = nullptr;  ///< Null for none.
};

/// The scene's valid UI text object with that identifier, or null.
zUIFont* findUIFont(zScene* scene, u32 id);

bool zUIFont_Init(zUIFont* font, AssetView asset);
void zUIFont_Reset(zUIFont* font);
void zUIFont_Save(const zUIFont* font, xSerial* serial);
void zUIFont_Load(zUIFont* font, xSerial* serial);
void zUIFont_PreUpdate(zUIFont* font, xScene* scene, float dt);
void zUIFont_Update(xEnt* ent, xScene* scene, float dt);
void zUIFont_Render(xEnt* ent);
void zUIFontEventCB(xBase* from, xBase* to, Event event, EventParams params, EventWidget widget);

/// Leaves it without a text when there is no such asset.
void set_text(zUIFont& font, u32 textID);
