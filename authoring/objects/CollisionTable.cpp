/*
 * Gathers substitute models for collision and for the camera, and writes them as one asset: a head
 * with the count, then the entries.
 */
#include "authoring/objects/CollisionTable.h"

namespace authoring {

CollisionTable& CollisionTable::collidesAs(const Name& model, const Name& collisionModel) {
    // Each call appends an entry with the other substitute left at 0, so a model given both kinds
    // has two entries.
    entries_.push_back(
        {.modelID = model.id, .collisionModelID = collisionModel.id, .cameraModelID = 0});
    return *this;
}

CollisionTable& CollisionTable::blocksCameraAs(const Name& model, const Name& cameraModel) {
    entries_.push_back(
        {.modelID = model.id, .collisionModelID = 0, .cameraModelID = cameraModel.id});
    return *this;
}

CollisionTable& CollisionTable::letsCameraThrough(const Name& model) {
    return blocksCameraAs(model, {});
}

void CollisionTable::addTo(Package& package) const {
    const zCollGeomTableAsset head = {.count = static_cast<u32>(entries_.size())};
    package.add(AssetType::CollisionTable, package.code() + " COLLISION TABLE",
                Bytes::of(head).addAll(entries_));
}

}  // namespace authoring
