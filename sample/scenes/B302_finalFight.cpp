// The final fight: a round pit under the night sky, and in its middle Corvel's giant tin double,
// ringed by sixteen flipper platforms at the height of its chest. The hero arrives on a ledge
// beside the ring; a ramp leads back up to it from the floor. Nine nodes on the robot break, and
// the credits roll.

#include <cmath>

#include "authoring/art/shapes.h"
#include "authoring/cinema/Cutscene.h"
#include "authoring/objects/Logic.h"
#include "authoring/objects/Npc.h"
#include "authoring/objects/Pickup.h"
#include "authoring/objects/Player.h"
#include "bosses/villain/dorrigTweak.h"
#include "foundation/math/xMath.h"
#include "npc/fx/zNPCFXCinematicNames.h"
#include "npc/townsfolk/zNPCNewsLines.h"
#include "sample/Landscape.h"
#include "sample/art/colors.h"
#include "sample/art/textures.h"
#include "sample/audio/music.h"
#include "sample/audio/sounds.h"
#include "sample/characters/finalRobot.h"
#include "sample/characters/heroes.h"
#include "sample/characters/villain.h"
#include "sample/pieces/ambience.h"
#include "sample/pieces/checkpoint.h"
#include "sample/pieces/creatures.h"
#include "sample/pieces/ending.h"
#include "sample/pieces/talk.h"
#include "sample/pieces/tasks.h"
#include "sample/pieces/travel.h"
#include "sample/pieces/treasure.h"
#include "sample/scenes/finalFightPlan.h"
#include "sample/scenes/sceneCodes.h"
#include "sample/scenes/scenes.h"
#include "sample/scenes/townPlan.h"
#include "sample/stage.h"
#include "sound/zMusicTracks.h"
#include "world/logic/zVar.h"

