/*
 * Turns hidden animated models into outlines for the lasso's loop. Adding a guide walks round the
 * rim of its fan once and stores the order of the vertices, in a list kept for each owner.
 * Choosing one by owner and animation state sets the current guide, which both the phase targets
 * and the ring are then read from. Guides have to be added before one is chosen, and the current
 * guide points into the lists, so both are dropped together when a scene is prepared.
 */
#include "player/lasso/zLassoGuide.h"

#include <algorithm>

#include "foundation/math/xMath3.h"
#include "platform/kit/atomic.h"
#include "platform/kit/geometry.h"
#include "player/lasso/zLasso.h"
#include "render/anim/xAnimFile.h"
#include "render/anim/xAnimPlay.h"
#include "render/model/xModel.h"

namespace {

constexpr float shapesPerSecond = 30.0f;

struct zLassoGuide {
    const xModelInstance* poseModel = nullptr;
    const xAnimState* poseAnimState = nullptr;
    std::array<u16, LassoRing::maxPoints> vertMap{};  ///< The rim's vertices, in order.
    int vertCount = 0;

    /// From the mesh to the model's frame. It is applied on reading, since the mesh may belong to a
    /// package that outlives the scene.
    xMat4x3 pose;

    const RpGeometry& geometry() const { return *poseModel->data->geometry; }

    // The shape wraps round, so callers may ask for the one after the last and get the first. The
    // index must be below vertCount.
    xVec3 rimPoint(std::size_t shape, int index) const {
        const auto& shapes = geometry().morphTargets;
        return xMat4x3Toworld(pose, shapes[shape % shapes.size()].verts[vertMap[index]]);
    }
};

struct GuideList {
    const xEnt* owner = nullptr;
    u32 count = 0;
    std::array<zLassoGuide, 3> guides;
};

std::array<GuideList, 64> sGuideList;
u32 sNumGuideLists = 0;
const zLassoGuide* sCurrentGuide = nullptr;

GuideList* findList(const xEnt* owner) {
    for (GuideList& list : std::span(sGuideList).first(sNumGuideLists)) {
        if (list.owner == owner) {
            return &list;
        }
    }
    return nullptr;
}

const zLassoGuide* findGuide(const xEnt* owner, const xAnimState* state) {
    const GuideList* list = findList(owner);
    for (u32 index = 0; list && index < list->count; ++index) {
        if (list->guides[index].poseAnimState == state) {
            return &list->guides[index];
        }
    }
    return nullptr;
}

bool contains(const RpTriangle& triangle, u16 vertex) {
    return std::ranges::count(triangle.vertIndex, vertex) != 0;
}

// The hub is the corner shared by the first three triangles, so there must be at least that many:
// (0, 1, 2), (0, 2, 3) and (0, 3, 1) give 0.
u16 hubOf(std::span<const RpTriangle> fan) {
    for (const u16 vertex : fan[0].vertIndex) {
        if (contains(fan[1], vertex) && contains(fan[2], vertex)) {
            return vertex;
        }
    }
    return fan[0].vertIndex[2];
}

u16 cornerOtherThan(const RpTriangle& triangle, u16 hub, u16 rim) {
    const auto& [first, second, third] = triangle.vertIndex;
    const auto isOther = [=](u16 vertex) { return vertex != hub && vertex != rim; };
    return isOther(first) ? first : isOther(second) ? second : third;
}

/// Walks round the rim from triangle to triangle. False when that gives no ring.
bool initVertMap(zLassoGuide& guide) {
    const std::span<const RpTriangle> fan = guide.geometry().triangles;
    if (fan.size() < 3) {
        return false;
    }
    const u16 hub = hubOf(fan);
    // Passing the hub twice gives the first corner that is not the hub.
    const u16 start = cornerOtherThan(fan[0], hub, hub);
    std::size_t triangle = 0;
    u16 vertex = start;
    // With the triangles (0, 1, 2), (0, 2, 3) and (0, 3, 1), the hub is 0 and the walk starts at
    // 1. The third triangle leads to 3, the second to 2 and the first back to 1, so the map is 1,
    // 3, 2.
    do {
        guide.vertMap[guide.vertCount++] = vertex;
        // This ends even on a broken mesh: the vertex came from the present triangle, which is met
        // again after one round at the latest.
        do {
            triangle = (triangle + 1) % fan.size();
        } while (!contains(fan[triangle], vertex));
        vertex = cornerOtherThan(fan[triangle], hub, vertex);
    } while (vertex != start && guide.vertCount < LassoRing::maxPoints);
    return guide.vertCount >= 3;
}

/// Where the state's animation has its first bone at its start.
xMat4x3 bakeMorphAnim(const xAnimState& state) {
    // Stays the identity when the state has no keys to evaluate.
    xMat4x3 pose = g_I3;
    if (state.file && state.file->raw[0].keys) {
        xVec3 translations[maxPoseBones];
        xQuat rotations[maxPoseBones];
        iAnimEval(state.file->raw[0].keys, 0.0f, {}, translations, rotations);
        iModelQuatToMat(rotations[0], translations[0], pose);
    }
    return pose;
}

}  // namespace

