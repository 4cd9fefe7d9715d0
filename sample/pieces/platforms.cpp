/*
 * Models and places the moving things of the sample: gates and their sills, lifts, ferries, rafts,
 * stones, turntables, swings and a swinging log. Mesh builders come first, and those for things to
 * ride put the standing surface at y = 0, so that a function can place its platform straight at
 * `top`. The public functions then fetch or make the model, position it and choose its motion.
 * Gates, sills and swinging logs also link events, so that a start or a swoosh sets off a sound or
 * another platform.
 */
#include "sample/pieces/platforms.h"

#include "authoring/art/shapes.h"
#include "authoring/objects/CollisionTable.h"
#include "authoring/objects/MovePoint.h"
#include "authoring/objects/Prop.h"
#include "authoring/objects/SoundEffect.h"
#include "authoring/objects/Surface.h"
#include "foundation/math/xVec3.h"
#include "sample/art/colors.h"
#include "sample/art/textures.h"
#include "sample/art/timber.h"
#include "sample/audio/sounds.h"
#include "sample/pieces/sharedModel.h"

namespace sample {
namespace {

using namespace authoring;

// Both the height of the bars and the depth to which `gate` sinks them, so that a taller lattice
// still vanishes.
constexpr float gateHeight = 3.6f;

Mesh lattice() {
    const Mesh bar = cylinder(0.11f, gateHeight - 0.4f, 6).painted(colors::wood) +
                     cone(0.17f, 0.4f, 6).moved({0, gateHeight - 0.4f, 0}).painted(colors::ivory);
    Mesh mesh;
    for (int index = -3; index <= 3; ++index) {
        mesh += bar.moved({0.56f * index, 0, 0});
    }
    for (const float height : {0.5f, 2.5f}) {
        mesh +=
            beveledBox({4.0f, 0.26f, 0.3f}, 0.05f).moved({0, height, 0}).painted(colors::darkWood);
    }
    const Mesh boss = lathe({{0, -0.22f}, {0.42f, -0.14f}, {0.42f, 0.14f}, {0, 0.22f}}, 8);
    return mesh + boss.faceted().turnedX(90).moved({0, 1.65f, 0}).painted(colors::amber);
}

Mesh gatePillars() {
    // The shaft is built about its own axis with two knobs on top, then moved out before `around`
    // copies it to the other side; the reverse order would leave both pillars on one side.
    const Mesh shaft =
        lathe({{gatePillarFoot, 0}, {0.42f, 0.6f}, {0.36f, 2.2f}, {0.44f, 3.7f}, {0, 3.9f}}, 8) +
        sphere(0.4f, 8).moved({0.22f, 3.9f, 0}).around(2);
    return shaft.moved({gatePillarOut, 0, 0}).around(2).painted(colors::ivory);
}

Mesh deck() {
    const Mesh edge = beveledBox({3.0f, 0.34f, 0.24f}, 0.05f).moved({0, -0.34f, 1.38f});
    // The corners reach from -0.41 to 0.01, a hair above the edges, so that their tops do not
    // share a plane and flicker.
    const Mesh corner = beveledBox({0.36f, 0.42f, 0.36f}, 0.06f).moved({1.35f, -0.41f, 1.35f});
    return boxBetween({-1.3f, -0.25f, -1.3f}, {1.3f, 0, 1.3f}).tiled(tile::planks, 2.6f) +
           edge.around(4).painted(colors::darkWood) + corner.around(4).painted(colors::amber);
}

/// What keeps it up is the puffball underneath.
Mesh liftDeck() {
    return deck() + ellipsoid({0.9f, 0.45f, 0.9f}, 10).moved({0, -0.5f, 0}).painted(colors::teal);
}

Mesh lilyPad() {
    const Mesh leaf = lathe({{0, -0.25f}, {1.45f, -0.2f}, {1.6f, 0.04f}, {1.45f, 0}, {0, 0}}, 14);
    // The veins lie 0.004 above the leaf for the same reason. The colour changes at 1.42, just
    // inside the lip's inner edge at 1.45, so the whole lip is rose.
    const Mesh vein =
        polygon({{0, 0.004f, 0}, {-0.04f, 0.004f, 0.6f}, {0, 0.004f, 1.4f}, {0.04f, 0.004f, 0.6f}});
    return leaf.paintedBy([](const xVec3& at, const xVec3&) {
        return at.horizontal().length() > 1.42f ? colors::rose * 0.9f : colors::teal * 1.15f;
    }) + vein.around(7).painted(rgb(0xA8E0B8));
}

Mesh logRaft() {
    Mesh mesh;
    for (int index = -2; index <= 2; ++index) {
        // For the logs at -1 and 1 the remainder is -1 and 1, so testing against 0 makes both of
        // them short and the other three long.
        const float length = index % 2 == 0 ? 3.4f : 3.1f;
        // The logs' tops come to -0.02, which leaves the lashings, with their tops at 0, showing
        // above them.
        mesh += timber(0.3f, length).turnedY(90).moved({0.6f * index, -0.32f, 0});
    }
    const Mesh lashing = boxBetween({-1.52f, -0.3f, 1.0f}, {1.52f, 0, 1.16f});
    return mesh + lashing.around(2).painted(colors::oldBone);
}

Mesh floatingStone(Color top) {
    const xVec2 rim = {1.45f, 0};
    return lathe({{0, -1.3f}, {0.9f, -0.85f}, {1.6f, -0.22f}, rim, {0, 0}}, 8)
        .faceted()
        .paintedBy([=](const xVec3&, const xVec3& normal) {
            // The stone is faceted first, so a whole face takes one colour. The sloping face below
            // the rim has a normal of about 0.5 upward and so counts as top; a face that looks
            // straight down is 0.7 of the way to slate.
            return normal.y > 0.1f ? top : mix(colors::stone, colors::slate, -normal.y * 0.7f);
        });
}

Name mossyStoneModel(Scene& scene) {
    return sharedModel(scene, "mossy stone model", [] { return floatingStone(colors::moss); });
}

Mesh runedStone() {
    // Three sides make a triangular ring, and its copy half a turn round completes a six-pointed
    // star.
    const Mesh rune = lathe({{0.9f, 0.005f}, {0.75f, 0.005f}}, 3);
    return floatingStone(colors::slate) + rune.around(2).painted(rgb(0x8FE3C8));
}

Mesh treeSlice(float radius) {
    const Mesh peg = lathe({{0.22f, 0.004f}, {0, 0.004f}}, 6).moved({radius * 0.8f, 0, 0});
    return timber(radius, 0.5f, 18).turnedZ(90).moved({0, -0.25f, 0}) +
           peg.around(6).painted(colors::teal);
}

// The upper end keeps the knot's z but goes to x = 0, on the line about which the load swings. As
// the rope is part of the moving model, that end therefore stays at the branch while the rest
// sweeps along X.
Mesh ropeUpFrom(const xVec3& knot) {
    return tube({knot, {0, ropeLength, knot.z}}, 0.04f, 0.04f, 5).painted(colors::oldBone);
}

Mesh swingSeat() {
    return deck() + (ropeUpFrom({1.35f, 0, 1.35f}) + ropeUpFrom({-1.35f, 0, 1.35f})).around(2);
}

Mesh ram() {
    const Mesh band =
        torus(swingingLogRadius, 0.07f, 10).turnedZ(90).moved({0.9f, 0, 0}).painted(colors::slate);
    return timber(swingingLogRadius, 3.0f, 10) +
           (band + ropeUpFrom({0.9f, swingingLogRadius, 0})).around(2);
}

void hangBranch(Scene& scene, const Name& name, const xVec3& below, float yaw) {
    // Turned to lie along Z, across the swing, the branch reaches 2 to either side and so takes
    // the seat's ropes, which meet it at 1.35.
    const Name model =
        sharedModel(scene, "swing branch model", [] { return timber(0.22f, 4.0f).turnedY(90); });
    scene.prop(name.text + " BRANCH", model).at(below + g_Y3 * ropeLength).facing(yaw).passable();
}

}  // namespace

Platform& gate(Scene& scene, const Name& name, const xVec3& ground, float yaw) {
    // This must be asked before `sharedModel` runs, since that adds the model. The collision table
    // then gets its entry for the pillars once, however many gates there are.
    const bool firstGate = !scene.has("gate pillars model");
    const Name pillars = sharedModel(scene, "gate pillars model", gatePillars);
    if (firstGate) {
        // As through the lattice, the camera of one who backs up against the gate passes the
        // slender pillars, rather than stop against one and fill the picture with him.
        scene.table<CollisionTable>().letsCameraThrough(pillars);
    }
    scene.prop(name.text + " PILLARS", pillars).at(ground).facing(yaw).collidesExactly();
    const Name sound = scene.place<SoundEffect>(name.text + " SOUND", sounds::gateSlide).at(ground);
    return scene.platform(name, sharedModel(scene, "gate lattice model", lattice))
        .at(ground)
        .facing(yaw)
        .slides(Axis::Y, -gateHeight - 0.05f, 1.2f, {0.3f, 0.1f})
        .on(Event::StartMoving, sound, Event::Play);
}

Platform& sinkingSill(Scene& scene, Platform& bars, const Name& name, const xVec3& ground,
                      float yaw, const Name& model, const Sill& sill, const Mesh& block,
                      const SillScreen& screen) {
    const Name footless = model.text + " surface";
    // `block`, `sill` and the screen's shape count only when `model` is first made. Later sills of
    // that model reuse them, so pass the same values with the same name, as `screen.height` still
    // sets how far each one sinks.
    if (!scene.has(model)) {
        scene.model(model, block);
        scene.table<CollisionTable>().blocksCameraAs(
            model, scene.model(model.text + " camera screen",
                               sillCameraScreen(sill, screen.out, screen.height)));
        scene.surface(footless).noStand();
    }
    // The time and easing match those in `gate`, so that sill and bars finish together though they
    // sink by different amounts.
    Platform& platform = scene.platform(name, model)
                             .at(ground)
                             .facing(yaw)
                             .collidesExactly()
                             .withSurface(footless)
                             .slides(Axis::Y, -screen.height - 0.05f, 1.2f, {0.3f, 0.1f});
    bars.on(Event::StartMoving, platform, Event::Forward);
    return platform;
}

Platform& lift(Scene& scene, const Name& name, const xVec3& top, float rise, float seconds) {
    constexpr float wait = 1.5f;
    return scene.platform(name, sharedModel(scene, "lift deck model", liftDeck))
        .at(top)
        .collidesExactly()
        .slides(Axis::Y, rise, seconds, {seconds / 4, seconds / 4})
        .returns(wait)
        .repeats(wait);
}

Platform& ferry(Scene& scene, const Name& name, const xVec3& top, const xVec3& otherTop,
                float seconds) {
    return scene.platform(name, sharedModel(scene, "lily pad model", lilyPad))
        .at(top)
        .collidesExactly()
        .shuttles(otherTop - top, seconds, 1.5f);
}

Platform& raft(Scene& scene, const Name& name, const std::vector<xVec3>& corners, float speed) {
    const MovePoint& start = addRoundedLoop(scene, name.text + " WAY", corners);
    return scene.platform(name, sharedModel(scene, "log raft model", logRaft))
        .at(start.record.pos)
        .follows(start, speed)
        .facingAhead();
}

Platform& orbitingStone(Scene& scene, const Name& name, const xVec3& center, float radius,
                        float period) {
    return scene.platform(name, mossyStoneModel(scene))
        .at(center - g_X3 * radius)
        .collidesExactly()
        .orbits(radius, radius, period);
}

Platform& steppingStone(Scene& scene, const Name& name, const xVec3& top) {
    return scene.platform(name, mossyStoneModel(scene)).at(top).collidesExactly();
}

Platform& turntable(Scene& scene, const Name& name, const xVec3& top, float radius, float period) {
    // The radius is built into the mesh, so each turntable has a model under its own name instead
    // of a shared one.
    return scene.platform(name, scene.model(name.text + " own model", treeSlice(radius)))
        .at(top)
        .collidesExactly()
        .spins(Axis::Y, period);
}

Platform& runeStone(Scene& scene, const Name& name, const xVec3& top) {
    return scene.platform(name, sharedModel(scene, "rune stone model", runedStone))
        .at(top)
        .collidesExactly()
        .movesOnCommand();
}

Platform& swing(Scene& scene, const Name& name, const xVec3& top, float yaw, float period) {
    hangBranch(scene, name, top, yaw);
    return scene.platform(name, sharedModel(scene, "swing seat model", swingSeat))
        .at(top)
        .facing(yaw)
        .collidesExactly()
        .swings(ropeLength, 18.0f, period);
}

// At 45 degrees on the same rope the log goes about 4.2 to either side and rises about 1.8 at the
// ends. The period is fixed, so logs in a row keep the offset that their `phase` gives them.
Pendulum& swingingLog(Scene& scene, const Name& name, const xVec3& center, float yaw, float phase) {
    hangBranch(scene, name, center, yaw);
    const Name sound = scene.place<SoundEffect>(name.text + " SOUND", sounds::swoosh).at(center);
    return scene.pendulum(name, sharedModel(scene, "swinging log model", ram))
        .at(center)
        .facing(yaw)
        .collidesExactly()
        .swings(ropeLength, swingingLogDegrees, 3.2f, phase)
        .on(Event::Swoosh, sound, Event::Play);
}

}  // namespace sample
