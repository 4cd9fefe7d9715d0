#pragma once

#include "authoring/Package.h"
#include "collision/shapes/zCollGeomAsset.h"

namespace authoring {

/// The models that stand in for others in collisions. A package's is
/// `package.table<CollisionTable>()`.
class CollisionTable : public Table {
public:
    CollisionTable& collidesAs(const Name& model, const Name& collisionModel);
    CollisionTable& blocksCameraAs(const Name& model, const Name& cameraModel);

    /// The camera passes through simple objects of this model.
    CollisionTable& letsCameraThrough(const Name& model);

    void addTo(Package& package) const override;

private:
    std::vector<zCollGeomEntryAsset> entries_;
};

}  // namespace authoring
