/*
 * Places volumes in a scene and writes their bounds as a box or a sphere.
 */
#include "authoring/objects/Volume.h"

#include "authoring/Scene.h"

namespace authoring {

Volume& Scene::volume(Name name) {
    return place<Volume>(std::move(name));
}

Volume& Volume::box(const xVec3& lower, const xVec3& upper) {
    record.bound.kind = XBOUND_BOX;
    record.bound.center = (lower + upper) * 0.5f;
    record.bound.upper = upper;
    record.bound.lower = lower;
    return *this;
}

Volume& Volume::sphere(const xVec3& center, float radius) {
    // A sphere keeps its radius in the x of `upper`, so the kind decides how that vector is read.
    record.bound.kind = XBOUND_SPHERE;
    record.bound.center = center;
    record.bound.upper = xVec3{radius, 0.0f, 0.0f};
    return *this;
}

}  // namespace authoring
