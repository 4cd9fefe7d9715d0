#pragma once

#include "world/events/xBase.h"
#include "world/scene/xPortalAsset.h"

/// Sends the player to a marker of this scene or another when it gets Teleport Player.
struct _zPortal : xBase {
    static constexpr BaseType kind = BaseType::Portal;

    xPortalAsset* asset = nullptr;
};

bool zPortalInit(_zPortal* portal, AssetView asset);
void zPortalReset(_zPortal* portal);
void zPortalSave(const _zPortal* portal, xSerial* serial);
void zPortalLoad(_zPortal* portal, xSerial* serial);

/// The one way out of a scene. Within the current scene the player is moved at once, unless `force`
/// asks to build it anew. Otherwise the portal becomes the pending one, and must outlive the frame.
void zSceneSwitch(_zPortal* portal, bool force);

/// Whether the pending portal leads out of the current level.
bool zSceneLeavingLevel();
