// Bones, and the vertices and tags that follow them, worked out on the processor.

#include <algorithm>
#include <array>
#include <bit>
#include <bitset>

#include "foundation/math/xMatrix.h"
#include "foundation/math/xQuat.h"
#include "platform/kit/atomic.h"
#include "platform/kit/geometry.h"
#include "platform/kit/skin.h"
#include "render/anim/iAnim.h"
#include "render/model/iModel.h"

namespace {

constexpr u32 bonesPerVertex = 4;

/// The bones and weights of consecutive vertices.
struct Influences {
    const u32* boneIndices;
    const RpSkinWeights* weights;
};

// Four bone numbers share one word, a byte each, with slot 0 in the lowest byte: slot 2 of
// 0x04030201 is 0x0403 & 0xFF, which is 3.
u32 boneOf(u32 boneIndices, u32 slot) {
    return boneIndices >> (8 * slot) & 0xFF;
}

/// What carries normals: the rotation alone, without scale.
xMat4x3 rotationOf(const xMat4x3& matrix) {
    xMat4x3 rotation;
    xMat3x3Normalize(rotation, matrix);
    return rotation;
}

xMat4x3 wholeOf(const xMat4x3& matrix) {
    return matrix;
}

using MatrixPart = xMat4x3 (*)(const xMat4x3&);

// Blends each point by the bones that influence it, then places the result by the frame,
// matrices[0]. partOf decides what is kept of every matrix: the whole for positions, the rotation
// for normals. influences, in and out all run from the same first vertex.
template <MatrixPart partOf>
void skinPoints(const RpSkin& skin, Influences influences, const xMat4x3* matrices, const xVec3* in,
                xVec3* out, u32 count) {
    // Bone matrices are worked out on first use, so bones that no vertex in the range refers to
    // cost nothing. giAnimScratch is shared and overwritten by later calls; known is local, so
    // nothing left there by an earlier call is mistaken for a current matrix.
    std::bitset<std::size(giAnimScratch)> known;
    const auto matrixOf = [&](u32 bone) -> const xMat4x3& {
        if (!known[bone]) {
            known[bone] = true;
            // skinToBone takes a point from the resting skin into the bone's space, and the bone's
            // matrix takes it from there to its pose. The + 1 steps over the frame at matrices[0].
            giAnimScratch[bone] =
                partOf(rwMatrixProduct(skin.skinToBone[bone], matrices[bone + 1]));
        }
        return giAnimScratch[bone];
    };

    const xMat4x3 frame = partOf(matrices[0]);
    for (u32 vertex = 0; vertex < count; ++vertex) {
        const RpSkinWeights& weights = influences.weights[vertex];
        xVec3 posed;
        // The first zero weight ends the list, so used slots must come first: weights of 0.5, 0,
        // 0.5, 0 would apply slot 0 alone.
        for (u32 slot = 0; slot < bonesPerVertex && weights[slot] != 0.0f; ++slot) {
            const xMat4x3& matrix = matrixOf(boneOf(influences.boneIndices[vertex], slot));
            posed += xMat4x3Toworld(matrix, in[vertex]) * weights[slot];
        }
        out[vertex] = xMat4x3Toworld(frame, posed);
    }
}

constexpr auto SkinXform = skinPoints<wholeOf>;
constexpr auto SkinNormals = skinPoints<rotationOf>;

// Takes points from in or, when that is null, from the geometry's own array starting at first.
// Returns how many points were written, which is 0 when there is no source.
template <MatrixPart partOf>
u32 evaluateVertices(const RpGeometry& geometry, const xVec3* own, u32 first, u32 count,
                     const xMat4x3* matrices, const xVec3* in, xVec3* out) {
    const RpSkin* const skin = RpSkinGeometryGetSkin(&geometry);
    if (skin || !in) {
        // The range is cut to the vertices that exist, since weights or own points are read for
        // each. Of 100 vertices, first 90 and count 20 leave 10. The inner min keeps a first of
        // 150 from wrapping the subtraction, and leaves 0. Points given for a geometry without a
        // skin need no vertices, so their count stands.
        count = std::min(count, geometry.numVertices - std::min(first, geometry.numVertices));
    }
    if (count == 0 || (!in && !own)) {
        return 0;
    }
    in = in ? in : own + first;
    if (skin) {
        // Only the influences are moved on by first: in[0] already belongs to vertex first,
        // whether it was passed in or taken from own.
        const Influences influences = {&skin->boneIndices[first], &skin->weights[first]};
        skinPoints<partOf>(*skin, influences, matrices, in, out, count);
    } else {
        RwV3dTransformPoints(out, in, count, partOf(matrices[0]));
    }
    return count;
}

/// The first of the nearest.
template <class PositionOf>
u32 findNearest(const xVec3& point, u32 count, PositionOf positionOf) {
    u32 nearest = 0;
    // This is a squared distance, so a point more than about 31,600 units away is not considered.
    // With no candidate the result is 0, the same as for a match at index 0.
    float nearestDistance2 = 1e9f;
    for (u32 index = 0; index < count; ++index) {
        const float distance2 = (positionOf(index) - point).length2();
        if (distance2 < nearestDistance2) {
            nearest = index;
            nearestDistance2 = distance2;
        }
    }
    return nearest;
}

// Checks the slots that skinPoints would read, up to the first zero weight. A tag without weights
// therefore fits even a geometry that has no skin.
bool fitsSkin(const xModelTag& tag, const RpSkin* skin) {
    for (u32 slot = 0; slot < bonesPerVertex && tag.weights[slot] != 0.0f; ++slot) {
        if (!skin || boneOf(tag.boneIndices, slot) >= RpSkinGetNumBones(skin)) {
            return false;
        }
    }
    return true;
}

/// A geometry that has given up its vertices may list the tags that it is going to be asked for.
u32 takeStoredTag(xModelTag& tag, RpGeometry* geometry, const xVec3& point) {
    constexpr u32 tagWords = sizeof(xModelTag) / sizeof(u32);
    const RpUserDataArray* const stored = rpGeometryFindUserData(geometry, "RM_Tags");
    // The first word is the number of tags, and the tags follow it. Without room for one whole tag
    // the caller's cleared tag is left as it is.
    if (!stored || stored->words.size() <= tagWords || stored->words[0] == 0) {
        return 0;
    }
    // The stated number is held to what the words can contain. If a tag took 8 words, 20 words
    // would give (20 - 1) / 8 = 2 tags, even with 5 stated.
    const u32 count = std::min<u32>(stored->words[0], (stored->words.size() - 1) / tagWords);
    const auto tagAt = [&](u32 index) {
        std::array<u32, tagWords> words;
        std::copy_n(&stored->words[1 + index * tagWords], tagWords, words.begin());
        return std::bit_cast<xModelTag>(words);
    };
    const u32 nearest = findNearest(point, count, [&](u32 index) { return tagAt(index).position; });
    tag = tagAt(nearest);
    if (!fitsSkin(tag, RpSkinGeometryGetSkin(geometry))) {
        // Dropping the weights makes the tag move with the frame, so evaluation does not look up
        // bones that the skin lacks.
        tag = {.position = tag.position};
    }
    return nearest;
}

bool hasVertices(const RpGeometry& geometry) {
    // The count is tested first, so the morph targets are not touched for a geometry that has no
    // vertices.
    return geometry.numVertices > 0 && geometry.morphTargets.front().verts;
}

/// Null when the tag moves with the frame.
const RpSkin* skinOf(const xModelTag& tag, const RpAtomic* atomic) {
    return tag.weights[0] != 0.0f ? RpSkinGeometryGetSkin(atomic->geometry) : nullptr;
}

/// A placement as four rows in registers, each with the word that follows it. A bone's parent is
/// most often the bone placed just before it, so the chain of bones is worked out in registers,
/// by the same multiplications and additions as `xMat4x3Mul`, without a trip through memory.
struct PlacementRows {
    xMatrixRows::Row right;
    xMatrixRows::Row up;
    xMatrixRows::Row at;
    xMatrixRows::Row pos;
};

PlacementRows rowsOf(const xMat4x3& m) {
    const std::array<xMatrixRows::Row, 3> rotation = xMatrixRows::rowsOf(m);
    return {rotation[0], rotation[1], rotation[2], xMatrixRows::rowOf(m.pos)};
}

/// `xMat4x3Mul(out, local, parent)`, for the local placement of a key.
PlacementRows placeUnder(const PlacementRows& parent, const xQuat& rotation,
                         const xVec3& translation) {
    using xMatrixRows::rowOf;
    using xMatrixRows::turned;
    xMat3x3 local;
    // Negating s gives the inverse rotation, since (v, -s) and (-v, s) turn alike. iModelQuatToMat
    // does the same, and the two must agree for a pose to come out equal either way.
    xQuatToMat({rotation.v, -rotation.s}, local);
    const std::array<xMatrixRows::Row, 3> rows = {parent.right, parent.up, parent.at};
    return {turned(rows, rowOf(local.right)), turned(rows, rowOf(local.up)),
            turned(rows, rowOf(local.at)), turned(rows, rowOf(translation)) + parent.pos};
}

/// Leaves the words after the rows alone, but for the flags, which it clears as `xMat4x3Mul` does.
void store(const PlacementRows& rows, xMat4x3& out) {
    using xMatrixRows::vectorOf;
    out.right = vectorOf(rows.right);
    out.flags = 0;
    out.up = vectorOf(rows.up);
    out.at = vectorOf(rows.at);
    out.pos = vectorOf(rows.pos);
}

}  // namespace

