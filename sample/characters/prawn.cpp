/*
 * Builds a prawn boss and its arena from code: a rig, a mesh, a table of moves, a sound ring,
 * sounds, a floor of light patterns and screens. One set of point functions places both bones and
 * mesh, and the PrawnBone numbers tie the rig, the mesh bindings and the moves together, so a
 * change to one must reach the others. cellarPrawn() joins these parts into an Npc, while
 * prawnFloor() and prawnScreen() are called on their own. The floor's patterns are strings, and a
 * string's place in the list is its state number.
 */
#include "sample/characters/prawn.h"

#include <cmath>
#include <cstdio>
#include <functional>

#include "authoring/ModelInfo.h"
#include "authoring/anim/AnimTable.h"
#include "authoring/anim/Clip.h"
#include "authoring/art/Image.h"
#include "authoring/art/Model.h"
#include "authoring/art/shapes.h"
#include "authoring/objects/DiscoFloor.h"
#include "authoring/objects/Particles.h"
#include "authoring/objects/Prop.h"
#include "bosses/prawn/prawnAssetNames.h"
#include "bosses/prawn/prawnSounds.h"
#include "bosses/prawn/prawnTweak.h"
#include "bosses/wrestler/tewlaSounds.h"
#include "effects/emitters/zEmitterNames.h"
#include "foundation/math/xMath.h"
#include "npc/common/zNPCTuningKeys.h"
#include "npc/manager/zNPCTypeNames.h"
#include "render/anim/xAnimStateNames.h"
#include "sample/audio/Effect.h"
#include "sample/audio/timbres.h"
#include "sample/characters/clipMoves.h"
#include "sample/pieces/disco.h"
#include "sample/pieces/sharedModel.h"
#include "sample/resident/particles.h"

