#pragma once

#include "authoring/Object.h"
#include "world/scene/xPortalAsset.h"

namespace authoring {

/// Sends the player somewhere when it gets TeleportPlayer.
class Portal : public ObjectOf<Portal, xPortalAsset> {
public:
    explicit Portal(Name name) : ObjectOf(std::move(name), AssetType::Portal, BaseType::Portal) {}

    /// To a marker of the scene with that code, which may be this one.
    Portal& to(std::string_view sceneCode, const Name& marker, float yawDegrees = 0.0f);
};

}  // namespace authoring
