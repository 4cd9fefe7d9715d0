/*
 * Grows a skeleton one bone at a time, refusing a bone that would break its depth-first order, and
 * looks up bones by name and their offsets at rest.
 */
#include "authoring/art/Rig.h"

#include <algorithm>

#include "authoring/Error.h"

namespace authoring {

int Rig::add(std::string name, int parent, const xVec3& position) {
    // Climbs from the last bone toward the root. With parents -1, 0, 1, a new bone under 0 is
    // found by 2, 1, 0; after that, one under 1 fails, as 3 leads straight to 0. A second root
    // fails too.
    int ancestor = size() - 1;
    while (ancestor > parent && ancestor > 0) {
        ancestor = bones[ancestor].parent;
    }
    if (ancestor != parent) {
        throw Error("bone " + name + " breaks the depth-first order");
    }
    bones.push_back({std::move(name), parent, position});
    return size() - 1;
}

int Rig::find(std::string_view name) const {
    const auto bone = std::ranges::find(bones, name, &Bone::name);
    if (bone == bones.end()) {
        throw Error("the rig has no bone " + std::string(name));
    }
    return static_cast<int>(bone - bones.begin());
}

xVec3 Rig::restOffset(int bone) const {
    const Bone& child = bones[bone];
    return child.parent < 0 ? child.position : child.position - bones[child.parent].position;
}

}  // namespace authoring
