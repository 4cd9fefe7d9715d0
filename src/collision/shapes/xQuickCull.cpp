/*
 * Turns shapes into small ranges of grid cells, so that pairs too far apart can be dismissed with
 * a few integer comparisons. An init call derives scale and origin from the world's box. Each
 * shape is then reduced to two opposite corners, the corners are mapped to cells, and the two
 * cells are merged into one range. The forms without a control do the same on the shared default
 * grid.
 */
#include "collision/shapes/xQuickCull.h"

#include <algorithm>

#include "collision/shapes/raySegment.h"
#include "collision/shapes/xBound.h"

// Codes compare meaningfully only when made on the same grid, so setting this up again outdates
// the codes made from it before.
xQCControl xqc_def_ctrl;

namespace {

constexpr float cellsAcrossWorld = 127.0f;
constexpr s8 outermostCell = 127;
constexpr float sphereMargin = 0.05f;

s8 cellAt(float offsetInCells) {
    // Far points pile up in the outermost cells instead of wrapping round. The lower limit is
    // raised from -128 to -127 to match the upper one.
    return std::max<s8>(saturate<s8>(offsetInCells), -outermostCell);
}

xQCData codeBetween(const xQCControl& ctrl, const xVec3& a, const xVec3& b) {
    xQCData code;
    xQCData other;
    xQuickCullCellForVec(ctrl, code, a);
    xQuickCullCellForVec(ctrl, other, b);
    // The first input is also the output, which works because the merge reads all its inputs
    // before it assigns.
    xQuickCullCellMerge(code, code, other);
    return code;
}

}  // namespace

void xQuickCullInit(xQCControl& ctrl, float minX, float minY, float minZ, float maxX, float maxY,
                    float maxZ) {
    ctrl.world_min = {minX, minY, minZ};
    ctrl.world_max = {maxX, maxY, maxZ};
    ctrl.size = ctrl.world_max - ctrl.world_min;
    // One flat or inverted axis replaces the size on all three, which keeps the division below
    // from meeting zero.
    if (ctrl.size.x <= 0.0f || ctrl.size.y <= 0.0f || ctrl.size.z <= 0.0f) {
        ctrl.size = g_Onez;
    }
    const xVec3 middle = (ctrl.world_min + ctrl.world_max) * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        ctrl.scale[axis] = cellsAcrossWorld / ctrl.size[axis];
        // The half cell shifts the middle to -0.5, so the world's edges fall on whole cells. For
        // an axis from 0 to 254 the scale is 0.5 and the origin 128, which puts 0 at -64 and 254
        // at 63.
        ctrl.origin[axis] = middle[axis] + 0.5f / ctrl.scale[axis];
    }
}

void xQuickCullInit(xQCControl& ctrl, const xBox& world) {
    const auto& [upper, lower] = world;
    xQuickCullInit(ctrl, lower.x, lower.y, lower.z, upper.x, upper.y, upper.z);
}

void xQuickCullInit(const xBox& world) {
    xQuickCullInit(xqc_def_ctrl, world);
}

void xQuickCullCellForVec(const xQCControl& ctrl, xQCData& out, const xVec3& point) {
    const xVec3 offset = (point - ctrl.origin) * ctrl.scale;
    const s8 x = cellAt(offset.x);
    const s8 y = cellAt(offset.y);
    const s8 z = cellAt(offset.z);
    // A point's range starts and ends in the same cell. The z copies must always match z, because
    // equality of codes compares them too.
    out = {x, y, z, z, x, y, z, z};
}

void xQuickCullCellMerge(xQCData& out, const xQCData& a, const xQCData& b) {
    const s8 minZ = std::min(a.min_z, b.min_z);
    const s8 maxZ = std::max(a.max_z, b.max_z);
    out = {std::min(a.min_x, b.min_x), std::min(a.min_y, b.min_y), minZ, minZ,
           std::max(a.max_x, b.max_x), std::max(a.max_y, b.max_y), maxZ, maxZ};
}

void xQuickCullForLine(const xQCControl& ctrl, xQCData& out, const xLine3& line) {
    out = codeBetween(ctrl, line.start, line.end);
}

void xQuickCullForRay(const xQCControl& ctrl, xQCData& out, const xRay3& ray) {
    xQuickCullForLine(ctrl, out, segmentOf(ray));
}

void xQuickCullForSphere(const xQCControl& ctrl, xQCData& out, const xSphere& sphere) {
    // The margin is in world units and widens the range slightly: a radius of 1 reaches 1.05 from
    // the centre on each axis.
    const xVec3 reach = xVec3::create(sphere.r + sphereMargin);
    out = codeBetween(ctrl, sphere.center - reach, sphere.center + reach);
}

void xQuickCullForBox(const xQCControl& ctrl, xQCData& out, const xBox& box) {
    // Two corners are enough, since each axis maps to cells independently and in order.
    out = codeBetween(ctrl, box.lower, box.upper);
}

void xQuickCullForOBB(const xQCControl& ctrl, xQCData& out, const xBox& box, const xMat4x3& mat) {
    xBox enclosing;
    // The code covers the upright box around the turned one, so it can overlap where the shape
    // itself does not reach.
    xBoxInitBoundOBB(enclosing, box, mat);
    xQuickCullForBox(ctrl, out, enclosing);
}

void xQuickCullForBound(const xQCControl& ctrl, xQCData& out, const xBound& bound) {
    switch (bound.kind) {
        case XBOUND_SPHERE:
            xQuickCullForSphere(ctrl, out, bound.sphere);
            break;
        case XBOUND_BOX:
            xQuickCullForBox(ctrl, out, bound.box);
            break;
        case XBOUND_OBB:
            // A bound of this kind must have its matrix set, as the pointer is followed unchecked.
            xQuickCullForOBB(ctrl, out, bound.box, *bound.mat);
            break;
        case XBOUND_NONE:
            break;
    }
}

void xQuickCullForLine(xQCData& out, const xLine3& line) {
    xQuickCullForLine(xqc_def_ctrl, out, line);
}

void xQuickCullForRay(xQCData& out, const xRay3& ray) {
    xQuickCullForRay(xqc_def_ctrl, out, ray);
}

void xQuickCullForSphere(xQCData& out, const xSphere& sphere) {
    xQuickCullForSphere(xqc_def_ctrl, out, sphere);
}

void xQuickCullForBox(xQCData& out, const xBox& box) {
    xQuickCullForBox(xqc_def_ctrl, out, box);
}

void xQuickCullForBound(xQCData& out, const xBound& bound) {
    xQuickCullForBound(xqc_def_ctrl, out, bound);
}

void xQuickCullForEverything(xQCData& out) {
    // Reaches one cell below the lowest that cellAt gives, and up to the highest, so every range
    // made from points falls within it.
    out = {INT8_MIN, INT8_MIN, INT8_MIN, INT8_MIN, INT8_MAX, INT8_MAX, INT8_MAX, INT8_MAX};
}
