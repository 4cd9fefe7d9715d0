/*
 * Builds a jellyfish boss and the striped curtain that hangs round it, wholly from code: rig,
 * meshes, animation clips, emitters, sounds and tuning. `bathhouseJellyfish` picks either the full
 * rig or a single bone, shapes the body parts on it, gathers them into one NPC model with an
 * animation table and tuning, and places the NPC in the scene. The rig, the meshes and the moves
 * all read the same height constants and the same table of tentacle bones, so a change to one of
 * those numbers shifts the three together. `showerCurtain` stands apart from the boss and adds its
 * panels as one prop.
 */
#include "sample/characters/medusor.h"

#include <algorithm>
#include <cmath>

#include "authoring/ModelInfo.h"
#include "authoring/anim/AnimTable.h"
#include "authoring/anim/Clip.h"
#include "authoring/art/Image.h"
#include "authoring/art/Model.h"
#include "authoring/art/shapes.h"
#include "authoring/objects/Particles.h"
#include "authoring/objects/Prop.h"
#include "bosses/base/bossTuningKeys.h"
#include "bosses/jellyfish/medusorSounds.h"
#include "bosses/jellyfish/medusorTweak.h"
#include "effects/emitters/zEmitterNames.h"
#include "foundation/math/xMath.h"
#include "npc/common/zNPCTuningKeys.h"
#include "npc/manager/zNPCTypeNames.h"
#include "render/anim/xAnimStateNames.h"
#include "sample/audio/Effect.h"
#include "sample/audio/timbres.h"
#include "sample/characters/clipMoves.h"
#include "sample/resident/particles.h"

