#pragma once

/// Animated collision. The motion of the animation's root bone is taken out of the pose and put
/// into the model's matrix, so that it moves the bound, the triangles and whoever rides on them.

#include "foundation/math/shapes.h"

struct xEnt;

enum class AnimCollFlag : u32 {
    Rigid = 0x1,      ///< The model has one bone.
    Deforming = 0x2,  ///< It has more, so its triangles are posed for each query.
    Frozen = 0x8,     ///< A reset leaves the record as it is.
};

struct xEntAnimColl {
    Flags<AnimCollFlag> flags;
    xMat4x3 mat;         ///< Where the entity would be without the root motion.
    xMat4x3 rootOffset;  ///< The root bone of the latest pose.
    xBox restBox;        ///< The bound's box before and after it was grown to hold every pose.
    xBox grownBox;
};

void xEntAnimCollReset(xEnt& ent);

/// Around a move, which must not see the root motion. These and the next do nothing to an entity
/// without animated collision.
void xEntAnimCollBeforeMove(xEnt& ent);
void xEntAnimCollAfterMove(xEnt& ent);

/// After the model has been evaluated.
void xEntAnimCollRefresh(xEnt& ent);

/// Gives the atomics whose spheres were enlarged their own back, since some outlive the scene.
void xEntAnimCollSceneExit();
