/*
 * Builds a boss who rides a saucer: a rig, a mesh bound to its bones, a table of timed moves and,
 * when asked for, emitters, a bolt texture and sounds. villainBoss ties these together. It makes
 * the rig first, gives that same rig to the model and to the moves, then adds the model
 * information and places an NPC that refers to it by name. Bone numbers are the thread through it
 * all, since the rig's order, the mesh's bindings and the moves' turns depend on them. The moves
 * are functions of time alone, so no state passes from one to another.
 */
#include "sample/characters/villain.h"

#include <algorithm>
#include <cmath>

#include "authoring/ModelInfo.h"
#include "authoring/anim/AnimTable.h"
#include "authoring/anim/Clip.h"
#include "authoring/art/Image.h"
#include "authoring/art/Model.h"
#include "authoring/art/shapes.h"
#include "authoring/objects/Particles.h"
#include "bosses/villain/dorrigSounds.h"
#include "bosses/villain/dorrigTweak.h"
#include "foundation/math/xMath.h"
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

/// The bones, in the order of the rig. The game knows a bone by its matrix, which is its number
/// here plus one: the gun is matrix 21 and its muzzle 22.
enum VillainBone : int {
    // Numbers start at 0 and have to match the order of the add calls in villainRig, which makes
    // Gun 20 and Muzzle 21. A bone inserted before them would shift both, and with them the
    // matrices described above.
    Root,
    Saucer,
    Rim,
    Jet,
    Body,
    Coattail,
    Neck,
    Head,
    Brow,
    EyeLeft,
    EyeRight,
    Moustache,
    Plume,
    PlumeTip,
    ShoulderLeft,
    ArmLeft,
    HandLeft,
    ShoulderRight,
    ArmRight,
    HandRight,
    Gun,
    Muzzle,
};

/// He faces +Z; his right is +X. A short rig ends at the gun, without its muzzle.
Rig villainRig(bool whole) {
    Rig rig;
    // Positions are in the model's space, not relative to the parent. The left arm's joint at
    // {-0.45, 0.5, 0.1}, for example, is the very point where the upper arm's mesh ends in
    // villainBody, so a joint and the mesh that meets it have to be moved together.
    const auto add = [&](const char* name, int parent, const xVec3& at) {
        rig.add(name, parent, at);
    };
    add("root", -1, {});
    add("saucer", Root, {0, 0, 0});
    add("rim", Saucer, {0, 0, 0});
    add("jet", Saucer, {0, -0.25f, 0});
    add("body", Saucer, {0, 0.35f, 0});
    add("coattail", Body, {0, 0.3f, -0.3f});
    add("neck", Body, {0, 0.8f, 0});
    add("head", Neck, {0, 0.95f, 0});
    add("brow", Head, {0, 1.15f, 0.2f});
    add("eye left", Head, {-0.1f, 1.08f, 0.22f});
    add("eye right", Head, {0.1f, 1.08f, 0.22f});
    add("moustache", Head, {0, 0.95f, 0.25f});
    add("plume", Head, {0, 1.28f, -0.05f});
    add("plume tip", Plume, {0, 1.55f, -0.25f});
    add("shoulder left", Body, {-0.32f, 0.7f, 0});
    add("arm left", ShoulderLeft, {-0.45f, 0.5f, 0.1f});
    add("hand left", ArmLeft, {-0.5f, 0.3f, 0.25f});
    add("shoulder right", Body, {0.32f, 0.7f, 0});
    add("arm right", ShoulderRight, {0.42f, 0.6f, 0.2f});
    add("hand right", ArmRight, {0.45f, 0.6f, 0.35f});
    add("gun", HandRight, {0.45f, 0.62f, 0.4f});
    // The muzzle comes last, so leaving it out renumbers no other bone. No mesh or move here uses
    // it, which lets both rigs share one body and one set of moves.
    if (whole) {
        add("muzzle", Gun, {0.45f, 0.62f, 1.0f});
    }
    return rig;
}

