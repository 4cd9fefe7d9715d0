/*
 * Sorts a contact into one of six sides by its direction: steep ones become ceiling or floor, and
 * the rest, with steep ones below that give no footing, become walls relative to the frame.
 */
#include "collision/shapes/xCollis.h"

#include "collision/surfaces/zSurface.h"
#include "render/model/xModel.h"

namespace {

bool givesFooting(const xCollis& contact) {
    if (contact.flags.has(XCOLLIS_NOSTAND)) {
        return false;
    }
    // A level contact, or one without a model or surface, counts as footing.
    const xSurface* surface = contact.object && contact.model ? contact.model->surf : nullptr;
    return !surface || zSurfaceGetStandOn(surface);
}

ContactSide wallSide(const xVec3& dir, const xMat3x3& frame) {
    const float rightward = frame.right.dot(dir.horizontal());
    const float forward = frame.at.dot(dir.horizontal());
    if (std::fabs(rightward) > std::fabs(forward)) {
        return rightward > 0.0f ? SideRight : SideLeft;
    }
    // Ties land here, and a direction without a horizontal part gives the back.
    return forward > 0.0f ? SideFront : SideBack;
}

}  // namespace

ContactSide xCollideGetCollsIdx(const xCollis& contact, const xVec3& dir, const xMat3x3& frame) {
    if (isMostlyVertical(dir)) {
        if (dir.y >= 0.0f) {
            return SideCeiling;
        }
        if (givesFooting(contact)) {
            return SideFloor;
        }
    }
    return wallSide(dir, frame);
}