namespace sample {
namespace {

using namespace authoring;
using namespace finalFight;

constexpr Daylight pitLamps = {
    .towardSun = {-0.35f, 0.8f, -0.45f},
    .sun = rgb(0x8A7CA8),
    .skyLight = rgb(0x6A7090),
    .haze = rgb(0x2C2840),
    .zenith = rgb(0x120E24),
    .fogStart = 50.0f,
    .fogEnd = 120.0f,
};

constexpr Color ledgeStone = rgb(0x6A6478);

/// Seconds that the villain hovers on his close ring before he fires: a cruise bubble takes some
/// three of them to be aimed and reach him from the pier, and one who is slow on the keys needs
/// the rest to walk back to the pier's end from dodging and to fly it there, or the beam starts
/// while he stands with the missile still far off.
constexpr float villainWaitBeforeBeam = 8.0f;
/// His beam: short bursts of few bolts, which one who keeps running round the pier outruns. A bolt
/// that hits leaves the hero reeling a little longer than he is safe from the next, so the bolts
/// come far enough apart that the next seldom falls in that gap: at four a second it often did,
/// and one hit could take the rest of his health.
constexpr float villainBeamTime = 3.0f;
constexpr float villainBoltsPerSecond = 2.0f;

constexpr float parapetThickness = 0.25f;
constexpr float parapetHeight = 0.7f;

/// A low wall round the pier's outer part, where the villain's beam is dodged, so that one who runs
/// there does not fall off it; open at the side to the ramp.
void addParapet(Landscape& land) {
    constexpr float thick = parapetThickness;
    constexpr float top = ledgeTop + parapetHeight;
    const float outer = -ledgeOuter;
    const float rampNear = rampZ + rampHalfWidth;
    const float rampFar = rampZ - rampHalfWidth;
    const xVec3 walls[][2] = {
        {{-ledgeHalfWidth, ledgeTop, outer}, {-ledgeHalfWidth + thick, top, parapetInner}},
        {{-ledgeHalfWidth, ledgeTop, outer}, {ledgeHalfWidth, top, outer + thick}},
        {{ledgeHalfWidth - thick, ledgeTop, rampNear}, {ledgeHalfWidth, top, parapetInner}},
        {{ledgeHalfWidth - thick, ledgeTop, outer}, {ledgeHalfWidth, top, rampFar}},
    };
    for (const auto& [lower, upper] : walls) {
        land.solid(boxBetween(lower, upper).tiled(tile::paving, 1.5f).tinted(ledgeStone * 1.3f));
    }
}

/// Low walls along both sides of the ramp, from its foot up to the parapet's ends at the pier, so
/// that one who walks up it on the keys, whose steps go slantwise, is turned along it rather than
/// step off its side and drop back to the floor. They rise from nothing at the foot, where one can
/// still step onto the ramp from the side, to the parapet's height at the top.
void addRampRails(Landscape& land) {
    const float railZ = rampHalfWidth + parapetThickness / 2;
    for (const float side : {-1.0f, 1.0f}) {
        land.solid(ramp({parapetThickness, ledgeTop + parapetHeight, rampLength})
                       .turnedY(-90)
                       .moved(rampFoot + xVec3{-rampLength / 2, 0, side * railZ})
                       .tiled(tile::paving, 1.5f)
                       .tinted(ledgeStone * 1.3f));
    }
}

void addPit(Landscape& land) {
    const Patch floor = {.centre = home,
                         .width = 2 * floorRadius + 2,
                         .depth = 2 * floorRadius + 2,
                         .squareness = 2.0f,
                         .wobble = 0.0f};
    land.solid(ground(floor, tile::paving) + valleyWall(floor, 14));
    const float inner = -ledgeInner;
    const float outer = -ledgeOuter;
    // Dressed stone, like the floor's paving, in the ledge's own darker colour.
    land.solid(boxBetween({-ledgeHalfWidth, 0, outer}, {ledgeHalfWidth, ledgeTop, inner})
                   .tiled(tile::paving, 1.5f)
                   .tinted(ledgeStone * 1.6f));
    addParapet(land);
    land.solid(ramp({2 * rampHalfWidth, ledgeTop, rampLength})
                   .turnedY(-90)
                   .moved(rampFoot - xVec3{rampLength / 2, 0, 0})
                   .tiled(tile::planks, 2.0f));
    addRampRails(land);
    // Lamps on posts round the pit's edge.
    for (int lamp = 0; lamp < 8; ++lamp) {
        const float angle = twoPi * (static_cast<float>(lamp) + 0.5f) / 8.0f;
        const xVec3 at = {(floorRadius - 2) * std::sin(angle), 0,
                          (floorRadius - 2) * std::cos(angle)};
        land.solid(cylinder(0.3f, 6.0f, 6).moved(at).painted(rgb(0x3A3448)));
        land.solid(sphere(0.6f, 8).moved(at + xVec3{0, 6.3f, 0}).painted(colors::amber).unlit());
    }
}

/// What the presenter says of the fight, by the names of the robot's lines.
void addPresenter(Scene& scene) {
    presenterLines(
        scene, {
                   {newsLine::fab1072, "Here it is, folks: the biggest tin Corvel you ever saw!"},
                   {newsLine::fab1006, "Ouch! Swatted like a fly!"},
                   {newsLine::fab1012, "That one will leave a dent!"},
                   {newsLine::fab1016, "Down he goes!"},
                   {newsLine::fab1024, "Flattened!"},
                   {newsLine::fab1026, "He felt that one!"},
                   {newsLine::fab1065, "Sticky!"},
                   {newsLine::fab1081A, "A node pops!"},
                   {newsLine::fab1081B, "Right in the rivets!"},
                   {newsLine::fab1082A, "Another light goes out!"},
                   {newsLine::fab1082B, "Crack! There goes another!"},
                   {newsLine::fab1013, "And again! It never learns!"},
                   {newsLine::fab1031, "Only a couple of lights left on that tin!"},
                   {newsLine::fab1008, "That tin is too thick! Aim for the lights!"},
                   {newsLine::fab1083, "The last light is out! The giant is beaten!"},
                   {newsLine::fab1051, "Here comes the whirlwind!"},
                   {newsLine::fab1064, "Round and round goes the platform!"},
                   {newsLine::fab1010, "The hand is down! Hit the light on it!"},
                   {newsLine::fab1027, "Now! The light on the hand!"},
                   {newsLine::fab1037, "Look at that hand just lying there!"},
                   {newsLine::fab1052, "It is wide open, folks!"},
                   {newsLine::fab1067, "Go on, go on!"},
                   {newsLine::fab1009, "Splat! Right on the hand!"},
                   {newsLine::fab1028, "The hand is open for business!"},
                   {newsLine::fab1036, "Dizzy! The big tin can has spun itself silly!"},
                   {newsLine::fab1041A, "Now is the time!"},
                   {newsLine::fab1041B, "Hit the flyer!"},
                   {newsLine::fab1054, "Dizzy as a weathervane!"},
                   {newsLine::fab1050, "Back up on the ring he goes!"},
                   {newsLine::fab1014, "Patience pays, folks!"},
                   {newsLine::fab1007B, "He has fallen to the floor! Get back up!"},
                   {newsLine::fab1073, "And here comes the Baron on his saucer!"},
                   {newsLine::fab1074, "He has brought his ray gun!"},
                   {newsLine::fab1076, "Watch the flyer, watch the flyer!"},
                   {newsLine::fab1077, "The Baron is hit!"},
                   {newsLine::fab1078, "The Baron is rattled!"},
                   {newsLine::fab1079, "He won't like that one bit!"},
                   {newsLine::fab1080, "Knocked clean off his saucer!"},
               });
    newsPresenter(scene, newsPresenterName, presenterAt, 30);
}

Cutscene::View circling(float time, float radius, float height, const xVec3& look) {
    const float angle = 3.1415926f + 0.3f * time;
    return {{radius * std::sin(angle), height, radius * std::cos(angle)}, look, 60.0f};
}

/// The opening: the camera circles the robot. Its third model is the robot itself, which the
/// nodes ride on while it plays.
void addOpening(Scene& scene, Dispatcher& game) {
    constexpr float openingLength = 4.0f;
    Cutscene& opening = scene.place<Cutscene>(openingName, cinematicName::b3Open, openingLength);
    const StereoWave music = cutsceneMusic(openingLength);
    opening.track(music.left).track(music.right);
    opening.shot(0.0f, [](float time) { return circling(time, 36, 15, {0, 10, 0}); });
    const Model marker(box({0.1f, 0.1f, 0.1f}));
    opening.actor("b3 open lamp", marker, [](Pose& pose, float) { pose.move(0, {0, 24, 0}); });
    opening.actor("b3 open ledge", marker, [](Pose& pose, float) {
        pose.move(0, arrival + xVec3{0, 3, 0});
    });
    opening.actor("b3 open robot", finalRobotFigure(), [](Pose& pose, float time) {
        finalRobotStands(pose, time);
        pose.move(0, home).turnY(0, 180);
    });
    opening.on(Event::Play, game, Event::HideHud).on(Event::Done, game, Event::ShowHud);
    game.on(Event::SceneEnter, opening, Event::Preload);
}

/// The robot's fall shows the prize, and taking it rolls the credits two seconds later. Taken on
/// an earlier visit, it is not shown again: the fall itself rolls them.
void addPrize(Scene& scene, Npc& robot) {
    const Name credits = ending(scene);
    const Name encore =
        scene.timer("FINAL CURTAIN").seconds(2.0f).on(Event::Expired, credits, Event::Run);
    const Name taken = scene.counter("FINAL PRIZE TAKEN").persistent();
    Pickup& finalPrize = spatula(scene, prizeName, prize).withheld();
    taskArrival(scene, 2, arrival);
    opensTask(scene, 2);
    completesTask(scene, 2, finalPrize, Event::Pickup);
    finalPrize.on(Event::Pickup, taken, Event::Increment).on(Event::Pickup, encore, Event::Run);
    const Name takenBefore = scene.conditional("FINAL PRIZE TAKEN BEFORE")
                                 .tests(varName::counterValue, Comparison::Greater, 0)
                                 .about(taken)
                                 .on(Event::True, encore, Event::Run)
                                 .on(Event::False, finalPrize, Event::CollisionVisibleOn);
    robot.on(Event::Death, takenBefore, Event::Evaluate);
}

/// Each node lost counts down; the last one's defeat shows the prize.
void addFight(Scene& scene) {
    Npc& robot = finalRobot(scene, robotName, home, 180);
    flipperRing(scene, home);
    // His buddy hovers on the far ring until the robot needs him. On the close ring he waits a
    // while before his beam, long enough for a cruise bubble from the pier to reach him.
    villainBoss(scene, villainName, home + xVec3{8, 14, 9},
                {.tuning = {{dorrig::tuningKey::idleTime, villainWaitBeforeBeam},
                            {dorrig::tuningKey::beamFireTime, villainBeamTime},
                            {dorrig::tuningKey::beamRate, villainBoltsPerSecond}},
                 .arenaCentre = home});
    const Name nodes = scene.counter(nodeCounterName).startingAt(9);
    robot.on(Event::NPCHPDecremented, nodes, Event::Decrement);
    addPrize(scene, robot);
    for (std::size_t index = 0; index < std::size(healthPickups); ++index) {
        pickup(scene, "HEALTH_0" + std::to_string(index + 1), PickupItem::Underwear,
               healthPickups[index]);
    }
    pickup(scene, pierPickupName, PickupItem::Underwear, pierPickup);
}

}  // namespace

void addFinalFight(Disc& disc) {
    Scene& scene = disc.scene(sceneCode::finalFight);
    setStage(scene, pitLamps).at(arrival).facing(0);
    scene.marker(startMarker, arrival);
    ambienceAround(scene, arrival, sounds::breeze, sounds::crickets);
    scene.marker(arrivalFrom(sceneCode::villainsYard), arrival);
    Dispatcher& game = scene.dispatcher("B302 GAME");

    Landscape land(pitLamps);
    addPit(land);
    addPresenter(scene);
    addFight(scene);
    addOpening(scene, game);
    signpost(scene, land, "FINAL SIGN", sign, signYaw,
             stressed(corvelName) +
                 " bursts the robot's lights with cruise bubbles ({i:button_L}), or strikes one "
                 "on a resting hand ({i:button_B}). When it sits dizzy, bubble the Baron.");
    signAfterOpening(scene, "FINAL SIGN", scene.find<Cutscene>(openingName));
    // Open at all times, won or not.
    gateway(scene, land, homeGateway, homeGate, homeGateYaw,
            {.scene = sceneCode::town,
             .marker = arrivalFrom(sceneCode::finalFight),
             .yaw = town::northArenaYaw,
             .title = homeTitle});
    // Beside the pier's end, out of the line from the pier to the robot.
    checkpoint(scene, "B302 CHECKPOINT", {-ledgeHalfWidth + 0.4f, ledgeTop, -ledgeOuter + 0.6f}, 0,
               2.0f);
    playTune(scene, game, MusicTrack::B3);
    land.addTo(scene);
}

}  // namespace sample
