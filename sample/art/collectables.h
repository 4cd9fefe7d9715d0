#pragma once

/// The things that the player collects. Each is centred on the origin, faces +Z, and has its light
/// baked in, since pickups and the HUD are drawn without lights.

#include "authoring/Name.h"
#include "authoring/art/Mesh.h"
#include "world/objects/zPickupTable.h"

namespace sample {

/// A shiny is about half a unit tall, the spatula 1.2, and the others about 0.7.
authoring::Mesh collectable(PickupKind kind);

authoring::Color colorOf(ShinyColor shiny);

/// The resident model of a kind, for whatever else shows one.
authoring::Name collectableModel(PickupKind kind);

}  // namespace sample
