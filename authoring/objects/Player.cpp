/*
 * Sets up the scene's player with shadow receiving switched off, and keeps the light kit's ID
 * outside the record, where afterLinks() picks it up.
 */
#include "authoring/objects/Player.h"

#include "authoring/Scene.h"

namespace authoring {

Player::Player(const Name& model)
    : EntityOf(objectName, model, AssetType::Player, BaseType::Player) {
    record.baseFlags.clear(BaseFlag::ReceivesShadows);
}

Player& Player::litBy(const Name& lightKit) {
    lightKitID_ = lightKit.id;
    return *this;
}

Player& Scene::player(Name model) {
    return place<Player>(model);
}

}  // namespace authoring