u32 iModelNumBones(RpAtomic* atomic) {
    const RpHierarchy* const hierarchy = rpHierarchyFind(atomic->frame);
    return hierarchy ? static_cast<u32>(hierarchy->nodes.size()) : 0;
}

void iModelQuatToMat(const xQuat& rotation, const xVec3& translation, xMat4x3& out) {
    xQuatToMat({rotation.v, -rotation.s}, out);
    out.pos = translation;
}

// Places each bone under its parent, in the order of the hierarchy's nodes. The results are
// relative to the model, and bones[0] is the first bone: unlike the matrices that the evaluation
// functions take, there is no frame in front.
void iModelAnimMatrices(RpAtomic* atomic, const xQuat* rotations, const xVec3* translations,
                        xMat4x3* bones) {
    const RpHierarchy* const hierarchy = rpHierarchyFind(atomic->frame);
    if (!hierarchy) {
        return;
    }
    PlacementRows keptParents[maxPoseBones];
    u32 keptCount = 0;
    const PlacementRows identity = rowsOf(g_I3);
    PlacementRows parent = identity;

    for (std::size_t bone = 0; bone < hierarchy->nodes.size(); ++bone) {
        const Flags<RpNodeFlag> node = hierarchy->nodes[bone];
        // Push keeps the current parent for a later sibling, and Pop ends a branch by going back
        // to it. For a root A with children B (Push and Pop) and C (Pop), B keeps A and returns to
        // it, so C is placed under A as well.
        if (node.has(RpNodeFlag::Push)) {
            keptParents[keptCount++] = parent;
        }
        const PlacementRows placed = placeUnder(parent, rotations[bone], translations[bone]);
        store(placed, bones[bone]);
        if (node.has(RpNodeFlag::Pop)) {
            // The last branch pops with nothing kept, which ends the walk at the identity.
            parent = keptCount > 0 ? keptParents[--keptCount] : identity;
        } else {
            parent = placed;
        }
    }
}

