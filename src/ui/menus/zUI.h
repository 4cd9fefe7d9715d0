#pragma once

/// The pictures that menus are made of. One that has the focus and is selected sends itself the
/// controller's presses as events, and its links do the rest.

#include "foundation/input/xPad.h"
#include "foundation/math/basic_rect.h"
#include "ui/menus/zUIAsset.h"
#include "world/entity/zEnt.h"

struct zScene;

struct _zUI : zEnt {
    static constexpr BaseType kind = BaseType::UI;

    zUIAsset* uiAsset = nullptr;
    Flags<UIFlag> uiFlags;
    PadButtons buttons;  ///< What it has heard in this frame.

    // Its places in the manager's arrays.
    u32 preUpdateIndex = 0;
    u32 updateIndex = 0;

    bool listens() const {
        return uiFlags.has(UIFlag::Focused) &&
               uiFlags.hasAny({UIFlag::Selected, UIFlag::ListensUnselected});
    }

    /// Its rectangle in screen units.
    basic_rect<float> screenRect() const;
};

/// `object` if it is a UI object or a UI text object, and null otherwise.
inline _zUI* interfaceCast(xBase* object) {
    const bool fits =
        object && (object->baseType == BaseType::UI || object->baseType == BaseType::UIFont);
    return fits ? static_cast<_zUI*>(object) : nullptr;
}

/// The scene's valid UI object with that identifier, or null.
_zUI* findUI(zScene* scene, u32 id);

/// Forgets the last scene's objects.
void zUI_Init();

/// Tells the keyboard whether a menu is up, before the controller is read: there Enter chooses and
/// Escape goes back, and elsewhere Enter is START.
void zUIUpdateMenuKeys();

bool zUIInitObject(_zUI* ui, AssetView asset);
void zUI_Reset(_zUI* ui);
void zUI_Save(const _zUI* ui, xSerial* serial);
void zUI_Load(_zUI* ui, xSerial* serial);

/// All objects hear the controller before any acts, so that a press counts only once.
void zUI_PreUpdate(_zUI* ui, xScene* scene, float dt);
void zUI_Update(xEnt* ent, xScene* scene, float dt);
void zUIEventCB(xBase* from, xBase* to, Event event, EventParams params, EventWidget widget);

// What UI text objects share.

/// The links start `recordSize` bytes into the asset.
void zUIInitCommon(_zUI* ui, AssetView asset, std::size_t recordSize);

/// Sends the object the event of the first of its buttons, and returns that; `Unknown` for none.
Event zUISendPress(_zUI* ui);

/// Clears `UIFlag::HadInput` at the end of the object's update.
void zUIForgetHadInput(_zUI* ui);

// Drawing.

/// UI objects with a texture, then those without, then UI text objects; each from back to front.
void zUIRenderAll();
void zUI_Render(xEnt* ent);

/// Has the order worked out again at the next draw.
void zUIForgetDrawOrder();
