#pragma once

#include "authoring/art/Mesh.h"

namespace sample {

/// Something that stands in a landscape, on the origin and facing +Z.
struct Feature {
    authoring::Mesh solid;    ///< Drawn and collided with.
    authoring::Mesh decor;    ///< Only drawn.
    authoring::Mesh glowing;  ///< Only drawn, and at full brightness whatever the light.
};

}  // namespace sample
