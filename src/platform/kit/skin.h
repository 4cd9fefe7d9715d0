#pragma once

/// Bones and the skins that follow them. A skinned vertex lies, in model space, at the sum of
/// weight x (vertex x skinToBone[bone] x hierarchy matrix[bone]).

#include <array>
#include <span>
#include <vector>

#include "platform/kit/types.h"

/// Nodes are listed depth first; these say how the tree branches.
enum class RpNodeFlag : u32 {
    Pop = 0x1,   ///< It has no children: the next node's parent is the one last pushed.
    Push = 0x2,  ///< It has a later sibling, or is a root: keep its parent.
};

enum class RpHierarchyFlag : u32 { ModelSpaceMatrices = 0x4000 };

struct RpHierarchy {
    std::vector<Flags<RpNodeFlag>> nodes;

    /// One a node, in model space, pointed at by the game for each draw. While this is null the
    /// skin is drawn in its bind pose.
    const RwMatrix* matrices = nullptr;
    Flags<RpHierarchyFlag> flags;
};

/// Gives the frame a new hierarchy of nodes without flags, which it owns.
RpHierarchy* rpHierarchyCreate(RwFrame* frame, u32 numNodes);

/// The first hierarchy on the frame or below it, depth first; null without one.
RpHierarchy* rpHierarchyFind(const RwFrame* frame);

/// The first weight of 0 ends a vertex's bones.
using RpSkinWeights = std::array<float, 4>;

struct RpSkin {
    std::vector<RwMatrix> skinToBone;  ///< One a bone.
    std::vector<u32> boneIndices;      ///< Four to a vertex's word, the first in its low byte.
    std::vector<RpSkinWeights> weights;
};

/// Null for a rigid geometry.
RpSkin* RpSkinGeometryGetSkin(const RpGeometry* geometry);

inline u32 RpSkinGetNumBones(const RpSkin* skin) {
    return static_cast<u32>(skin->skinToBone.size());
}

enum class RpSkinType { Plain = 1, MaterialEffects = 2 };

/// MaterialEffects switches the atomic's material effects on, and Plain switches them off.
void RpSkinAtomicSetType(RpAtomic* atomic, RpSkinType type);

/// Poses all of a skin's vertices under `bones`, one model-space matrix a bone. Normals may be
/// null, and come out in need of normalising.
void rpSkinPose(const RpSkin* skin, const RwMatrix* bones, const RwV3d* positions,
                const RwV3d* normals, RwV3d* posedPositions, RwV3d* posedNormals);
