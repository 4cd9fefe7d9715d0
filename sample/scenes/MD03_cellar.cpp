// The Cellar, under the dance hall's stage: a vaulted room of old brick around a dance floor, where
// the prawn booms its rings of sound. Four screens high on the walls show its face. Stepping off
// the stair starts the fight; three bubbles bowled down its lanes while they are lit beat it, and
// its spatula appears before the floor. Its level is a world of the graphics kit, so all of it is
// solid and gives footing; its benches, which give none, stand apart from it.

#include "authoring/art/shapes.h"
#include "authoring/objects/CollisionTable.h"
#include "authoring/objects/Environment.h"
#include "authoring/objects/Lighting.h"
#include "authoring/objects/Logic.h"
#include "authoring/objects/MovePoint.h"
#include "authoring/objects/Pickup.h"
#include "authoring/objects/Player.h"
#include "authoring/objects/Portal.h"
#include "authoring/objects/Prop.h"
#include "authoring/objects/Trigger.h"
#include "authoring/sound/SoundBank.h"
#include "authoring/streams/streams.h"
#include "bosses/prawn/prawnTweak.h"
#include "sample/art/buildings.h"
#include "sample/art/colors.h"
#include "sample/art/textures.h"
#include "sample/audio/sounds.h"
#include "sample/characters/heroes.h"
#include "sample/characters/prawn.h"
#include "sample/characters/robots.h"
#include "sample/pieces/ambience.h"
#include "sample/pieces/talk.h"
#include "sample/pieces/travel.h"
#include "sample/pieces/treasure.h"
#include "sample/pieces/views.h"
#include "sample/scenes/cellarPlan.h"
#include "sample/scenes/sceneCodes.h"
#include "sample/scenes/scenes.h"
#include "sample/stage.h"
#include "sound/zMusicTracks.h"