namespace sample {
namespace {

using namespace authoring;
using namespace timbres;

/// The rig's bones. The game knows a bone by its matrix, which is its number here plus one: the
/// bell's middle is matrix 2, and the tentacles' bones are the matrices that its table names.
/// The fillers only keep those numbers where the game expects them.
enum MedusorBone : int { Root, Bell, Crown, Rim };

constexpr int tentacleCount = 7;
constexpr int bonesPerTentacle = 4;

/// Each tentacle's bones, root to tip, as rig numbers: the game's matrices less one.
constexpr int tentacleBones[tentacleCount][bonesPerTentacle] = {
    {19, 20, 21, 22}, {15, 16, 17, 18}, {28, 29, 30, 31}, {4, 7, 8, 10},
    {32, 35, 36, 38}, {11, 12, 13, 14}, {23, 24, 25, 27},
};
// One more than the highest number in `tentacleBones`, which is 38. A tentacle bone with a higher
// number needs this raised too, since `medusorRig` uses it to size the arrays that it indexes by
// bone.
constexpr int boneCount = 39;

/// At rest the bell hovers this high over the root, and in a slam it comes down by `slamDrop`.
constexpr float bellHeight = 4.8f;
// Takes the rim, at 4.2 in the rest pose, exactly to height 0, while the bell's middle stops at
// 4.8 - 4.2 = 0.6.
constexpr float slamDrop = 4.2f;
// The rim and crown heights are measured from the root, like `bellHeight`, and not from the bell
// bone that they hang from.
constexpr float rimHeight = 4.2f;
constexpr float crownHeight = 6.6f;
constexpr float bellRadius = 2.2f;
/// The bound reaches the floor round the lowered bell, and no lower than 2 while it hovers.
constexpr float boundRadius = 2.7f;

// Where one joint of a tentacle rests. The seven tentacles share one profile and differ only in
// the angle at which it is set round the bell.
struct TentacleJoint {
    float out;  ///< From the vertical axis.
    float height;
};
constexpr TentacleJoint tentacleJoints[bonesPerTentacle] = {
    {1.55f, 4.1f}, {1.75f, 3.0f}, {1.85f, 1.9f}, {1.9f, 0.8f}};

// In radians, from +Z toward +X. Tentacle 0 points to the front, and each one after it is a
// seventh of a circle further on, about 51 degrees.
float tentacleAngle(int tentacle) {
    return twoPi * static_cast<float>(tentacle) / tentacleCount;
}

// The rest position of a joint, measured from the root. The rig places its bones here and
// `tentacles` ends its limbs here, so the mesh bends exactly at the bones.
xVec3 tentaclePoint(int tentacle, int joint) {
    const float angle = tentacleAngle(tentacle);
    const TentacleJoint& at = tentacleJoints[joint];
    return {at.out * std::sin(angle), at.height, at.out * std::cos(angle)};
}

/// Turning a tentacle's root about this lifts it outward.
xVec3 splayAxis(int tentacle) {
    // The axis is level and at right angles to the tentacle's outward direction. Tentacle 0 points
    // along +Z, for instance, and its axis is (-1, 0, 0).
    const float angle = tentacleAngle(tentacle);
    return {-std::cos(angle), 0.0f, std::sin(angle)};
}

// Fills parents and places by bone number first and adds the bones afterwards, because the
// tentacles' numbers do not run in order through the rig. Each parent has a lower number than its
// child, so it is already in the rig when the child is added. Keep that so when changing
// `tentacleBones`.
Rig medusorRig() {
    int parentOf[boneCount] = {};
    xVec3 placeOf[boneCount] = {};
    parentOf[Root] = -1;
    parentOf[Bell] = Root;
    placeOf[Bell] = {0, bellHeight, 0};
    parentOf[Crown] = Bell;
    placeOf[Crown] = {0, crownHeight, 0};
    parentOf[Rim] = Bell;
    placeOf[Rim] = {0, rimHeight, 0};
    // A filler hangs from the bone before it, where that bone is.
    for (int bone = Rim + 1; bone < boneCount; ++bone) {
        // The tentacle bones get this parent too for now. The next loop replaces it with the rim
        // or the joint above.
        parentOf[bone] = bone - 1;
    }
    for (int tentacle = 0; tentacle < tentacleCount; ++tentacle) {
        for (int joint = 0; joint < bonesPerTentacle; ++joint) {
            const int bone = tentacleBones[tentacle][joint];
            // The chain follows the table's row and skips the fillers: in the row 4, 7, 8, 10,
            // bone 7 hangs from 4 and not from filler 6.
            parentOf[bone] = joint == 0 ? Rim : tentacleBones[tentacle][joint - 1];
            placeOf[bone] = tentaclePoint(tentacle, joint);
        }
    }
    for (int bone = Rim + 1; bone < boneCount; ++bone) {
        // Only fillers are still at the origin here, since every tentacle joint has a height above
        // 0. Going upward matters where fillers follow one another: 5 takes its place from 4, and
        // then 6 takes it from 5.
        if (parentOf[bone] == bone - 1 && placeOf[bone] == xVec3{}) {
            placeOf[bone] = placeOf[bone - 1];
        }
    }
    Rig rig;
    for (int bone = 0; bone < boneCount; ++bone) {
        // Bones are added in the order of their numbers, so that a bone's place in the rig agrees
        // with the number that the meshes and moves use for it.
        rig.add("bone " + std::to_string(bone), parentOf[bone], placeOf[bone]);
    }
    return rig;
}

constexpr Color restingPink = rgb(0xF4B8D4);
constexpr Color angryPink = rgb(0xE8487E);
constexpr Color tentacleGlow = rgb(0xFF8CC8);
constexpr Color capBlue = rgb(0x9CD8F0);

// The dome is bound between rim and crown, so it flattens when `pump` brings the two together. The
// skirt follows the rim alone and keeps its shape.
Mesh bell(Color color) {
    const Mesh top = authoring::dome(bellRadius, 18)
                         .scaled({1.0f, 0.85f, 1.0f})
                         .moved({0, rimHeight, 0})
                         .painted(color)
                         .boundBetween(Rim, {0, rimHeight, 0}, Crown, {0, crownHeight, 0});
    const Mesh skirt = torus(bellRadius - 0.1f, 0.18f, 20)
                           .moved({0, rimHeight, 0})
                           .painted(color * 0.85f)
                           .boundTo(Rim);
    return top + skirt;
}

/// Eyes on the front of the bell, at +Z.
Mesh sleepingFace() {
    Mesh lids;
    for (const float x : {-0.55f, 0.55f}) {
        lids += ellipsoid({0.28f, 0.06f, 0.08f}, 8).moved({x, 5.2f, 1.85f});
    }
    return lids.painted(rgb(0x5A2A48)).boundTo(Bell);
}

// The pupils sit a little closer together than the eyes and further forward, so that they show in
// front of the yellow. Each brow is turned before it is moved, and so tilts about its own middle;
// the two tilt opposite ways.
Mesh angryFace() {
    Mesh eyes;
    for (const float x : {-0.55f, 0.55f}) {
        eyes += ellipsoid({0.3f, 0.34f, 0.12f}, 10).moved({x, 5.15f, 1.84f}).painted(rgb(0xFFF6A0));
        eyes += sphere(0.13f, 8).moved({x * 0.9f, 5.05f, 1.97f}).painted(rgb(0x2A0A20));
        eyes += box({0.5f, 0.09f, 0.1f})
                    .turnedZ(x < 0 ? -20.0f : 20.0f)
                    .moved({x, 5.6f, 1.82f})
                    .painted(rgb(0x5A1030));
    }
    return eyes.unlit().boundTo(Bell);
}

/// Frilly, with white spots: it wears it in the shower.
Mesh showerCap() {
    Mesh cap = authoring::dome(bellRadius * 0.95f, 16)
                   .scaled({1.0f, 0.55f, 1.0f})
                   .moved({0, 5.45f, 0})
                   .painted(capBlue);
    // The frill has the radius of the cap's edge and the same height, and so covers that edge.
    cap += torus(bellRadius * 0.95f, 0.12f, 24).moved({0, 5.45f, 0}).painted(rgb(0xFFFFFF));
    for (int spot = 0; spot < 8; ++spot) {
        const float angle = twoPi * static_cast<float>(spot) / 8.0f;
        cap += sphere(0.14f, 6)
                   .moved({1.45f * std::sin(angle), 6.1f, 1.45f * std::cos(angle)})
                   .painted(rgb(0xFFFFFF));
    }
    return cap.boundTo(Crown);
}

// Three limbs to a tentacle, each bound between the bones at its ends. They taper from 0.16 to
// 0.12, 0.08 and 0.04, each starting as thick as the one above it ends, so no step shows at a
// joint.
Mesh tentacles() {
    Mesh all;
    for (int tentacle = 0; tentacle < tentacleCount; ++tentacle) {
        for (int joint = 0; joint + 1 < bonesPerTentacle; ++joint) {
            const xVec3 from = tentaclePoint(tentacle, joint);
            const xVec3 to = tentaclePoint(tentacle, joint + 1);
            const float thick = 0.16f - 0.04f * static_cast<float>(joint);
            all += limb(from, thick, to, thick - 0.04f, 6)
                       .boundBetween(tentacleBones[tentacle][joint], from,
                                     tentacleBones[tentacle][joint + 1], to);
        }
    }
    return all.painted(tentacleGlow).unlit();
}

// Moves.

float clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Eases from 0 to 1, starting and stopping gently; 0.25 gives about 0.16. Values outside the range
// are held at the ends, which lets a move pass a share that has not begun yet or is already over.
float smooth(float t) {
    const float clamped = clamp01(t);
    return clamped * clamped * (3.0f - 2.0f * clamped);
}

// Swings each tentacle at its root and again, less far, at its third joint, which trails by one
// radian so that the motion seems to run down the tentacle. The step of 0.9 radians between
// neighbours keeps them from swinging in unison.
void sway(Pose& pose, float time, float period, float degrees) {
    for (int tentacle = 0; tentacle < tentacleCount; ++tentacle) {
        const float phase = twoPi * time / period + 0.9f * static_cast<float>(tentacle);
        pose.turn(tentacleBones[tentacle][0], splayAxis(tentacle), degrees * std::sin(phase));
        pose.turn(tentacleBones[tentacle][2], splayAxis(tentacle),
                  0.6f * degrees * std::sin(phase - 1.0f));
    }
}

/// The tentacles lifted outward by `degrees`, lying on the floor at about 95.
void splay(Pose& pose, float degrees) {
    for (int tentacle = 0; tentacle < tentacleCount; ++tentacle) {
        pose.turn(tentacleBones[tentacle][0], splayAxis(tentacle), degrees);
    }
}

// One squeeze for each whole step of `phase`: none at 0, full at 0.5, none again at 1. The crown
// sinks and the rim rises, and the tentacles, which hang from the rim, rise with it.
void pump(Pose& pose, float phase, float strength) {
    const float squeeze = 0.5f - 0.5f * std::cos(twoPi * phase);
    pose.move(Crown, {0, -0.35f * strength * squeeze, 0})
        .move(Rim, {0, 0.2f * strength * squeeze, 0});
}

/// Down in a slam: the bell on the floor and the tentacles flat round it.
void lyingLow(Pose& pose, float share, float time) {
    // The rim and the tentacles hang from the bell bone, so this one move carries them down as
    // well. A `share` of 0 gives the rest pose and 1 the full slam.
    pose.move(Bell, {0, -slamDrop * share, 0});
    splay(pose, 95.0f * share);
    sway(pose, time, 0.5f, 4.0f * share);
}

// The one list of the boss's states, each with its clip's length and the function that poses it at
// a given time. `addStillMoves` reads its states from here too, so a row added here reaches both
// animation tables.
constexpr ClipMove medusorMoves[] = {
    {animState::idle01, 2.4f,
     [](Pose& pose, float time, float length) {
         pose.move(Bell, {0, 0.15f * std::sin(twoPi * time / length), 0});
         pump(pose, time / length, 0.5f);
         sway(pose, time, length, 8.0f);
     }},
    {animState::idle02, 1.8f,
     [](Pose& pose, float time, float length) {
         // A twirl.
         pose.turnY(Bell, 360.0f * smooth(time / length));
         // Half a sine wave, so the tentacles swing out to 30 degrees at mid-clip and are back by
         // the end, when the bell has finished its full turn.
         splay(pose, 30.0f * std::sin(0.5f * twoPi * time / length));
     }},
    {animState::idle03, 1.6f,
     [](Pose& pose, float time, float length) {
         // Two quick pumps, bouncing.
         pump(pose, 2.0f * time / length, 1.2f);
         // The bounce peaks at a quarter and three quarters of the clip, just when the two
         // squeezes are at their fullest.
         pose.move(Bell, {0, 0.4f * std::fabs(std::sin(twoPi * time / length)), 0});
         sway(pose, time, 0.8f, 12.0f);
     }},
    {animState::taunt01, 1.5f,
     [](Pose& pose, float time, float length) {
         // Runs from 0 up to 1 and back to 0, and scales everything below, so the taunt starts and
         // ends in the rest pose.
         const float up = std::sin(0.5f * twoPi * time / length);
         splay(pose, 70.0f * up);
         sway(pose, time, 0.3f, 15.0f * up);
         pose.move(Bell, {0, 0.5f * up, 0});
     }},
    {animState::attackWindup01, 0.8f,
     [](Pose& pose, float time, float length) {
         // It rises a little, and drops.
         const float share = time / length;
         // The rise takes the first 35 hundredths of the clip and the drop takes the rest;
         // `smooth` holds each at its end value outside its own stretch.
         const float rise = 0.6f * smooth(share / 0.35f);
         const float drop = smooth((share - 0.35f) / 0.65f);
         // The rise is faded out as the drop comes in. At a share of 0.35 the bell is up by 0.6,
         // at 0.675 it is down by 1.8, and at 1 it is down by the whole 4.2, where `lyingLow`
         // holds it in the attack that follows.
         pose.move(Bell, {0, rise * (1.0f - drop) - slamDrop * drop, 0});
         // The tentacles first draw inward by 20 degrees, then sweep out to the 95 of `lyingLow`,
         // so the next pose differs only by its slight sway.
         splay(pose, 95.0f * drop - 20.0f * (1.0f - drop) * smooth(share / 0.35f));
     }},
    {animState::attack01, 1.0f, [](Pose& pose, float time, float) { lyingLow(pose, 1.0f, time); }},
    {animState::attackLoop01, 1.2f,
     [](Pose& pose, float time, float) {
         lyingLow(pose, 1.0f, time);
         pump(pose, time / 0.6f, 0.4f);
     }},
    {animState::attackEnd01, 1.5f,
     [](Pose& pose, float time, float length) {
         // The slam pose undone: the share runs from 1 to 0, and the drop, the splay and the sway
         // fade out together.
         lyingLow(pose, 1.0f - smooth(time / length), time);
     }},
    {animState::damage01, 1.0f,
     [](Pose& pose, float time, float length) {
         // Six shakes whose reach shrinks evenly to nothing by the end of the clip.
         const float shake = std::sin(twoPi * 6.0f * time / length) * (1.0f - time / length);
         pose.move(Bell, {0.25f * shake, 0, 0}).turnZ(Bell, 10.0f * shake);
         pump(pose, time / length, 1.0f);
     }},
    {animState::spawnKids01, 1.6f,
     [](Pose& pose, float time, float length) {
         pump(pose, time / length, 1.4f);
         // The same curve as the squeeze in `pump`, so the tentacles are widest, at 35 degrees,
         // when the bell is flattest.
         splay(pose, 35.0f * (0.5f - 0.5f * std::cos(twoPi * time / length)));
     }},
};

// The rig must be the one from `medusorRig`, since the moves turn bones by its numbers. The name
// of the finished table is returned for the model to use.
Name addMedusorMoves(Scene& scene, const std::string& name, const Rig& rig) {
    AnimTable table(AnimTableBuilder::Medusor);
    playMoves(table, scene, name, rig, medusorMoves);
    return table.addTo(scene, name + " TABLE");
}

/// Every state, without a move: for a rig that lacks the bones the moves turn.
Name addStillMoves(Scene& scene, const std::string& name, const Rig& rig) {
    AnimTable table(AnimTableBuilder::Medusor);
    // One clip that leaves the pose untouched serves every state in the list.
    const Name still = addClip(scene, name + " STILL", rig, 1.0f, [](Pose&, float) {});
    for (const ClipMove& move : medusorMoves) {
        table.play(move.state, still);
    }
    return table.addTo(scene, name + " TABLE");
}

// Effects.

void addMedusorEmitters(Scene& scene) {
    // Each emitter begins switched off, and is handed back so that its look can be set in the same
    // statement.
    const auto fired = [&](const char* name, const char* system) -> Emitter& {
        return scene.emitter(name, system).off();
    };
    fired(emitterName::qmSpawn, particles::bubbles)
        .life({0.8f, 1.4f})
        .size(0.35f, 0.1f)
        .color(rgb(0xFFC8E8, 0.9f), rgb(0xFF80C0, 0))
        .velocity({0, 6, 0}, 80);
    fired(emitterName::qmZap, particles::sparks)
        .life({0.2f, 0.4f})
        .size(0.1f)
        .color(rgb(0xFFFFC4), rgb(0xFFE060, 0))
        .velocity({0, 1, 0}, 180);
    fired(emitterName::qmShockRing, particles::sparks)
        .life({0.3f, 0.6f})
        .size(0.22f, 0.05f)
        .color(rgb(0xC8FFFF), rgb(0x40C0FF, 0))
        .velocity({0, 3, 0}, 60);
    fired(emitterName::qmThumpRing, particles::glows)
        .shape(EmitterShape::CircleEdge, xPECircle{1.0f, 6.0f})
        .life({0.4f, 0.6f})
        .size(0.6f, 0.2f)
        .color(rgb(0xFFD8F0, 0.9f), rgb(0xFF90D0, 0))
        .velocity({0, 1, 0}, 10);
}

// clang-format off
const Effect medusorSounds[] = {
    {medusorSound::qmPulseupdown, {{hum, 0, 1.5f, 220, 2, .5f}, {hum, 1.5f, 1.5f, 247, -2, .5f},
                                    {crackle, 0, 3, 3000, 0, .15f}}, .4f, 3},
    {medusorSound::qmOsc,         {{hum, 0, 2, 110, 0, .6f}, {whistle, 0, 2, 660, 1, .1f}}, .35f, 2},
    {medusorSound::qmMov,         {{bubble, 0, 1.2f, 180, 4, .5f}, {wind, 0, 1.2f, 400, 0, .3f}}, .3f, 1.2f},
    {medusorSound::qmGrunt,       {{thud, 0, .3f, 140, -5}, {hum, 0, .35f, 120, -3, .5f}}, .7f},
    {medusorSound::qmCharge,      {{hum, 0, 1, 160, 12, .7f}, {crackle, 0, 1, 2500, 0, .5f}}, .6f},
    {medusorSound::qmCheer,       {{whistle, 0, .25f, 520, 5}, {whistle, .25f, .3f, 700, 4}}, .5f},
    {medusorSound::qmLand1,       {{thud, 0, .4f, 90, -6}, {bubble, .05f, .3f, 300, -8, .5f}}, .8f},
    {medusorSound::qmLand2,       {{thud, 0, .45f, 80, -7}, {bubble, .05f, .35f, 260, -9, .5f}}, .8f},
    {medusorSound::qmRise,        {{bubble, 0, 1.2f, 200, 12, .6f}, {wind, 0, 1.2f, 500, 5, .3f}}, .5f},
    {medusorSound::qmTaunt,       {{whistle, 0, .2f, 600, 3}, {whistle, .25f, .2f, 500, -3},
                                    {whistle, .5f, .3f, 700, 5}}, .5f},
    {medusorSound::qmPulse,       {{crackle, 0, .6f, 1800, 0, .8f}, {burst, 0, .3f, 400, -8, .6f}}, .8f},
};
// clang-format on

/// A sheer curtain: the fight's camera stands well out behind a hero in the cubicle, and sees him
/// through whichever panel hangs between them, as through the two that the fight fades. Its panels
/// are drawn from both sides as they stand.
constexpr float curtainOpacity = 0.4f;

/// One panel of the curtain, hanging in pleats round the cubicle between two shares of a full
/// circle (from +Z toward +X).
Mesh curtainPanel(float radius, float fromTurns, float toTurns, Color stripe) {
    constexpr int columns = 24;
    constexpr int rows = 4;
    constexpr float pleats = 5.0f;
    const Mesh panel = sheet(columns, rows, [=](float u, float v) {
        // `u` runs along the panel and `v` up it, from 0.4 to 7.4 above the centre. For a panel
        // from 0.1 to 0.3 turns, the middle is at 0.2, or 72 degrees.
        const float angle = twoPi * (fromTurns + (toTurns - fromTurns) * u);
        // A whole number of pleats brings the wave back to zero at both edges, so panels that
        // share an edge meet at exactly `radius`.
        const float out = radius + 0.15f * std::sin(twoPi * pleats * u);
        return xVec3{out * std::sin(angle), 0.4f + 7.0f * v, out * std::cos(angle)};
    });
    const Mesh painted = panel.paintedBy([=](const xVec3& at, const xVec3&) {
        const float height = std::fmod(at.y, 1.0f);
        return height < 0.5f ? stripe : rgb(0xF8FCFF);
    });
    const Mesh sheer = painted.withMaterial(
        {.texture = std::string(paletteTexture), .color = rgb(0xFFFFFF, curtainOpacity)});
    return sheer;
}

/// Five panels. The second and fourth hang between the camera and the boss, either side of the
/// gap at the south by which the player comes in.
}  // namespace

// Adds the first `count` panels as one model, at most the five listed. The model names are fixed
// and not built from an argument.
void showerCurtain(Scene& scene, const xVec3& centre, float radius, int count) {
    struct Panel {
        float from;
        float to;
    };
    // A smaller count drops panels from the end of this list: three cover the circle from -0.1 to
    // 0.45 turns without a break. With all five, the opening from 0.45 to 0.55 lies at -Z,
    // opposite the first panel.
    constexpr Panel panels[] = {
        {-0.1f, 0.1f}, {0.1f, 0.3f}, {0.3f, 0.45f}, {0.75f, 0.9f}, {0.55f, 0.7f}};
    // Depth is tested but not written, so that a panel drawn early does not hide another that is
    // drawn later behind it.
    const PipeFlags seeThrough = PipeFlags()
                                     .setBlend(PipeBlend::SrcAlpha, PipeBlend::InvSrcAlpha)
                                     .setDepth(PipeDepth::NoWrite)
                                     .setCull(PipeCull::None);
    ModelInfo info;
    for (int index = 0; index < std::min(count, static_cast<int>(std::size(panels))); ++index) {
        const Panel& panel = panels[index];
        const Name model = scene.model("SHOWER CURTAIN PANEL " + std::to_string(index),
                                       {curtainPanel(radius, panel.from, panel.to, rgb(0x7FD0E8))});
        setPipeFlags(scene, model, seeThrough);
        // The first panel is the base part, and the later ones share its place in the model, so
        // its entry must come first.
        info.parts.push_back({model, index == 0 ? Flags<ModelFlag>{} : ModelFlag::ShareParent});
    }
    const Name curtain = addModelInfo(scene, "SHOWER CURTAIN MODEL", info);
    // The first panel takes its opacity from the prop, the others from their material.
    scene.prop(medusor::curtainName, curtain)
        .at(centre)
        .tinted(rgb(0xFFFFFF, curtainOpacity))
        .passable();
}

// `look` decides how much of the boss is built: its skeleton, its number of parts, its effects and
// its tuning. The models, clips and table take their names from `name`, while the emitters and
// sounds have fixed names whatever the boss is called.
Npc& bathhouseJellyfish(Scene& scene, const Name& name, const xVec3& home,
                        const MedusorLook& look) {
    const bool whole = look.skeleton == MedusorSkeleton::Whole;
    const Rig rig = whole ? medusorRig() : Rig{{{"root", -1, {}}}};
    const auto part = [&](const char* which, const Mesh& mesh) {
        // The meshes are bound to the full rig's bone numbers. With the one-bone rig they are
        // bound again to the root, the only bone there is.
        return scene.model(name.text + " " + which, {whole ? mesh : mesh.boundTo(Root), rig});
    };
    // The order counts: the first is the base part, and `look.modelParts` keeps parts from the
    // front, so 3 leaves out the fringe. All four are added to the scene as models whatever the
    // number.
    const Name parts[] = {part("RESTING", bell(restingPink) + sleepingFace()),
                          part("CAP", showerCap()), part("FIGHTING", bell(angryPink) + angryFace()),
                          part("FRINGE", tentacles())};

    NpcModel model(parts[0], npcTypeName::medusor);
    // Starts at 1 because the resting bell is already in the model. A count of 1 or less leaves it
    // alone there, and one above 4 stops at the last part.
    for (int index = 1; index < std::min(look.modelParts, static_cast<int>(std::size(parts)));
         ++index) {
        model.with({parts[index], ModelFlag::ShareParent});
    }
    model
        .animatedBy(whole ? addMedusorMoves(scene, name.text, rig)
                          : addStillMoves(scene, name.text, rig))
        .set(npcTuningKey::boundMainIsBox, 0.0f)
        .set(npcTuningKey::boundMainExtent, {boundRadius, 0.0f, 0.0f})
        .set(npcTuningKey::boundMainCenter, {0.0f, 0.0f, 0.0f})
        .set(medusor::tuningKey::maxLife, 3.0f)
        .set(npcTuningKey::moveSpeed, 3.0f)
        .set(npcTuningKey::factorAccel, 4.0f)
        .set(npcTuningKey::turnSpeed, 120.0f)
        .set(bossTuningKey::moveRadius, 12.0f);
    // Comes after the settings above, so a look that names one of the same keys has its value set
    // last.
    for (const auto& [key, value] : look.tuning) {
        model.set(key, value);
    }
    const Name info = model.addTo(scene, name.text + " MODEL");
    if (look.withEffects) {
        addMedusorEmitters(scene);
        addEffects(scene, medusorSounds);
    }
    return scene.npc(name, info).at(home).knownAs(npcModelName::medusorBind);
}

}  // namespace sample
