// Grimwake's graveyard, at nightfall: a ring of headstones on a mossy knoll, where the ghost waits
// for whoever steps in through the gap at the south. Tewla ropes it from behind, three times, as it
// breathes flame across the ring; then its spatula appears in the middle and the way home opens.

#include "authoring/art/shapes.h"
#include "authoring/objects/CollisionTable.h"
#include "authoring/objects/Logic.h"
#include "authoring/objects/MovePoint.h"
#include "authoring/objects/Npc.h"
#include "authoring/objects/Pickup.h"
#include "authoring/objects/Player.h"
#include "authoring/objects/Prop.h"
#include "authoring/objects/Trigger.h"
#include "bosses/ghost/grimwakeTweak.h"
#include "foundation/math/xMath.h"
#include "sample/art/colors.h"
#include "sample/art/nature.h"
#include "sample/art/terrain.h"
#include "sample/art/textures.h"
#include "sample/audio/sounds.h"
#include "sample/characters/ghost.h"
#include "sample/characters/heroes.h"
#include "sample/pieces/ambience.h"
#include "sample/pieces/checkpoint.h"
#include "sample/pieces/heading.h"
#include "sample/pieces/slender.h"
#include "sample/pieces/talk.h"
#include "sample/pieces/tasks.h"
#include "sample/pieces/travel.h"
#include "sample/pieces/treasure.h"
#include "sample/scenes/graveyardPlan.h"
#include "sample/scenes/sceneCodes.h"
#include "sample/scenes/scenes.h"
#include "sample/stage.h"

