#include "sample/pieces/ice.h"

#include "authoring/art/shapes.h"
#include "authoring/objects/Surface.h"
#include "sample/art/buildings.h"
#include "sample/art/textures.h"

namespace sample {

using namespace authoring;

namespace {

/// How far the bank's stone cheeks rise over its slope.
constexpr float cheekLip = 0.12f;
constexpr float cheekThickness = 0.2f;
/// How far back from the front of the ice the banks along its sides begin.
constexpr float sideBankShortOfTheFront = 1.0f;

/// A cheek of dressed stone, like the town's plinth, against a side of a bank that rises toward +Z,
/// standing out from it toward +X. It is only to be seen: a hero who comes at it from the side is
/// stopped by the low turf bank outside it (`sideBanks`).
Mesh cheek(const xVec3& bankSize) {
    const float half = bankSize.z / 2;
    // Drawn over (height, z) and laid on its side, so that the prism's height runs across the bank.
    const Mesh slab =
        prism({{0, -half}, {0, half}, {bankSize.y + cheekLip, half}, {cheekLip, -half}},
              cheekThickness)
            .turnedZ(90)
            .moved({bankSize.x / 2 + cheekThickness, 0, 0});
    return slab.tiled(tile::paving, 1.5f);
}

/// The ice of a bank that rises toward +Z, framed in stone: a cheek either side and a coping along
/// its brow, so that it reads as the town's own work rather than a wedge set on the grass.
Mesh bankDressing(const xVec3& bankSize) {
    constexpr float copingDepth = 0.4f;
    constexpr float copingHeight = 0.25f;
    const float across = bankSize.x + 2 * cheekThickness;
    const Mesh coping =
        beveledBox({across, copingHeight, copingDepth}, 0.05f)
            .moved({0, bankSize.y + cheekLip - copingHeight, bankSize.z / 2 - copingDepth / 2})
            .tiled(tile::paving, 1.5f);
    return cheek(bankSize) + cheek(bankSize).mirroredX() + coping;
}

/// Low turf banks along the outsides of the cheeks, which give no footing: a hero who backs into a
/// side of the ice stops at a bank's foot, far enough out for the camera behind him to see over
/// the cheek rather than be pressed against it. Their front ends are no higher than their risers,
/// the seats rising from there toward the back, so that one who backs up beside the ice into a
/// front end is seen over it; their back ends are rounded off, so that one who backs in between a
/// bank and what stands behind the ice is seen over the bank rather than against a square end.
Mesh sideBanks(const xVec3& bankMiddle, const xVec3& bankSize) {
    const float side = bankSize.x / 2 + cheekThickness;
    // Short of the ice's front, where the ice's sides stand lower than the head of a hero who
    // backs into them, so that one who backs into the ice's foot beside a bank's end still sees
    // the camera over it.
    const float front = -bankSize.z / 2 + sideBankShortOfTheFront;
    const float back = bankSize.z / 2;
    // Each from its corner to the next clockwise seen from above, so that the bank lies outside.
    const Mesh east = wallBenchRound({{side, 0, back}, {side, 0, front}}, BenchEnds::Rounded,
                                     BenchEnds::Lowered, npcProofBench);
    const Mesh west = wallBenchRound({{-side, 0, front}, {-side, 0, back}}, BenchEnds::Lowered,
                                     BenchEnds::Rounded, npcProofBench);
    return (east + west).tiled(tile::moss, tile::turfTileSize).moved(bankMiddle);
}

}  // namespace

void frozenPond(Scene& scene, Landscape& land, const Name& name, const xVec3& centre,
                float radius) {
    // As slippery as the ice of Duneridge's causeway.
    constexpr float iceFriction = 0.02f;
    const Mesh pond = lathe({{radius + 0.3f, 0}, {radius, 0.04f}, {0, 0.05f}}, 16);
    land.solid(pond.tiled(tile::frost, 3.0f).moved(centre),
               scene.surface(name.text + " ICE").friction(iceFriction));

    // About 23 degrees, past the 20 at which a slide starts, but less steep than the line from the
    // head of a hero who backs into it to the camera behind him, which thus sees over it.
    constexpr xVec3 bankSize = {4.0f, 1.25f, 3.0f};
    const Mesh bank = ramp(bankSize).tiled(tile::frost, 2.0f);
    // A strip of grass lies between, so that the bank is met on foot rather than in a slip.
    const xVec3 bankMiddle = centre + xVec3{0, 0, radius + 1.5f + bankSize.z / 2};
    land.solid(bank.moved(bankMiddle), scene.surface(name.text + " BANK").slide());
    land.put({.decor = bankDressing(bankSize)}, bankMiddle);
    land.footless(sideBanks(bankMiddle, bankSize));
    land.keepClear(centre, radius + 0.5f);
    land.keepClear(bankMiddle, bankSize.x / 2 + cheekThickness + wallBenchDepth);
}

}  // namespace sample
