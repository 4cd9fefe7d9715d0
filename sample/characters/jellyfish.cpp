/*
 * Makes the model information of a glowing jellyfish, in a colour and a temper that are picked
 * from two tables. jellyfishModel first looks for the finished name; failing that it builds a rig,
 * skins a bell and tentacles to it, adds clips that move those same bones, and joins them with the
 * tuning values. The Bones struct carries the rig and its bone numbers from step to step, so that
 * mesh and motions agree.
 */
#include "sample/characters/jellyfish.h"

#include <cmath>
#include <numbers>

#include "authoring/anim/AnimTable.h"
#include "authoring/anim/Clip.h"
#include "authoring/art/Model.h"
#include "authoring/art/shapes.h"
#include "authoring/objects/Npc.h"
#include "foundation/math/xMath.h"
#include "npc/common/zNPCTuningKeys.h"
#include "npc/manager/zNPCTypeNames.h"
#include "render/anim/xAnimStateNames.h"

namespace sample {

using namespace authoring;

namespace {

// `name` begins the names of all that is made for the kind, so it must differ between kinds.
struct Look {
    const char* name;
    const char* type;
    Color glow;
};

/// In the order of `JellyKind`.
constexpr Look looks[] = {
    {"JELLYFISH PINK", npcTypeName::jellypink, rgb(0xFF6EC4)},
    {"JELLYFISH BLUE", npcTypeName::jellyblue, rgb(0x4C8CFF)},
};

/// The game finds the bell by number: its second and third matrices, after the root's.
struct Bones {
    Rig rig;
    int bell = 0;
    int crown = 0;
    int skirt = 0;
    int tips = 0;
};

// These places are in the model's space. They serve as the joints' positions and again as the ends
// between which the meshes are blended.
constexpr xVec3 bellCentre = {0, 0.5f, 0};
constexpr xVec3 crownTop = {0, 0.78f, 0};
constexpr xVec3 rim = {0, 0.32f, 0};
constexpr xVec3 tentacleEnd = {0, -0.45f, 0};
constexpr int tentacles = 7;

Bones jellyRig() {
    Bones bones;
    const int root = bones.rig.add("root", -1, {});
    // The bell and the crown have to be added straight after the root, as that gives them the
    // numbers 1 and 2 by which the game finds them.
    bones.bell = bones.rig.add("bell", root, bellCentre);
    bones.crown = bones.rig.add("crown", bones.bell, crownTop);
    bones.skirt = bones.rig.add("skirt", bones.bell, rim);
    bones.tips = bones.rig.add("tips", bones.skirt, tentacleEnd);
    return bones;
}

Mesh jellyBody(const Bones& bones, Color glow) {
    // The bell hangs between two bones, the skirt at its rim and the crown at its top, so pump can
    // squash it by moving the two towards each other.
    const Mesh bell = dome(0.42f, 14)
                          .scaled({1.0f, 0.95f, 1.0f})
                          .moved(rim)
                          .twoSided()
                          .boundBetween(bones.skirt, rim, bones.crown, crownTop);
    const Mesh heart = ellipsoid({0.16f, 0.12f, 0.16f}, 8).moved(bellCentre).boundTo(bones.bell);
    Mesh strands;
    for (int strand = 0; strand < tentacles; ++strand) {
        // Seven strands stand about 51 degrees apart. Each leaves the rim 0.3 from the middle and
        // ends 0.14 from it, so the fringe narrows downwards.
        const float angle = twoPi * static_cast<float>(strand) / tentacles;
        const xVec3 from = rim + xVec3{0.3f * std::sin(angle), 0, 0.3f * std::cos(angle)};
        const xVec3 to = tentacleEnd + xVec3{0.14f * std::sin(angle), 0, 0.14f * std::cos(angle)};
        strands += limb(from, 0.025f, to, 0.008f, 5)
                       .boundBetween(bones.skirt, rim, bones.tips, tentacleEnd);
    }
    return (bell + heart + strands).withMaterial({.color = glow}).unlit();
}

/// One breath of the bell: it squeezes down and springs back. `phase` runs from 0 to 1.
void pump(Pose& pose, const Bones& bones, float phase, float strength) {
    // The squeeze goes from 0 to 1 at half phase and back to 0, so the clip loops. At full
    // strength the crown sinks 0.08 and the skirt rises 0.05, which takes 0.13 off a bell 0.46
    // high.
    const float squeeze = 0.5f - 0.5f * std::cos(twoPi * phase);
    pose.move(bones.crown, {0, -0.08f * strength * squeeze, 0})
        .move(bones.skirt, {0, 0.05f * strength * squeeze, 0})
        .turnX(bones.tips, 14.0f * strength * std::sin(twoPi * phase));
}

Name addMoves(Scene& scene, const std::string& name, const Bones& bones, float stingSeconds) {
    const Rig& rig = bones.rig;
    // `name` holds both the kind and the temper, so the clips of different jellyfish in one scene
    // don't clash.
    const auto clip = [&](const char* state, float seconds, const Motion& motion) {
        return addClip(scene, name + " " + state + " CLIP", rig, seconds, motion);
    };
    AnimTable table(AnimTableBuilder::Jelly);
    table.play(animState::idle01, clip(animState::idle01, 2.4f, [&](Pose& pose, float time) {
                   pump(pose, bones, time / 2.4f, 0.6f);
               }));
    table.play(animState::move01, clip(animState::move01, 1.2f, [&](Pose& pose, float time) {
                   pump(pose, bones, time / 1.2f, 1.0f);
               }));
    table.play(animState::fidget01, clip(animState::fidget01, 1.6f, [&](Pose& pose, float time) {
                   // Half a sine wave: the bell turns 70 degrees one way by the middle of the clip
                   // and is back at rest at its end.
                   const float swirl = std::sin(std::numbers::pi_v<float> * time / 1.6f);
                   pose.turnY(bones.bell, 70.0f * swirl).turnZ(bones.tips, 25.0f * swirl);
               }));
    table.play(
        animState::bumped01, clip(animState::bumped01, 0.6f, [&](Pose& pose, float time) {
            const float squash = std::sin(std::numbers::pi_v<float> * time / 0.6f);
            pose.move(bones.crown, {0, -0.16f * squash, 0}).turnX(bones.tips, -45.0f * squash);
        }));
    table.play(animState::attack01,
               clip(animState::attack01, stingSeconds, [&](Pose& pose, float time) {
                   // The tentacles are fully out after a third of the sting, 0.5 seconds of a
                   // sting of 1.5, and stay out to the end.
                   const float reach = std::min(time / (stingSeconds / 3.0f), 1.0f);
                   // Nine shivers whatever the length: six a second in a sting of 1.5 seconds,
                   // eighteen in one of 0.5.
                   const float shiver = std::sin(twoPi * 9.0f * time / stingSeconds);
                   pose.move(bones.skirt, {0, 0.08f * reach, 0})
                       .turnX(bones.tips, 50.0f * reach + 6.0f * shiver)
                       .turnZ(bones.bell, 4.0f * shiver);
               }));
    return table.addTo(scene, name + " TABLE");
}

/// By `JellyTemper`.
struct Temper {
    const char* suffix;
    float hitPoints;
    float stingSeconds;
};
// jellyfishModel indexes this by the enum's value, so the entries must stay in the enum's order.
// The suffix keeps the two tempers' names apart, as in "JELLYFISH BLUE" and "JELLYFISH BLUE
// BROOD".
constexpr Temper tempers[] = {{"", 3.0f, 1.5f}, {" BROOD", 1.0f, 0.5f}};

}  // namespace

Name jellyfishModel(Scene& scene, JellyKind kind, JellyTemper temperKind) {
    const Look& look = looks[static_cast<int>(kind)];
    const Temper& temper = tempers[static_cast<int>(temperKind)];
    const Name name = std::string(look.name) + temper.suffix;
    // Everything below adds assets under names derived from this one, so it must not run twice in
    // a scene.
    if (scene.has(name)) {
        return name;
    }
    const Bones bones = jellyRig();
    const Name body = scene.model(name.text + " BODY", {jellyBody(bones, look.glow), bones.rig});
    // Blended by alpha, without writing depth, so that the bell doesn't hide the heart and strands
    // inside it; without culling, its far wall shows as well.
    setPipeFlags(scene, body,
                 PipeFlags()
                     .setBlend(PipeBlend::SrcAlpha, PipeBlend::InvSrcAlpha)
                     .setDepth(PipeDepth::NoWrite)
                     .setCull(PipeCull::None));
    return NpcModel(body, look.type)
        .animatedBy(addMoves(scene, name.text, bones, temper.stingSeconds))
        .set(npcTuningKey::hitPoints, temper.hitPoints)
        .set(npcTuningKey::delayFidget, 8.0f)
        .set(npcTuningKey::factorAccel, 2.0f)
        .addTo(scene, name);
}

}  // namespace sample
