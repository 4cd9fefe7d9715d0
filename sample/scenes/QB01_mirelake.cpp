// Mirelake, Grumbo's level: a long lake at dusk, which runs along +Z. The near shore teaches his
// moves and has the first spatula on its bluff. Rafts and boardwalks lead through the mist to the
// goo, which only a frostberry makes fit to walk on.

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "authoring/art/Model.h"
#include "authoring/objects/Environment.h"
#include "authoring/objects/Lighting.h"
#include "authoring/objects/Logic.h"
#include "authoring/objects/MovePoint.h"
#include "authoring/objects/Player.h"
#include "authoring/objects/SoundEffect.h"
#include "authoring/objects/Trigger.h"
#include "foundation/math/xVec3.h"
#include "sample/art/apiary.h"
#include "sample/art/buildings.h"
#include "sample/art/nature.h"
#include "sample/art/textures.h"
#include "sample/art/timber.h"
#include "sample/audio/sounds.h"
#include "sample/characters/heroes.h"
#include "sample/pieces/ambience.h"
#include "sample/pieces/breakables.h"
#include "sample/pieces/bubbly.h"
#include "sample/pieces/buttons.h"
#include "sample/pieces/checkpoint.h"
#include "sample/pieces/contraptions.h"
#include "sample/pieces/creatures.h"
#include "sample/pieces/hazards.h"
#include "sample/pieces/platforms.h"
#include "sample/pieces/rolling.h"
#include "sample/pieces/slender.h"
#include "sample/pieces/talk.h"
#include "sample/pieces/tasks.h"
#include "sample/pieces/throwables.h"
#include "sample/pieces/townsfolk.h"
#include "sample/pieces/transport.h"
#include "sample/pieces/travel.h"
#include "sample/pieces/treasure.h"
#include "sample/pieces/views.h"
#include "sample/scenes/QB01_scenery.h"
#include "sample/scenes/mirelakePlan.h"
#include "sample/scenes/sceneCodes.h"
#include "sample/scenes/scenes.h"
#include "sample/scenes/townLife.h"
#include "sample/scenes/townPlan.h"