constexpr Color coat = rgb(0x5B2C83);
constexpr Color trim = rgb(0xE8B840);
constexpr Color brass = rgb(0xC89040);
constexpr Color skin = rgb(0xF0C8A0);
constexpr Color steel = rgb(0x8894A8);
constexpr Color glow = rgb(0x80FF90);

// Pieces are modelled where they sit in the rest pose, and each is painted and bound before it
// joins pieces of another colour or bone. A new piece needs a binding of its own or has to join a
// group that is bound later, as the belly does.
Mesh villainBody() {
    Mesh saucer =
        lathe({{0.05f, -0.2f}, {0.55f, -0.12f}, {0.75f, 0.0f}, {0.6f, 0.1f}, {0.3f, 0.15f}}, 18)
            .painted(brass)
            .boundTo(Saucer);
    saucer += torus(0.72f, 0.05f, 18).painted(trim).boundTo(Rim);
    // Turned over so that the nozzle points down, with the glowing ball at its lower end. Both
    // follow Jet, so tilting that bone swings the flame along with the nozzle.
    saucer += cone(0.18f, 0.25f, 10).turnedX(180).moved({0, -0.18f, 0}).painted(steel).boundTo(Jet);
    saucer += sphere(0.1f, 8).moved({0, -0.42f, 0}).painted(glow).unlit().boundTo(Jet);
    const Mesh body = ellipsoid({0.34f, 0.42f, 0.32f}, 14).moved({0, 0.5f, 0}).painted(coat);
    const Mesh belly = ellipsoid({0.26f, 0.24f, 0.18f}, 12).moved({0, 0.45f, 0.14f}).painted(trim);
    const Mesh head = sphere(0.24f, 12).moved({0, 1.02f, 0.02f}).painted(skin).boundTo(Head);
    Mesh face = box({0.3f, 0.04f, 0.06f}).moved({0, 1.16f, 0.2f}).painted(coat).boundTo(Brow);
    for (const auto& [bone, x] : {std::pair(EyeLeft, -0.1f), {EyeRight, 0.1f}}) {
        face += sphere(0.05f, 6).moved({x, 1.08f, 0.22f}).painted(rgb(0x202020)).boundTo(bone);
    }
    face += ellipsoid({0.16f, 0.04f, 0.05f}, 8)
                .moved({0, 0.95f, 0.24f})
                .painted(rgb(0x3A2418))
                .boundTo(Moustache);
    Mesh hat = taper(0.2f, 0.16f, 0.22f, 12).moved({0, 1.2f, 0}).painted(coat).boundTo(Head);
    hat += cylinder(0.3f, 0.03f, 14).moved({0, 1.2f, 0}).painted(rgb(0x301848)).boundTo(Head);
    // The whole feather follows Plume. PlumeTip carries no mesh, so turning that bone alone would
    // show nothing.
    hat += limb({0, 1.35f, -0.05f}, 0.04f, {0, 1.55f, -0.25f}, 0.02f)
               .painted(rgb(0xE04060))
               .boundTo(Plume);
    Mesh arms = limb({-0.32f, 0.7f, 0}, 0.09f, {-0.45f, 0.5f, 0.1f}, 0.08f)
                    .painted(coat)
                    .boundTo(ShoulderLeft);
    arms += limb({-0.45f, 0.5f, 0.1f}, 0.08f, {-0.5f, 0.3f, 0.25f}, 0.07f)
                .painted(coat)
                .boundTo(ArmLeft);
    arms += sphere(0.08f, 8).moved({-0.5f, 0.3f, 0.27f}).painted(skin).boundTo(HandLeft);
    Mesh gunArm = limb({0.32f, 0.7f, 0}, 0.09f, {0.42f, 0.6f, 0.2f}, 0.08f)
                      .painted(coat)
                      .boundTo(ShoulderRight);
    gunArm += sphere(0.08f, 8).moved({0.45f, 0.6f, 0.35f}).painted(skin).boundTo(HandRight);
    // The barrel is turned to lie along +Z, the way he faces. The glowing tip at z 0.98 ends up
    // just short of the Muzzle bone at z 1.0, so the two should move together if the gun changes
    // length.
    Mesh gun = cylinder(0.06f, 0.55f, 10).turnedX(90).moved({0.45f, 0.62f, 0.42f}).painted(steel);
    gun += torus(0.08f, 0.025f, 10).turnedX(90).moved({0.45f, 0.62f, 0.8f}).painted(trim);
    gun += sphere(0.05f, 8).moved({0.45f, 0.62f, 0.98f}).painted(glow).unlit();
    gunArm += gun.boundTo(Gun);
    // The quarter turn lays the panel flat, so its lower edge at -0.4 becomes a tail that trails
    // behind him, from z -0.3 to z -0.7.
    gunArm += prism({{-0.2f, 0}, {0.2f, 0}, {0.12f, -0.4f}, {-0.12f, -0.4f}}, 0.04f)
                  .turnedX(90)
                  .moved({0, 0.45f, -0.3f})
                  .painted(coat)
                  .boundTo(Coattail);
    return saucer + (body + belly).boundTo(Body) + head + face + hat + arms + gunArm;
}