void zLasso_scenePrepare() {
    sNumGuideLists = 0;
    sCurrentGuide = nullptr;
}

void zLasso_AddGuide(xEnt* owner, xAnimState* state, xModelInstance* model) {
    zLassoGuide guide = {.poseModel = model, .poseAnimState = state, .pose = bakeMorphAnim(*state)};
    // Checked before a list is taken, so a refused model uses up no owner's place. For a repeated
    // owner and state, the first guide stays.
    if (findGuide(owner, state) || !initVertMap(guide)) {
        return;
    }
    GuideList* list = findList(owner);
    if (!list && sNumGuideLists < sGuideList.size()) {
        // Assigning the whole list also clears the count and guides left from an earlier scene.
        list = &(sGuideList[sNumGuideLists++] = {.owner = owner});
    }
    if (list && list->count < list->guides.size()) {
        list->guides[list->count++] = guide;
    }
}

void zLasso_SetGuide(const xEnt* owner, const xAnimState* state) {
    sCurrentGuide = nullptr;
    if (owner && state && sNumGuideLists > 0) {
        const zLassoGuide* guide = findGuide(owner, state);
        // A list is created just before its first guide goes in, so the first list has one
        // whenever the number of lists is above zero.
        sCurrentGuide = guide ? guide : &sGuideList[0].guides[0];
    }
}

// Call this after zLasso_ResetTimer, which would otherwise overwrite these targets. Without a
// current guide they stay as they are.
void zLasso_InterpToGuide(zLasso* lasso) {
    if (!sCurrentGuide) {
        return;
    }
    const zLassoGuide& guide = *sCurrentGuide;
    xVec3 center;
    for (int index = 0; index < guide.vertCount; ++index) {
        center += guide.rimPoint(0, index);
    }
    center /= static_cast<float>(guide.vertCount);

    xVec3 spoke;
    lasso->tgRadius = xVec3Hdng(spoke, center, guide.rimPoint(0, 0));
    const xVec3 normal = xVec3Normalized(spoke.cross(guide.rimPoint(0, 1) - center));
    // The walk may go round either way, so the normal is turned to point up: spokes along x and
    // then z give a cross product of -y, which becomes y.
    lasso->tgNormal = normal.y < 0.0f ? -normal : normal;
    lasso->tgCenter = xMat4x3Toworld(xModelGetFrame(guide.poseModel), center);
}

LassoRing zLassoGuideRing() {
    if (!sCurrentGuide) {
        return {};
    }
    const zLassoGuide& guide = *sCurrentGuide;
    const xAnimPlay* play = guide.poseModel->anim;
    // A zoru of 0.55 gives 16.5, so each point lies halfway between shapes 16 and 17. Without an
    // animation it is the first shape.
    const float frame = play ? shapesPerSecond * play->singles[0].zoru : 0.0f;
    const u32 shape = saturate<u32>(frame);

    LassoRing ring = {.count = guide.vertCount};
    for (int index = 0; index < ring.count; ++index) {
        const xVec3 point = xVec3Lerp(guide.rimPoint(shape, index),
                                      guide.rimPoint(shape + 1, index), frame - std::floor(frame));
        // Blended in the model's frame first, then taken into the world by where the model is now.
        ring.points[index] = xMat4x3Toworld(xModelGetFrame(guide.poseModel), point);
    }
    return ring;
}
