/*
 * Builds three kinds of enemy robot and places them: a band of rubber tubes, a floating oil drum
 * in a bubble, and a machine with lamps and smoke. The placing functions at the end ask for a
 * model by name, and the model functions make it with its meshes, clips and tuning on first use.
 * The tubes and the drum share a rig of two bones and a list of moves, while the machine has its
 * own. Extra models hang in a chain behind each body and follow its body bone, so they are
 * modelled about that bone and their order in the chain counts.
 */
#include "sample/characters/machines.h"

#include <cmath>
#include <span>

#include "authoring/ModelInfo.h"
#include "authoring/anim/AnimTable.h"
#include "authoring/anim/Clip.h"
#include "authoring/art/Image.h"
#include "authoring/art/Model.h"
#include "authoring/art/shapes.h"
#include "authoring/objects/Particles.h"
#include "effects/emitters/zEmitterNames.h"
#include "foundation/math/xMath.h"
#include "npc/common/zNPCTuningKeys.h"
#include "npc/fx/zNPCTextureNames.h"
#include "npc/manager/zNPCTypeNames.h"
#include "render/anim/xAnimStateNames.h"
#include "sample/art/colors.h"
#include "sample/characters/clipMoves.h"
#include "sample/characters/lassoGuide.h"
#include "sample/resident/particles.h"
#include "world/flow/zFrameClock.h"