namespace sample {
namespace {

using namespace authoring;
using namespace mirelake;

constexpr Daylight dusk = {
    .towardSun = {0.55f, 0.75f, -0.5f},
    .sun = rgb(0x7A5440),
    .skyLight = rgb(0x8484B4),
    .haze = rgb(0xB896B0),
    .zenith = rgb(0x3A3C80),
    .fogStart = 15.0f,
    .fogEnd = 180.0f,
};

constexpr Patch valley = {
    .centre = {0, -2, 71}, .width = 60, .depth = 180, .squareness = 6, .wobble = 1.5f};
constexpr Patch nearShore = {.centre = {0, 0, 4}, .width = 70, .depth = 48, .squareness = 6};
constexpr Patch bluff = {.centre = {-19.5f, 6, 17}, .width = 25, .depth = 22, .squareness = 5};
/// Close to the bluff's east side, with its board too near the kerb before the face for a hero to
/// slip between them.
constexpr xVec3 seesawPivot = {-3.0f, 0, 19};
constexpr Patch sockIslet = {.centre = {18, 0, 41.5f}, .width = 6.5f, .depth = 7};
constexpr Patch willowIsle = {.centre = {4, 0, 56}, .width = 18, .depth = 13, .squareness = 3};
constexpr Patch runeIslet = {.centre = {-21, 0, 54}, .width = 9, .depth = 9};
constexpr Patch burrIsle = {.centre = {0, 0, 94}, .width = 26, .depth = 16, .squareness = 4};
constexpr Patch frostBank = {.centre = {0, 0, 119}, .width = 76, .depth = 14, .squareness = 8};
constexpr Patch farShore = {.centre = {0, 0, 151}, .width = 70, .depth = 22, .squareness = 8};

constexpr xVec3 start = {0, 0, -4};

/// The jetty, the boardwalks and the landings all lie on this line.
constexpr float wayX = 4.0f;
constexpr float afloat = waterLevel + 0.4f;
/// How wide the jetty and the boardwalks are: wide enough that one who drifts aside a little as he
/// runs along them stays out of the water.
constexpr float walkWidth = 4.0f;
/// Of the two arches over the swinging log.
constexpr float logArchSpan = 15.0f;

constexpr xVec3 onWay(float z, float aside = 0.0f) {
    return {wayX + aside, 0.0f, z};
}

const Destination home = {.scene = sceneCode::town,
                          .marker = arrivalFrom(sceneCode::mirelake),
                          .yaw = town::homecomingYaw(sceneCode::mirelake),
                          .title = homeTitle};

void addBusStop(Scene& scene, Landscape& land, const Name& name, const xVec3& ground) {
    busStop(scene, name, ground, 180, BusPassenger::Grumbo);
    land.keepClear(ground, 2);
}

void addFruit(Scene& scene, Landscape& land, const Name& name, const xVec3& ground,
              Fruit kind = Fruit::Gourd) {
    fruit(scene, name, ground, kind);
    land.keepClear(ground, 1.2f);
}

/// Pip's, by the arrival, with a low bank all round it as the town's cottages have: a hero who
/// backs into a wall stops at the bank's foot, and the camera behind him sees over it.
void addLandingCottage(Landscape& land) {
    constexpr xVec3 ground = {13, 0, -7};
    constexpr float yaw = 300.0f;
    constexpr float halfWidth = 3.0f;
    constexpr float halfDepth = 2.5f;
    land.put(cottage(2 * halfWidth, 2 * halfDepth, colors::plum), ground, yaw);
    land.footless(cottageBank(ground, yaw, 2 * halfWidth, 2 * halfDepth, town::bankSection));
    land.keepClear(ground, std::hypot(halfWidth, halfDepth) + wallBenchDepth);
}

void addLanding(Scene& scene, Landscape& land) {
    gateway(scene, land, homeGateway, start - g_Z3 * 8, 0, home);
    // One who backs into it from the bus stop's side comes at a run against a foot's inner side.
    viewUnderTheCrown(scene, homeGateway, start - g_Z3 * 8, 0);
    land.path({start - g_Z3 * 8, start, {1, 0, 8}, {3, 0, 17}, onWay(26)}, 3);
    addBusStop(scene, land, "BUS STOP", {-3.5f, 0, 4});
    // Beside the arrival, as far from Pip's porch as from the stop, so that her talk prompt is not
    // drawn over its words.
    signpost(scene, land, "BUS SIGN", {-2.5f, 0, -4.5f}, 160,
             "Mirelake is heavy work. The snail coach fetches " + stressed(grumboName) +
                 ": press {i:button_R} at its stop.");
    lantern(scene, land, {-1.5f, 0, 7});
    addLandingCottage(land);

    signpost(scene, land, "BELLY SIGN", {4.2f, 0, 9}, 200,
             "{i:button_B} is Grumbo's belly bump. Crates beware!");
    crate(scene, crateName, {7, 0, 11}, {ShinyColor::Yellow, ShinyColor::Red, ShinyColor::Red});
    crate(scene, "OTHER CRATE", {9, 0, 13}, {ShinyColor::Green});
    jar(scene, "JAR", {10.5f, 0, 9}, {PickupItem::Underwear});
}

/// West of the bus stop the storm has left a yard of rubble. It, a rock and an old stump are there
/// to be thrown: each breaks with what it hits, such as the crate at the yard's end. Its gourds lie
/// clear of the kerb before the bluff.
void addRubbleYard(Scene& scene, Landscape& land) {
    constexpr xVec3 yard = {-10, 0, -2.5f};
    constexpr int rubbleShapes = 6;
    for (int shape = 0; shape < rubbleShapes; ++shape) {
        const xVec3 place = yard + xVec3{1.3f * shape - 3.25f, 0, -1.5f};
        rubble(scene, roofRubbleName(shape), place, shape);
        land.keepClear(place, 0.8f);
    }
    constexpr xVec3 rock = yard + xVec3{-3.5f, 0, 2};
    constexpr xVec3 stump = yard + xVec3{3.5f, 0, 2};
    constexpr xVec3 crateSpot = yard + xVec3{1, 0, -6};
    throwingRock(scene, yardRockName, rock);
    throwingStump(scene, yardStumpName, stump);
    crate(scene, yardCrateName, crateSpot, {ShinyColor::Blue});
    for (const auto& [place, room] : {std::pair{rock, 1.2f}, {stump, 1.2f}, {crateSpot, 2.0f}}) {
        land.keepClear(place, room);
    }
    addFruit(scene, land, redGourdName, yard + xVec3{-3, 0, 4}, Fruit::GlowRed);
    addFruit(scene, land, greenGourdName, yard + xVec3{0, 0, 4.5f}, Fruit::GlowGreen);
    addFruit(scene, land, "BLUE GOURD", yard + xVec3{3, 0, 4}, Fruit::GlowBlue);
    signpost(scene, land, "YARD SIGN", yard + xVec3{-6, 0, 1.5f}, 100,
             "The storm brought a roof down. {i:button_X} lifts a piece of it, and {i:button_X} "
             "again throws it. It breaks, and so does what it hits.");
}

/// One who backs into the stump is looked down on from high above, since its side stands too tall
/// for a camera pressed against it to see him over. The box holds the middle of one who stands on
/// the ground against it, but not of one on a stack of gourds, nor on its top.
void viewOverTheStumpsFoot(Scene& scene, const xVec3& foot, float radius) {
    /// Beyond the stump's side, two steps more than his own half-width: one who backs into it at a
    /// run has the camera above him by the time he reaches it.
    constexpr float out = 2.0f;
    constexpr float overTheGround = 0.2f;  ///< Below the middle of one who stands by it.
    constexpr float upTo = 1.6f;           ///< Below the middle of one on a gourd.
    constexpr float blendSeconds = 0.4f;
    const float reach = radius + out;
    viewWithin(scene, "STUMP VIEW", foot + xVec3{-reach, overTheGround, -reach},
               foot + xVec3{reach, upTo, reach})
        .pitch(fromAbovePitch)
        .blend(blendSeconds);
}

/// The stump is out of reach from the ground, and an easy jump from two gourds. It stands far
/// enough from the bathhouse's bank for a hero to pass between them.
void addGourdPatch(Scene& scene, Landscape& land) {
    constexpr xVec3 foot = {22, 0, 17};
    constexpr float height = 4.6f;
    constexpr float radius = 2.0f;
    land.solid(timber(radius, height, 12).turnedZ(90).moved(foot + g_Y3 * (height / 2)));
    viewOverTheStumpsFoot(scene, foot, radius);
    land.keepClear(foot, 2.2f);
    sock(scene, stumpSockName, foot + g_Y3 * height);
    addFruit(scene, land, "BOTTOM GOURD", foot - g_Z3 * 3.2f);
    addFruit(scene, land, topGourdName, foot - g_Z3 * 9);
    addFruit(scene, land, "SPARE GOURD", foot + xVec3{1, 0, -8}, Fruit::GlowYellow);
    signpost(scene, land, "STACKING SIGN", foot + xVec3{-3, 0, -7}, 240,
             "Throw one gourd onto another, and you have a step. Be quick: picked fruit spoils.");
    lantern(scene, land, foot + xVec3{-3.5f, 0, -4});
}

void addSeesaw(Scene& scene, Landscape& land) {
    constexpr xVec3 pivot = seesawPivot;
    // High enough that one who is slow to steer once he is thrown up still has the time in the air
    // to come over the bluff's edge, four across.
    constexpr float throwHeight = 8.5f;
    seesaw(scene, seesawName, pivot, 180, throwHeight);
    land.keepClear(pivot, 3);
    // Clear of the kerb before the bluff.
    addFruit(scene, land, seesawGourdName, pivot + xVec3{1.2f, 0, -7.5f});
    signpost(scene, land, "SEESAW SIGN", pivot + xVec3{3, 0, -4.5f}, 160,
             "{i:button_X} lifts and throws. Take the gourd to the seesaw's green spot, and aim at "
             "the red.");
    shinyRow(scene, "SEESAW SHINY", pivot + xVec3{0, 3, -2}, pivot + xVec3{0, 6.5f, -2}, 3,
             ShinyColor::Yellow);
}

/// Two locks hold the cage down: one for a belly slam, and one for a throw. Unlocked, it unscrews
/// and lifts.
void addBluff(Scene& scene, Landscape& land) {
    const xVec3 prize = bluff.centre + xVec3{-3, 0, 0};
    const xVec3 drum = bluff.centre + xVec3{5, 0, -4};
    const xVec3 post = bluff.centre + xVec3{4, 0, 8};
    constexpr float targetHeight = 2.6f;

    land.solid(plateau(bluff, bluff.centre.y + 2));
    // On shanks as slender as a lamp post, which one who backs into slips round, and which the
    // camera behind him passes, rather than stop against a foot's bone with him filling the
    // picture.
    slender(scene, land, "PRIZE ARCH", "prize arch model", ribArchOnShanks(8, 8.2f), prize, 90);
    land.keepClear(prize, 2.2f);
    lantern(scene, land, prize + xVec3{2.5f, 0, -3});
    completesTask(scene, 1, spatula(scene, cagedSpatulaName, prize), Event::Pickup);
    const Name cage = scene.platform(cageName, scene.model("cage model", boneCage()))
                          .at(prize)
                          .collidesExactly()
                          .turns(Axis::Y, 60.0f, 1.0f, {0.3f, 0.3f})
                          .slides(Axis::Y, 3.0f, 1.5f, {0.4f, 0.4f});
    const Name locks =
        scene.counter("LOCKS")
            .startingAt(2)
            .on(Event::Expired, cage, Event::Run)
            .on(Event::Expired, scene.soundEffect("UNLOCKED", sounds::puzzleSolved), Event::Play);

    floorButton(scene, slamButtonName, drum)
        .pressedBy(ButtonHit::GrumboSlam)
        .on(Event::ButtonPress, locks, Event::Decrement);
    land.keepClear(drum, 1.6f);
    signpost(scene, land, "SLAM SIGN", drum + xVec3{0, 0, -2.4f}, 45,
             "This button is stiff. Jump, and press {i:button_X} for a belly slam.");

    land.put(targetPost(targetHeight), post, 180);
    throwingTarget(scene, targetName, post + g_Y3 * (targetHeight - throwingTargetRise), 180)
        .on(Event::ButtonPress, locks, Event::Decrement);
    addFruit(scene, land, targetGourdName, post - g_Z3 * 6.5f, Fruit::GlowOrange);
    signpost(scene, land, "THROWING SIGN", post + xVec3{2.5f, 0, -4}, 160,
             "Grumbo aims by himself: face the target with a gourd, and press {i:button_X}.");
}

/// A bee strayed from Stingmeadow loops over the shallows by the jetty, leaning into two long
/// curves, each bent by two control points.
void addStrayBee(Scene& scene) {
    struct Curve {
        std::string name;
        xVec3 firstControl;
        xVec3 secondControl;
        Name end;
    };
    constexpr float height = afloat + 1.4f;
    const Curve curves[] = {
        {"STRAY BEE NORTH", {-9, height + 0.8f, 36}, {-2, height - 0.6f, 36}, strayBeeEastName},
        {"STRAY BEE SOUTH",
         {-2, height - 0.8f, 26.5f},
         {-9, height + 0.6f, 26.5f},
         "STRAY BEE WEST"},
    };
    scene.movePoint("STRAY BEE WEST").at({-9, height, 31}).leadsTo("STRAY BEE NORTH 1");
    scene.movePoint(strayBeeEastName).at({-2, height, 31}).leadsTo("STRAY BEE SOUTH 1");
    for (const Curve& curve : curves) {
        scene.movePoint(curve.name + " 1")
            .at(curve.firstControl)
            .control()
            .leadsTo(curve.name + " 2");
        scene.movePoint(curve.name + " 2")
            .at(curve.secondControl)
            .control(BezierRole::SecondControl)
            .leadsTo(curve.end);
    }
    scene.platform(strayBeeName, scene.model("stray bee model", bee()))
        .at({-9, height, 31})
        .passable()
        .follows("STRAY BEE WEST", 3.0f)
        .banking();
}

/// Whoever drops off the jetty into the lake raises a splash beside its far end. The trigger lies
/// below the deck, so that walking the jetty leaves the water still.
void addJettySplash(Scene& scene) {
    constexpr float strength = 4.0f;
    const MovePoint& splash =
        scene.movePoint(jettySplashName).at(onWay(31.0f, 3.5f) + g_Y3 * waterLevel);
    scene.trigger("JETTY SPLASH TRIGGER")
        .box(onWay(28.5f, -5.0f) + g_Y3 * (waterLevel - 1.7f),
             onWay(35.0f, 5.0f) + g_Y3 * (waterLevel + 0.35f))
        .on(Event::EnterPlayer, splash, Event::MakeASplash, strength);
}

/// On the shore beside the jetty's foot, a bathhouse, where a giant jellyfish waits for Corvel. A
/// low bank runs round its walls but for the door's, as round Pip's: a hero who backs into a wall
/// stops at the bank's foot, and the camera behind him sees over it. Its ends are rounded off
/// beside the door, so that one who backs into an end is seen too.
void addBathhouseDoor(Scene& scene, Landscape& land) {
    constexpr xVec3 door = {10, 0, 20};
    constexpr float facingTheJetty = 270.0f;
    constexpr xVec3 ground = door + g_X3 * 3.5f;
    constexpr float width = 5.0f;
    constexpr float depth = 4.0f;
    land.put(cottage(width, depth, colors::teal), ground, facingTheJetty);
    std::vector<xVec3> walls = cottageWalls(ground, facingTheJetty, width, depth);
    walls.pop_back();  // the door's wall, which is the last
    land.footless(wallBenchRound(walls, BenchEnds::Rounded, town::bankSection)
                      .tiled(tile::moss, tile::turfTileSize));
    land.keepClear(ground, std::hypot(width / 2, depth / 2) + wallBenchDepth);
    gateway(scene, land, bathhouseDoorName, door, facingTheJetty,
            {.scene = sceneCode::bathhouse, .title = "the Bathhouse", .glow = rgb(0x9CE0F0)});
    // And so does one who backs into it slantwise from the landing's path.
    viewUnderTheCrown(scene, bathhouseDoorName, door, facingTheJetty);
    scene.marker(arrivalFrom(sceneCode::bathhouse), door - g_X3 * 4.5f);
    constexpr float corvel = 0.0f;
    scene.find<Trigger>("BATHHOUSE DOOR DOORWAY")
        .on(Event::EnterPlayer, Player::objectName, Event::SwitchPlayerCharacter, corvel);
}

/// Two rafts share one round, half a turn apart.
void addRafts(Scene& scene, Landscape& land) {
    boardwalk(land, onWay(25.5f), 8, walkWidth);
    checkpoint(scene, "JETTY CHECKPOINT", onWay(23, -2.5f));
    lantern(scene, land, onWay(26, 2.6f));
    signpost(scene, land, "RAFT SIGN", onWay(23.5f, 3), 200,
             "Nobody swims in Mirelake, not even toads. Wait for a raft.");

    std::vector<xVec3> corners = {
        {-4, afloat, 36}, {12, afloat, 36}, {12, afloat, 47}, {-4, afloat, 47}};
    raft(scene, raftName, corners, 3.0f).wobbly();
    std::rotate(corners.begin(), corners.begin() + 2, corners.end());
    raft(scene, "OTHER RAFT", corners, 3.0f).wobbly();

    // Off the rafts' round: a raft that a stream of bubbles holds over the water.
    constexpr xVec3 hovering = {20, afloat + 1.0f, 32};
    scene.platform(hoverRaftName, hoverRaftModel(scene))
        .at(hovering)
        .shuttles(g_Y3 * 0.5f, 2.5f, 0.5f);

    land.solid(plateau(sockIslet, 2));
    land.put(lanternMushroom(3, colors::teal), sockIslet.centre + xVec3{1.8f, 0, 1}, 250);
    sock(scene, isletSockName, sockIslet.centre);
}

/// Off the way: a ferry, and a stone that rises toward a balloon.
void addRuneIslet(Scene& scene, Landscape& land) {
    land.solid(plateau(runeIslet, 2));
    ferry(scene, ferryName, {-7, afloat, 54}, {-14.4f, afloat, 54});
    for (const xVec3& place : {runeIslet.centre, runeIslet.centre + g_X3 * 7}) {
        land.keepClear(place, 6);
    }
    land.put(tusk(5), runeIslet.centre + xVec3{-1, 0, 3.2f}, 180);

    // Going up and coming down are different commands, so that the end of each starts the other.
    constexpr EventParams up = {3.6f, 3.0f, 1.2f, 1.2f};
    constexpr EventParams down = {-3.6f, 3.0f, 1.2f, 1.2f};
    Platform& stone = runeStone(scene, runeStoneName, runeIslet.centre + xVec3{-1, 0.6f, 0});
    stone.on(Event::ScenePrepare, stone, Event::TranslateLocalY, up)
        .on(Event::TranslateLocalYDone, stone, Event::TranslateWorldY, down)
        .on(Event::TranslateWorldYDone, stone, Event::TranslateLocalY, up);
}

/// The north arch over the log has its feet in the lake at the burr isle's edge, at `feetAt`
/// along the way. A bank round each, standing up out of the water, stops one who backs off the isle
/// toward a foot on the lawn, as the town's rib feet banks do, with the camera behind him over the
/// bank rather than under the rib as the lake throws him back out. Each bank runs in to the
/// boardwalk's edge, so that one who slides along it toward the boardwalk comes onto the planks,
/// rather than drop between them into the lake with the camera pressed against the bank behind him.
void bankTheLogArchsNorthFeet(Landscape& land, float feetAt) {
    constexpr BenchSection outOfTheWater = {.riser = town::bankSection.riser - waterLevel};
    constexpr float toTheWalk = walkWidth / 2 + wallBenchDepth;
    for (const float side : {-1.0f, 1.0f}) {
        const RibFoot foot = {onWay(feetAt, side * logArchSpan / 2) + g_Y3 * waterLevel,
                              logArchSpan};
        const xVec3 byTheWalk = onWay(feetAt, side * toTheWalk) + g_Y3 * waterLevel;
        const std::vector<xVec3> outline = outlineRound({&foot, 1}, {&byTheWalk, 1});
        land.footless(wallBenchRound(outline, BenchEnds::Square, outOfTheWater)
                          .tiled(tile::moss, tile::turfTileSize) +
                      ridgeWithin(outline, outOfTheWater));
    }
}

/// One who stands by the swinging log, on the boardwalk or on the burr isle's lawn before it,
/// waiting for it to pass or backing up past it, is looked down on from high above, as over a
/// fuse's cage in the villain's yard. The log swings out over the banks round the arch's feet as
/// high as the follow camera stands, and nothing stops the camera at it: with the camera behind
/// him, the log swung between them and filled the picture, or through the camera itself. From
/// above he is seen beside it, and it is seen coming. The box holds the middle of one who stands
/// on the planks or the lawn, out to where the camera behind him no longer reaches the log's
/// sweep, and across to the arch's feet.
void viewOverTheLog(Scene& scene, const xVec3& under) {
    constexpr float before = 4.5f;  ///< South along the boardwalk.
    constexpr float behind = 5.5f;  ///< North onto the isle's lawn.
    constexpr float aside = logArchSpan / 2;
    constexpr float overTheGround = 0.2f;  ///< Below the middle of one who stands on it.
    constexpr float upTo = 1.6f;
    viewWithin(scene, "LOG VIEW", under + xVec3{-aside, overTheGround, -before},
               under + xVec3{aside, upTo, behind})
        .pitch(fromAbovePitch);
}

/// Where the bank round the log arch's east foot meets the burr isle's east edge, one who backs
/// along the bank's north side off the isle drops into the lake right beside it, and the camera
/// behind him, over the bank, came down onto his head as the bank came between them. He is looked
/// down on from high above instead, from a few steps before the corner, so that the camera is up
/// before he drops. The box holds the middle of one who stands on the lawn there, or drops off it.
void viewOverTheEastFootsBankCorner(Scene& scene, const xVec3& foot) {
    constexpr float west = 1.0f;  ///< Of the foot, across the lawn along the bank's north side.
    constexpr float east = 3.0f;  ///< Out over the lake.
    constexpr float from = 2.5f;  ///< North of the foot: the bank's brow.
    constexpr float to = 5.5f;
    constexpr float inTheLake = waterLevel - 0.8f;
    constexpr float upTo = 1.6f;
    viewWithin(scene, "EAST FOOT CORNER VIEW", foot + xVec3{-west, inTheLake, from},
               foot + xVec3{east, upTo, to})
        .pitch(fromAbovePitch);
}

/// Past two arcs, up a belt that runs the wrong way, and under a log.
void addBoardwalks(Scene& scene, Landscape& land) {
    land.solid(plateau(willowIsle, 2));
    land.path({onWay(50.5f), onWay(56, 0.5f), onWay(61.5f)}, 2.4f);
    checkpoint(scene, "ISLE CHECKPOINT", onWay(55, -2));
    lantern(scene, land, onWay(60, -2.6f));
    jar(scene, "ISLE JAR", onWay(54, 4.5f), {PickupItem::Underwear});
    signpost(scene, land, "COIL SIGN", onWay(59.5f, 2.6f), 200,
             "The eel coils bite. Jump the sparks, or wait until they rest.");

    // The belt's frame stands flush with the boardwalks' sides, so that one who drifts aside on it
    // is no nearer the water than on them.
    constexpr float beltWidthHere = walkWidth - 0.4f;
    boardwalk(land, onWay(61), 10, walkWidth);
    generatorPair(scene, coilName, onWay(64.5f, -1.7f), onWay(64.5f, 1.7f), 2.0f, 2.0f);
    generatorPair(scene, otherCoilName, onWay(68.5f, 1.7f), onWay(68.5f, -1.7f), 1.4f, 1.6f);
    conveyor(scene, "BELT", onWay(75) + g_Y3 * 0.04f, 180, 8, 2.0f, beltWidthHere);
    shinyRow(scene, "BELT SHINY", onWay(72), onWay(78), 4);
    boardwalk(land, onWay(79), 8.5f, walkWidth);
    constexpr float logAt = 83.5f;
    constexpr float archAside = 1.8f;  ///< Of each arch over the log, along the way.
    swingingLog(scene, logName, onWay(logAt) + g_Y3 * 1.1f);
    viewOverTheLog(scene, onWay(logAt));
    for (const float side : {-archAside, archAside}) {
        land.put(ribArch(logArchSpan, 7.4f), onWay(logAt + side) - g_Y3);
    }
    bankTheLogArchsNorthFeet(land, logAt + archAside);
    viewOverTheEastFootsBankCorner(scene, onWay(logAt + archAside, logArchSpan / 2));
}

void addBurrIsle(Scene& scene, Landscape& land) {
    land.solid(plateau(burrIsle, 2));
    land.path({onWay(87), onWay(94, -0.6f), onWay(101)}, 2.4f);
    checkpoint(scene, "BURR CHECKPOINT", onWay(89.5f, -2));
    lantern(scene, land, onWay(100, 2.4f));

    constexpr xVec3 chuteFoot = {-3, 0, 95};
    boulderChute(scene, chuteName, chuteFoot, 90);
    land.footless(chuteBank(chuteFoot, 90));
    land.path({chuteFoot, chuteFoot + g_X3 * 15}, 2.2f, tile::paving);
    shinyRow(scene, "BURR SHINY", chuteFoot + g_X3 * 3, chuteFoot + g_X3 * 13, 4, ShinyColor::Blue);

    // It waits at both landings. The way back has points of its own, since a point that leads
    // both ways sends some of those who come back through it back again.
    const std::vector<xVec3> stops = {{wayX, afloat, 104.3f}, {9, afloat, 106},  {14, afloat, 106},
                                      {17, afloat, 109.8f},   {14, afloat, 106}, {9, afloat, 106}};
    const MovePoint& first = addPath(scene, "LILY WAY", stops).waits(2);
    scene.find<MovePoint>("LILY WAY 3").waits(2);
    scene.platform(lilyName, scene.model("giant lily model", giantLily()))
        .at(stops.front())
        .collidesExactly()
        .follows(first, 4.0f);
}

void addFrostBank(Scene& scene, Landscape& land) {
    land.solid(plateau(frostBank, 2));
    land.path({{17, 0, 113}, {13, 0, 118}, onWay(120, 2), onWay(125)}, 2.4f);
    checkpoint(scene, "BANK CHECKPOINT", {13, 0, 115.5f});
    addBusStop(scene, land, "BANK BUS STOP", {-10, 0, 121});
    lantern(scene, land, onWay(124.5f, -2.6f));
    addFruit(scene, land, frostberryName, onWay(121.5f), Fruit::Frostberry);
    addFruit(scene, land, "OTHER FROSTBERRY", onWay(122, -5), Fruit::Frostberry);
    signpost(scene, land, "FROST SIGN", onWay(123, 3.5f), 160,
             "A " + stressed("frostberry") + " thrown into the goo freezes it, for a while.");
    gooPool(scene, "GOO", {0, -0.4f, 133}, 64, 22);
    shinyRow(scene, "ICE SHINY", onWay(128) - g_Y3 * 0.4f, onWay(138) - g_Y3 * 0.4f, 5,
             ShinyColor::Yellow);
}

/// Beside the way home, a gate into Corvel's dream, where Grumbo has work to do.
void addDreamGate(Scene& scene, Landscape& land) {
    constexpr xVec3 gate = {-14, 0, 155};
    // Paved, so that it reads as a way on and not as scenery; it leaves the way beyond the prize.
    land.path({onWay(149), {-6, 0, 150.5f}, {gate.x, 0, 150.5f}, gate - g_Z3}, 2.2f, tile::paving);
    gateway(
        scene, land, dreamGateName, gate, 180,
        {.scene = sceneCode::dream, .yaw = 180, .title = "Corvel's Dream", .glow = rgb(0xB48CFF)});
    scene.marker(arrivalFrom(sceneCode::dream), gate - g_Z3 * 7);
    constexpr float grumbo = 1.0f;
    scene.find<Trigger>("DREAM GATE DOORWAY")
        .on(Event::EnterPlayer, Player::objectName, Event::SwitchPlayerCharacter, grumbo);
}

void addFarShore(Scene& scene, Landscape& land) {
    constexpr xVec3 prize = onWay(146);
    land.solid(plateau(farShore, 2));
    land.path({onWay(141), prize, onWay(155)}, 2.6f, tile::paving);
    checkpoint(scene, "FAR CHECKPOINT", onWay(143, -4), 0, 6);
    // Round each tusk's foot a bank that gives no footing, as round the tall toadstool's stalk in
    // the town: one who backs into a tusk stops at the bank's foot, with the camera behind him short
    // of the bone rather than pressed against it at his head. It stops short of the paved ways.
    constexpr float tuskHeight = 6.0f;
    constexpr float tuskFoot = tuskRootRadius(tuskHeight);
    constexpr float tuskBank = 1.6f;
    for (const float side : {-1.0f, 1.0f}) {
        const xVec3 foot = prize + g_X3 * (4 * side);
        land.put(tusk(tuskHeight), foot, -90 * side);
        const Patch round = {.centre = foot,
                             .width = 2 * tuskFoot,
                             .depth = 2 * tuskFoot,
                             .squareness = 2,
                             .wobble = 0};
        land.footless(faceBank(round, 0.0f, foot, foot, tuskBank));
    }
    lantern(scene, land, prize + xVec3{2.6f, 0, 3});
    completesTask(scene, 2, spatula(scene, farSpatulaName, prize), Event::Pickup);
    gateway(scene, land, farGateName, onWay(155), 180, home);
    addDreamGate(scene, land);
}

/// Off the way: jellyfish drift over the water east and west of it, and the sea king keeps an eye
/// on visitors from his rock by the jetty.
void addLakeLife(Scene& scene, Landscape& land) {
    constexpr float drift = waterLevel + 0.9f;
    jellyfish(scene, "PINK JELLYFISH", JellyKind::Pink,
              {{22, drift, 48}, {27, drift, 50}, {26, drift, 55}, {21, drift, 54}});
    jellyfish(scene, "BLUE JELLYFISH", JellyKind::Blue,
              {{-24, drift, 66}, {-16, drift, 70}, {-20, drift, 80}, {-27, drift, 76}});

    constexpr Patch kingsRock = {.centre = {13, 0.6f, 29.5f}, .width = 2.6f, .depth = 2.4f};
    land.solid(plateau(kingsRock, 1.4f));
    seaKing(scene, "SEA KING", kingsRock.centre, 240);
}

/// The HUD counts five balloons in this world.
void addBalloonHunt(Scene& scene, Landscape& land) {
    constexpr xVec3 porch = {8, 0, -3.5f};
    const xVec3 places[] = {{20, 0, 3},
                            bluff.centre + xVec3{-7, 0, -4},
                            runeIslet.centre + xVec3{-1, 5.5f, 0},
                            burrIsle.centre + xVec3{-10, 0, -3},
                            frostBank.centre + xVec3{-20, 0, 0}};
    Counter& missing = scene.counter("BALLOONS").startingAt(std::size(places)).persistent();
    for (int index = 0; const xVec3& place : places) {
        pickup(scene, balloonName(index++), PickupItem::Balloon, place)
            .persistent()
            .on(Event::Pickup, missing, Event::Decrement);
    }

    const Name reward = pickup(scene, rewardName, ShinyColor::Purple, porch + xVec3{-1.5f, 0, 1.5f})
                            .persistent()
                            .withheld();
    const TaskLines lines = {.request = {"The wind took my five " + stressed("balloons") +
                                         ", all down the lake. Will you look out for them?"},
                             .thanks = {"All five! Here, this is my very best shiny."}};
    TaskBox& task = givesTask(scene, townsperson(scene, pipName, Folk::Dormouse, porch).facing(300),
                              "Pip", lines, {"I have tied them to the bed now."})
                        .on(Event::OnComplete, reward, Event::CollisionVisibleOn);
    missing.on(Event::Expired, task, Event::SetSuccess);
    land.keepClear(porch, 1.5f);
}

/// Each stretch of the lake has its own fog and rain. Goo clears the sky when it is set up, so the
/// rain cannot be left to the environment's own weather.
void addWeather(Scene& scene) {
    constexpr float blendSeconds = 3.0f;
    struct Stretch {
        Fog& fog;
        float fromZ;
        float toZ;
        float rain;
    };
    const Stretch stretches[] = {
        {scene.find<Fog>("HAZE"), -25, 30, 0.25f},
        {scene.fog("MIST").color(rgb(0x9A94B8)).range(-12, 140), 30, 110, 0.6f},
        {scene.fog("CHILL").color(rgb(0xA8B4D8)).range(10, 185), 110, 165, 0.0f},
    };
    for (const Stretch& stretch : stretches) {
        scene.trigger(stretch.fog.name().text + " STRETCH")
            .box({-35, -5, stretch.fromZ}, {35, 25, stretch.toZ})
            .on(Event::EnterPlayer, stretch.fog.transition(blendSeconds), Event::On)
            .on(Event::EnterPlayer, scene.environment(), Event::SetRain, stretch.rain);
    }
    scene.soundEffect("LAPPING", sounds::brook)
        .at(onWay(56))
        .range(30, 70)
        .volume(40)
        .fromTheStart();
    fireflies(scene, "SHORE FIREFLIES", {10, 2, 20});
    fireflies(scene, "ISLE FIREFLIES", willowIsle.centre + g_Y3 * 2, 6);
    fireflies(scene, "FAR FIREFLIES", onWay(147) + g_Y3 * 2, 5);
}

/// Most willows stand by the water, or within the bank at a cliff's foot; those in the open lawns
/// of the willow isle and the far shore stand on a mound, as the town's trees do, so that one who
/// backs into one is seen over the mound rather than with the camera pressed against the trunk.
/// Some stand out in the shallows, alone, farther off the shore than the camera behind one who
/// backs to the water's edge reaches with their boughs.
enum class WillowFooting { Ground, Mound, Water };

struct WillowPlace {
    xVec3 at;
    WillowFooting footing = WillowFooting::Ground;
};

constexpr WillowPlace willows[] = {
    // Back in the bank at the south cliff's foot, beyond the rubble yard's crate: out on the turf,
    // one who backed into it came to rest against the trunk with the camera at his head.
    {{-12, 0, -16.5f}},
    // Back in the bank at the west cliff's foot, beyond the rubble yard: out on the turf before the
    // bank, one who backed into it came to rest against the trunk or the rock beside it with the
    // camera at his head.
    {{-27.5f, 0, -3}},
    // Back in the bank at the cliff's foot, between the ways to the cliff from the arrival and from
    // the gate: at the bank's foot, it and the lamp beside it caught one who backed in between them,
    // with the camera pressed against the trunk or the lamp's stalk.
    {{27.5f, 0, -1}},
    {{13, 0, 23}},
    {{24, 0, 24}},
    {{-28, 6, 16}},  // on the bluff, at the cliff's foot, within its bank
    {{-28, 6, 24}},  // on the bluff, at the cliff's foot, within its bank
    {{-2, 0, 57}, WillowFooting::Mound},
    {{10, 0, 58}, WillowFooting::Mound},
    // Off the burr isle's west end. On its lawn, by the ends of the bank under the chute, one who
    // backed along the bank's toe came to rest against a trunk with the camera in it at his head.
    {{-21, waterLevel, 88}, WillowFooting::Water},
    {{-21, waterLevel, 100}, WillowFooting::Water},
    {{27.5f, 0, 121}},  // at the cliff's foot, within its bank
    {{-28, 0, 124}},    // at the cliff's foot, within its bank
    {{-8, 0, 145}, WillowFooting::Mound},
    {{16, 0, 147}, WillowFooting::Mound},
    {{-20, 0, 146}, WillowFooting::Mound},
};

void plantBanks(Landscape& land) {
    u32 seed = 0;
    for (const auto& [at, footing] : willows) {
        ++seed;
        land.put(willow(seed), at, seed * 70.0f);
        const xVec3 beside = {at.x > 0 ? 1.5f : -1.5f, 0, -1.2f};
        switch (footing) {
        case WillowFooting::Ground:
            land.put(seed % 2 ? lanternMushroom(seed, seed % 4 == 1 ? colors::teal : colors::rose)
                              : rock(seed),
                     at + beside, seed * 50.0f, 0.8f);
            break;
        case WillowFooting::Mound:
            land.footless(treeMound(at));
            land.keepClear(at, treeMoundReach);
            land.put(rockInTreeMound(seed), at + beside + g_Y3 * treeMoundHeightAt(beside.length()),
                     seed * 50.0f);
            break;
        case WillowFooting::Water:
            break;  // Nothing grows beside it in the shallows.
        }
    }
    for (const Patch& bank : {nearShore, bluff, willowIsle, burrIsle, frostBank, farShore}) {
        const int area = static_cast<int>(bank.width * bank.depth);
        land.scatter(grassTuft, bank, area / 22);
        land.scatter(reeds, bank, area / 120);
    }
}

void plantWater(Landscape& land) {
    u32 seed = 0;
    for (const Patch& isle : {sockIslet, runeIslet, willowIsle, burrIsle}) {
        for (const float turns : {0.14f, 0.2f, 0.33f, 0.6f, 0.68f, 0.82f, 0.88f}) {
            const xVec3 edge = isle.edge(turns);
            land.put(reeds(++seed), edge + (edge - isle.centre).normal() * 0.7f + g_Y3 * waterLevel,
                     turns * 900, 1.4f);
        }
    }
    for (const float x : {-17.0f, 20.0f}) {
        land.scatter(drownedTree, {{x, waterLevel, 72}, 16, 40}, 7);
    }
    land.scatter(drownedTree, {{-18, waterLevel, 42}, 16, 20}, 3);
    land.scatter(waterLilies, {{0, waterLevel, 70}, 56, 84, 6}, 70);
}

/// Turf level with the frost bank along the foot of the bank that runs on past its south end, from
/// the cliff at `cliffX`'s side to `bankEnd`, over the mire: one who slides along the bank's foot off
/// the frost bank's corner comes onto it, rather than drop into the goo beside the bank with the
/// camera pressed against it behind him. It follows the cliff, reaching in under the bank's front.
/// Where the bank dwindles toward its end its foot draws back toward the cliff, away from the
/// turf's edge: a slope that gives no footing fills the water between them, rising from the turf's
/// edge into the cliff, off which one who comes onto it slides back onto the turf rather than into
/// the goo, on turf that stands beneath it.
void turfPastTheFrostBank(Landscape& land, float cliffX, float bankEnd) {
    const float side = cliffX > 0 ? 1.0f : -1.0f;
    constexpr float turfFrom = 7.5f;  ///< In from the cliff's foot, beyond the bank's foot.
    constexpr float turfTo = 4.0f;    ///< In from the cliff's foot, under the bank's front.
    constexpr float frostBankFront = frostBank.centre.z - frostBank.depth / 2 + 0.5f;
    constexpr float mireBed = waterLevel - 2;
    std::vector<xVec2> outline;
    for (const float z : {bankEnd, frostBankFront}) {
        const float cliff = valley.edge(valley.turnsTo({cliffX, 0, z})).x;
        outline.push_back({cliff - side * turfFrom, z});
        outline.push_back({cliff - side * turfTo, z});
    }
    std::swap(outline[2], outline[3]);  // round the outline rather than across it
    land.solid(notchFooting(outline, mireBed, -mireBed));

    constexpr float dwindling = 3.5f;    ///< Along the way from the bank's end.
    constexpr float slopeTop = 1.5f;     ///< At the cliff.
    constexpr float intoTheCliff = 0.5f;
    constexpr float overTheTurf = 0.5f;  ///< Whose edge runs straight, and the cliff's does not.
    const float turfEdge = outline[1].x - side * overTheTurf;
    const float across = overTheTurf + turfTo + intoTheCliff;
    const float beyond = turfEdge + side * across;
    const xVec3 middle = {(turfEdge + beyond) / 2, 0, bankEnd + dwindling / 2};
    land.footless(ramp({dwindling, slopeTop, across})
                      .turnedY(side * 90)
                      .moved(middle)
                      .tiled(tile::moss, tile::turfTileSize));
    const auto [left, right] = std::minmax({turfEdge, beyond});
    land.solid(notchFooting({{left, bankEnd},
                             {right, bankEnd},
                             {right, bankEnd + dwindling},
                             {left, bankEnd + dwindling}},
                            mireBed, -mireBed));
}

/// Banks at the cliffs' feet, wherever a shore meets them. Each runs from the first place's side of
/// the valley to the second's, the way that the outline turns from +Z toward +X.
void addScree(Landscape& land) {
    struct Stretch {
        xVec3 from, to;
        float floor;
    };
    constexpr float east = 30.0f;
    constexpr float west = -east;
    constexpr float nearShoreEnd = 28.0f;
    constexpr float bluffFront = bluff.centre.z - bluff.depth / 2;
    constexpr float farShoreFront = farShore.centre.z - farShore.depth / 2;
    // The banks give no footing, so that one who hops onto one slides back off rather than walk on
    // up it and back into the cliff, and their fronts are low enough to see a hero over down to
    // his knees. One bank runs all round the near shore, from its east side round its end to the
    // bluff, since a bank dwindles where it ends: where two met at the end's corners, both
    // dwindled there, and left a low, narrow bank that stops the camera at the cliff.
    // The frost bank's banks run on past its ends, out over the mire, for the same reason: ending
    // at its edges, they dwindled along its last few steps and left its corners at the cliffs bare.
    constexpr float pastTheFrostBank = 8.0f;
    // So too the bank on the bluff's top runs on past the bluff's back, out over the water, and so
    // stands whole at the corner where the top meets the cliff, which it left bare when it ended at
    // the bluff's edge. Run on past the front, it would lead one who backs into it there off the
    // bluff's corner, so the front corner has a view from above of its own.
    constexpr float pastTheBluffsBack = 6.0f;
    constexpr float bluffBack = bluff.centre.z + bluff.depth / 2;
    constexpr float frostBankSouth = frostBank.centre.z - frostBank.depth / 2 - pastTheFrostBank;
    constexpr float frostBankNorth = frostBank.centre.z + frostBank.depth / 2 + pastTheFrostBank;
    constexpr Stretch shores[] = {
        {{east, 0, nearShoreEnd}, {west, 0, bluffFront}, 0.0f},
        {{west, 0, bluffFront}, {west, 0, bluffBack + pastTheBluffsBack}, bluff.centre.y},
        {{east, 0, frostBankNorth}, {east, 0, frostBankSouth}, 0.0f},
        {{west, 0, frostBankSouth}, {west, 0, frostBankNorth}, 0.0f},
        {{west, 0, farShoreFront}, {east, 0, farShoreFront}, 0.0f},  // round the far shore's end
    };
    for (const Stretch& shore : shores) {
        land.footless(scree(valley, shore.floor, shore.from, shore.to, ScreeFront::Low));
    }
    for (const float side : {-1.0f, 1.0f}) {
        turfPastTheFrostBank(land, side * east, frostBankSouth);
    }
    // A bank before the bluff's face, from the shore's end down its east side, round the corner
    // behind the rubble yard, into the west cliff, that one who jumps onto slides back off rather
    // than walk on to the face. The seesaw stands just clear of it.
    constexpr float bluffEast = bluff.centre.x + bluff.width / 2;
    constexpr float intoTheCliff = west - 10.0f;
    land.footless(faceBank(bluff, 0.0f, {bluffEast, 0, bluff.centre.z + bluff.depth / 2},
                           {intoTheCliff, 0, bluffFront}));
    // Between the bank's brow and the seesaw's board, too narrow a slot to fall through, turf
    // level with the brow for one who hops back off the board, who would hang there.
    constexpr float slotTop = 0.45f;
    constexpr float brow = bluffEast + kerbWidth + 0.2f;
    constexpr float boardFrom = seesawPivot.z - seesawBoardHalfLength;
    constexpr float boardTo = seesawPivot.z + seesawBoardHalfLength;
    land.solid(notchFooting({{brow - 0.4f, boardFrom}, {brow + 0.1f, boardFrom},
                             {brow + 0.1f, boardTo}, {brow - 0.4f, boardTo}},
                            0.0f, slotTop));
}

/// One who backs into the cliff on the bluff's top by its front, where the bank at the cliff's foot
/// dwindles to nothing at the bluff's edge, is looked down on from high above rather than with the
/// camera pressed against the rock. The box holds the middle of one who stands on the top there,
/// out to where the bank stands whole.
void viewOverTheBluffsFrontCorner(Scene& scene) {
    constexpr float cliff = valley.centre.x - valley.width / 2;
    constexpr float bluffFront = bluff.centre.z - bluff.depth / 2;
    constexpr float out = 4.0f;    ///< From the cliff, where the bank has grown enough to stop him.
    constexpr float along = 4.5f;  ///< From the front, likewise.
    constexpr float floor = bluff.centre.y;
    constexpr float overTheTop = 0.2f;  ///< Below the middle of one who stands on it.
    constexpr float upTo = 1.6f;
    viewWithin(scene, "BLUFF CORNER VIEW", {cliff, floor + overTheTop, bluffFront},
               {cliff + out, floor + upTo, bluffFront + along})
        .pitch(fromAbovePitch);
}

}  // namespace

void addMirelake(Disc& disc) {
    Scene& scene = disc.scene(sceneCode::mirelake);
    setStage(scene, dusk).at(start);
    scene.marker(startMarker, start);
    for (const int task : {1, 2}) {
        taskArrival(scene, task, task == 1 ? start : onWay(20));
        opensTask(scene, task);
    }

    Landscape land(dusk);
    land.solid(valleyWall(valley, 18));
    addScree(land);
    land.solid(plateau(nearShore, 2));
    addWater(scene, land, {0, 0, 70}, 64, 98);
    addLanding(scene, land);
    addRubbleYard(scene, land);
    addGourdPatch(scene, land);
    addSeesaw(scene, land);
    addBluff(scene, land);
    viewOverTheBluffsFrontCorner(scene);
    addRafts(scene, land);
    addJettySplash(scene);
    addBathhouseDoor(scene, land);
    addStrayBee(scene);
    addRuneIslet(scene, land);
    addBoardwalks(scene, land);
    addBurrIsle(scene, land);
    addFrostBank(scene, land);
    addFarShore(scene, land);
    addBalloonHunt(scene, land);
    addLakeLife(scene, land);
    plantBanks(land);
    plantWater(land);
    land.addTo(scene);
    addWeather(scene);
}

}  // namespace sample
