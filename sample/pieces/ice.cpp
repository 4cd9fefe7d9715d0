#include "sample/pieces/ice.h"

#include "authoring/art/shapes.h"
#include "authoring/objects/Surface.h"
#include "sample/art/textures.h"

namespace sample {

using namespace authoring;

void frozenPond(Scene& scene, Landscape& land, const Name& name, const xVec3& centre,
                float radius) {
    // As slippery as the ice of Duneridge's causeway.
    constexpr float iceFriction = 0.02f;
    const Mesh pond = lathe({{radius + 0.3f, 0}, {radius, 0.04f}, {0, 0.05f}}, 16);
    land.solid(pond.tiled(tile::frost, 3.0f).moved(centre),
               scene.surface(name.text + " ICE").friction(iceFriction));

    // About 34 degrees, past the 20 at which a slide starts.
    constexpr xVec3 bankSize = {4.0f, 2.0f, 3.0f};
    const Mesh bank = ramp(bankSize).tiled(tile::frost, 2.0f);
    // A strip of grass lies between, so that the bank is met on foot rather than in a slip.
    const xVec3 bankMiddle = centre + xVec3{0, 0, radius + 1.5f + bankSize.z / 2};
    land.solid(bank.moved(bankMiddle), scene.surface(name.text + " BANK").slide());
    land.keepClear(centre, radius + 0.5f);
    land.keepClear(bankMiddle, bankSize.x / 2 + 0.5f);
}

}  // namespace sample
