#pragma once

/// The solids that models and levels are put together from. All have normals and texture
/// coordinates. Those with a height stand on the origin; the round ones are centred on it.

#include "authoring/art/Mesh.h"

namespace authoring {

/// A flat convex polygon whose corners run counter-clockwise seen from its front.
Mesh polygon(const std::vector<xVec3>& corners);

Mesh box(const xVec3& size);
Mesh boxBetween(const xVec3& lower, const xVec3& upper);

/// A box with its edges cut off by `bevel`.
Mesh beveledBox(const xVec3& size, float bevel);

/// A wedge that rises toward +Z.
Mesh ramp(const xVec3& size);

/// An upright prism over an outline of (x, z) points, all of which can be seen from their middle.
Mesh prism(std::vector<xVec2> outline, float height);

/// A sheet of `columns` by `rows` cells. `pointAt` gets u and v from 0 to 1, which also become the
/// texture coordinates; with u along +X and v along +Z the sheet faces up.
Mesh sheet(int columns, int rows, const std::function<xVec3(float u, float v)>& pointAt);

/// A level sheet centred on the origin.
Mesh plane(float width, float depth, int cells = 1);

/// A profile of (radius, y) points, from the bottom up, turned about the Y axis. A point given
/// twice makes a sharp edge.
Mesh lathe(const std::vector<xVec2>& profile, int sides = 12);

Mesh sphere(float radius, int sides = 12);
Mesh ellipsoid(const xVec3& radii, int sides = 12);

/// The upper half of a sphere, open below.
Mesh dome(float radius, int sides = 12);
Mesh cylinder(float radius, float height, int sides = 12);
Mesh taper(float bottomRadius, float topRadius, float height, int sides = 12);
Mesh cone(float radius, float height, int sides = 12);

/// A ring lying in the ground plane.
Mesh torus(float radius, float thickness, int sides = 16);

/// A rod with round ends, from one point to another.
Mesh limb(const xVec3& from, float fromRadius, const xVec3& to, float toRadius, int sides = 8);

/// An open pipe along a path, narrowing from one radius to the other.
Mesh tube(const std::vector<xVec3>& path, float startRadius, float endRadius, int sides = 6);

}  // namespace authoring