// Moves. Each is a function of time for the rig above.

void hover(Pose& pose, float time, float period) {
    // The coattail and plume run 0.7 and 1.2 radians behind the body, so they seem to drag after
    // it. The motion closes on itself after one period, so a looping clip joins without a jump
    // when its length is a whole number of periods: the taunt fits two of 0.6 into its 1.2
    // seconds.
    const float phase = twoPi * time / period;
    pose.move(Body, {0, 0.04f * std::sin(phase), 0})
        .turnZ(Rim, 4.0f * std::sin(phase))
        .turnX(Coattail, 8.0f * std::sin(phase - 0.7f))
        .turnX(Plume, 6.0f * std::sin(phase - 1.2f));
}

// The share of a move that is done, held at 0 before it and 1 after it: 0.1 seconds into a length
// of 0.4 gives 0.25. The length must not be zero.
float rise(float time, float length) {
    return std::clamp(time / length, 0.0f, 1.0f);
}

/// Rises from 0 to 1 and falls back over `length`, holding between.
float swell(float time, float length, float edge = 0.25f) {
    // With a length of 0.8 and the default edge, this gives 0.4 at 0.1 seconds, 1 from 0.25 to
    // 0.55, and 0.4 again at 0.7. A length below twice the edge never reaches 1: at 0.4 the peak
    // is 0.8.
    return std::min(std::clamp(time / edge, 0.0f, 1.0f),
                    std::clamp((length - time) / edge, 0.0f, 1.0f));
}

/// The gun arm held out level: the gun itself is left for the game to aim.
void gunOut(Pose& pose, float amount) {
    pose.turnX(ShoulderRight, -10.0f * amount).turnX(ShoulderLeft, 20.0f * amount);
}