u32 iModelVertEval(RpAtomic* atomic, u32 first, u32 count, const xMat4x3* matrices, const xVec3* in,
                   xVec3* out) {
    const RpGeometry& geometry = *atomic->geometry;
    return evaluateVertices<wholeOf>(geometry, geometry.morphTargets.front().verts, first, count,
                                     matrices, in, out);
}

u32 iModelNormalEval(xVec3* out, RpAtomic* atomic, const xMat4x3* matrices, u32 first, int count,
                     const xVec3* in) {
    const RpGeometry& geometry = *atomic->geometry;
    // A negative count asks for all normals from first on: with 100 vertices and first 40, that is
    // 60.
    const u32 left = geometry.numVertices - std::min(first, geometry.numVertices);
    return evaluateVertices<rotationOf>(geometry, geometry.morphTargets.front().normals, first,
                                        count < 0 ? left : count, matrices, in, out);
}

// Ties a point to the skin by borrowing the bones and weights of the nearest vertex. The result is
// that vertex's index or, when the vertices are gone, the index of the stored tag that was taken.
u32 iModelTagSetup(xModelTag& tag, RpAtomic* atomic, float x, float y, float z) {
    RpGeometry* const geometry = atomic->geometry;
    const xVec3 point = {x, y, z};
    tag = {};
    if (!hasVertices(*geometry)) {
        return takeStoredTag(tag, geometry, point);
    }
    const xVec3* const vertices = geometry->morphTargets.front().verts;
    const u32 nearest =
        findNearest(point, geometry->numVertices, [&](u32 index) { return vertices[index]; });
    // The tag keeps the requested point, not the vertex, so it may lie off the surface and still
    // follow the same bones.
    tag.position = point;
    if (const RpSkin* const skin = RpSkinGeometryGetSkin(geometry)) {
        tag.boneIndices = skin->boneIndices[nearest];
        tag.weights = skin->weights[nearest];
    }
    return nearest;
}

u32 iModelTagSetup(xModelTagWithNormal& tag, RpAtomic* atomic, float x, float y, float z) {
    // The cast selects the overload for a plain tag; without it this function would call itself.
    const u32 nearest = iModelTagSetup(static_cast<xModelTag&>(tag), atomic, x, y, z);
    const xVec3* const normals = atomic->geometry->morphTargets.front().normals;
    // nearest indexes the normals only while the geometry has vertices. Otherwise it counts stored
    // tags, and the normal stays zero.
    tag.normal = normals && hasVertices(*atomic->geometry) ? normals[nearest] : xVec3();
    return nearest;
}

void iModelTagEval(RpAtomic* atomic, const xModelTag& tag, const xMat4x3* matrices, xVec3& out) {
    if (const RpSkin* const skin = skinOf(tag, atomic)) {
        // A tag is skinned as a run of one vertex, with its own bones and weights standing in for
        // the skin's arrays.
        SkinXform(*skin, {&tag.boneIndices, &tag.weights}, matrices, &tag.position, &out, 1);
    } else {
        out = xMat4x3Toworld(matrices[0], tag.position);
    }
}

void iModelTagEval(RpAtomic* atomic, const xModelTagWithNormal& tag, const xMat4x3* matrices,
                   xVec3& out, xVec3& outNormal) {
    iModelTagEval(atomic, tag, matrices, out);
    if (const RpSkin* const skin = skinOf(tag, atomic)) {
        SkinNormals(*skin, {&tag.boneIndices, &tag.weights}, matrices, &tag.normal, &outNormal, 1);
    } else {
        outNormal = xMat3x3RMulVec(rotationOf(matrices[0]), tag.normal);
    }
}
