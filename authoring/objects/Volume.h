#pragma once

#include "authoring/Object.h"
#include "collision/surfaces/xVolumeAsset.h"

namespace authoring {

/// A named region, for gusts, emitters and the light partition.
class Volume : public ObjectOf<Volume, xVolumeAsset> {
public:
    explicit Volume(Name name) : ObjectOf(std::move(name), AssetType::Volume, BaseType::Volume) {}

    Volume& box(const xVec3& lower, const xVec3& upper);
    Volume& sphere(const xVec3& center, float radius);
};

}  // namespace authoring
