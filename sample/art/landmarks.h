#pragma once

/// What the town alone has.

#include "sample/art/Feature.h"
#include "sample/art/colors.h"

namespace sample {

/// The cranium is 16 across and 10 high, and the muzzle reaches 16 toward +Z.
Feature greatSkull();

/// A backbone through the points, in world coordinates.
Feature backbone(const std::vector<xVec3>& points);

/// An open frame under a roof, whose beam is this high.
inline constexpr float bellBeamHeight = 6.2f;
Feature bellFrame();

/// Its mouth is at the origin, this far below its yoke.
inline constexpr float bellLength = 2.1f;
authoring::Mesh bell();

/// They turn about Z.
authoring::Mesh millSails();

/// A sagging line of pennants, in world coordinates.
Feature bunting(const xVec3& from, const xVec3& to);

/// A paper lantern that hangs `drop` below the origin.
Feature hangingLantern(float drop, authoring::Color paper);

/// A mound with a dark passage, 4 wide and 7 deep, whose mouth is at the origin.
Feature barrow();
/// Half how wide the barrow's passage is between its walls.
inline constexpr float barrowPassageHalfWidth = 2.1f;

Feature bench();
authoring::Mesh glowWorm();

}  // namespace sample
