#pragma once

#include "authoring/objects/Entity.h"

namespace authoring {

/// Where the hero starts. Its name is "PLAYER".
class Player : public EntityOf<Player, xEntAsset> {
public:
    static constexpr std::string_view objectName = "PLAYER";

    explicit Player(const Name& model);

    /// The light kit for the player alone.
    Player& litBy(const Name& lightKit);

protected:
    Bytes afterLinks() const override { return Bytes::of(lightKitID_); }

private:
    be<u32> lightKitID_;
};

}  // namespace authoring