// Each row gives a state, its length in seconds and its pose function. Moves in begin, loop and
// end parts have to meet: the beam's begin finishes with gunOut at 1, its loop holds 1 and its end
// starts from 1, and the wall's arm does the same with -80 degrees.
constexpr ClipMove villainMoves[] = {
    {animState::idle01, 2.0f, [](Pose& pose, float time, float) { hover(pose, time, 2.0f); }},
    {animState::taunt01, 1.2f,
     [](Pose& pose, float time, float length) {
         // Shakes his free fist.
         const float up = swell(time, length);
         // The fist shakes four times a second. With the arm fully up, the factor swings between
         // 0.6 and 1.4, so the forearm turns between -18 and -42 degrees.
         pose.turnZ(ShoulderLeft, -70.0f * up)
             .turnX(ArmLeft, -30.0f * up * (1.0f + 0.4f * std::sin(twoPi * 4.0f * time)));
         hover(pose, time, 0.6f);
     }},
    {animState::move, 1.0f,
     [](Pose& pose, float time, float) {
         pose.turnX(Saucer, 8.0f).turnX(Coattail, -20.0f);
         hover(pose, time, 1.0f);
     }},
    {animState::stunBegin, 0.3f,
     [](Pose& pose, float time, float length) {
         const float jolt = rise(time, length);
         pose.turnX(Saucer, -25.0f * jolt).turnX(Head, -20.0f * jolt);
     }},
    {animState::stunLoop, 0.8f,
     [](Pose& pose, float time, float) {
         // Reels, his saucer wobbling.
         const float wobble = std::sin(twoPi * time / 0.8f);
         // Sine about one axis and cosine about the other keep the two tilts a quarter cycle
         // apart, so the saucer rolls round instead of rocking along a line. The 0.8 repeats the
         // row's length and has to change with it, or the loop will jump.
         pose.turnX(Saucer, -25.0f + 10.0f * wobble)
             .turnZ(Saucer, 15.0f * std::cos(twoPi * time / 0.8f))
             .turnY(Head, 35.0f * wobble)
             .turnZ(ShoulderLeft, -50.0f)
             .turnZ(ShoulderRight, 50.0f);
     }},
    {animState::stunEnd, 0.4f,
     [](Pose& pose, float time, float length) {
         const float back = 1.0f - rise(time, length);
         pose.turnX(Saucer, -25.0f * back).turnX(Head, -10.0f * back);
     }},
    {animState::attackBeamBegin, 0.4f,
     [](Pose& pose, float time, float length) {
         gunOut(pose, rise(time, length));
         hover(pose, time, 1.0f);
     }},
    {animState::attackBeamLoop, 0.5f,
     [](Pose& pose, float time, float) {
         // The recoil shakes him a little.
         gunOut(pose, 1.0f);
         // Taking the absolute value makes each half of the sine a kick backwards, never forwards.
         // Two cycles in 0.5 seconds thus give four kicks of up to 0.02 per loop.
         pose.move(Body, {0, 0, -0.02f * std::fabs(std::sin(twoPi * 2.0f * time / 0.5f))});
         hover(pose, time, 1.0f);
     }},
    {animState::attackBeamEnd, 0.4f,
     [](Pose& pose, float time, float length) {
         gunOut(pose, 1.0f - rise(time, length));
         hover(pose, time, 1.0f);
     }},
    {animState::attackWallBegin, 0.5f,
     [](Pose& pose, float time, float length) {
         pose.turnZ(ShoulderLeft, -80.0f * rise(time, length));
     }},
    {animState::attackWallLoop, 1.0f,
     [](Pose& pose, float time, float) {
         pose.turnZ(ShoulderLeft, -80.0f).turnY(Body, 10.0f * std::sin(twoPi * time));
     }},
    {animState::attackWallEnd, 0.5f,
     [](Pose& pose, float time, float length) {
         pose.turnZ(ShoulderLeft, -80.0f * (1.0f - rise(time, length)));
     }},
    {animState::attackMissle, 0.8f,
     [](Pose& pose, float time, float length) {
         pose.turnX(ShoulderLeft, -90.0f * swell(time, length));
     }},
    {animState::attackBomb, 0.8f,
     [](Pose& pose, float time, float length) {
         // Jet hangs from Saucer, so its 30 degrees come on top of the saucer's 20 and the flame
         // leans 50 degrees at the peak.
         pose.turnX(Saucer, 20.0f * swell(time, length)).turnX(Jet, 30.0f * swell(time, length));
     }},
};

Name addVillainMoves(Scene& scene, const std::string& prefix, const Rig& rig) {
    AnimTable table(AnimTableBuilder::BossDorrig);
    playMoves(table, scene, prefix, rig, villainMoves);
    return table.addTo(scene, prefix + " TABLE");
}

// Effects.

