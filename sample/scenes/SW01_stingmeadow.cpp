// Stingmeadow, Corvel's level: four flat-topped hills above a sea of flowers. The way climbs along
// +Z from the lawn to the green and the crown, a move at a time, crosses to the lookout, and slides
// back down to the lawn.

#include <algorithm>
#include <utility>

#include "authoring/art/noise.h"
#include "authoring/art/shapes.h"
#include "authoring/objects/Camera.h"
#include "authoring/objects/CollisionTable.h"
#include "authoring/objects/Logic.h"
#include "authoring/objects/ModelTables.h"
#include "authoring/objects/MovePoint.h"
#include "authoring/objects/Player.h"
#include "authoring/objects/Prop.h"
#include "authoring/objects/SoundEffect.h"
#include "authoring/objects/Surface.h"
#include "foundation/math/xVec3.h"
#include "sample/art/apiary.h"
#include "sample/art/buildings.h"
#include "sample/art/nature.h"
#include "sample/art/textures.h"
#include "sample/art/timber.h"
#include "sample/audio/sounds.h"
#include "sample/pieces/ambience.h"
#include "sample/pieces/breakables.h"
#include "sample/pieces/buttons.h"
#include "sample/pieces/checkpoint.h"
#include "sample/pieces/contraptions.h"
#include "sample/pieces/hazards.h"
#include "sample/pieces/heights.h"
#include "sample/pieces/rolling.h"
#include "sample/pieces/sharedModel.h"
#include "sample/pieces/slender.h"
#include "sample/pieces/talk.h"
#include "sample/pieces/tasks.h"
#include "sample/pieces/travel.h"
#include "sample/pieces/treasure.h"
#include "sample/pieces/views.h"
#include "sample/scenes/sceneCodes.h"
#include "sample/scenes/scenes.h"
#include "sample/scenes/stingmeadowPlan.h"
#include "sample/scenes/townPlan.h"
#include "sample/stage.h"
#include "sound/zMusicTracks.h"