namespace sample {
namespace {

using namespace authoring;
using namespace timbres;

/// Its mouth is low, so its beam rises: the rings pass over a hero who keeps well back, and
/// through one who comes near.
constexpr float beamPitch = -6.0f;

/// The bones, in the order of the rig. The game knows a bone by its matrix, which is its number
/// here plus one: the mouth is matrix 43, where the beam leaves.
enum PrawnBone : int {
    Root,
    Tail1,
    Tail2,
    Tail3,
    Tail4,
    Tail5,
    Fan,
    Body,
    Chest,
    // Leg n has its hip at FirstLeg + 2n and its foot one after, so leg 3 is bones 15 and 16.
    FirstLeg,                  ///< Ten legs of two bones each, left and right in turn.
    ClawLeft = FirstLeg + 20,  ///< Shoulder, forearm and pincer.
    ClawRight = ClawLeft + 3,
    Head = ClawRight + 3,
    AntennaLeft,  ///< Three bones each.
    AntennaRight = AntennaLeft + 3,
    Mouth = AntennaRight + 3,
    BoneCount,
};
static_assert(Mouth + 1 == 43, "the game fires the beam from matrix 43");

// Rest positions are in the model's space, not relative to the parent bone: prawnBody() sets its
// meshes at these same points.
constexpr xVec3 mouthAt = {0, 0.5f, 0};
constexpr xVec3 headAt = {0, 0.56f, -0.2f};

// The height grows with the square of the piece, which makes the curl: piece 0 is at y 0.6 and z
// -0.95, piece 5, the fan, at y 1.85 and z -3.05.
xVec3 tailAt(int piece) {
    return {0, 0.6f + 0.1f * piece * piece / 2.0f, -0.95f - 0.42f * piece};
}
// Even legs are on the left (-X) and odd ones on the right; leg / 2 is the pair, counted from the
// front, so legs 4 and 5 share z -0.48.
xVec3 hipAt(int leg) {
    return {leg % 2 == 0 ? -0.22f : 0.22f, 0.42f, -0.2f - 0.14f * (leg / 2)};
}
xVec3 footAt(int leg) {
    return {leg % 2 == 0 ? -0.5f : 0.5f, 0.02f, -0.1f - 0.16f * (leg / 2)};
}
// Joint 0 is the shoulder, 1 the forearm and 2 the pincer. The table holds the right claw, and a
// `side` of -1 flips x for the left.
xVec3 clawAt(int joint, float side) {
    constexpr xVec3 joints[] = {{0.22f, 0.42f, 0.12f}, {0.5f, 0.3f, 0.55f}, {0.42f, 0.42f, 1.0f}};
    return joints[joint] * xVec3{side, 1, 1};
}
xVec3 antennaAt(int piece, float side) {
    return {(0.1f + 0.12f * piece) * side, 0.8f + 0.45f * piece, 0.25f + 0.3f * piece};
}

/// It crouches low, its body level behind its head and its tail curling up at the back, so that
/// its face is at the height of the close-up's camera.
Rig prawnRig() {
    // Bones are numbered in the order they are added, so this order must match PrawnBone line by
    // line. A bone added here without its enumerator shifts the numbers after it, and meshes and
    // moves then take hold of the wrong bones.
    Rig rig;
    rig.add("root", -1, {});
    for (int piece = 0; piece < 5; ++piece) {
        // The parent is `piece` itself because tail bone n has number n: piece 0 hangs from Root
        // (0), piece 1 from Tail1 (1), and so on in a chain.
        rig.add("tail " + std::to_string(piece + 1), piece, tailAt(piece));
    }
    rig.add("fan", Tail5, tailAt(5));
    rig.add("body", Root, {0, 0.55f, -0.55f});
    rig.add("chest", Body, {0, 0.55f, -0.2f});
    for (int leg = 0; leg < 10; ++leg) {
        const int hip = rig.add("leg hip " + std::to_string(leg), Chest, hipAt(leg));
        rig.add("leg foot " + std::to_string(leg), hip, footAt(leg));
    }
    // Left comes first, as ClawLeft comes before ClawRight in the enum; the antennae below keep
    // the same order.
    for (const float side : {-1.0f, 1.0f}) {
        const std::string which = side < 0 ? "left" : "right";
        const int shoulder = rig.add("claw shoulder " + which, Chest, clawAt(0, side));
        const int forearm = rig.add("claw forearm " + which, shoulder, clawAt(1, side));
        rig.add("claw pincer " + which, forearm, clawAt(2, side));
    }
    rig.add("head", Chest, headAt);
    for (const float side : {-1.0f, 1.0f}) {
        const std::string which = side < 0 ? "left" : "right";
        int parent = Head;
        for (int piece = 0; piece < 3; ++piece) {
            parent = rig.add("antenna " + which + " " + std::to_string(piece), parent,
                             antennaAt(piece, side));
        }
    }
    rig.add("mouth", Head, mouthAt);
    return rig;
}

constexpr Color shell = rgb(0xF07C8C);
constexpr Color belly = rgb(0xFFC2B0);
constexpr Color stripe = rgb(0xC04860);
constexpr Color eye = rgb(0x202030);

/// Lit once, in the picture: it looks the same on the floor and on the screens.
Mesh baked(const Mesh& mesh) {
    return mesh.baked(xVec3{0.3f, 0.8f, 0.5f}.normal(), rgb(0xFFF0E0), rgb(0x8070A0));
}

// Makes the mesh in its rest pose, part by part, binding each part to the bone that carries it.
// Baking waits until the parts are summed, so that one light falls on the whole body.
Mesh prawnBody() {
    Mesh tail;
    for (int piece = 0; piece < 5; ++piece) {
        tail += ellipsoid({0.36f - 0.04f * piece, 0.3f - 0.02f * piece, 0.3f}, 10)
                    .moved(tailAt(piece))
                    .painted(piece % 2 == 0 ? shell : stripe)
                    .boundTo(Tail1 + piece);
    }
    // The cone is squashed in Y before it is turned. After the turn the same scale would flatten
    // it along another of its own axes.
    tail += cone(0.35f, 0.5f, 6)
                .scaled({1, 0.3f, 1})
                .turnedX(-100)
                .moved(tailAt(5))
                .painted(stripe)
                .boundTo(Fan);

    // The torso is shared between Body and Chest along z, from -0.8 to -0.1, so it bends smoothly
    // when a move turns the two by different amounts.
    const Mesh torso = ellipsoid({0.4f, 0.36f, 0.62f}, 14)
                           .moved({0, 0.55f, -0.45f})
                           .boundBetween(Body, {0, 0.55f, -0.8f}, Chest, {0, 0.55f, -0.1f})
                           .painted(shell);
    const Mesh underside =
        ellipsoid({0.3f, 0.15f, 0.55f}, 10).moved({0, 0.3f, -0.45f}).painted(belly).boundTo(Body);
    Mesh head = ellipsoid({0.3f, 0.27f, 0.34f}, 12).moved(headAt).painted(shell).boundTo(Head);
    // A turn of 80 degrees rather than 90 leaves the spike pointing forward and about 10 degrees
    // upward.
    head += cone(0.08f, 0.5f, 6)
                .turnedX(80)
                .moved(headAt + xVec3{0, 0.2f, 0.15f})
                .painted(stripe)
                .boundTo(Head);
    for (const float side : {-1.0f, 1.0f}) {
        head += limb(headAt + xVec3{0.1f * side, 0.15f, 0.1f}, 0.03f,
                     headAt + xVec3{0.2f * side, 0.28f, 0.2f}, 0.03f, 4)
                    .painted(stripe)
                    .boundTo(Head);
        head += sphere(0.07f, 8)
                    .moved(headAt + xVec3{0.2f * side, 0.3f, 0.2f})
                    .painted(eye)
                    .boundTo(Head);
    }
    head += torus(0.09f, 0.03f, 10)
                .turnedX(90)
                .moved(mouthAt + xVec3{0, -0.02f, 0.2f})
                .painted(stripe)
                .boundTo(Mouth);

    Mesh limbs;
    // Each leg is one stiff limb on its hip bone. No vertices are bound to the foot bones, so
    // turning a foot would show nothing.
    for (int leg = 0; leg < 10; ++leg) {
        limbs += limb(hipAt(leg), 0.05f, footAt(leg), 0.03f, 5)
                     .painted(belly)
                     .boundTo(FirstLeg + 2 * leg);
    }
    for (const float side : {-1.0f, 1.0f}) {
        const int first = side < 0 ? ClawLeft : ClawRight;
        limbs +=
            limb(clawAt(0, side), 0.09f, clawAt(1, side), 0.08f, 6).painted(shell).boundTo(first);
        limbs += limb(clawAt(1, side), 0.08f, clawAt(2, side), 0.07f, 6)
                     .painted(shell)
                     .boundTo(first + 1);
        limbs += ellipsoid({0.12f, 0.16f, 0.2f}, 8)
                     .moved(clawAt(2, side))
                     .painted(stripe)
                     .boundTo(first + 2);
        const int antenna = side < 0 ? AntennaLeft : AntennaRight;
        // `from` carries the end of one piece to the start of the next, so the three pieces join
        // up from the head to the tip.
        xVec3 from = headAt + xVec3{0.08f * side, 0.18f, 0.2f};
        for (int piece = 0; piece < 3; ++piece) {
            limbs += limb(from, 0.025f, antennaAt(piece, side), 0.015f, 4)
                         .painted(stripe)
                         .boundTo(antenna + piece);
            from = antennaAt(piece, side);
        }
    }
    return baked(tail + torso + underside + head + limbs);
}

// Moves. Each is a function of time for the rig above.

void sway(Pose& pose, float time, float period) {
    // The sines run at one or two times the phase, so the pose at `period` is the pose at 0. A
    // clip loops without a jump if its length is a whole number of periods: idle is 2 s with a
    // period of 2, the taunt 1.6 s with a period of 0.8.
    const float phase = twoPi * time / period;
    pose.turnZ(Body, 3.0f * std::sin(phase))
        .turnX(Chest, 4.0f * std::sin(phase + 1.0f))
        .turnX(Tail3, 6.0f * std::sin(phase))
        .turnX(AntennaLeft, 10.0f * std::sin(phase * 2.0f))
        .turnX(AntennaRight, 10.0f * std::sin(phase * 2.0f + 1.5f));
    for (int leg = 0; leg < 10; ++leg) {
        // The 0.6 of phase between neighbouring legs makes the movement ripple along the body
        // instead of swinging the legs together.
        pose.turnX(FirstLeg + 2 * leg, 18.0f * std::sin(phase * 2.0f + 0.6f * leg));
    }
}

// An envelope that climbs from 0 to 1 over `rise` seconds, holds, and is back at 0 at `length`.
// With a length of 1 and a rise of 0.15, time 0.075 gives 0.5, time 0.5 gives 1 and time 1 gives
// 0. The length must be at least twice the rise for it to reach 1, and `rise` must not be 0.
float swell(float time, float length, float rise = 0.2f) {
    const float up = std::clamp(time / rise, 0.0f, 1.0f);
    const float down = std::clamp((length - time) / rise, 0.0f, 1.0f);
    return std::min(up, down);
}

// The claws turn by opposite angles, so they mirror each other. Callers that pass a sine also give
// negative values, which swing the claws past their rest pose to the other side.
void clack(Pose& pose, float open) {
    pose.turnY(ClawLeft, 25.0f * open).turnY(ClawRight, -25.0f * open);
}

// Each entry is a state, a length in seconds and a pose function, which is handed the time and
// that length. The windup, loop and end of the attack must meet: the pose held where one stops is
// the pose where the next starts.
constexpr ClipMove prawnMoves[] = {
    {animState::idle01, 2.0f, [](Pose& pose, float time, float) { sway(pose, time, 2.0f); }},
    {animState::fidget01, 1.5f,
     [](Pose& pose, float time, float length) {
         sway(pose, time, 1.5f);
         clack(pose, swell(time, length) * std::sin(twoPi * 3.0f * time));
     }},
    {animState::fidget02, 1.5f,
     [](Pose& pose, float time, float length) {
         sway(pose, time, 1.5f);
         // One whole sine over the clip: the head looks to one side, then the other, and is level
         // again at the end.
         pose.turnY(Head, 25.0f * std::sin(twoPi * time / length));
     }},
    {animState::taunt01, 1.6f,
     [](Pose& pose, float time, float length) {
         // Raises both claws and snaps them.
         const float up = swell(time, length, 0.3f);
         pose.turnZ(ClawLeft, -60.0f * up).turnZ(ClawRight, 60.0f * up);
         // The sine opens and shuts the claws four times a second, and `up` scales it so that they
         // are still when the claws are down.
         clack(pose, up * std::sin(twoPi * 4.0f * time));
         sway(pose, time, 0.8f);
     }},
    {animState::attackWindup01, 0.6f,
     [](Pose& pose, float time, float length) {
         // Draws its head back to boom.
         const float t = std::clamp(time / length, 0.0f, 1.0f);
         // Ends at chest -14, head -10 and claws fully open, which is just where the loop begins.
         pose.turnX(Chest, -14.0f * t).turnX(Head, -10.0f * t);
         clack(pose, t);
     }},
    {animState::attackLoop01, 0.5f,
     [](Pose& pose, float time, float) {
         // Two cycles a second over half a second is one whole cycle, so the tremble of 2 degrees
         // returns to -14 as the loop restarts.
         pose.turnX(Chest, -14.0f + 2.0f * std::sin(twoPi * 2.0f * time)).turnX(Head, -10.0f);
         clack(pose, 1.0f);
     }},
    {animState::attackEnd01, 0.6f,
     [](Pose& pose, float time, float length) {
         // Runs from 1 to 0, the windup played backwards, so it takes over from the loop's pose
         // and ends at rest.
         const float t = 1.0f - std::clamp(time / length, 0.0f, 1.0f);
         pose.turnX(Chest, -14.0f * t).turnX(Head, -10.0f * t);
         clack(pose, t);
     }},
    {animState::damage01, 1.0f,
     [](Pose& pose, float time, float length) {
         // Knocked back, claws flung up.
         const float hit = swell(time, length, 0.15f);
         pose.turnX(Body, -20.0f * hit).turnX(Head, 15.0f * hit);
         pose.turnZ(ClawLeft, -50.0f * hit).turnZ(ClawRight, 50.0f * hit);
     }},
    {animState::damage02, 1.0f,
     [](Pose& pose, float time, float length) {
         const float hit = swell(time, length, 0.15f);
         // Three shakes in the second, faded in and out by `hit`.
         pose.turnZ(Body, 18.0f * hit * std::sin(twoPi * 3.0f * time));
     }},
};

// The moves address bones by number, so `rig` must be the one the body's model was made with. The
// returned name is what the model is animated by.
Name addPrawnMoves(Scene& scene, const Rig& rig) {
    AnimTable table(AnimTableBuilder::Prawn);
    playMoves(table, scene, "PRAWN", rig, prawnMoves);
    return table.addTo(scene, "PRAWN TABLE");
}

/// A ring of radius 1 in its own x-y plane, which flies along its z axis.
void addRingModel(Scene& scene) {
    // Added to what lies behind, so it is painted dim: bright rings would wash out to white.
    const Mesh ring = (torus(1.0f, 0.12f, 20).painted(rgb(0x1C7896)) +
                       torus(0.85f, 0.05f, 20).painted(rgb(0x58C0E0)))
                          .turnedX(90)
                          .unlit();
    const Name model = scene.model(prawnRingModelName, ring);
    // Without depth writes, a ring does not hide things that are drawn later behind it, such as
    // the next ring.
    setPipeFlags(
        scene, model,
        PipeFlags().setBlend(PipeBlend::SrcAlpha, PipeBlend::One).setDepth(PipeDepth::NoWrite));
}

// The emitter is added switched off, and nothing here starts it. Its bubbles shrink and fade out
// as they age.
void addExhaust(Scene& scene) {
    scene.emitter(emitterName::prawnExhaust, particles::bubbles)
        .off()
        .rate(60)
        .life({0.4f, 0.8f})
        .size(0.25f, 0.05f)
        .color(rgb(0xC8FAFF, 0.8f), rgb(0x60C8FF, 0))
        .velocity({0, 0, 1}, 20);
}

// clang-format off
const Effect prawnSounds[] = {
    {prawnSound::prawnHit,     {{thud, 0, .2f, 140, -6}, {bubble, .02f, .4f, 520, 12, .7f},
                                 {whistle, .1f, .5f, 880, -14, .4f}}, .7f},
    {tewlaSound::b101WlJump,   {{whoosh, 0, .4f, 300, 9, .8f}, {hum, .1f, .3f, 220, 7, .5f}}, .6f},
    {prawnSound::rgWhirrLoop,  {{hum, 0, 1, 110}, {hum, 0, 1, 165, 0, .4f}, {wind, 0, 1, 900, 0, .3f}}, .4f, 1},
    {prawnSound::prAttackLoop, {{hum, 0, .5f, 440, 2}, {whistle, 0, .5f, 1320, -2, .3f}}, .4f, .5f},
};
// clang-format on

// The floor's patterns. A tile is known by its column from -X and its row from -Z; the middle is
// column and row 4.

constexpr int tiles = prawnFloorTiles;
// Integer division gives 3 for seven tiles, counted from 0. The number of tiles must be odd for a
// single tile to be the middle, which ringOf() and the lanes rely on.
constexpr int middle = tiles / 2;
constexpr int laneLength = middle;
constexpr int laneStates = 8;

using TileTest = std::function<bool(int column, int row)>;

// Asks `lit` about each tile, row by row from -Z and within a row from -X. The tile at (column,
// row) is character row * 7 + column, '#' for lit and '.' for dark, 49 in all.
std::string pattern(const TileTest& lit) {
    std::string tilesLit;
    for (int row = 0; row < tiles; ++row) {
        for (int column = 0; column < tiles; ++column) {
            tilesLit += lit(column, row) ? '#' : '.';
        }
    }
    return tilesLit;
}

// The larger of the two distances, so rings are square: 0 is the middle tile and 3 the floor's
// edge. Tile (2, 5) is on ring 2.
int ringOf(int column, int row) {
    return std::max(std::abs(column - middle), std::abs(row - middle));
}

/// Lane k's tiles, from the edge inward, as (column, row) with `along` 0 at the edge.
std::pair<int, int> laneTile(int lane, int along, int across) {
    // Each lane is the one before it turned by a quarter. `across` is 0 on the lane itself and -1
    // or 1 on its borders, so lane 1 with along 0 and across 1 is tile (6, 4). Any lane other than
    // 0, 1 or 2 is taken as lane 3.
    switch (lane) {
        case 0:
            return {middle + across, along};
        case 1:
            return {tiles - 1 - along, middle + across};
        case 2:
            return {middle - across, tiles - 1 - along};
        default:
            return {along, middle - across};
    }
}

/// The lane's borders lit, the lane itself dark; `blink` lights every other border tile, by
/// `phase`.
std::string lanePattern(int lane, bool blink, int phase) {
    return pattern([=](int column, int row) {
        for (int along = 0; along < laneLength; ++along) {
            // An even phase lights the border at along 0 and 2, four tiles; an odd one at along 1,
            // two tiles. Stepping the phase makes them blink in turn.
            if (blink && (along + phase) % 2 != 0) {
                continue;
            }
            for (const int across : {-1, 1}) {
                if (laneTile(lane, along, across) == std::pair(column, row)) {
                    return true;
                }
            }
        }
        return false;
    });
}

// The angle is 0 toward +Z and grows toward +X, from -pi to pi. The middle tile, with both offsets
// 0, counts as angle 0.
float angleOf(int column, int row) {
    return std::atan2(static_cast<float>(column - middle), static_cast<float>(row - middle));
}

// Adding a whole turn keeps the share positive, since % on a negative number would give a negative
// sector; this holds for offsets down to -pi. Tile (6, 1) of four sectors has an angle of about
// 2.16, a share of about 1.34 and so 5 % 4 = sector 1.
int sectorOf(int column, int row, int sectors, float offset = 0.0f) {
    const float share = (angleOf(column, row) + offset) / twoPi + 1.0f;
    return static_cast<int>(std::floor(share * sectors)) % sectors;
}

/// The danger patterns, each range leaving dark tiles to stand on.
std::vector<std::string> dangerPatterns(int range) {
    // Returns the steps of one range in playing order. Their number matters to prawnPatterns(),
    // which has only so much room before the next range begins.
    std::vector<std::string> out;
    const auto add = [&](const TileTest& lit) { out.push_back(pattern(lit)); };
    switch (range) {
        case 0:  // a chequerboard that flips
            for (int s = 0; s < 2; ++s)
                add([=](int c, int r) { return (c + r + s) % 2 == 0; });
            break;
        case 1:  // stripes that swap
            for (int s = 0; s < 2; ++s)
                add([=](int c, int) { return (c + s) % 2 == 0; });
            break;
        case 2:  // rings running outward
            // Six steps over rings 0 to 3: s % 4 lights rings 0, 1, 2, 3, 0 and 1, so the run
            // starts again from the middle.
            for (int s = 0; s < 6; ++s)
                add([=](int c, int r) { return ringOf(c, r) == s % (middle + 1); });
            break;
        case 3:  // rows rolling from -Z
            // Step 0 lights rows 0, 3 and 6, step 1 rows 1 and 4, so the rows move toward +Z. The
            // 30, a multiple of 3, keeps the sum from going negative: r - s is as low as -9.
            for (int s = 0; s < 10; ++s)
                add([=](int, int r) { return (r - s + 30) % 3 == 0; });
            break;
        case 4:  // a quarter of the floor, turning
            for (int s = 0; s < 4; ++s)
                add([=](int c, int r) { return sectorOf(c, r, 4) == s; });
            break;
        case 5:  // diagonals
            // Step 0 lights the diagonals where column plus row is 0, 4, 8 or 12, step 1 those of
            // 3, 7 and 11, so they drift toward the corner at -X and -Z.
            for (int s = 0; s < 7; ++s)
                add([=](int c, int r) { return (c + r + s) % 4 == 0; });
            break;
        case 6:  // the edge, then the middle
            // Ring 3 is lit first, then rings 0 and 1. Ring 2 stays dark in both steps.
            add([](int c, int r) { return ringOf(c, r) == middle; });
            add([](int c, int r) { return ringOf(c, r) < middle - 1; });
            break;
        default:  // three spiral arms
            for (int s = 0; s < 6; ++s) {
                add([=](int c, int r) {
                    // The offset grows with the ring, which bends the six sectors into spirals,
                    // and every second one is lit. A step adds a sixth of a turn, one whole
                    // sector, so lit and dark arms change places. The middle tile is kept dark.
                    return sectorOf(c, r, 6, 0.35f * ringOf(c, r) + twoPi * s / 6.0f) % 2 == 0 &&
                           ringOf(c, r) > 0;
                });
            }
            break;
    }
    return out;
}

/// The floor's states: 0 dark, 1 the opening, 3-19 the beam, the aim lanes from 21 and the bowling
/// lanes from 57 every nine, and the danger ranges from 93. The states between are dark.
std::vector<std::string> prawnPatterns() {
    const std::string dark = pattern([](int, int) { return false; });
    // Starting with the whole list dark means that the gaps between the groups need no filling.
    std::vector<std::string> states(139, dark);
    states[1] = pattern([](int c, int r) { return ringOf(c, r) == middle && (c + r) % 2 == 0; });
    // A wedge of an eighth of the floor, outside the inner three by three tiles, turns by a
    // sixteenth of a turn with each state. State 19 is thus 16 steps on from state 3 and points
    // the same way.
    for (int s = 3; s <= 19; ++s) {
        states[s] = pattern([=](int c, int r) {
            return ringOf(c, r) >= 2 && sectorOf(c, r, 8, twoPi * s / 16.0f) == 0;
        });
    }
    for (int lane = 0; lane < 4; ++lane) {
        // Eight states to a lane out of nine; the ninth stays dark. Lane 2 at step 3 is state 42
        // for aiming and 78 for bowling. The aim blinks with s, while the bowling pattern is the
        // same in its eight states.
        for (int s = 0; s < laneStates; ++s) {
            states[21 + 9 * lane + s] = lanePattern(lane, true, s);
            states[57 + 9 * lane + s] = lanePattern(lane, false, 0);
        }
    }
    // The ranges have 2, 2, 6, 10, 4, 7, 2 and 6 steps, which leaves one dark state before each
    // next start: 93 and 94 are used, 95 is dark, 96 begins the next. The last range fills 133 to
    // 138, the end of the list, so a longer one needs a larger list.
    constexpr int dangerStarts[] = {93, 96, 99, 106, 117, 122, 130, 133};
    for (int range = 0; range < 8; ++range) {
        int state = dangerStarts[range];
        for (const std::string& each : dangerPatterns(range)) {
            states[state++] = each;
        }
    }
    return states;
}

}  // namespace

// `middle` is a place in the world here and hides the tile index of that name. The reach is 7
// units, so lane 0, whose way is +Z, ends at z - 7.
xVec3 prawnLaneEnd(const xVec3& middle, int lane) {
    return middle - prawnLaneWay(lane) * prawnFloorReach;
}

xVec3 prawnLaneWay(int lane) {
    constexpr xVec3 ways[] = {{0, 0, 1}, {-1, 0, 0}, {0, 0, -1}, {1, 0, 0}};
    // The mask keeps the index within the four ways: lane 4 is lane 0 again, and -1 is lane 3.
    return ways[lane & 3];
}

// The same rig goes to the model and to the moves, so their bone numbers agree.
Npc& cellarPrawn(Scene& scene, const Name& name, const xVec3& ground, const PrawnArena& arena) {
    const Rig rig = prawnRig();
    const Name body = scene.model(name.text + " BODY", {prawnBody(), rig});
    NpcModel model(body, npcTypeName::prawn);
    // Its bound reaches the floor, so that a rolled bubble meets it.
    model.animatedBy(addPrawnMoves(scene, rig))
        .sphereBound(1.3f)
        .set(npcTuningKey::hitPoints, 3)
        .set(npcTuningKey::turnSpeed, 120)
        .set(prawn::tuningKey::beamFirePitch, beamPitch);
    // Set after the defaults above, so that the arena's values take their place.
    for (const auto& [key, value] : arena.tuning) {
        model.set(key, value);
    }
    const Name info = model.addTo(scene, name.text + " MODEL");
    if (arena.withRing) {
        addRingModel(scene);
    }
    if (arena.withEffects) {
        addExhaust(scene);
        addEffects(scene, prawnSounds);
    }
    return scene.npc(name, info).at(ground);
}

// The list's order is the numbering of the states, so patterns must not be moved or left out.
void prawnFloor(Scene& scene, const xVec3& middle) {
    discoFloor(scene, prawn::discoFloorName, middle, tiles, tiles, prawnPatterns());
}

// Screens share one model under the name "jumbotron", which the lambda makes; the screens differ
// in their number, place and facing.
void prawnScreen(Scene& scene, int number, const xVec3& at, float yaw) {
    const Name model = sharedModel(scene, "jumbotron", [&] {
        scene.bareTexture("jumbotron picture", Image(4, 4, rgb(0x101018)));
        const Mesh picture = plane(4.0f, 3.0f).turnedX(90).textured("jumbotron picture");
        // The frame is set back by 0.2 and is 0.3 deep, so its front lies 0.05 behind the picture
        // and the two surfaces do not flicker through each other.
        const Mesh frame = box({4.6f, 3.6f, 0.3f}).moved({0, 0, -0.2f}).painted(rgb(0x2A2A34));
        return Model(picture.unlit() + frame.unlit());
    });
    char name[24];
    // snprintf cuts the name to 23 characters and a terminator if the number makes it longer.
    std::snprintf(name, sizeof name, prawnScreenNameFormat, number);
    scene.prop(name, model).at(at).facing(yaw);
}

}  // namespace sample