/// A hot green core fading to a soft rim across v.
Color boltPicture(float, float v) {
    // Distance from the middle line, 0 at v 0.5 and 1 at either edge; u is ignored, so the bolt
    // looks the same along its length. At v 0.4 the distance is 0.2, the core 0.5 and the rim 0.8,
    // so the alpha is the larger of 0.5 and 0.64.
    const float across = std::fabs(v - 0.5f) * 2.0f;
    const float core = std::clamp(1.0f - across * 2.5f, 0.0f, 1.0f);
    const float rim = std::clamp(1.0f - across, 0.0f, 1.0f);
    return mix(rgb(0x40FF70, rim * 0.8f), rgb(0xF0FFF0), core).withAlpha(std::max(core, rim * rim));
}

void addVillainEmitters(Scene& scene) {
    // The texture and emitter names are fixed, not built from the villain's name. A second villain
    // in the same scene would ask for them again unless its look turns withEffects off.
    scene.bareTexture(dorrig::boltTexture, Image::painted(64, 16, boltPicture));
    // The explicit reference return matters: the settings chained on below must reach the scene's
    // own emitter, and a plain lambda would return a copy.
    const auto fired = [&](const char* name, const char* system) -> Emitter& {
        return scene.emitter(name, system).off();
    };
    fired(villainEmitterNames[0], particles::glows)
        .rate(80)
        .life({0.2f, 0.35f})
        .size(0.25f, 0.05f)
        .color(rgb(0xC0FFC8), rgb(0x40FF70, 0))
        .velocity({0, 0.6f, 0}, 180);
    fired(villainEmitterNames[1], particles::sparks)
        .rate(60)
        .life({0.25f, 0.5f})
        .size(0.08f)
        .color(rgb(0xF0FFB0), rgb(0x60E040, 0))
        .velocity({0, 4, 0}, 150);
    fired(villainEmitterNames[2], particles::glows)
        .rate(90)
        .life({0.15f, 0.3f})
        .size(0.45f, 0.1f)
        .color(rgb(0xD0FFE0), rgb(0x30C060, 0))
        .velocity({0, 1, 0}, 120);
}

// clang-format off
const Effect villainSounds[] = {
    {dorrigSound::rgWhirr2Loop,    {{hum, 0, 1, 140}, {wind, 0, 1, 900, 0, .3f}}, .3f, 1},
    {dorrigSound::ghostplatFall,   {{whistle, 0, .5f, 900, -14}, {thud, .45f, .25f, 90}}, .6f},
    {dorrigSound::rgLaserAlt,      {{beep, 0, .12f, 1800, -10}, {crackle, 0, .1f, 5000, 0, .4f}}, .5f},
    {dorrigSound::laserSmFireLoop, {{hum, 0, .5f, 660}, {hum, 0, .5f, 990, 0, .4f}}, .25f, .5f},
    {dorrigSound::rgPfft,          {{burst, 0, .15f, 1200}, {whoosh, 0, .2f, 700, -5, .5f}}, .5f},
    {dorrigSound::laserMedPwrup1,  {{whistle, 0, .5f, 300, 19}, {hum, 0, .5f, 220, 12, .5f}}, .5f},
};
// clang-format on

}  // namespace

Npc& villainBoss(Scene& scene, const Name& name, const xVec3& position, const VillainLook& look) {
    // The model and the clips must be made from the same rig, or the moves would turn bones by
    // numbers that the body doesn't share.
    const Rig rig = villainRig(look.wholeRig);
    const Name body = scene.model(name.text + " BODY", {villainBody(), rig});
    NpcModel model(body, npcTypeName::bossdorrig);
    // Small enough that his own bolts, tested from 2 past the muzzle, never meet him.
    model.animatedBy(addVillainMoves(scene, name.text, rig))
        .sphereBound(0.6f)
        .set(dorrig::tuningKey::arenaCenter, look.arenaCentre);
    // These come after the arena's centre and before addTo, which takes the finished settings into
    // the scene.
    for (const auto& [key, value] : look.tuning) {
        model.set(key, value);
    }
    const Name info = model.addTo(scene, name.text + " MODEL");
    if (look.withEffects) {
        addVillainEmitters(scene);
        addEffects(scene, villainSounds);
    }
    return scene.npc(name, info).at(position);
}

}  // namespace sample
