/*
 * Poses skinned vertices on the CPU and creates and finds the bone hierarchies that hang on
 * frames. rpSkinPose folds each bone's skinToBone and current matrix into one palette entry, then
 * blends up to four entries for a vertex and turns its position and normal through the result. The
 * palette is filled only as far as the skin has bones, so each index in boneIndices must be below
 * that number.
 */
#include "platform/kit/skin.h"

#include "platform/kit/atomic.h"
#include "platform/kit/geometry.h"

namespace {

// A vertex names a bone in one byte, so 256 entries cover each value it can hold. A skin must not
// have more bones than this.
constexpr std::size_t maxBones = 256;

/// A row in one vector register.
using Row = float __attribute__((vector_size(16)));

struct BoneRows {
    Row right;
    Row up;
    Row at;
    Row pos;

    BoneRows operator*(float weight) const {
        return {right * weight, up * weight, at * weight, pos * weight};
    }
    BoneRows operator+(const BoneRows& other) const {
        return {right + other.right, up + other.up, at + other.at, pos + other.pos};
    }
    Row turn(const RwV3d& vector) const { return right * vector.x + up * vector.y + at * vector.z; }
};

Row toRow(const RwV3d& vector) {
    return Row{vector.x, vector.y, vector.z, 0.0f};
}

RwV3d toVector(Row row) {
    return {row[0], row[1], row[2]};
}

/// Blending the matrices first serves both the position and the normal.
BoneRows blend(const BoneRows* palette, u32 boneIndices, const RpSkinWeights& weights) {
    // The cast keeps the low byte: in the word 0x00000503 the first bone is 3, and the shift by 8
    // below gives 5 for the second.
    BoneRows sum = palette[static_cast<u8>(boneIndices)] * weights[0];
    // Weights {0.5, 0.5, 0, 0} blend two bones, but {0.5, 0, 0.5, 0} would drop the third.
    for (std::size_t i = 1; i < weights.size() && weights[i] != 0.0f; ++i) {
        sum = sum + palette[static_cast<u8>(boneIndices >> 8 * i)] * weights[i];
    }
    return sum;
}

}  // namespace

RpHierarchy* rpHierarchyCreate(RwFrame* frame, u32 numNodes) {
    // Replaces any hierarchy the frame held before, so pointers to the old one should not be kept.
    frame->hierarchy = std::make_shared<RpHierarchy>();
    frame->hierarchy->nodes.resize(numNodes);
    return frame->hierarchy.get();
}

RpHierarchy* rpHierarchyFind(const RwFrame* frame) {
    if (frame == nullptr) {
        return nullptr;
    }
    RpHierarchy* found = frame->hierarchy.get();
    for (std::size_t i = 0; found == nullptr && i < frame->children.size(); ++i) {
        found = rpHierarchyFind(frame->children[i]);
    }
    return found;
}

RpSkin* RpSkinGeometryGetSkin(const RpGeometry* geometry) {
    return geometry != nullptr ? geometry->skin.get() : nullptr;
}

void RpSkinAtomicSetType(RpAtomic* atomic, RpSkinType type) {
    atomic->materialEffects = type == RpSkinType::MaterialEffects;
}

void rpSkinPose(const RpSkin* skin, const RwMatrix* bones, const RwV3d* positions,
                const RwV3d* normals, RwV3d* posedPositions, RwV3d* posedNormals) {
    BoneRows palette[maxBones];
    for (std::size_t bone = 0; bone < skin->skinToBone.size(); ++bone) {
        // skinToBone comes first: it takes the vertex from model space to the bone's own, and the
        // bone's matrix brings it back posed.
        const RwMatrix posed = rwMatrixProduct(skin->skinToBone[bone], bones[bone]);
        palette[bone] = {toRow(posed.right), toRow(posed.up), toRow(posed.at), toRow(posed.pos)};
    }

    for (std::size_t i = 0; i < skin->weights.size(); ++i) {
        const BoneRows rows = blend(palette, skin->boneIndices[i], skin->weights[i]);
        // Only positions take the translation, which was blended by the same weights; a normal is
        // a direction.
        posedPositions[i] = toVector(rows.turn(positions[i]) + rows.pos);
        if (normals != nullptr) {
            posedNormals[i] = toVector(rows.turn(normals[i]));
        }
    }
}
