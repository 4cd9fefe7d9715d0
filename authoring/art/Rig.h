#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/vectors.h"

namespace authoring {

struct Bone {
    std::string name;
    int parent = -1;  ///< -1 for the root.
    xVec3 position;   ///< At rest, in the model's space. At rest no bone is turned.
};

/// A skeleton. Its bones lie in depth-first order, as the game walks them. Bone 0 is the root,
/// which is never animated.
struct Rig {
    std::vector<Bone> bones;

    /// Gives the new bone's number. Its parent must be the last bone or one of that's ancestors.
    int add(std::string name, int parent, const xVec3& position);

    int find(std::string_view name) const;
    int size() const { return static_cast<int>(bones.size()); }

    /// From the bone's parent to the bone, at rest.
    xVec3 restOffset(int bone) const;
};

}  // namespace authoring