namespace sample {
namespace {

using namespace authoring;
using namespace stingmeadow;

constexpr Daylight highSummer = {
    .towardSun = {0.35f, 0.85f, -0.45f},
    .sun = rgb(0x948454),
    .skyLight = rgb(0xAAB0BE),
    .haze = rgb(0xE6F2DA),
    .zenith = rgb(0x4A9EF0),
    .fogStart = 55.0f,
    .fogEnd = 190.0f,
};

constexpr float lowland = -14.0f;

// Each hill stands too high above the last for a double jump.
constexpr Patch lawn = {.centre = {0, 0, 13}, .width = 46, .depth = 54, .squareness = 3.5f};
constexpr Patch green = {.centre = {0, 6, 52}, .width = 36, .depth = 38, .squareness = 5};
constexpr Patch crown = {.centre = {0, 14, 80}, .width = 28, .depth = 26, .squareness = 6};
constexpr Patch lookout = {.centre = {-39, 14, 80}, .width = 14, .depth = 18, .squareness = 4};

constexpr Patch sockIsle = {.centre = {31.5f, 6, 52}, .width = 8, .depth = 8};
constexpr Patch larderIsle = {.centre = {0, 14, 106.5f}, .width = 8, .depth = 8};
constexpr Patch targetIsle = {.centre = {-52, 12, 48}, .width = 8, .depth = 8};

constexpr xVec3 greatHive = {-8, 0, 9};
/// How far out from the great hive's middle the back of the bank round it stands, just clear of the
/// skep, and how far its foot reaches.
constexpr float greatHiveBankBack = 3.0f;
constexpr float greatHiveBankReach = greatHiveBankBack + wallBenchDepth;
constexpr const char* combTexture = "honeycomb";

constexpr xVec3 on(const Patch& hill, float x, float z) {
    return {x, hill.centre.y, z};
}

Name chime(Scene& scene) {
    return scene.find<SoundEffect>("CHIME");
}

void addBees(Scene& scene, const std::string& name, const xVec3& center, float radius, int count) {
    for (int index = 0; index < count; ++index) {
        const std::string own = name + " BEE " + std::to_string(index);
        std::vector<xVec3> corners;
        for (int corner = 0; corner < 4; ++corner) {
            const float angle = radians(90.0f * corner + 360.0f * index / count);
            const float height = 0.5f * index + (corner % 2 ? 0.4f : -0.4f);
            corners.push_back(center +
                              xVec3{radius * std::sin(angle), height, radius * std::cos(angle)});
        }
        scene.platform(own, sharedModel(scene, "bee model", bee))
            .at(corners[0])
            .passable()
            .follows(addRoundedLoop(scene, own + " WAY", corners), 2.5f + 0.4f * index)
            .banking();
    }
}

/// How far out from its middle a hive's stump stands.
constexpr float hiveStumpRadius = 1.15f;

/// A hive on a stump.
void addHive(Scene& scene, Landscape& land, const std::string& name, const xVec3& ground,
             float yaw) {
    constexpr float stump = 0.7f;
    const Name model = "skep model";
    if (!scene.has(model)) {
        scene.table<DetailTable>().add(scene.model(model, skep()), 120.0f,
                                       {{scene.model("far skep model", skep(false)), 30.0f}});
    }
    land.put({.solid = timber(hiveStumpRadius, 2 * stump, 9).turnedZ(90)}, ground);
    land.keepClear(ground, 1.6f);
    scene.prop(name, model).at(ground + g_Y3 * stump).facing(yaw).collidesExactly();
    addBees(scene, name, ground + g_Y3 * 2.2f, 2.8f, 1);
}

/// A hive on a raised bed of stones, for one that stands where a hero may back into it. Its rim is
/// too high to walk up, and it stops him far enough out that the camera behind him looks past the
/// skep instead of into it. The rim stands upright and as low as a low bank's front, so that the
/// camera, drawn in over the bed by the skep, still sees him over it down to his knees. The bed's
/// top rises from the rim to the stump as a bench's seat rises to its wall, and gives no footing:
/// one who jumps onto it slides back off, where on a level top he would walk on up to the skep
/// and back into it with the camera pressed against him.
void addBeddedHive(Scene& scene, Landscape& land, const std::string& name, const xVec3& ground,
                   float yaw) {
    constexpr float rim = 4.0f;
    constexpr float height = 0.4f;
    constexpr float atTheStump = height + wallBenchSlope * (rim - hiveStumpRadius);
    land.footless(
        lathe({{rim, 0}, {rim, height}, {hiveStumpRadius, atTheStump}, {0, atTheStump}}, 14)
            .faceted()
            .tiled(tile::rock, 2.0f)
            .moved(ground));
    land.keepClear(ground, rim);
    addHive(scene, land, name, ground + g_Y3 * atTheStump, yaw);
}

/// A bank along the foot of the green's face, behind the mushroom too, keeps a hero who backs into
/// it in the picture. The face is too high to jump, and is climbed by the mushroom's bounce, so the
/// bank gives no footing: one who jumps onto it slides back off, where on a kerb's level top he
/// would walk on to the face with the camera pressed against the rock. Its ends lie where the lawn
/// ends beside the green.
void addGreensBank(Landscape& land) {
    constexpr float side = green.width / 2;
    constexpr float lawnEnd = lawn.centre.z + lawn.depth / 2;
    land.footless(faceBank(green, 0.0f, {side, 0, lawnEnd}, {-side, 0, lawnEnd}));
}

/// A bash on the target overhead grows the mushroom, and a bounce on that reaches the green.
void addLawn(Scene& scene, Landscape& land) {
    gateway(scene, land, homeGateway, {0, 0, -9}, 0,
            {.scene = sceneCode::town,
             .marker = arrivalFrom(sceneCode::stingmeadow),
             .yaw = town::homecomingYaw(sceneCode::stingmeadow),
             .title = homeTitle});
    viewUnderTheCrown(scene, homeGateway, {0, 0, -9}, 0);
    land.path({{0, 0, -9}, {0, 0, 0}, {1.5f, 0, 9}, {0, 0, 18}, {0, 0, 27}}, 3);
    shinyRow(scene, "LAWN SHINY", {0.6f, 0, 4}, {1, 0, 13}, 4);
    scene.soundEffect("BIRDS", sounds::birds)
        .at({6, 4, 10})
        .range(15, 50)
        .volume(45)
        .fromTheStart();

    constexpr xVec3 arch = {0, 0, 19};
    // Near enough to the green that one who reacts late, and so makes for the green late in the
    // bounce, still comes down on it beyond its rounded lip. Its cap, 1.3 across, reaches a little
    // over the foot of the bank before the face, which lies well below the cap's rim there.
    constexpr xVec3 mushroomFoot = {0, 0, 29.3f};
    // Wide enough that a low bank that gives no footing runs all round each foot and still leaves
    // the way through between them: one who backs into a foot from the lawn about it stops at the
    // bank's foot and is seen over it, rather than with the camera pressed against the bone.
    constexpr float archSpan = 11.0f;
    land.put(ribArch(archSpan, 5), arch);
    for (const float side : {-1.0f, 1.0f}) {
        const RibFoot foot[] = {{arch + g_X3 * (side * archSpan / 2), archSpan}};
        land.footless(ribFeetBank(foot, lowBench));
    }
    land.put({.decor = (cylinder(0.06f, 1.3f, 5).moved({0, 3.7f, 0}) +
                        limb({-0.6f, 5, 0}, 0.12f, {0.6f, 5, 0}, 0.12f, 5))
                           .painted(colors::darkWood)},
             arch);
    // Short enough to hang over the camera, which stands 3 over the lawn: the camera behind one who
    // backs past the arch's east foot comes through the arch beside the lantern, and a lantern
    // hung lower stood between it and his head.
    constexpr float overTheCamera = 1.1f;
    hangingLantern(scene, archLanternName, arch + xVec3{2.1f, 4.4f, 0}, overTheCamera);
    hangingVine(scene, "ARCH VINE", arch + xVec3{-2.1f, 4.4f, 0});
    // Clear of the bank round the arch's east foot, so that no one is held between them.
    signpost(scene, land, bashSignName, bashSign, bashSignYaw,
             "{i:button_Y} bashes straight up. Stand under the " + stressed("red target") + ".");

    constexpr float poppingUp = 77.0f;
    const Name mushroom =
        springMushroom(scene, mushroomName, mushroomFoot, 2.5f, 3.0f).hidden().passable();
    land.put({.decor = sphere(0.13f, 6).moved({1.6f, 0.05f, 0}).around(12).painted(colors::ivory)},
             mushroomFoot);
    land.keepClear(mushroomFoot, 2.2f);
    wallButton(scene, bashTargetName, arch + g_Y3 * 3.7f, 0)
        .turned(0, 90, 0)
        .pressedBy(ButtonHit::BubbleBash)
        .on(Event::ButtonPress, mushroom, Event::CollisionVisibleOn, poppingUp)
        .on(Event::ButtonPress, chime(scene), Event::Play);
    scene.find<Prop>("BASH TARGET SOCKET").turned(0, 90, 0);
    addGreensBank(land);
    signpost(scene, land, "BOUNCE SIGN", {-3, 0, 28}, 160,
             "In the air, {i:button_X} bounces down hard. A " + stressed("pink mushroom") +
                 " throws you back much higher.");
}

/// A low bed of thistles beside the pitch, which knocks back whoever treads on it and pops the
/// ball.
void addThistles(Scene& scene, Landscape& land, const xVec3& middle) {
    constexpr u8 knocks = static_cast<u8>(SurfaceDamage::Knock);
    land.solid(thistleBed().moved(middle), scene.surface("THISTLE SURFACE").damaging(knocks));
    land.put({.decor = thistleSpikes().painted(colors::plum)}, middle);
    land.keepClear(middle, thistleRadius + 0.3f);
}

/// Somewhere to roll about, with skittles.
void addBallPitch(Scene& scene, Landscape& land) {
    signpost(scene, land, "BALL SIGN", {10, 0, -1}, 230,
             "Touch the ball to roll, and flatten the crates! {i:button_B} stands you up again.");
    ballPickup(scene, ballName, {13, 0, 2});
    land.path({{13, 0, 0}, {13, 0, 12}, {13, 0, 25}}, 5, tile::paving);
    shinyRow(scene, "PITCH SHINY", {13, 0, 6}, {13, 0, 16}, 5, ShinyColor::Yellow);
    crate(scene, skittleName, {13, 0, 20}, {ShinyColor::Blue});
    crate(scene, "LEFT SKITTLE", {14.2f, 0, 22.5f}, {ShinyColor::Green});
    crate(scene, "RIGHT SKITTLE", {11.8f, 0, 22.5f}, {ShinyColor::Green});
    addThistles(scene, land, {17.8f, 0, 14});
    // The one that the HUD counts in this world, for the bees' stings, at the pitch's far end.
    pickup(scene, antidoteName, PickupItem::Antidote, {13, 0, 26}).persistent();
}

/// The triangles of `mesh` that reach below `height`, and those wholly at or above it.
std::pair<Mesh, Mesh> splitAt(const Mesh& mesh, float height) {
    Mesh below = mesh;
    below.triangles.clear();
    Mesh above = below;
    for (const Triangle& triangle : mesh.triangles) {
        const bool reachesBelow = std::ranges::any_of(triangle.corners, [&](u32 corner) {
            return mesh.vertices[corner].position.y < height;
        });
        (reachesBelow ? below : above).triangles.push_back(triangle);
    }
    return {below, above};
}

/// Where the east rail of the bowling alley turns, from its end by the target, out from the alley's
/// end: its mouth, and the end of the splay beyond it. The west rail mirrors it.
struct AlleyRail {
    xVec3 end;
    xVec3 mouth;
    xVec3 splayEnd;
};

/// A low bank that gives no footing all round the outside of the alley's rails and the target's
/// board: one who backs into a rail or the board from beside the alley stops far enough out for
/// the camera behind him to see over the logs. It runs clockwise seen from above, from the west
/// rail's mouth round the board's back corners to the east rail's mouth, and on along each splay;
/// where a rail turns out at the mouth, toward its bank, the two banks overlap.
void addAlleyBanks(Landscape& land, const xVec3& alleyEnd, const AlleyRail& rail) {
    constexpr float logRadius = 0.3f;
    constexpr xVec3 boardBackCorner = {1.6f, 0, 0.4f};
    // Out from the east rail's log, which runs from `from` to `to`, toward the bank.
    const auto outward = [](const xVec3& from, const xVec3& to) {
        const xVec3 along = (to - from).normal();
        return xVec3{-along.z, 0, along.x} * logRadius;
    };
    const auto west = [](const xVec3& east) { return xVec3{-east.x, east.y, east.z}; };
    const xVec3 mouth = rail.mouth + outward(rail.end, rail.mouth);
    const std::vector<xVec3> round = {alleyEnd + west(mouth), alleyEnd + west(boardBackCorner),
                                      alleyEnd + boardBackCorner, alleyEnd + mouth};
    const xVec3 splay = outward(rail.mouth, rail.splayEnd);
    const std::vector<xVec3> eastSplay = {alleyEnd + rail.mouth + splay,
                                          alleyEnd + rail.splayEnd + splay};
    const std::vector<xVec3> westSplay = {alleyEnd + west(rail.splayEnd + splay),
                                          alleyEnd + west(rail.mouth + splay)};
    // Each splay's bank is lowered at its far end, which one beside the mouth may back into.
    const struct {
        const std::vector<xVec3>& corners;
        BenchEnds first;
        BenchEnds last;
    } banks[] = {{round, BenchEnds::Square, BenchEnds::Square},
                 {eastSplay, BenchEnds::Square, BenchEnds::Lowered},
                 {westSplay, BenchEnds::Lowered, BenchEnds::Square}};
    for (const auto& [corners, first, last] : banks) {
        land.footless(wallBenchRound(corners, first, last, npcProofBench)
                          .tiled(tile::moss, tile::turfTileSize));
    }
}

/// One who stands on the kerb before the west comb's rock, whose top is level, can walk on up to
/// the rock's face, too tall for the camera behind him to see over: there it looks down on him
/// from high above instead, as over Mossgate's kerbs. The box holds the middle of one who stands on
/// the kerb, along the rock's south face and round its west side into the crown, but not of one on
/// the green before it. The view comes in quickly, since one who backs across the kerb reaches the
/// face within half a second.
void viewOverTheWestCombKerb(Scene& scene, const Patch& rock, float intoTheCrown) {
    constexpr float beyondTheBrow = 0.2f;
    constexpr float beyondTheWobble = 0.8f;
    constexpr float belowTheTop = 0.7f;  ///< Above the middle of one who stands on the green.
    constexpr float aboveTheTop = 1.3f;
    constexpr float blendSeconds = 0.4f;
    const float out = kerbWidth + beyondTheBrow;
    const float west = rock.centre.x - rock.width / 2;
    const float east = rock.centre.x + rock.width / 2;
    const float south = rock.centre.z - rock.depth / 2;
    viewWithin(scene, "WEST COMB KERB VIEW", {west - out, green.centre.y + belowTheTop, south - out},
               {east + beyondTheWobble, green.centre.y + aboveTheTop, intoTheCrown})
        .pitch(fromAbovePitch)
        .blend(blendSeconds);
}

/// Until the bowl raises it, the west comb lies sunk to a step above the green, a ledge along the
/// west rock's face beside the cleft. One who backs onto it from the cleft walks on up to the face,
/// too tall for the camera behind him to see over, which came to rest against the rock a hand from
/// his head: there it looks down on him from high above instead, as over the kerb round the rock.
/// The box holds the middle of one who stands on the sunk comb, but not of one on the green or the
/// cleft's floor beside it, nor of one the rising comb carries up.
void viewOverTheSunkComb(Scene& scene, const xVec3& comb, const xVec3& combSize) {
    constexpr float belowHisMiddle = 0.65f;  ///< Over the green: above one who stands on it.
    constexpr float aboveHisMiddle = 1.0f;
    constexpr float blendSeconds = 0.4f;
    // From the rock's face, within which the comb's west side lies, to the cleft's side.
    const xVec3 half = combSize / 2;
    viewWithin(scene, "SUNK COMB VIEW",
               {comb.x - half.x, green.centre.y + belowHisMiddle, comb.z - half.z},
               {comb.x + half.x, green.centre.y + aboveHisMiddle, comb.z + half.z})
        .pitch(fromAbovePitch)
        .blend(blendSeconds);
}

/// A bowl up the alley raises the second comb, and wall jumps between the two reach the crown.
void addGreen(Scene& scene, Landscape& land) {
    checkpoint(scene, "GREEN CHECKPOINT", on(green, -2.5f, 38), 0, 5);
    land.path({on(green, 0, 35), on(green, -1, 46), on(green, 0, 58), on(green, 0, 66)}, 3);

    constexpr xVec3 alleyEnd = on(green, -9, 56);
    // Rails three logs high up the alley, so that a bowl sent askew, as the keys may send it, glances off them
    // rather than bouncing over. The alley is wide at its foot, so that a bowl from a little off
    // its middle and an eighth of a turn off its line, as the keys may send it, sets out clear of
    // the rails, and it narrows gently to the target, so that such a bowl slides along a rail to
    // the target rather than bouncing back off it. At the mouth the rails splay out, so that one
    // who walks up to it a little off the alley's line, as the keys may take him, is led in rather
    // than along the rail's outside.
    constexpr float railLength = 10.0f;
    constexpr float footHalfWidth = 2.8f;
    constexpr float endHalfWidth = 1.0f;
    constexpr float splayLength = 1.6f;
    constexpr float splayDegrees = 35.0f;
    constexpr float logHeights[] = {0.2f, 0.75f, 1.3f};
    constexpr int railLogs = 3;
    // The splays are lower than the rails: from before the mouth the camera behind one who backs
    // into a splay's end sees over it rather than stopping against it, pressed against his head.
    constexpr int splayLogs = 1;
    // Logs along X in the layers from `lowest` up to `high`, turned to run from `from` toward `to`.
    const auto logsBetween = [&](const xVec3& from, const xVec3& to, int lowest, int high) {
        const xVec3 along = to - from;
        const float yaw = std::atan2(-along.z, along.x) * 180.0f / pi;
        const Mesh log = timber(0.3f, along.length()).turnedY(yaw);
        Mesh stack;
        for (int layer = lowest; layer < high; ++layer) {
            stack += log.moved({0, logHeights[layer], 0});
        }
        return stack.moved((from + to) * 0.5f);
    };
    const xVec3 end = {endHalfWidth, 0, 0};
    const xVec3 mouth = {footHalfWidth, 0, -railLength};
    const xVec3 splayEnd =
        mouth +
        xVec3{std::sin(radians(splayDegrees)), 0, -std::cos(radians(splayDegrees))} * splayLength;
    // Toward the mouth the rail's top log stops short, so that the camera behind one who comes
    // along a splay into the mouth passes over the rail's end rather than stopping against it.
    constexpr float topLogShort = 2.0f;
    const xVec3 topLogEnd = mouth + (end - mouth).normal() * topLogShort;
    const Mesh kerb = logsBetween(end, mouth, 0, railLogs - 1) +
                      logsBetween(end, topLogEnd, railLogs - 1, railLogs) +
                      logsBetween(mouth, splayEnd, 0, splayLogs);
    land.put({.solid = kerb + kerb.mirroredX() +
                       box({3.2f, 2.2f, 0.4f}).moved({0, 0, 0.2f}).tiled(tile::planks, 2.2f)},
             alleyEnd);
    addAlleyBanks(land, alleyEnd, {end, mouth, splayEnd});
    // Within the rails, and about the splays at the mouth, the camera looks down into the alley
    // from high over the logs: one who backs into a rail, the board or a splay's end is seen from
    // above them, rather than with the camera pressed against him before the logs. In the middle
    // of the mouth, where one stands to bowl, it keeps the usual view, which shows the target up
    // the alley: from high above the bowler the target lies beyond the top of the picture. The
    // three boxes each have a view of their own, so that one who steps from one into the next
    // keeps the view from above. They look down as steeply as other views from above: from
    // further behind him the camera of one who backs up the alley beside a rail stood over the
    // rail, and leapt as he wobbled along it.
    constexpr float overTheLogs = fromAbovePitch;
    constexpr float pastTheSplays = 1.0f;
    // The bowler's usual view reaches no more than a step either side of the alley's line: where it
    // reached as far across as the rail's top log, the camera behind one who backed aslant up the
    // alley into a rail stopped against the logs before the view over the alley lifted it.
    constexpr float bowlersHalfWidth = 1.0f;
    constexpr float bowlersReach = railLength - 2.0f;
    const xVec3 viewCorner = {splayEnd.x + pastTheSplays, 0, splayEnd.z - pastTheSplays};
    const xVec3 lower = alleyEnd + xVec3{-viewCorner.x, -1, viewCorner.z};
    const xVec3 upper = alleyEnd + xVec3{viewCorner.x, 4, 0.2f};
    const float bowlersEnd = alleyEnd.z - bowlersReach;
    const struct {
        const char* name;
        xVec3 lower;
        xVec3 upper;
    } alleyViews[] = {
        {"ALLEY VIEW", {lower.x, lower.y, bowlersEnd}, upper},
        {"ALLEY WEST MOUTH VIEW", lower, {alleyEnd.x - bowlersHalfWidth, upper.y, bowlersEnd}},
        {"ALLEY EAST MOUTH VIEW", {alleyEnd.x + bowlersHalfWidth, lower.y, lower.z},
         {upper.x, upper.y, bowlersEnd}},
    };
    for (const auto& view : alleyViews) {
        viewWithin(scene, view.name, view.lower, view.upper).pitch(overTheLogs);
    }
    land.path({on(green, -9, 42), on(green, -9, 49), alleyEnd}, 2.2f, tile::paving);
    signpost(scene, land, "BOWL SIGN", on(green, -4.8f, 43.5f), 150,
             "Hold {i:button_X} to wind up a bowl, and let go. Only a bowl presses this target.");

    constexpr float gap = 3.8f;
    constexpr xVec3 combSize = {1.6f, crown.centre.y - green.centre.y + 0.05f, 7.5f};
    constexpr xVec3 cleft = on(green, 0, 64.5f);
    constexpr xVec3 aside = {(gap + combSize.x) / 2, 0, 0};
    // Only a comb's upright faces kick. Its bevelled top is plain ground, which a hero who comes
    // to a comb too near its top to kick again is lifted onto, rather than pushed off to fall
    // back to the green, as the top of a face that kicks would push him.
    constexpr float combBevel = 0.15f;
    const Name sticky = scene.surface("COMB SURFACE").wallJump(1.35f);
    const Mesh comb = beveledBox(combSize, combBevel).tiled(combTexture, 3.2f);
    const auto [combFaces, combTop] = splitAt(comb, combSize.y - combBevel);
    land.solid(combFaces.moved(cleft + aside), sticky);
    land.solid(combTop.moved(cleft + aside));
    const float sunk = combSize.y - 0.3f;
    // The camera meets the rising comb as it meets the other, rather than passing into it and
    // looking out from within.
    const auto rising = [&](const char* name, const char* model, const Mesh& part) -> Platform& {
        const Name shape = scene.model(model, part);
        scene.table<CollisionTable>().blocksCameraAs(shape, shape);
        return scene.platform(name, shape)
            .at(cleft - aside - g_Y3 * sunk)
            .collidesExactly()
            .slides(Axis::Y, sunk, 2.0f, {0.4f, 0.6f});
    };
    const Name risingComb = rising(risingCombName, "comb model", combFaces).withSurface(sticky);
    const Name risingCombTop = rising(risingCombTopName, "comb top model", combTop);
    land.keepClear(cleft, 4.5f);
    viewOverTheSunkComb(scene, cleft - aside, combSize);

    // The last kick carries far over a comb, so each has rock behind it to land on. Each stands out
    // on the green, so a bank runs round its foot from the crown to the comb; the west one's also
    // fills the corner where its rock meets the crown's face. The crown is climbed by the combs,
    // not jumped, so the east one gives no footing: one who jumps onto it slides back off, where on
    // a kerb's level top he would walk on to the rock with the camera pressed against it. The west
    // one is a kerb, whose top is ground: behind the alley's board, a bank that gave none would meet
    // the board's own in a fold too level to carry one who slides down into it out along it, who
    // would hang there until the rescue came.
    for (const float side : {-1.0f, 1.0f}) {
        const Patch rock = {{6.5f * side, crown.centre.y - 0.04f, 65.5f}, 6.6f, 9.5f, 8, 0.1f};
        land.solid(plateau(rock, combSize.y));
        constexpr float crownFront = crown.centre.z - crown.depth / 2;
        const xVec3 inTheCrown = {rock.centre.x + side * rock.width / 2, 0, crownFront + 3.0f};
        const xVec3 byTheComb = {cleft.x + side * (aside.x + combSize.x / 2), 0,
                                 rock.centre.z - rock.depth / 2};
        // The bank runs clockwise seen from above, which is from the crown on the east side.
        const auto [from, to] =
            side > 0.0f ? std::pair{inTheCrown, byTheComb} : std::pair{byTheComb, inTheCrown};
        if (side > 0.0f) {
            land.footless(faceBank(rock, green.centre.y, from, to));
        } else {
            land.solid(sample::kerb(rock, green.centre.y, from, to));
            viewOverTheWestCombKerb(scene, rock, inTheCrown.z);
        }
    }
    // Beyond each rock the crown's face stands out of the green to the green's edge, and a bank
    // runs along it too, on from within the rock to past the edge, where the green narrows to
    // nothing between the face and the drop.
    for (const float side : {-1.0f, 1.0f}) {
        const xVec3 withinTheRock = {8.0f * side, 0, 67};
        const xVec3 pastTheEdge = {16.0f * side, 0, 68};
        const auto [from, to] = side > 0.0f ? std::pair{pastTheEdge, withinTheRock}
                                            : std::pair{withinTheRock, pastTheEdge};
        land.footless(faceBank(crown, green.centre.y, from, to));
    }
    // The rocks' banks end at the combs, whose own ends face the green beside the cleft's mouth:
    // before each stands a low bank that gives no footing, reaching a little under the end of the
    // rock's bank, and cut off square with the cleft's side, which leaves the way into the cleft as
    // wide.
    constexpr float underTheRocksBank = 0.5f;
    constexpr float combsEnd = cleft.z - combSize.z / 2;
    for (const float side : {-1.0f, 1.0f}) {
        const xVec3 byTheCleft = {cleft.x + side * gap / 2, green.centre.y, combsEnd};
        const xVec3 byTheRock = {cleft.x + side * (aside.x + combSize.x / 2 + underTheRocksBank),
                                 green.centre.y, combsEnd};
        // A bank's wall runs with the green on its left, here westward.
        const auto [east, west] =
            side > 0.0f ? std::pair{byTheRock, byTheCleft} : std::pair{byTheCleft, byTheRock};
        land.footless(wallBench(east, west, npcProofBench).tiled(tile::moss, tile::turfTileSize));
    }
    wallButton(scene, bowlTargetName, alleyEnd + g_Y3 * 0.7f, 180)
        .pressedBy(ButtonHit::Boulder)
        .on(Event::ButtonPress, risingComb, Event::Run)
        .on(Event::ButtonPress, risingCombTop, Event::Run)
        .on(Event::ButtonPress, scene.soundEffect("RUMBLE", sounds::gateSlide), Event::Play)
        .on(Event::ButtonPress, chime(scene), Event::Play);

    signpost(scene, land, "WALL JUMP SIGN", on(green, 5.8f, 56.6f), 200,
             "Jump at a " + stressed("honeycomb") +
                 " and press {i:button_A} to kick off it. With two, you can climb.");
    shinyRow(scene, "CLEFT SHINY", cleft + g_Y3 * 2.0f, cleft + g_Y3 * 7.0f, 4, ShinyColor::Yellow);
    viewWithin(scene, cleftViewName, cleft - xVec3{gap / 2, 1, 4.5f}, cleft + xVec3{gap / 2, 8, 3})
        .distance(1.5f)
        .pitch(-12);
    // On the cleft's floor, between walls too near for a camera at his height, it looks straight
    // down the chimney on one who stands there, whichever wall he backs into, and on the way in
    // between the banks before the combs' ends; once he leaves the floor the climbing view above
    // takes over.
    constexpr float downTheChimney = 73.0f;
    constexpr float offTheFloor = 1.0f;
    viewWithin(scene, cleftFloorViewName,
               {cleft.x - gap / 2, cleft.y - 1, combsEnd - wallBenchDepth},
               cleft + xVec3{gap / 2, offTheFloor, 3})
        .pitch(downTheChimney)
        .priority(1);
}

/// A blow on the turnstile runs out the walk to a sock.
void addTurnstile(Scene& scene, Landscape& land) {
    constexpr xVec3 stowed = on(green, 12.5f, 52);
    const Mesh planks = box({11, 0.3f, 2.6f}).moved({0, -0.2f, 0}).tiled(tile::planks, 2.2f);
    const Mesh beam = timber(0.16f, 11.2f).moved({0, 0.02f, 1.35f});
    const Name walk = scene.platform("WALK", scene.model("walk model", planks + beam.around(2)))
                          .at(stowed)
                          .collidesExactly()
                          .slides(Axis::X, 10.5f, 2.5f, {0.5f, 0.5f});
    for (const float along : {-4.0f, -2.0f, 0.0f, 2.0f, 4.0f}) {
        land.keepClear(stowed + g_X3 * along, 2.0f);
    }
    Platform& turnstile = paddleWheel(scene, "TURNSTILE", on(green, 11, 45));
    for (const Event blow : {Event::PaddleHitLeft, Event::PaddleHitRight}) {
        turnstile.on(blow, walk, Event::Forward);
    }
    land.keepClear(turnstile.position(), 2.6f);
    // Its blades let the camera through, and would hide one who backs in between two from a
    // camera behind them at his height: about the turnstile it looks down over them.
    constexpr float overTheBlades = 65.0f;
    constexpr xVec3 aboutTheBlades = {3.0f, 0, 3.0f};
    viewWithin(scene, "TURNSTILE VIEW", turnstile.position() - aboutTheBlades - g_Y3,
               turnstile.position() + aboutTheBlades + g_Y3 * 4.0f)
        .pitch(overTheBlades);
    signpost(scene, land, "TURNSTILE SIGN", on(green, 7, 42), 220,
             "Strike a blade with {i:button_B} to wind out the walk.");
    sock(scene, isleSockName, sockIsle.centre + g_X3);
}

void addCrown(Scene& scene, Landscape& land) {
    checkpoint(scene, "CROWN CHECKPOINT", on(crown, -2.5f, 74), 0, 7);
    land.path({on(crown, 0, 69), on(crown, -1, 76), on(crown, -6, 80), on(crown, -13, 80)}, 3);

    bungeeRig(scene, "HOOK", on(crown, 13.4f, 82), 90, 14)
        .on(Event::Mount, "BUNGEE SIGN HINT", Event::EndConversation);
    land.keepClear(on(crown, 12, 82), 3);
    signpost(scene, land, "BUNGEE SIGN", on(crown, 9.5f, 78.5f), 270,
             "Jump to the ring, and sway toward the " + stressed("sock") + " as you dive.");
    shinyRow(scene, "BUNGEE SHINY", {17.4f, 11, 82}, {17.4f, 4, 82}, 4, ShinyColor::Green);
    sock(scene, bungeeSockName, {17.4f, 0.5f, 84.6f});

    signpost(scene, land, "TIPTOE SIGN", on(crown, 2.8f, 90.5f), 190,
             "Cracked slabs bear only those who creep. Tilt {i:button_STICK} just a little (keys: "
             "left Shift).");
    for (int slab = 0; slab < 4; ++slab) {
        crackedSlab(scene, "SLAB " + std::to_string(slab),
                    on(crown, 0, 94.1f + 2.5f * slab) + g_Y3 * 0.02f);
    }
    jar(scene, "HONEY JAR", larderIsle.centre, {PickupItem::Underwear, ShinyColor::Purple});

    signpost(scene, land, "SHELF SIGN", on(crown, -10.5f, 83), 110,
             "Shelf fungus will not hold you for long. Keep hopping!");
    const xVec3 shelves[] = {on(crown, -17.6f, 80), on(crown, -22.8f, 81.2f), on(crown, -28, 80)};
    for (int index = 0; const xVec3& top : shelves) {
        const std::string name = "SHELF " + std::to_string(index++);
        fallingShelf(scene, name, top, 1.0f);
        pickup(scene, name + " SHINY", ShinyColor::Green, top);
    }
    viewWithin(scene, "SHELF VIEW", {-32, 10, 74}, {-12, 22, 87}).pitch(14).distance(1.25f);
}

/// A bank of turf all round the great hive, which gives no footing: a hero who backs into the hive
/// stops at its foot, so far out that the camera behind him, which the skep stops, stays clear of
/// his head. It sinks into the lawn as the hive lifts, to let him in to the spatula.
Platform& addGreatHiveBank(Scene& scene) {
    constexpr int sides = 12;
    constexpr float sunk = wallBenchTopOf(npcProofBench) + 0.05f;
    std::vector<xVec3> corners;
    for (int corner = 0; corner <= sides; ++corner) {
        const float angle = twoPi * corner / sides;
        corners.push_back(
            {greatHiveBankBack * std::sin(angle), 0, greatHiveBankBack * std::cos(angle)});
    }
    const Mesh bank = wallBenchRound(corners, BenchEnds::Square, npcProofBench)
                          .tiled(tile::moss, tile::turfTileSize);
    return scene.platform("GREAT HIVE BANK", scene.model("great hive bank model", bank))
        .at(greatHive)
        .collidesExactly()
        .withSurface(scene.surface("GREAT HIVE BANK SURFACE").noStand())
        .slides(Axis::Y, -sunk, 1.5f, {0.3f, 0.3f});
}

/// The first spatula, and the shot that lifts the great hive off the second.
void addLookout(Scene& scene, Landscape& land) {
    checkpoint(scene, "LOOKOUT CHECKPOINT", on(lookout, -37, 83.5f), 180, 6);
    constexpr xVec3 dais = on(lookout, -42, 84);
    land.solid(taper(1.6f, 1.4f, 0.15f, 6).faceted().moved(dais).tiled(combTexture, 2.0f));
    land.keepClear(dais, 2);
    completesTask(scene, 1, spatula(scene, lookoutSpatulaName, dais + g_Y3 * 0.15f), Event::Pickup);

    constexpr float hiveScale = 2.6f;
    land.solid(taper(3.3f, 3.1f, 0.1f, 6).faceted().moved(greatHive).tiled(combTexture, 2.0f));
    land.keepClear(greatHive, greatHiveBankReach);
    const Name hiveModel = scene.model("great hive model", skep().scaled(hiveScale));
    scene.table<CollisionTable>().blocksCameraAs(hiveModel, hiveModel);
    Platform& hive = scene.platform(greatHiveName, hiveModel)
                         .at(greatHive)
                         .facing(130)
                         .collidesExactly()
                         .slides(Axis::Y, 5.5f, 3.0f, {1.0f, 1.0f})
                         .turns(Axis::Y, 90.0f, 2.0f, {0.6f, 0.6f});
    hive.record.baseFlags.set(BaseFlag::NeverUpdateCulled);
    addBees(scene, greatHiveName, greatHive + g_Y3 * 3.0f, 5.0f, 4);
    const Name bank = addGreatHiveBank(scene);
    signpost(scene, land, "HIVE SIGN", greatHive + xVec3{5.5f, 0, -4.5f}, 140,
             "The bees have built over something " + stressed("golden") +
                 ". Their alarm hangs far off, beyond the lookout.");
    completesTask(scene, 2, spatula(scene, hiveSpatulaName, greatHive + g_Y3 * 0.1f),
                  Event::Pickup);

    // Off to the side of the way from the lookout to the alarm, and the slide's arch too, so that
    // a bubble sent from beside the sign, an eighth of a turn off its line as the keys may send
    // it, sets out clear of both.
    signpost(scene, land, "CRUISE SIGN", on(lookout, -45.2f, 76.8f), 30,
             "Hold {i:button_L} to aim a cruise bubble, let go, and steer it into the " +
                 stressed("blue target") + ".");
    const Talk lifted = hint(scene, "LIFTED",
                             "The alarm has scared the " + stressed("great hive") +
                                 " into the air! Slide down to the lawn.",
                             6.0f);
    cruiseTarget(scene, alarmName, targetIsle.centre, 4.0f, 20)
        .on(Event::ButtonPress, hive, Event::Run)
        .on(Event::ButtonPress, bank, Event::Run)
        .on(Event::ButtonPress, chime(scene), Event::Play)
        .link(lifted.startedBy(Event::ButtonPress));
}

/// The slide's arch stands over its mouth on the lookout, its feet beside the mouth's posts. A low
/// bank that gives no footing runs round each foot from its post, before it, round its outer side
/// and behind it to the lookout's edge, so that one who backs into a foot or a post from the
/// lookout stops at the bank's foot and is seen over it, rather than with the camera pressed
/// against the bone. Its end before the post is lowered, since one who comes to the slide's mouth
/// backs into it.
void bankTheSlideArchsFeet(Landscape& land, const xVec3& middle, float span, float mouthHalfWidth) {
    const float across = ribArchRadius(span);
    const float along = across * ribArchStretch;
    const float outside = span / 2 + across;
    // The east foot's front, from the post, its outer side and its back, clockwise seen from above.
    const std::vector<xVec3> eastFoot = {{mouthHalfWidth, 0, along},
                                         {outside, 0, along},
                                         {outside, 0, -along},
                                         {mouthHalfWidth, 0, -along}};
    const Mesh bank =
        wallBenchRound(eastFoot, BenchEnds::Lowered, BenchEnds::Square, lowBench);
    land.footless((bank + bank.mirroredX()).moved(middle).tiled(tile::moss, tile::turfTileSize));
}

void addSlide(Scene& scene, Landscape& land) {
    const std::vector<xVec3> way = {{-38, 14.03f, 72.5f}, {-38, 13.2f, 66},   {-34, 10.5f, 55},
                                    {-35, 7.5f, 44},      {-33, 4.5f, 33},    {-26, 2, 25.5f},
                                    {-20, 0.6f, 22},      {-15, 0.04f, 19.5f}};
    constexpr float slideWidth = 3.6f;
    // Its rims sink into the lawn over its last run, which lies lower than a hero's knees, and
    // banks along its sides from where it comes down over the lawn to there keep anyone from
    // walking in under it: one who backs into it beside the foot is seen over it.
    constexpr std::size_t overTheLawn = 5;
    const xVec3 lastRunStart = way[way.size() - 2];
    slide(scene, way, slideWidth, highSummer, (way.back() - lastRunStart).horizontal().length());
    slideBanks(land, way, slideWidth, overTheLawn);
    constexpr float archSpan = 6.0f;
    constexpr xVec3 archMiddle = on(lookout, -38, 73);
    land.put(ribArch(archSpan, 4.6f), archMiddle);
    bankTheSlideArchsFeet(land, archMiddle, archSpan, slideWidth / 2);
    slideMouthPosts(land, way, slideWidth, lookout.centre.y);
    hangingLantern(scene, "SLIDE LANTERN", on(lookout, -39.8f, 73) + g_Y3 * 3.9f);
    hangingVine(scene, "SLIDE VINE", on(lookout, -36.2f, 73) + g_Y3 * 3.9f);
    for (std::size_t point = 1; point + 1 < way.size(); ++point) {
        pickup(scene, "SLIDE SHINY " + std::to_string(point), ShinyColor::Blue, way[point]);
        land.solid(taper(0.9f, 0.35f, way[point].y - 0.4f - lowland, 6)
                       .moved({way[point].x, lowland, way[point].z})
                       .tiled(tile::bone, 5.0f));
    }
    for (const xVec3& point : {way.back(), way[way.size() - 2]}) {
        land.keepClear(point, 4);
    }

    const Name game = scene.find<Dispatcher>(gameDispatcher);
    scene.trigger("SLIDE MUSIC")
        .sphere(way[1], 3.5f)
        .on(Event::EnterPlayer, game, Event::PlayMusic, static_cast<float>(MusicTrack::Slide));
    // From where the slide's last run starts, since one may come off it over a sunken rim.
    scene.trigger("LAWN MUSIC")
        .box({lastRunStart.x, -1, -15}, {24, 12, 72})
        .on(Event::EnterPlayer, game, Event::PlayMusic, static_cast<float>(MusicTrack::SW));
}

void raiseHills(Scene& scene, Landscape& land) {
    for (const Patch& hill : {lawn, green, crown, lookout}) {
        land.solid(plateau(hill, hill.centre.y - lowland));
    }
    for (const Patch& isle : {sockIsle, larderIsle, targetIsle}) {
        land.solid(floatingIsle(isle));
    }
    land.solid(
        plane(380, 380, 20).moved({0, lowland, 45}).tiled(tile::moss, 14).tinted(rgb(0xF4FFC8)));
    rescueZone(scene, "LOWLAND", {-150, lowland - 4, -100}, {150, lowland + 7, 200});
}

/// Round the lawn, but for where the slide comes in and the green rises, and for a stretch of the
/// west edge south of the slide, off which the ball rolls to its rescue: from beside the green's
/// east end round by the way home to that stretch, from there into the slide's south bank, and on
/// from the slide's north bank to the green's west end. Beside each of the slide's banks one who
/// backed off the edge came down on the bank's outer end or the rock below the rim, with the
/// camera pressed against the rim; off the open stretch he falls clear to the lowland. The fence
/// beside the south bank runs out to the edge at its ends, so that one who comes along the edge
/// from the open stretch does not slip round it onto the bank's outer end.
void fenceLawn(Landscape& land) {
    constexpr float withinTheEdge = 0.8f;
    enum class Ends { WithinTheEdge, OutToTheEdge };
    const struct {
        float first;  ///< Of a turn round the lawn, from +Z toward +X.
        float last;
        int panels;
        Ends ends = Ends::WithinTheEdge;
    } runs[] = {{0.115f, 0.74f, 18}, {0.765f, 0.79f, 1, Ends::OutToTheEdge}, {0.835f, 0.9f, 5}};
    const auto panelBetween = [&](const xVec3& from, const xVec3& to) {
        const xVec3 span = to - from;
        land.put(fence(span.length()), from, std::atan2(-span.z, span.x) / radians(1));
    };
    for (const auto& [first, last, panels, ends] : runs) {
        const auto edge = [&](int index) {
            return lawn.edge(first + (last - first) * index / panels);
        };
        const auto post = [&](int index) {
            return edge(index) + (lawn.centre - edge(index)).normal() * withinTheEdge;
        };
        for (int panel = 0; panel < panels; ++panel) {
            panelBetween(post(panel), post(panel + 1));
        }
        if (ends == Ends::OutToTheEdge) {
            panelBetween(edge(0), post(0));
            panelBetween(post(panels), edge(panels));
        }
    }
}

void plant(Scene& scene, Landscape& land) {
    addBeddedHive(scene, land, "LAWN HIVE", {-17, 0, 12}, 200);
    addBeddedHive(scene, land, gateHiveName, {-12, 0, -4}, 60);
    addBeddedHive(scene, land, greenHiveName, on(green, 12, 56), 220);
    addBeddedHive(scene, land, crownHiveName, on(crown, -7, 88.5f), 160);
    addHive(scene, land, "TARGET HIVE", targetIsle.centre + xVec3{-2, 0, -0.5f}, 20);

    u32 seed = 0;
    for (const xVec3& at : {on(lawn, 6, 8),       on(lawn, -6, 24),      on(lawn, 8.5f, 24),
                            on(lawn, -17, 5),     on(lawn, 19, 12),      on(lawn, -12, 30),
                            on(lawn, 17, 29),     on(lawn, -6, -8),      on(lawn, 7, -8),
                            on(green, -14, 40),   on(green, 14, 38),     on(green, -14, 60),
                            on(green, 6.5f, 52),  on(green, 3.8f, 49),   on(crown, -10, 72),
                            on(crown, 8, 89),     on(lookout, -44, 87),  on(lookout, -35, 87),
                            on(sockIsle, 33, 54), on(larderIsle, 2, 109)}) {
        ++seed;
        // A hero may back into one; its stalk is as slender as a lamp post, which the camera
        // passes.
        const std::string number = std::to_string(seed);
        slender(scene, land, giantFlowerStem + number, "giant flower model " + number,
                giantFlower(seed, Dice(seed).between(4.0f, 6.5f)), at, 150.0f + seed % 4 * 20.0f);
    }
    // The one on the lawn stands over its hive's bed, over which the camera behind one who backs
    // into the bed comes: it is tall enough that its boughs stay over the camera there, rather
    // than the camera looking at him from within them.
    constexpr float overTheBed = 1.4f;
    const struct {
        xVec3 at;
        float scale;
    } blossoms[] = {
        {on(lawn, -17, 13), overTheBed}, {on(crown, 8, 72), 1.0f}, {on(green, 15, 63), 1.0f}};
    for (const auto& [at, scale] : blossoms) {
        land.put(tree(++seed, colors::rose), at, 0.0f, scale);
        fallingLeaves(scene, "BLOSSOM " + std::to_string(seed), at + g_Y3 * (4.5f * scale),
                      2.5f * scale, 4.5f * scale);
    }
    fireflies(scene, "POLLEN", greatHive + g_Y3 * 2.0f, 5.0f);

    // The lowland's flowers are tall enough to be seen from the hills, and keep clear of them.
    const Patch ring = {.centre = {-8, lowland, 48}, .width = 128, .depth = 170};
    for (int flower = 0; flower < 44; ++flower) {
        Dice dice(++seed);
        const xVec3 edge = ring.edge(flower / 44.0f);
        const xVec3 inward = ring.centre - edge;
        const xVec3 at = edge - inward * dice.between(-0.12f, 0.3f);
        land.put(giantFlower(seed, dice.between(5.0f, 9.0f)), at,
                 std::atan2(inward.x, inward.z) / radians(1), 2.6f);
    }

    const Patch beds[] = {{{0, 0, 10}, 43, 45, 3.5f},
                          {on(green, 0, 50), 34, 32, 5},
                          crown,
                          lookout,
                          sockIsle,
                          larderIsle};
    for (const Patch& bed : beds) {
        const int area = static_cast<int>(bed.width * bed.depth);
        land.scatter(flowers, bed, area / 22);
        land.scatter(lupin, bed, area / 45);
        land.scatter(grassTuft, bed, area / 22);
    }
}

/// On the first visit, the camera flies the way backward. The counters would lie on its bars.
void addTour(Scene& scene) {
    Dispatcher& game = scene.find<Dispatcher>(gameDispatcher);
    const Name tour = scene.place<FlyThrough>(tourName)
                          .from({-48, 18, 91}, on(lookout, -42, 84))
                          .to(2.0f, {-20, 22, 66}, on(crown, 0, 78))
                          .to(1.8f, {-4, 14, 38}, on(green, 0, 62))
                          .to(1.8f, {3, 6, 2}, greatHive + xVec3{4, 2, 12})
                          .to(1.2f, {0, 3, -5}, {0, 1, 2})
                          .on(Event::Run, game, Event::HideHud)
                          .on(Event::Stop, game, Event::ShowHud);
    const Name visits = scene.counter("VISITS").persistent().on(Event::Count1, tour, Event::Run);
    game.on(Event::SceneEnter, visits, Event::Increment);
}

}  // namespace

void addStingmeadow(Disc& disc) {
    Scene& scene = disc.scene(sceneCode::stingmeadow);
    setStage(scene, highSummer);
    scene.texture(combTexture, honeycombImage());
    scene.dispatcher(gameDispatcher);
    scene.soundEffect("CHIME", sounds::puzzleSolved);
    scene.marker(startMarker, {});
    taskArrival(scene, 1, {0, 0, 4});
    taskArrival(scene, 2, on(lookout, -40, 78));
    opensTask(scene, 1);

    Landscape land(highSummer);
    raiseHills(scene, land);
    addLawn(scene, land);
    addBallPitch(scene, land);
    addGreen(scene, land);
    addTurnstile(scene, land);
    addCrown(scene, land);
    addLookout(scene, land);
    addSlide(scene, land);
    fenceLawn(land);
    plant(scene, land);
    land.addTo(scene);

    opensTask(scene, 2, scene.find<Trigger>("LOOKOUT CHECKPOINT"), Event::EnterPlayer);
    addTour(scene);
}

}  // namespace sample