namespace sample {
namespace {

using namespace authoring;

constexpr Color rubber = rgb(0xE0A030);
constexpr Color rubberDark = rgb(0x8A5A20);
constexpr Color tin = rgb(0x9AA6B4);
constexpr Color rivet = rgb(0x3C4250);
constexpr Color bulb = rgb(0xFFE46A);
constexpr Color oilDrum = rgb(0x2A3A48);
constexpr Color iron = rgb(0x4E5262);
constexpr Color furnace = rgb(0xB0402A);

/// The tubes' and the Dodav's rig: a root, and a body that carries everything.
enum SmallBone : int { SmallRoot, SmallBody };
/// The matrix of the body, which the props follow.
constexpr u8 bodyMatrix = SmallBody + 1;

// The body's pivot lies 0.5 over the root. Every turn in the moves below goes about that point,
// and props are placed relative to it.
Rig smallRig() {
    return {{{"root", -1, {}}, {"body", SmallRoot, {0, 0.5f, 0}}}};
}

// Stays at 1 once the length is over, so a move holds its last pose. `length` must be more than 0.
float share(float time, float length) {
    return std::clamp(time / length, 0.0f, 1.0f);
}

// Loops without a jump if the clip holds whole periods, as both callers see to: 3.0 seconds at
// 1.5, and 0.6 at 0.3, are two bobs each.
void bob(Pose& pose, float time, float period, float height) {
    pose.move(SmallBody, {0, height * std::sin(twoPi * time / period), 0});
}

void spinAbout(Pose& pose, float time, float length) {
    pose.turnY(SmallBody, 360.0f * share(time, length));
}

// Two swings a second, however long the clip is. The unnamed last argument is the length, which is
// there to fit the signature that ClipMove expects.
void wobble(Pose& pose, float time, float) {
    pose.turnZ(SmallBody, 12.0f * std::sin(twoPi * time * 2.0f));
}

/// What every robot's table plays, for the tubes and the Dodav.
constexpr ClipMove robotMoves[] = {
    // A beaten slave's float flies off for two of these.
    {animState::idle01, 3.0f, [](Pose& pose, float time, float) { bob(pose, time, 1.5f, 0.05f); }},
    {animState::move01, 0.6f, [](Pose& pose, float time, float) { bob(pose, time, 0.3f, 0.06f); }},
    {animState::fidget01, 1.0f, wobble},
    {animState::notice01, 0.5f,
     [](Pose& pose, float time, float length) {
         // Half a sine wave, so the body hops 0.2 up and is down again as the clip ends.
         pose.move(SmallBody, {0, 0.2f * std::sin(twoPi * 0.5f * share(time, length)), 0});
     }},
    {animState::taunt01, 1.0f, wobble},
    {animState::attack01, 1.0f, spinAbout},
    {animState::hurtKnock01, 0.5f,
     [](Pose& pose, float time, float length) {
         pose.turnX(SmallBody, 360.0f * share(time, length));
     }},
    {animState::hurtBash01, 0.5f,
     [](Pose& pose, float time, float length) {
         pose.turnZ(SmallBody, 360.0f * share(time, length));
     }},
    {animState::hurtSmash01, 0.5f, spinAbout},
    {animState::death01, 1.0f,
     [](Pose& pose, float time, float length) {
         // Ends tipped by 40 degrees and doesn't come back, unlike the full turns of the hurt
         // moves, which finish where they began.
         pose.turnX(SmallBody, 40.0f * share(time, length));
     }},
    {animState::respawn01, 0.5f,
     [](Pose& pose, float time, float length) {
         // Comes up from 0.2 below its rest, and reaches the rest as the clip ends.
         pose.move(SmallBody, {0, -0.2f * (1.0f - share(time, length)), 0});
     }},
    {animState::stunBegin01, 0.3f, wobble},
    {animState::stunLoop01, 0.8f, wobble},
    {animState::lassoGrab01, 0.5f, wobble},
    {animState::lassoHold01, 0.8f, wobble},
    {animState::lassoYank01, 1.2f,
     [](Pose& pose, float time, float) { pose.turnX(SmallBody, 360.0f * time / 0.6f); }},
};

/// The Dodav's lob: it rears back in the begin, and spits in the loop's window.
constexpr ClipMove slickMoves[] = {
    {animState::attackBegin01, 0.4f,
     [](Pose& pose, float time, float length) {
         // Ends at -20 degrees, which is where the loop takes over.
         pose.turnX(SmallBody, -20.0f * share(time, length));
     }},
    {animState::attackLoop01, 0.8f,
     [](Pose& pose, float time, float) {
         // Swings from -20 up to 10 degrees at 0.4 seconds and back to -20 at 0.8. Since it starts
         // and ends at the same angle, it can repeat, and it joins the begin and the end without a
         // jump.
         pose.turnX(SmallBody, -20.0f + 30.0f * std::sin(0.5f * twoPi * time / 0.8f));
     }},
    {animState::attackEnd01, 0.4f,
     [](Pose& pose, float time, float length) {
         // Picks the body up at the loop's -20 degrees and brings it level.
         pose.turnX(SmallBody, -20.0f * (1.0f - share(time, length)));
     }},
};
// In seconds of the loop clip, set around its forward peak at 0.4. dodavModel passes them on as
// the attack's frames, so they must move with the loop's motion.
constexpr std::pair<float, float> slickSpit = {0.3f, 0.5f};

Name addTable(Scene& scene, const std::string& name, AnimTableBuilder builder,
              std::initializer_list<std::span<const ClipMove>> moveLists) {
    const std::string tableName = name + " TABLE";
    // The lists are not compared: whoever asks for a name that exists gets the table made first.
    if (scene.has(tableName)) {
        return tableName;
    }
    const Rig rig = smallRig();
    AnimTable table(builder);
    // All lists go into one table on one rig. The Dodav gives the common moves and then its lob,
    // whose states don't occur among the common ones.
    for (const std::span<const ClipMove> moves : moveLists) {
        playMoves(table, scene, name, rig, moves);
    }
    return table.addTo(scene, tableName);
}

/// A model of the chain that follows the body, made once in each package; with `builder`, it plays
/// `state` still.
ModelInfo::Part prop(Scene& scene, const std::string& name, const Mesh& mesh,
                     std::optional<AnimTableBuilder> builder = {}, const char* state = nullptr) {
    const std::string infoName = name + " INFO";
    // The part refers to its model information by name, so the same value serves whether the asset
    // is there already or is made below.
    const ModelInfo::Part part = {infoName, ModelFlag::FollowBone, 0, bodyMatrix};
    if (scene.has(infoName)) {
        return part;
    }
    // A prop has a rig of its own, and its mesh is bound to the second bone, not the root.
    const Rig rig = {{{"root", -1, {}}, {"prop", 0, {}}}};
    const Name model = scene.model(name, {mesh.boundTo(1), rig});
    // Stays empty without a builder, and the model information then gets no table.
    Name tableName;
    if (builder) {
        // A clip without motion, since the table needs something to play. `state` is null by
        // default, so a caller that gives a builder has to give a state too.
        const Name clip = addClip(scene, name + " STILL", rig, 1.0f, [](Pose&, float) {});
        AnimTable table(*builder);
        table.play(state, clip);
        tableName = table.addTo(scene, name + " TABLE");
    }
    addModelInfo(scene, infoName, {.parts = {{model}}, .animationTable = tableName});
    return part;
}

/// The lasso guides, around the body.
void addGuides(Scene& scene, NpcModel& model, const std::string& name, float radius) {
    // The same part goes in twice and so takes up two places in the chain. Whatever is added
    // afterwards comes two places later.
    const ModelInfo::Part guide = lassoGuide(scene, name + " GUIDE", radius, bodyMatrix);
    model.with(guide).with(guide);
}

// Unlit, so the eyes stay bright whichever way the robot faces.
Mesh eye(float x, float y, float z) {
    return sphere(0.07f, 6).moved({x, y, z}).painted(bulb).unlit();
}

// The Tubelet and its slaves. Each is a rubber ring; the body's middle is the body bone, 0.5 up.

/// The body's rest, about which the props are made: the props follow the body bone.
constexpr xVec3 bodyRest = {0, 0.5f, 0};

Mesh tubeRing(Color color) {
    return torus(0.45f, 0.2f, 16).painted(color);
}

// The ring, the face and the nozzle move with the body, while the feet are bound to the root and
// stay on the floor as the body bobs and spins.
Mesh tubeletBody() {
    const Mesh ring = tubeRing(rubber).moved(bodyRest);
    const Mesh face = eye(-0.15f, 0.62f, 0.6f) + eye(0.15f, 0.62f, 0.6f);
    // Lies along z from 0.55 to 0.8, so it sticks out of the ring, whose outer edge is at 0.65.
    // The attack vertex that tubeModel sets, at z 0.68, falls inside it.
    const Mesh nozzle =
        cylinder(0.08f, 0.25f, 8).turnedX(90).moved({0, 0.5f, 0.55f}).painted(rivet);
    Mesh feet;
    for (const float x : {-0.25f, 0.25f}) {
        feet += beveledBox({0.18f, 0.3f, 0.22f}, 0.04f).moved({x, 0, 0}).painted(rivet);
    }
    return (ring + face + nozzle).boundTo(SmallBody) + feet.boundTo(SmallRoot);
}

/// A slave floats: its place is its ring's middle.
Mesh slaveBody() {
    // Made about the ring's middle and then raised as a whole to the body bone, so the eyes'
    // heights here count from that middle.
    return (tubeRing(rubber * 0.85f) + eye(-0.12f, 0.1f, 0.6f) + eye(0.12f, 0.1f, 0.6f))
        .moved(bodyRest)
        .boundTo(SmallBody);
}

/// Flat on the floor, the air out of it.
Mesh deflatedRing() {
    // The tube is 0.24 thick, and the scaling leaves about 0.08 of its height.
    return torus(0.5f, 0.12f, 16).scaled({1.0f, 0.35f, 1.0f}).painted(rubberDark);
}

/// The little float that carries a ring, and flies off when the band is beaten.
Mesh floatDevice() {
    // The stem goes from 0.2 to 0.55, where the blade sits on its top.
    return sphere(0.22f, 10).painted(rgb(0xE04040)) +
           cylinder(0.03f, 0.35f, 6).moved({0, 0.2f, 0}).painted(rivet) +
           box({0.6f, 0.03f, 0.08f}).moved({0, 0.55f, 0}).painted(tin);
}

/// A band's model, with its deflated ring, guides and float device in places 1 to 4.
Name tubeModel(Scene& scene, const char* type, const std::string& name, Mesh (*body)(),
               float centre) {
    const std::string infoName = name + " MODEL";
    if (scene.has(infoName)) {
        return infoName;
    }
    const Name bodyModel = scene.model(name + " BODY", {body(), smallRig()});
    NpcModel model(bodyModel, type);
    // The table's name is fixed and not taken from `name`, so the Tubelet and its slaves share one
    // table and one set of clips.
    model.animatedBy(addTable(scene, "TUBELET", AnimTableBuilder::Tubelet, {robotMoves}))
        .sphereBound(0.65f)
        .set(npcTuningKey::boundMainCenter, {0, centre, 0})
        .set(npcTuningKey::moveSpeed, 3.0f)
        .set(npcTuningKey::factorAccel, 12.0f)
        .set(npcTuningKey::detectRadius, 9.0f)
        .set(npcTuningKey::hitPoints, 1.0f)
        .vertex(npcTuningKey::vtxAttack, {0, 0.5f, 0.68f})
        .vertex(npcTuningKey::vtxPropel, {0, 0.5f, -0.6f})
        .rewards({5, 5, 5});
    // The order of the parts from here on sets their places: the deflated ring is 1, the two
    // guides are 2 and 3, and the float is 4. The ring is lowered by 0.4 from a bone 0.5 up, so it
    // lies 0.1 over the root.
    model.with(prop(scene, "TUBE DEFLATED", deflatedRing().moved({0, -0.4f, 0})));
    addGuides(scene, model, "TUBE", 0.75f);
    model.with(prop(scene, "TUBE FLOAT", floatDevice(), AnimTableBuilder::FloatDevice,
                    animState::wiggle01));
    return model.addTo(scene, infoName);
}

// The Dodav: an oil drum with a face, floating in its bubble.

constexpr float drumHeight = 1.2f;

Mesh dodavBody() {
    // Built about the drum's own middle and raised in one go, so it spans 0.75 to 1.65 in height.
    // The spout ends up at 1.1, the height that dodavModel gives the attack vertex.
    const Mesh drum = (cylinder(0.45f, 0.9f, 14).moved({0, -0.45f, 0}).painted(oilDrum) +
                       torus(0.46f, 0.04f, 14).moved({0, 0.2f, 0}).painted(rivet) +
                       torus(0.46f, 0.04f, 14).moved({0, -0.2f, 0}).painted(rivet) +
                       eye(-0.14f, 0.15f, 0.42f) + eye(0.14f, 0.15f, 0.42f) +
                       cylinder(0.1f, 0.2f, 8).turnedX(90).moved({0, -0.1f, 0.45f}).painted(tin))
                          .moved({0, drumHeight, 0});
    return drum.boundTo(SmallBody);
}

/// Dark oil with a rainbow sheen, in bands that the scrolling moves over the bubble.
Color oilPicture(float u, float v) {
    // Over v from 0 to 1 the sheen makes three whole cycles and the hue two, so the picture's top
    // and bottom edges match when it scrolls round.
    const float sheen = 0.5f + 0.5f * std::sin(twoPi * (3.0f * v + 1.5f * u));
    const float hue = twoPi * (v * 2.0f + sheen * 0.3f);
    // The three channels are about a third of a turn apart, so they peak one after another and the
    // colour wanders through the rainbow. The low base values keep it dark.
    return {0.25f + 0.25f * std::sin(hue), 0.2f + 0.25f * std::sin(hue + 2.1f),
            0.3f + 0.3f * std::sin(hue + 4.2f), 1.0f};
}

/// The bubble's middle is 2.5 over the Dodav's place, as its bound is; the body bone is 0.5 up.
Mesh shieldBubble() {
    return sphere(2.5f, 16).moved({0, 2.0f, 0}).textured("SLICK OIL").unlit();
}

Name dodavModel(Scene& scene) {
    const std::string infoName = "DODAV MODEL";
    if (scene.has(infoName)) {
        return infoName;
    }
    // The bubble's mesh names this texture, so it is made before the shield is.
    if (!scene.has("SLICK OIL")) {
        scene.bareTexture("SLICK OIL", Image::painted(64, 64, oilPicture));
    }
    const Name body = scene.model("DODAV BODY", {dodavBody(), smallRig()});
    NpcModel model(body, npcTypeName::slick);
    // The common moves come along with the lob, so the Dodav can still be hurt, stunned and roped
    // like the tubes.
    model.animatedBy(addTable(scene, "DODAV", AnimTableBuilder::Slick, {robotMoves, slickMoves}))
        .sphereBound(0.7f)
        .set(npcTuningKey::boundMainCenter, {0, drumHeight, 0})
        .set(npcTuningKey::moveSpeed, 3.0f)
        .set(npcTuningKey::factorAccel, 8.0f)
        .set(npcTuningKey::detectRadius, 10.0f)
        .set(npcTuningKey::attackRadius, 6.0f)
        .set(npcTuningKey::hitPoints, 1.0f)
        .set(npcTuningKey::attackFrames01, {slickSpit.first, slickSpit.second})
        .vertex(npcTuningKey::vtxAttack, {0, drumHeight - 0.1f, 0.55f})
        .vertex(npcTuningKey::vtxPropel, {0, drumHeight - 0.45f, 0})
        .rewards({5, 5, 5});
    // Goes in before the guides, which gives the shield place 1 and the guides 2 and 3.
    model.with(prop(scene, "DODAV SHIELD", shieldBubble(), AnimTableBuilder::SlickShield,
                    animState::shieldIdle01));
    addGuides(scene, model, "DODAV", 0.6f);
    return model.addTo(scene, infoName);
}

// The machine.

/// Its rig: the stack's top is the eleventh matrix, where robots' bits fly from and smoke rises.
Rig machineRig() {
    Rig rig;
    rig.add("root", -1, {});
    rig.add("body", 0, {0, 1.2f, 0});
    // Eight bones that only fill the numbers 2 to 9, so that the stack becomes bone 10, the
    // eleventh matrix. Another bone added before the stack means one spare fewer.
    for (int spare = 2; spare < 10; ++spare) {
        rig.add("spare " + std::to_string(spare), 1, {0, 1.2f, 0});
    }
    // A child of the body, so the point where the smoke rises shakes along with the machine.
    rig.add("stack", 1, {-0.7f, 3.6f, -0.5f});
    return rig;
}
constexpr int machineBodyBone = 1;
constexpr int machineStack = 10;
// Guards the constant alone. The rig is built at run time, so the number of spares in machineRig
// has to be kept in step by hand.
static_assert(machineStack + 1 == 11);

constexpr float machineWidth = 2.6f;
constexpr float machineHeight = 2.6f;

Mesh machineBody() {
    const Mesh press = beveledBox({machineWidth, machineHeight, 2.0f}, 0.12f);
    // The press's front is at z 1.0, and the mouth's box is 0.1 deep about that plane, so it
    // stands out by 0.05 and doesn't flicker against the iron.
    const Mesh mouth = box({1.4f, 1.1f, 0.1f}).moved({0, 0.7f, 1.0f}).painted(furnace).unlit();
    const Mesh stack = cylinder(0.28f, 1.2f, 10).moved({-0.7f, machineHeight, -0.5f});
    const Mesh button = dome(0.25f, 10).moved({0.8f, machineHeight, 0.5f}).painted(furnace);
    return (press.painted(iron) + mouth + stack.painted(rivet) + button).boundTo(machineBodyBone);
}

Mesh lamp() {
    return sphere(0.14f, 8).painted(bulb).unlit();
}

/// The five lamps across its front, over the mouth.
xVec3 lampPlace(int lamp) {
    // For lamps 0 to 4, x runs -0.9, -0.45, 0, 0.45, 0.9. The height is 2.15, and z puts the
    // lamps' middles just in front of the press.
    return {-0.9f + 0.45f * lamp, machineHeight - 0.45f, 1.02f};
}

using MachinePose = void (*)(Pose& pose, float time, float length);

// A plain function pointer, so the motions in the table can't capture anything; the clip's length
// is passed to them instead.
struct MachineMove {
    const char* state;
    float seconds;
    MachinePose motion;
};

constexpr MachineMove machineMoves[] = {
    {animState::idle01, 2.0f,
     [](Pose& pose, float time, float) {
         // Four small shakes in the clip's 2 seconds, so it loops cleanly.
         pose.move(machineBodyBone, {0, 0.02f * std::sin(twoPi * time * 2.0f), 0});
     }},
    {animState::spawn01, 1.0f,
     [](Pose& pose, float time, float length) {
         pose.move(machineBodyBone, {0, 0.15f * std::sin(0.5f * twoPi * share(time, length)), 0});
     }},
    {animState::shiver01, 0.5f,
     [](Pose& pose, float time, float) {
         // Eight shakes a second make four whole ones in half a second, so this loops as well.
         pose.turnZ(machineBodyBone, 2.0f * std::sin(twoPi * time * 8.0f));
     }},
    {animState::hurt01, 1.0f,
     [](Pose& pose, float time, float length) {
         // Leans back by 6 degrees and is still leaning when the clip ends.
         pose.turnX(machineBodyBone, -6.0f * share(time, length));
     }},
};

/// The smoke comes in two bursts of its idle's two seconds.
constexpr std::pair<float, float> smokeBursts[] = {{0.1f, 0.6f}, {1.1f, 1.6f}};

// The machine's smoke, and the steam and heat that pour from it as it overheats. The game fires
// them: the smoke a puff a call, the others a few particles each fifth frame, aimed out from the
// machine's middle at the speed that each gives.

constexpr Color smokeSoot = rgb(0x3A3838);
constexpr Color steamWhite = rgb(0xF0F4F8);
constexpr Color heatYellow = rgb(0xFFD060);
constexpr Color heatRed = rgb(0xE03818);
/// Each call emits a sixtieth of a second of these.
constexpr float perCall = framesPerSecond;

void addMachineEmitters(Scene& scene) {
    // Each emitter is switched off at the start, so nothing comes out until the game fires it.
    const auto fired = [&](const char* name, const char* system) -> Emitter& {
        return scene.emitter(name, system).off();
    };
    fired(emitterName::duploSmoke, particles::smoke)
        .rate(perCall)
        .life({1.2f, 1.8f})
        .size(0.3f, {0.8f, 1.1f})
        .color(smokeSoot.withAlpha(0.7f), smokeSoot.withAlpha(0.0f))
        .velocity({0, 1.4f, 0}, 25);
    // A rate of n times perCall gives n particles a call: six here, four for the heat, one for the
    // smoke.
    fired(emitterName::duploSteam, particles::smoke)
        .rate(6 * perCall)
        .life({0.6f, 1.0f})
        .size(0.2f, {0.7f, 0.9f})
        .color(steamWhite.withAlpha(0.8f), steamWhite.withAlpha(0.0f))
        .velocity({0, 3.0f, 0}, 20);
    fired(emitterName::duploOverheat, particles::fire)
        .rate(4 * perCall)
        .life({0.3f, 0.5f})
        .size(0.35f, 0.1f)
        .color(heatYellow, heatRed.withAlpha(0.0f))
        .velocity({0, 2.0f, 0}, 30);
}

Name machineModel(Scene& scene) {
    const std::string infoName = "DUPLOTRON MODEL";
    if (scene.has(infoName)) {
        return infoName;
    }
    // Comes after the check above, so the emitters, whose names are fixed, are added once in a
    // scene.
    addMachineEmitters(scene);
    const Rig rig = machineRig();
    AnimTable table(AnimTableBuilder::Duplotron);
    for (const MachineMove& move : machineMoves) {
        // Copied out of the loop's entry because the motion below captures by value: each clip
        // keeps its own function and length after the loop has moved on.
        const auto motion = move.motion;
        const float length = move.seconds;
        table.play(move.state,
                   addClip(scene, std::string("DUPLOTRON ") + move.state, rig, length,
                           [=](Pose& pose, float time) { motion(pose, time, length); }));
    }
    const Name body = scene.model("DUPLOTRON BODY", {machineBody(), rig});
    // The box's centre is set to half the height, 1.3, because the press stands on the floor and
    // its origin is at its base.
    NpcModel model(body, npcTypeName::duplotron);
    model.animatedBy(table.addTo(scene, duplotronTable))
        .boxBound({machineWidth, machineHeight, 2.0f})
        .set(npcTuningKey::boundMainCenter, {0, machineHeight / 2, 0})
        .set(npcTuningKey::detectRadius, 8.0f)
        .set(npcTuningKey::attackFrames01, {smokeBursts[0].first, smokeBursts[0].second})
        .set(npcTuningKey::attackFrames01a, {smokeBursts[1].first, smokeBursts[1].second})
        .vertex(npcTuningKey::vtxDmgSmokeA, {-1.3f, 2.0f, 0.6f})
        .vertex(npcTuningKey::vtxDmgSmokeB, {1.3f, 2.0f, 0.6f})
        .vertex(npcTuningKey::vtxDmgSmokeC, {0, machineHeight, -0.8f})
        .vertex(npcTuningKey::vtxDmgFlameC, {0, 0.7f, 1.0f})
        .rewards({10, 10, 10, 10, 10});
    for (int place = 0; place < 5; ++place) {
        // The lamps follow the body bone, which rests 1.2 up, so that much is taken off: 2.15
        // becomes 0.95. The 1.2 must match the body's height in machineRig.
        const Mesh one = lamp().moved(lampPlace(place) - xVec3{0, 1.2f, 0});
        // Lamps are named from 1 to 5 and added in that order, left to right in x. Bone numbers
        // start at 0 and matrices at 1, hence the one added to the bone below.
        const ModelInfo::Part part = {scene.model("DUPLOTRON LAMP " + std::to_string(place + 1),
                                                  {one.boundTo(0), {{{"root", -1, {}}}}}),
                                      ModelFlag::FollowBone, 0,
                                      static_cast<u8>(machineBodyBone + 1)};
        model.with(part);
    }
    return model.addTo(scene, infoName);
}

/// Bands of light that would run along the lower ring's beam.
Color energyBeamPicture(float u, float v) {
    // Three bands along u, between 0.2 and 1.0 in strength.
    const float bands = 0.6f + 0.4f * std::sin(twoPi * 3.0f * u);
    // Full along the middle of the beam and falling evenly to 0 at both edges: v of 0.5 gives 1,
    // and 0.25 gives 0.5.
    const float core = std::clamp(1.0f - std::fabs(2.0f * v - 1.0f), 0.0f, 1.0f);
    return rgb(0xFFA0FF, bands * core);
}

}  // namespace

Npc& tubeletBand(Scene& scene, const Name& name, const xVec3& position, const Name& home) {
    const Name master = tubeModel(scene, npcTypeName::tubelet, "TUBELET", tubeletBody, 0.5f);
    const Name slave = tubeModel(scene, npcTypeName::tubeslave, "TUBE SLAVE", slaveBody, 0.5f);
    if (!scene.has(npcTexture::tubeletLaser)) {
        scene.bareTexture(npcTexture::tubeletLaser, Image::painted(32, 16, energyBeamPicture));
    }
    // The reference is used again after two more NPCs have been added, so the scene has to keep
    // earlier ones in place.
    Npc& tubelet = scene.npc(name, master).at(position).follows(home);
    // The first named takes the lower place.
    for (int place = 1; place <= 2; ++place) {
        const std::string slaveName = name.text + " SLAVE " + std::to_string(place);
        // The slaves start 1.5 and 3.0 over the Tubelet, stacked in the order in which they are
        // linked, and follow the same home.
        scene.npc(slaveName, slave).at(position + xVec3{0, 1.5f * place, 0}).follows(home);
        // This link is what makes a slave the Tubelet's own. The names are derived from the
        // band's, so bands with different names don't share slaves.
        tubelet.on(Event::Unknown, slaveName, Event::ConnectIOwnYou);
    }
    return tubelet;
}

Npc& dodav(Scene& scene, const Name& name, const xVec3& position, const Name& home) {
    return scene.npc(name, dodavModel(scene)).at(position).follows(home);
}

Npc& duplotron(Scene& scene, const Name& name, const xVec3& position, float yaw) {
    Npc& machine = scene.npc(name, machineModel(scene)).at(position).facing(yaw);
    // Taken by reference, so the assignments below change the machine that was just placed. They
    // are per machine, unlike the tuning values, which sit in the shared model.
    NpcSettings& settings = machine.settings();
    settings.duploWaveMode = 0;
    settings.duploSpawnDelay = 5.0f;
    settings.duploSpawnLifeMax = 6;
    return machine;
}

}  // namespace sample
