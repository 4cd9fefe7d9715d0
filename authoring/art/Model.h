#pragma once

#include "authoring/art/Mesh.h"
#include "authoring/art/Rig.h"

namespace authoring {

/// What a model asset holds. Each part becomes an atomic, in this order. With a rig, all parts are
/// skinned to it.
struct Model {
    std::vector<Mesh> parts;
    Rig rig;

    Model(Mesh mesh, Rig rig = {}) : parts{std::move(mesh)}, rig(std::move(rig)) {}
    Model(std::vector<Mesh> parts, Rig rig = {}) : parts(std::move(parts)), rig(std::move(rig)) {}
};

}  // namespace authoring
