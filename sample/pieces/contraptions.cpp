/*
 * Shapes are computed as meshes, rigs and clips, registered in the scene by name, and placed as
 * platforms whose chained settings give them their behaviour. The helpers in the unnamed namespace
 * touch no scene; the functions after them name the results, place them and return the platform,
 * so a caller can chain more settings onto it. Shapes that take no arguments go under one fixed
 * name for all platforms of their kind, while a conveyor's meshes carry the platform's own name
 * because length and width vary.
 */
#include "sample/pieces/contraptions.h"

#include "authoring/anim/Clip.h"
#include "authoring/art/Image.h"
#include "authoring/art/noise.h"
#include "authoring/art/shapes.h"
#include "authoring/objects/CollisionTable.h"
#include "authoring/objects/Prop.h"
#include "authoring/objects/Surface.h"
#include "collision/movers/zPlatform.h"
#include "foundation/math/xVec3.h"
#include "sample/art/colors.h"
#include "sample/art/textures.h"
#include "sample/art/timber.h"
#include "sample/pieces/sharedModel.h"

namespace sample {
namespace {

using namespace authoring;

/// Chevrons that point toward higher u.
Color beltColor(float u, float v) {
    // Two chevrons fit in one unit of u, so the pattern meets itself where the texture repeats.
    // The offset from the middle line bends them: a stripe centred on u = 0.25 at v = 0.5 is
    // centred on u = 0 at either edge, which puts the tip ahead.
    const float along = std::fmod(2.0f * (u + 0.5f * std::abs(v - 0.5f)), 1.0f);
    // The limits run downward, so the result is 1 within 0.11 of the stripe's middle and fades to
    // 0 at 0.16.
    const float chevron = smoothStep(0.16f, 0.11f, std::abs(along - 0.5f));
    return mix(colors::slate * 0.8f, colors::amber, chevron);
}

Mesh belt(float length, float width) {
    // The upper face lies at y = 0, so placing the platform at `top` puts the standing surface
    // exactly there.
    Mesh mesh = boxBetween({-length / 2, -0.5f, -width / 2}, {length / 2, 0, width / 2});
    for (Vertex& vertex : mesh.vertices) {
        // One repeat of the texture covers a length equal to the width, which keeps the chevrons
        // in proportion on a belt of any length. Across the belt, z from -width / 2 to width / 2
        // becomes v from 0 to 1.
        vertex.uv = {vertex.position.x / width, vertex.position.z / width + 0.5f};
    }
    return mesh.textured("conveyor belt");
}

Mesh beltFrame(float length, float width) {
    // The beam's middle is half its own thickness of 0.2 outside the belt's edge, so it stands
    // beside the belt and not in it. One beam and one roller are enough, as the half turn below
    // makes the opposite pair.
    const Mesh beam =
        beveledBox({length, 0.56f, 0.2f}, 0.05f).moved({0, -0.52f, width / 2 + 0.1f});
    const Mesh roller = timber(0.28f, width + 0.7f).turnedY(90).moved({length / 2, -0.26f, 0});
    return (beam.painted(colors::darkWood) + roller).around(2);
}

Mesh shelfFungus() {
    constexpr Color bands[] = {colors::clay, colors::amber, colors::gold, colors::ivory};
    Mesh mesh = lathe({{0, -0.7f}, {0.5f, -0.4f}, {1.4f, -0.22f}, {1.55f, -0.08f}, {1.44f, 0}}, 12)
                    .painted(colors::oldBone);
    // Each ring starts where the last one ended, at steps of 0.36. The fourth ends at 1.44, the
    // radius at which the profile above stops, so the rings close the top; change one and the
    // other must follow.
    for (int band = 0; band < 4; ++band) {
        mesh += lathe({{0.36f * (band + 1), 0}, {0.36f * band, 0}}, 12).painted(bands[band]);
    }
    return mesh;
}

/// Four shards, which `burst` drives apart and tips over.
Mesh shards(float burst) {
    Mesh mesh;
    for (int index = 0; index < 4; ++index) {
        const Mesh shard =
            prism({{0.03f, 0.03f}, {0.3f, 1.3f}, {1.3f, 1.3f}, {1.3f, -0.24f}}, 0.35f);
        // Every tilt and shift is scaled by `burst`, so 0 leaves the shards together as a slab and
        // 1 gives the full scatter. The turn to its own quarter comes last, which sends each shard
        // out along its own diagonal. The tip about Z grows with the index, from none for the
        // first to 30 degrees for the fourth.
        mesh += shard.moved({0, -0.35f, 0})
                    .turnedX(25 * burst)
                    .turnedZ(-10.0f * index * burst)
                    .moved(xVec3{0.3f, -0.1f * index, 0.3f} * burst)
                    .turnedY(90.0f * index)
                    .painted(mix(colors::clay, colors::brick, 0.25f * index));
    }
    return mesh;
}

Model mushroom() {
    Rig rig;
    const int root = rig.add("root", -1, {});
    const int cap = rig.add("cap", root, {0, 0.6f, 0});
    const Mesh stem = lathe({{0.55f, 0}, {0.36f, 0.25f}, {0.4f, 0.45f}, {1.15f, 0.5f}}, 10);
    const Mesh top =
        lathe({{1.15f, 0.5f}, {1.3f, 0.62f}, {1.12f, 0.8f}, {0.6f, 0.88f}, {0, 0.9f}}, 14);
    const Mesh spot = lathe({{0.19f, 0}, {0, 0.012f}}, 7);
    // The outer spots follow the slope of the cap: between radii 1.12 and 0.6 it rises by 0.08,
    // about 9 degrees, and is 0.843 high at radius 0.84. At 0.848 they sit just clear of it and do
    // not flicker.
    const Mesh spots =
        spot.moved({0, 0.9f, 0}) + spot.turnedZ(-9).moved({0.84f, 0.848f, 0}).around(7);
    // The stem's binding passes from the root at the foot to the cap bone at 0.45, so it stretches
    // and squashes when the cap moves, while the top and its spots move as one stiff piece.
    return {stem.painted(colors::ivory).boundBetween(root, {}, cap, {0, 0.45f, 0}) +
                (top.painted(rgb(0xF0609A)) + spots.painted(colors::lampLight)).boundTo(cap),
            rig};
}

/// Wide enough that one who walks along it on the keys, and drifts aside as they take him, is
/// still on it at its far end: also one who came down on it a step aside, under a camera still a
/// little aslant, whose keys take him an eighth off the plank's line until he sees it.
constexpr float plankHalfWidth = 2.0f;

Mesh plank() {
    const float width = 2 * plankHalfWidth;
    const Mesh end = beveledBox({0.4f, 0.36f, width + 0.1f}, 0.05f).moved({3.85f, -0.35f, 0});
    return boxBetween({-3.7f, -0.3f, -plankHalfWidth}, {3.7f, 0, plankHalfWidth})
               .tiled(tile::planks, 2.2f) +
           end.around(2).painted(colors::brick) +
           timber(0.4f, width + 0.6f).turnedY(90).moved({0, -0.7f, 0});
}

/// At rest the end toward -Z is up, where the game aims Grumbo's throw.
Model seesawModel() {
    // The height must stay above 2.8 * sin(14 degrees) = 0.68, or the top of the low end would
    // sink below the ground; now it clears it by 0.04.
    constexpr xVec3 pivot = {0, 0.72f, 0};
    Rig rig;
    const int root = rig.add("root", -1, {});
    const int board = rig.add("board", root, pivot);
    // The pads are 0.005 above the board's surface, so that the two do not flicker through each
    // other.
    const Mesh pad = lathe({{0.65f, 0.005f}, {0.4f, 0.005f}}, 12);
    constexpr float halfWidth = 0.85f;
    constexpr float length = seesawBoardHalfLength;
    const Mesh beam = boxBetween({-halfWidth, -0.16f, -length}, {halfWidth, 0, length})
                          .tiled(tile::planks, 2.0f) +
                      pad.moved({0, 0, 2}).painted(colors::moss) +
                      pad.moved({0, 0, -2}).painted(colors::brick);
    // The board is tilted about the origin first and only then lifted to the pivot, where its bone
    // is too. In the other order it would swing away from the bone that turns it.
    return {beam.turnedX(seesawTilt).moved(pivot).boundTo(board) +
                timber(0.3f, 2.1f).moved({0, 0.28f, 0}).boundTo(root),
            rig};
}

Mesh turnstile() {
    const Mesh blade =
        boxBetween({0.3f, 0.1f, -0.1f}, {2.0f, 1.5f, 0.1f}).tiled(tile::planks, 1.7f) +
        boxBetween({2.0f, 0.05f, -0.13f}, {2.2f, 1.55f, 0.13f}).painted(colors::teal);
    // The rings lie 0.105 from the blade's middle plane, just proud of its half thickness of 0.1.
    // The half turn before the move puts one target on each side of the blade.
    const Mesh target = lathe({{0.36f, 0.105f}, {0.22f, 0.105f}}, 10).painted(colors::ivory) +
                        lathe({{0.22f, 0.105f}, {0, 0.105f}}, 10).painted(colors::brick);
    return (blade + target.turnedX(90).around(2).moved({1.3f, 0.8f, 0})).around(4) +
           cylinder(0.36f, 1.7f, 8).painted(colors::ivory) +
           cone(0.55f, 0.5f, 8).moved({0, 1.7f, 0}).painted(colors::brick);
}

}  // namespace

Platform& conveyor(Scene& scene, const Name& name, const xVec3& top, float yaw, float length,
                   float speed, float width) {
    // The texture is shared by every belt, so only the first one paints it. The scene is asked for
    // it with the ending .rw3, but it is made and used without.
    if (!scene.has("conveyor belt.rw3")) {
        scene.texture("conveyor belt", Image::painted(64, 64, beltColor));
    }
    // A conveyor runs along its own X.
    const float turn = yaw - 90.0f;
    // The frame has the belt's place and turn but is passable, so only the belt itself carries the
    // player.
    scene.prop(name.text + " FRAME", scene.model(name.text + " frame model", beltFrame(length, width)))
        .at(top)
        .facing(turn)
        .passable();
    // A repeat of the texture is `width` long, so dividing by it makes the chevrons move as fast
    // as the belt carries: 2.5 / 2.4 = 1.04 repeats of 2.4 units are 2.5 units a second.
    return scene.platform(name, scene.model(name.text + " own model", belt(length, width)))
        .at(top)
        .facing(turn)
        .withSurface(scene.surface(name.text + " SURFACE").scrolls({-speed / width, 0}))
        .conveys(speed);
}

Platform& fallingShelf(Scene& scene, const Name& name, const xVec3& top, float delay) {
    return scene.platform(name, sharedModel(scene, "shelf fungus model", shelfFungus))
        .at(top)
        .collidesExactly()
        .breaksAway(delay, 3.0f);
}

Platform& crackedSlab(Scene& scene, const Name& name, const xVec3& top) {
    // Both models come from the same four shards, so the pieces keep the shapes and colours of the
    // slab they replace.
    const Name whole = sharedModel(scene, "cracked slab model", [] { return shards(0.0f); });
    const Name broken =
        sharedModel(scene, "cracked slab, broken model", [] { return shards(1.0f); });
    return scene.platform(name, whole).at(top).breaksAway(0.3f, 3.0f, broken).bearsSneaking();
}

Platform& springMushroom(Scene& scene, const Name& name, const xVec3& ground, float height,
                         float bounceGain) {
    const Name model = "spring mushroom model";
    const Name spring = "spring mushroom boing";
    // The model stands for all three things made here: once it exists, the camera entry and the
    // clip do too. Something added for all mushrooms belongs inside this block.
    if (!scene.has(model)) {
        const Model look = mushroom();
        scene.model(model, look);
        // The camera behind one who backs away from the mushroom meets its cap, rather than
        // passing into it and showing nothing but the cap from within.
        scene.table<CollisionTable>().blocksCameraAs(model, model);
        // A dying wave that first presses the cap down, by about 0.24 at 0.075 seconds. Its period
        // of 0.3 goes twice into the 0.6 of the clip, so the cap starts and ends at rest.
        addClip(scene, spring, look.rig, 0.6f, [](Pose& pose, float time) {
            pose.move("cap",
                      g_NY3 * (0.35f * std::exp(-5.0f * time) * std::sin(twoPi * time / 0.3f)));
        });
    }
    return scene.platform(name, model)
        .at(ground)
        .collidesExactly()
        .springs(height, bounceGain * height)
        .launchesWith(SpringboardFlag::HighCamera)
        .springAnimations(spring);
}

Platform& teeter(Scene& scene, const Name& name, const xVec3& top, float yaw) {
    // The first number given to `teeters` is the steepest tilt in degrees: an end 4 from the
    // middle dips by 4 * sin(16 degrees) = 1.1.
    return scene.platform(name, sharedModel(scene, "teeter plank model", plank))
        .at(top)
        .facing(yaw)
        .collidesExactly()
        .teeters(16.0f, 6.0f);
}

Platform& seesaw(Scene& scene, const Name& name, const xVec3& ground, float yaw, float height) {
    // The game knows a seesaw by the name of its model.
    const Name model = seesawModelName;
    const Name flip = "seesaw flip clip";
    if (!scene.has(model)) {
        const Model look = seesawModel();
        scene.model(model, look);
        addClip(scene, flip, look.rig, 1.2f, [](Pose& pose, float time) {
            // The first factor rises within 0.1 seconds and the second falls from 0.6 to 1.2, so
            // the board snaps over, stays there, and eases back.
            const float flipped = smoothStep(0.0f, 0.1f, time) * smoothStep(1.2f, 0.6f, time);
            // The tilt is already in the mesh, so the bone rests at 0 and must turn by twice the
            // tilt: 14 - 28 = -14 degrees, the mirror of the pose at rest.
            pose.turnX("board", -2.0f * seesawTilt * flipped);
        });
    }
    return scene.platform(name, model)
        .at(ground)
        .facing(yaw)
        .collidesExactly()
        .springs(height)
        .springAnimations(flip);
}

Platform& paddleWheel(Scene& scene, const Name& name, const xVec3& ground) {
    // The stops are a quarter turn apart to match the four blades, so the wheel looks the same at
    // each of them. Wrapping at 360 lets it go on from 270 to 0.
    return scene.platform(name, sharedModel(scene, "paddle wheel model", turnstile))
        .at(ground)
        .paddle({0, 90, 180, 270}, 150.0f, {0.1f, 0.4f})
        .wrapsAt(360.0f);
}

}  // namespace sample
