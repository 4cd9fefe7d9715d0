/// Where an NPC is, how far things are from it, and what it can see.

#include "npc/common/zNPCCommon.h"
#include "npc/support/zNPCGeometry.h"
#include "render/model/xModel.h"
#include "world/flow/zGlobals.h"

namespace {

const xVec3& playerPos() {
    return xEntGetPos(&globals.player.ent);
}

// The mean of the three half edges: edges of 2, 4 and 6 give (1 + 2 + 3) / 3 = 2.
float meanRadius(const xVec3& edges) {
    return (edges.x + edges.y + edges.z) / 6.0f;
}

}  // namespace

// With null it only reads. The reference is to the live position, and the bound stays behind until
// BUpdate is called.
xVec3& zNPCCommon::MatPosSet(const xVec3* pos) {
    if (pos) {
        Pos() = *pos;
    }
    return Pos();
}

// Takes either the configured size or the bound as it is now. Any kind other than box and sphere
// counts as radius 1.
float zNPCCommon::BoundAsRadius(bool fromConfig) const {
    if (fromConfig) {
        const xVec3& extent = cfg_npc->BoundMainExtent;
        return cfg_npc->BoundMainIsBox ? meanRadius(extent) : extent.x;
    }
    switch (bound.kind) {
        case XBOUND_BOX:
            return meanRadius(bound.box.upper - bound.box.lower);
        case XBOUND_SPHERE:
            return bound.sphere.r;
        default:
            return 1.0f;
    }
}

bool zNPCCommon::isOutOfRange() const {
    return baseFlags.has(BaseFlag::UpdateCulled) || model->flags.has(ModelFlag::Hidden);
}

xVec3 zNPCCommon::XZVecToPos(const xVec3& pos, float* dy) const {
    const xVec3 offset = XYZVecToPos(pos);
    if (dy) {
        *dy = offset.y;
    }
    return offset.horizontal();
}

xVec3 zNPCCommon::XZVecToPlayer(float* dy) const {
    return XZVecToPos(playerPos(), dy);
}

// Squared, so compare it with a squared range: 9 for a range of 3.
float zNPCCommon::XYZDstSqToPos(const xVec3& pos, xVec3* offset) const {
    return NPCC_DstSq(Pos(), pos, offset);
}

float zNPCCommon::XYZDstSqToPlayer(xVec3* offset) const {
    return XYZDstSqToPos(playerPos(), offset);
}

float zNPCCommon::XZDstSqToPos(const xVec3& pos, xVec3* offset, float* dy) const {
    // The vector is already relative to the NPC and flat, so it is measured from the origin, and
    // `offset` comes out without height.
    return NPCC_DstSq(g_O3, XZVecToPos(pos, dy), offset);
}

float zNPCCommon::XZDstSqToPlayer(xVec3* offset, float* dy) const {
    return XZDstSqToPos(playerPos(), offset, dy);
}

bool zNPCCommon::HaveLOSToPos(const xVec3& pos, float range, xScene* scene, const xBase* target,
                              xCollis* contact) {
    // The center of the bound serves as the eye unless the model has an eyeball vertex, which then
    // overwrites it.
    xVec3 eye = Center();
    GetVertPos(NpcVertex::Eyeball, eye);

    // The NPC's own bound is moved out of the way so that it cannot block the view. It must be put
    // back before any return, or later collision tests would miss the NPC.
    const NPCBoundHeights heights = NPCC_xBoundAway(bound);
    const bool sees = NPCC_HaveLOSToPos(scene, eye, pos, range, target, contact);
    NPCC_xBoundBack(bound, heights);
    return sees;
}
