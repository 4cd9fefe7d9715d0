#pragma once

/// What the townsfolk have built.

#include "sample/art/Feature.h"
#include "sample/art/colors.h"

namespace sample {

/// Timber and plaster under a steep roof, with the door toward +Z. The walls are 3 high.
Feature cottage(float width, float depth, authoring::Color roof);
xVec3 cottageChimneyTop(float width, float depth);

/// A round house under a pointed roof, with walls of that height.
Feature roundHouse(float radius, float height, authoring::Color roof);

/// From the origin along +X. It can be jumped over.
Feature fence(float length);

Feature lampPost();
Feature well();
Feature marketStall(authoring::Color awning);

/// A plank walk with rails, in world coordinates.
Feature bridge(const xVec3& from, const xVec3& to, float width = 2.6f);

/// Stone steps that climb toward +Z, centred on the origin. They are walked as a ramp.
Feature stairs(const xVec3& size);

}  // namespace sample
