#include "sample/pieces/bubbly.h"

#include "authoring/art/shapes.h"
#include "effects/game/zFXEntrails.h"
#include "sample/art/colors.h"
#include "sample/art/textures.h"
#include "sample/pieces/sharedModel.h"

namespace sample {
namespace {

using namespace authoring;

/// The bubbles come from half a unit above the origin, inside the nozzle.
Mesh hoverRaft() {
    constexpr float keel = hoverRaftDeck - 0.25f;
    const Mesh deck = cylinder(1.4f, 0.25f, 12).moved({0, keel, 0}).tiled(tile::planks, 2.0f);
    const Mesh rim = torus(1.42f, 0.14f, 12).moved({0, keel + 0.1f, 0}).painted(colors::teal);
    const Mesh nozzle = taper(0.35f, 0.9f, keel - 0.4f, 10).moved({0, 0.4f, 0});
    return deck + rim + nozzle.faceted().painted(colors::ivory);
}

}  // namespace

/// The game knows what to put bubbles under by the model's name.
Name hoverRaftModel(Scene& scene) {
    return sharedModel(scene, hoverRaftModelName, hoverRaft);
}

}  // namespace sample
