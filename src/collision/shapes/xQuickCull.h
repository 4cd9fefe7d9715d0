#pragma once

/// Quick-cull codes: the range of cells that a shape covers on a coarse grid over the scene. Two
/// shapes can touch only when their codes overlap, so codes are compared before any geometry.

#include "foundation/math/xMath3.h"

struct xBound;

struct xQCData {
    s8 min_x = 0;
    s8 min_y = 0;
    s8 min_z = 0;
    s8 min_z_copy = 0;
    s8 max_x = 0;
    s8 max_y = 0;
    s8 max_z = 0;
    s8 max_z_copy = 0;

    bool operator==(const xQCData&) const = default;
};

/// The grid. Its box spans cells -64 to 63; the cells beyond, to +-127, take what lies outside.
struct xQCControl {
    xVec3 world_min;
    xVec3 world_max;
    xVec3 size;
    xVec3 scale;   ///< Cells per world unit.
    xVec3 origin;  ///< The point that maps to cell 0.
};

/// The scene's grid, which the forms without a control use.
extern xQCControl xqc_def_ctrl;

void xQuickCullInit(xQCControl& ctrl, float minX, float minY, float minZ, float maxX, float maxY,
                    float maxZ);
void xQuickCullInit(xQCControl& ctrl, const xBox& world);
void xQuickCullInit(const xBox& world);

void xQuickCullCellForVec(const xQCControl& ctrl, xQCData& out, const xVec3& point);
void xQuickCullCellMerge(xQCData& out, const xQCData& a, const xQCData& b);

void xQuickCullForLine(const xQCControl& ctrl, xQCData& out, const xLine3& line);
void xQuickCullForRay(const xQCControl& ctrl, xQCData& out, const xRay3& ray);
void xQuickCullForSphere(const xQCControl& ctrl, xQCData& out, const xSphere& sphere);
void xQuickCullForBox(const xQCControl& ctrl, xQCData& out, const xBox& box);
void xQuickCullForOBB(const xQCControl& ctrl, xQCData& out, const xBox& box, const xMat4x3& mat);

/// A bound without a shape leaves `out` as it is.
void xQuickCullForBound(const xQCControl& ctrl, xQCData& out, const xBound& bound);

void xQuickCullForLine(xQCData& out, const xLine3& line);
void xQuickCullForRay(xQCData& out, const xRay3& ray);
void xQuickCullForSphere(xQCData& out, const xSphere& sphere);
void xQuickCullForBox(xQCData& out, const xBox& box);
void xQuickCullForBound(xQCData& out, const xBound& bound);

/// A code that overlaps every code.
void xQuickCullForEverything(xQCData& out);

constexpr bool xQuickCullIsects(const xQCData& a, const xQCData& b) {
    return a.min_x <= b.max_x && b.min_x <= a.max_x && a.min_z <= b.max_z && b.min_z <= a.max_z &&
           a.min_y <= b.max_y && b.min_y <= a.max_y;
}