namespace sample {
namespace {

using namespace authoring;
using namespace cellar;

constexpr float wallHeight = 6.0f;
constexpr float vaultHeight = 9.0f;
constexpr float screenHeight = 6.5f;

constexpr Lamp lamps[] = {{{-12, 5, -12}, colors::amber},
                          {{12, 5, -12}, colors::amber},
                          {{-12, 5, 12}, rgb(0xA890FF)},
                          {{12, 5, 12}, rgb(0x6FE0D0)},
                          {{0, 5, -19}, colors::lampLight}};

Color cellarLightAt(const Vertex& vertex) {
    return lampLightAt(vertex, rgb(0x3C3448), lamps, 1.0f, 40.0f);
}

Mesh shell() {
    const float width = 2 * halfWidth;
    const float length = northWall - southWall;
    const float middleZ = (northWall + southWall) / 2;
    const Mesh floor = plane(width, length, 16).moved({0, 0, middleZ}).tiled(tile::paving, 3.0f);
    const Mesh side = sheet(8, 16, [=](float u, float v) {
        const float up = std::max(0.0f, 2.0f * u - 1.0f) * radians(90);
        return xVec3{
            halfWidth * std::cos(up),
            wallHeight * std::min(2.0f * u, 1.0f) + (vaultHeight - wallHeight) * std::sin(up),
            southWall + length * v};
    });
    const Mesh gable = plane(width, vaultHeight, 8).turnedX(90).moved({0, vaultHeight / 2, 0});
    const Mesh walls = side + side.mirroredX() + gable.moved({0, 0, southWall}) +
                       gable.turnedY(180).moved({0, 0, northWall});
    return walls.tiled(tile::rock, 3.0f) + floor;
}

/// The stair up to the stage, against the south wall: steps rising into a dark doorway.
constexpr int stairSteps = 6;
constexpr float stairDepth = 0.5f * stairSteps;

/// Dark within a timber frame, as the way out at the stair's head.
Mesh stairDoorway() {
    constexpr float sill = 0.3f * stairSteps;  ///< The top step's height.
    constexpr float width = 3.4f;
    constexpr float height = 3.2f;  ///< Its lintel below the screen over it.
    constexpr float timber = 0.25f;
    constexpr float proud = 0.15f;  ///< How far the frame stands out from the wall.
    const Mesh dark =
        box({width, height, 0.1f}).moved({0, sill, southWall + 0.05f}).painted(colors::ink);
    const float frameZ = southWall + proud / 2;
    Mesh frame;
    for (const float side : {-1.0f, 1.0f}) {
        frame += box({timber, height + timber, proud})
                     .moved({side * (width + timber) / 2, sill, frameZ});
    }
    frame += box({width + 2 * timber, timber, proud}).moved({0, sill + height, frameZ});
    return dark + stainedBoards(frame);
}

Mesh stair() {
    Mesh steps;
    for (int step = 0; step < stairSteps; ++step) {
        const float depth = 0.5f * (stairSteps - step);
        steps += box({3.0f, 0.3f * (step + 1), depth}).moved({0, 0, southWall + depth / 2});
    }
    return stainedBoards(steps) + stairDoorway();
}

/// The robots' two pens by the north wall, open to nothing. Benches lean on their fences as on
/// the walls.
constexpr float penFenceHeight = wallBenchTop + 0.6f;
constexpr float penFenceThickness = 0.3f;
constexpr float penFront = penZ - 2.6f - penFenceThickness / 2;
constexpr float penInnerSide = penX - 2.9f - penFenceThickness / 2;

Mesh pens() {
    Mesh fences;
    for (const float side : {-1.0f, 1.0f}) {
        const xVec3 centre = {side * penX, 0, penZ};
        fences += box({6.0f, penFenceHeight, penFenceThickness}).moved(centre + xVec3{0, 0, -2.6f});
        fences += box({penFenceThickness, penFenceHeight, 6.4f})
                      .moved(centre + xVec3{-side * 2.9f, 0, 0.6f});
    }
    return stainedBoards(fences);
}

/// Benches along the walls and round the pens, parted at the stair, keep a hero who backs up off
/// the walls and in the picture. The floor and its lanes end well inside them. Nobody stands on
/// them, or he would walk up one to the wall behind it. They are low, so that the cellar's near
/// camera sees over them the whole of a hero before one.
void addBenches(Scene& scene) {
    constexpr float stairGap = 1.8f;  ///< Either side of the stair's middle.
    const float east = halfWidth;
    const float west = -halfWidth;
    // Round a pen's corner the bench before it and the one beside it are one, swept round the
    // corner, so that its seat rises alike toward the fences all the way round. Squared off where
    // they met, the end of the bench before the pen stood as high as its seat by the fence, beside
    // the low front of the other: the camera of one who backed into the corner stopped against it.
    const Mesh benches[] = {
        wallBench({east, 0, southWall}, {east, 0, penFront}, lowBench),
        wallBenchRound(
            {{east, 0, penFront}, {penInnerSide, 0, penFront}, {penInnerSide, 0, northWall}},
            BenchEnds::Square, lowBench),
        wallBench({penInnerSide, 0, northWall}, {-penInnerSide, 0, northWall}, lowBench),
        wallBenchRound(
            {{-penInnerSide, 0, northWall}, {-penInnerSide, 0, penFront}, {west, 0, penFront}},
            BenchEnds::Square, lowBench),
        wallBench({west, 0, penFront}, {west, 0, southWall}, lowBench),
        wallBench({west, 0, southWall}, {-stairGap, 0, southWall}, lowBench),
        wallBench({stairGap, 0, southWall}, {east, 0, southWall}, lowBench)};
    std::vector<Mesh> lit;
    for (const Mesh& bench : benches) {
        lit.push_back(stainedBoards(bench).unlit().tintedBy(cellarLightAt));
    }
    footlessBenches(scene, lit);
}

/// The sign beside the stair's foot, lit as the room is: a prop whose post alone players bump
/// into, and which the camera passes, as it passes every signpost's post.
void addSign(Scene& scene) {
    const Feature board = signBoard(signBoardHeight);
    const auto lit = [](const Mesh& mesh) {
        return mesh.turnedY(signYaw).moved(sign).unlit().tintedBy(cellarLightAt);
    };
    const Name post = scene.model("prawn sign post collision", lit(board.solid));
    const Name whole = scene.model("prawn sign model", lit(board.solid + board.decor));
    scene.table<CollisionTable>().collidesAs(whole, post).letsCameraThrough(whole);
    scene.prop(signpostPost(signName), whole).collidesExactly();
}

void addRoom(Scene& scene) {
    const Mesh room = (shell() + stair() + pens()).unlit().tintedBy(cellarLightAt);
    Mesh bright;
    for (const auto& [at, color] : lamps) {
        bright += sphere(0.3f, 8).moved(at).painted(color);
    }
    const Name lights = LightKit()
                            .ambient(rgb(0x8C7C98))
                            .sun(rgb(0x806C58), {0.3f, -1, 0.5f})
                            .addTo(scene, "CELLAR LAMPS");
    scene.environment()
        .world(scene.add(AssetType::World, "CELLAR", writeWorld(room + bright.unlit())))
        .objectLights(lights);
    scene.player(corvelModel).litBy(lights).at(arrival).facing(0);
    addSoundTable(scene);
}

/// In from the stair and out the same way, once the prize is taken. One who backs up the stair to
/// its head, into the door that stays shut until then, has the wall over the door close behind
/// him: over the upper steps the camera looks down on him from high above instead of being
/// pressed against him.
void addStair(Scene& scene) {
    constexpr DoorwayReach upperSteps = {.before = 2.0f, .behind = 0.5f, .aside = 1.5f};
    // Nearer than the view's usual distance, so that it stays below the screen over the door.
    constexpr float belowTheScreen = 0.6f;
    viewFromAboveAbout(scene, "STAIR HEAD VIEW", {0, 0, southWall}, 0, upperSteps)
        .distance(belowTheScreen);
    scene.marker(startMarker, arrival);
    ambienceAround(scene, arrival, sounds::drips, sounds::machinery);
    signWords(scene, signName, sign,
              "The prawn is " + stressed("Corvel's") +
                  ": clear of its rings of sound, hold {i:button_X} and bowl a bubble down a lane "
                  "while it is lit.");
    scene.trigger(gatewayDoorway(gatewayTo(sceneCode::danceHall)))
        .box({-1.5f, -0.5f, southWall}, {1.5f, 4.0f, southWall + stairDepth + 1.0f})
        .disabled()
        .on(Event::EnterPlayer,
            scene.portal(gatewayTo(sceneCode::danceHall))
                .to(sceneCode::danceHall, arrivalFrom(sceneCode::cellar), 180),
            Event::TeleportPlayer);
}

/// Two robots of the works for each of the prawn's second and third spawners. They start out of
/// play, in their pens by the north wall, and each spawner brings its two in beside the floor.
void addRobots(Scene& scene, Npc& prawn) {
    constexpr struct {
        int spawner;
        float x;
        RobotKind kinds[2];
    } robotPens[] = {{1, -penX, {RobotKind::Zuruvu, RobotKind::FodBomb}},
                     {2, penX, {RobotKind::Zuruvu, RobotKind::Chomper}}};
    for (const auto& [spawner, x, kinds] : robotPens) {
        const std::string pen = penName(spawner);
        const xVec3 centre = {x, 0, penZ};
        const Name home = scene.movePoint(pen + " HOME").at(centre).arena(penArena);
        for (int i = 0; i < 2; ++i) {
            const Name name = penRobotName(spawner, i + 1);
            robot(scene, name, kinds[i], centre + xVec3{i == 0 ? -1.2f : 1.2f, 0, 0.5f}, home);
            prawn.on(Event::Unknown, name, Event::ConnectIOwnYou, {static_cast<float>(spawner)});
        }
        // Where they come back: beside the floor, on the pen's side.
        const Name point = scene.movePoint(pen + " RETURN")
                               .at(middle + xVec3{x < 0 ? -11.0f : 11.0f, 0, 6.0f})
                               .arena(penArena);
        prawn.on(Event::Unknown, point, Event::ConnectIOwnYou, {static_cast<float>(spawner)});
    }
}

/// The prawn lights each lane four seconds longer than its own default, so that a player on the
/// keys has the time to run round the floor to a lane beyond it and bowl.
PrawnArena cellarArena() {
    using namespace prawn::tuningKey;
    return {.tuning = {{laneDuration0, 12}, {laneDuration1, 11}, {laneDuration2, 10}}};
}

void addFight(Scene& scene) {
    Npc& prawn = cellarPrawn(scene, prawnName, middle, cellarArena());
    prawn.facing(180);
    prawnFloor(scene, middle);
    constexpr float screenYaws[] = {0, 270, 180, 90};
    const float wallDistances[] = {-southWall, halfWidth, northWall, halfWidth};
    for (int i = 0; i < 4; ++i) {
        const xVec3 out = -prawnLaneWay(i) * (wallDistances[i] - 0.6f);
        prawnScreen(scene, i, middle + out + xVec3{0, screenHeight, 0}, screenYaws[i]);
    }

    // Stepping off the stair starts the fight; the prawn's defeat puts the line out.
    Trigger& door = scene.trigger("CELLAR DOOR")
                        .box({-halfWidth, 0, fightLineZ}, {halfWidth, 4, fightLineZ + 0.8f})
                        .on(Event::EnterPlayer, prawn, Event::NPCFightOn);
    prawn.on(Event::Death, door, Event::Disable);

    const Name lives = scene.counter("PRAWN LIVES").startingAt(3);
    prawn.on(Event::NPCHPDecremented, lives, Event::Decrement);
    Pickup& spatulaPrize = spatula(scene, prizeName, prize).withheld();
    prawn.on(Event::Death, spatulaPrize, Event::CollisionVisibleOn);
    spatulaPrize.on(Event::Pickup, gatewayDoorway(gatewayTo(sceneCode::danceHall)), Event::Enable);
    addRobots(scene, prawn);
}

void addTune(Scene& scene) {
    Dispatcher& band = scene.dispatcher("BAND");
    scene.script("STRIKE UP").at(0.05f, band, Event::PlayMusic, static_cast<float>(MusicTrack::UY));
    band.on(Event::SceneEnter, "STRIKE UP", Event::Run);
}

}  // namespace

void addCellar(Disc& disc) {
    Scene& scene = disc.scene(sceneCode::cellar);
    addRoom(scene);
    addSign(scene);
    addBenches(scene);
    addStair(scene);
    addFight(scene);
    addTune(scene);
}

}  // namespace sample