namespace sample {
namespace {

using namespace authoring;
using namespace graveyard;

/// Two of the ghost's numbers eased for a player at the keyboard, who turns a fifth of a second
/// after seeing what to turn for. It hangs at the edge, facing the middle, this long before its
/// flame pass: long enough to come round behind it from across the ring, where its last beam was
/// dodged. Its beams run out at most this fast, so that one aimed across the ring takes a second and
/// a half to get there, time enough for one who turns late to see it leave the eyes and run off its
/// line.
constexpr float flameWait = 1.5f;
constexpr float beamSpeed = 18.0f;

constexpr Daylight nightfall = {
    .towardSun = {-0.4f, 0.45f, 0.6f},
    .sun = rgb(0x5A5478),
    .skyLight = rgb(0x6A7498),
    .haze = rgb(0x3A3658),
    .zenith = rgb(0x1A1C3C),
    .fogStart = 30.0f,
    .fogEnd = 110.0f,
};

constexpr Patch knoll = {.centre = {0, 0, 20}, .width = 48, .depth = 66, .squareness = 2.4f};

/// How many ways the headstones lean.
constexpr u32 headstoneLeans = 5;

/// Across a headstone's face.
constexpr float stoneWidth = 0.8f;

/// A rounded slab of stone, leaning a little. It stands low, so that the camera of one who backs up
/// against it sees his head over it.
Feature headstone(u32 seed) {
    constexpr float shoulder = 0.75f;
    constexpr float thickness = 0.22f;
    const float lean = 4.0f * static_cast<float>(static_cast<int>(seed % headstoneLeans) - 2);
    const Mesh slab =
        beveledBox({stoneWidth, shoulder, thickness}, 0.06f) +
        cylinder(stoneWidth / 2, thickness, 10).turnedX(90).moved({0, shoulder, -thickness / 2});
    return {.solid = slab.turnedZ(lean).painted(rgb(0x8C8C9C))};
}

/// Headstones stand round the ring at even steps, with the railing from one to the next, but in
/// its gaps.
constexpr int ringStones = 28;

/// Leaves a gap in the ring where `turns` (a share of a full circle from +Z toward +X) lies.
bool inGap(float turns) {
    for (const float gap : {mouthTurns, homeTurns}) {
        const float apart = std::fabs(turns - gap);
        if (std::min(apart, 1.0f - apart) < 0.045f) {
            return true;
        }
    }
    return false;
}

/// How far the mouth opens either side of its middle: out to the posts of the first railings beside
/// it, at the nearest stones that stand.
float mouthHalfWidth() {
    float nearest = 0.5f;
    for (int stone = 0; stone < ringStones; ++stone) {
        const float turns = (stone + 0.5f) / ringStones;
        if (!inGap(turns)) {
            const float apart = std::fabs(turns - mouthTurns);
            nearest = std::min(nearest, std::min(apart, 1.0f - apart));
        }
    }
    return ringRadius * std::sin(radians(360.0f * nearest));
}

/// A low iron railing along +X, centred on the origin: two rails and spear-tipped bars, set too
/// close for anyone to squeeze between.
Mesh railing(float length) {
    constexpr float barSpacing = 0.3f;
    constexpr float barHeight = 1.0f;
    constexpr float barWidth = 0.05f;
    Mesh iron;
    for (const float height : {0.12f, 0.82f}) {
        iron += box({length, 0.06f, 0.07f}).moved({0, height, 0});
    }
    const int spaces = std::max(1, static_cast<int>(std::round(length / barSpacing)));
    for (int bar = 0; bar <= spaces; ++bar) {
        const float x = length * (static_cast<float>(bar) / spaces - 0.5f);
        iron += box({barWidth, barHeight, barWidth}).moved({x, 0, 0});
        iron += cone(0.05f, 0.14f, 4).moved({x, barHeight, 0});
    }
    return iron.painted(rgb(0x34303E));
}

/// How far out beyond the railing the headstones stand: far enough that the line from the camera
/// of one who backs up against the railing from within, over the stone behind him, still meets
/// his knees.
constexpr float stonesBeyondTheRailing = 1.5f;

/// A railing round the ring, broken only by its two gaps, with a headstone a step and a half out
/// behind each place where two of its lengths meet. Like the railing, the stones let the camera through: one who
/// backs up against the railing from within is seen over it and over the stone beyond, and one who
/// backs into a stone from without is seen over the stone from within the ring, rather than from a
/// camera stopped against the stone at his head. No bank keeps him off the railing, since within
/// the ring he needs the room to run behind the ghost's orbit.
void addRing(Scene& scene, Landscape& land) {
    constexpr int stones = ringStones;
    constexpr float halfStep = 180.0f / stones;
    // Each length of railing runs from post to post, a little past either, so that the lengths
    // meet without a slot between them.
    const float railingLength = 2.0f * ringRadius * std::sin(radians(halfStep)) + 0.1f;
    const float railingRadius = ringRadius * std::cos(radians(halfStep));
    const Name railingModel = scene.model("ring railing", railing(railingLength));
    // As through a gate's pillars, the camera of one who backs up against a railing passes its
    // bars, rather than stop against them and fill the picture with the hero.
    scene.table<CollisionTable>().letsCameraThrough(railingModel);
    for (int stone = 0; stone < stones; ++stone) {
        const float turns = (stone + 0.5f) / stones;
        if (inGap(turns)) {
            continue;
        }
        const float angle = 360.0f * turns;
        slender(scene, land, "HEADSTONE " + std::to_string(stone),
                "headstone model " + std::to_string(stone % headstoneLeans), headstone(stone),
                ahead(ringCentre, angle, {0, 0, ringRadius + stonesBeyondTheRailing}),
                angle + 180);
        if (!inGap(std::fmod((stone + 1.5f) / stones, 1.0f))) {
            const float between = angle + halfStep;
            scene.prop("RING RAILING " + std::to_string(stone), railingModel)
                .at(ahead(ringCentre, between, {0, 0, railingRadius}))
                .facing(between + 180)
                .collidesExactly();
        }
    }
    // The camera passes the tusks as it does the stones, since one who walks round the ring
    // outside backs into them. They stand where the camera comes to rest behind one who backs up
    // against the railing from within, and so their tips stay under the camera's height over the
    // ground, rather than hold it inside the bone.
    for (int index = 0; index < ringTusks; ++index) {
        const int seed = index + 1;
        const float angle = ringTuskAngle(index);
        slender(scene, land, "RING TUSK " + std::to_string(seed),
                "ring tusk model " + std::to_string(seed), tusk(1.9f + 0.15f * seed),
                ahead(ringCentre, angle, {0, 0, ringRadius + 4}), angle);
    }
}

void addGhost(Scene& scene) {
    scene.movePoint("GHOST RISE").at(riseFrom);
    Npc& ghost = graveyardGhost(scene, ghostName,
                                {.orbitCentre = orbitCentre,
                                 .groundY = ringCentre.y,
                                 .firstMovePoint = "GHOST RISE",
                                 .tuning = {{grimwake::tuningKey::flameStartDelay, flameWait},
                                            {grimwake::tuningKey::beamMaxVel, beamSpeed}}});

    // Stepping through the gap starts the fight; a life lost outside it lets the next one start
    // afresh. Once the prize is taken it starts no more, after a lost life or on a later visit.
    // The mouth faces south, and its trigger spans it from post to post and a step past the line
    // between them, so that one who comes in beside a post starts the fight as one down its
    // middle does.
    const xVec3 mouth = ahead(ringCentre, 360.0f * mouthTurns, {0, 0, ringRadius});
    constexpr float pastThePosts = 0.5f;
    constexpr float inPastTheirLine = 1.0f;
    const float halfWidth = mouthHalfWidth() + pastThePosts;
    const float postsIn = ringRadius - std::sqrt(SQ(ringRadius) - SQ(mouthHalfWidth()));
    Trigger& ringMouth = scene.trigger(ringMouthName)
                             .box(mouth - xVec3{halfWidth, 0, 0.5f},
                                  mouth + xVec3{halfWidth, 4, postsIn + inPastTheirLine})
                             .persistent()
                             .on(Event::EnterPlayer, ghost, Event::NPCFightOn);
    // Beside the way in, east of it and well short of the ring, where the next life starts clear
    // of the rock on the other side. It stands farther from the arrival than the camera, so that
    // one who turns the camera round as he arrives sees the pole go by rather than meet it; its
    // reach takes in the arrival, so that it is hoisted as he comes, whichever way he then walks
    // in.
    constexpr float flagReach = 7.0f;
    checkpoint(scene, checkpointName, mouth + xVec3{4.5f, 0, -5.5f}, 0, flagReach);

    const Name lives = scene.counter(livesName).startingAt(3);
    ghost.on(Event::NPCHPDecremented, lives, Event::Decrement);

    Pickup& prize = spatula(scene, prizeName, ringCentre).withheld();
    opensTask(scene, 1);
    completesTask(scene, 1, prize, Event::Pickup);
    ghost.on(Event::Death, prize, Event::CollisionVisibleOn);
    prize.on(Event::Pickup, gatewayDoorway(homeGateway), Event::Enable)
        .on(Event::Pickup, ringMouth, Event::Disable);
}

void addWayHome(Scene& scene, Landscape& land) {
    const float angle = 360.0f * homeTurns;
    const xVec3 gate = ahead(ringCentre, angle, {0, 0, ringRadius + 4});
    // A bank round the cliffs' feet, behind the gate too, so that one who walks on through it
    // while it is shut stops at the bank rather than backs into the cliff. It is laid in two
    // halves, each running on under the other's full height at either side, since a bank dwindles
    // where it ends.
    const float east = knoll.centre.x + knoll.width / 2;
    const float west = knoll.centre.x - knoll.width / 2;
    constexpr float overlap = 4.0f;  ///< Either way along the side, from its middle.
    const auto side = [&](float x, float along) { return xVec3{x, 0, knoll.centre.z + along}; };
    land.footless(scree(knoll, 0.0f, side(east, overlap), side(west, overlap), ScreeFront::Low));
    land.footless(scree(knoll, 0.0f, side(west, -overlap), side(east, -overlap), ScreeFront::Low));
    // The cliffs' bank comes up behind the banks at the gate's feet.
    gateway(scene, land, homeGateway, gate, angle + 180,
            {.scene = sceneCode::town,
             .marker = arrivalFrom(sceneCode::duneridge),
             .yaw = 125,
             .title = homeTitle},
            GatewayBanks::AllRound, FeetBanksLip::Behind);
    // Saved, like the prize that opens it, so that it stays open after a lost life and on later
    // visits.
    scene.find<Trigger>(gatewayDoorway(homeGateway)).disabled().persistent();
}

void addGrounds(Scene& scene, Landscape& land) {
    land.solid(ground(knoll) + valleyWall(knoll, 9));
    land.path({{0, 0, -6}, {1, 0, 2}, {0, 0, 11}}, 2.4f, tile::earth);
    land.keepClear({}, 3);
    land.keepClear(ringCentre, ringRadius - 1);
    // Each tree stands on a mound of its own that gives no footing, so that one who backs into it
    // stops at the mound's foot and is seen over the mound, rather than pressed against the trunk.
    for (u32 seed = 1; seed <= 5; ++seed) {
        const float angle = 72.0f * seed + 10.0f;
        const xVec3 trunk = ahead(ringCentre, angle, {0, 0, ringRadius + 8});
        land.put(tree(seed, rgb(0x3C4A3C)), trunk);
        land.footless(treeMound(trunk));
        land.put(rock(seed), ahead(ringCentre, angle + 30, {0, 0, ringRadius + 6}), angle);
    }
    scene.marker(startMarker, {});
    ambienceAround(scene, xVec3{}, sounds::crickets, sounds::breeze);
    signpost(scene, land, "GHOST SIGN", {-3, 0, 1.5f}, 116,
             stressed(tewlaName) +
                 " beats the ghost: while it breathes flame, rope it from behind "
                 "with {i:button_X}, three times.");
}

/// The HUD counts four cannons in this world: they lie about the knoll outside the ring, between
/// the tusks, the rocks and the trees round it.
void addCannons(Scene& scene) {
    constexpr float cannonYaws[] = {60, 100, 240, 280};
    constexpr float fromTheMiddle = ringRadius + 3.5f;
    int number = 0;
    for (const float yaw : cannonYaws) {
        pickup(scene, "CANNON " + std::to_string(++number), PickupItem::Cannon,
               ahead(ringCentre, yaw, {0, 0, fromTheMiddle}))
            .persistent();
    }
}

}  // namespace

void addGraveyard(Disc& disc) {
    Scene& scene = disc.scene(sceneCode::graveyard);
    setStage(scene, nightfall);

    Landscape land(nightfall);
    addGrounds(scene, land);
    addRing(scene, land);
    addWayHome(scene, land);
    land.addTo(scene);
    addGhost(scene);
    addCannons(scene);
}

}  // namespace sample
