// The Knucklebone, the town's dance hall, with a sock on the far side of its burning floor. Its
// level is a world of the graphics kit, so all of it is solid and gives footing; its benches,
// which give none, stand apart from it.

#include "authoring/art/shapes.h"
#include "authoring/objects/Environment.h"
#include "authoring/objects/Lighting.h"
#include "authoring/objects/Logic.h"
#include "authoring/objects/Platform.h"
#include "authoring/objects/Player.h"
#include "authoring/objects/Portal.h"
#include "authoring/objects/Surface.h"
#include "authoring/objects/Trigger.h"
#include "authoring/sound/SoundBank.h"
#include "authoring/streams/streams.h"
#include "effects/zEffectTextureNames.h"
#include "sample/art/buildings.h"
#include "sample/art/landmarks.h"
#include "sample/art/nature.h"
#include "sample/art/textures.h"
#include "sample/characters/heroes.h"
#include "sample/pieces/ambience.h"
#include "sample/pieces/disco.h"
#include "sample/pieces/townsfolk.h"
#include "sample/pieces/travel.h"
#include "sample/pieces/treasure.h"
#include "sample/scenes/danceHallPlan.h"
#include "sample/scenes/sceneCodes.h"
#include "sample/scenes/scenes.h"
#include "sample/stage.h"
#include "sound/zMusicTracks.h"

namespace sample {
namespace {

using namespace authoring;
using namespace danceHall;

constexpr float halfWidth = 9.0f;
constexpr float doorZ = -6.0f;
/// The benches either side of the door end at its frame, and all between them is its doorway, so
/// that one who backs up between them goes out rather than stand beside the door with the camera
/// pressed against him.
constexpr float doorHalfWidth = 1.6f;
constexpr float backZ = 24.0f;
constexpr float wallHeight = 5.0f;
constexpr float vaultHeight = 10.0f;
constexpr xVec3 danceFloor = {0, 0, 11};
constexpr xVec3 stage = {0, 0.6f, 21};
constexpr float stageDepth = 6.0f;
/// Its front leans back from its foot between the benches, too steep to walk up, so that the camera
/// over the stage of one who backs into it from the floor sees his knees over its brow.
constexpr float stageLean = 0.3f;
/// The dancers stand in a row across the stage's west half, before the bench along its back, and
/// the sock lies in the middle, level with them.
constexpr float dancersZ = 19.5f;
/// Clear of the benches along the side walls. They stand lower than the head of one who backs into
/// one, so that his camera, which sweeps back from there, passes over the table rather than stop
/// against its cap.
constexpr float tableX = 5.0f;
constexpr float tableHeight = 0.6f;
/// The dance floor's tiles are large, so that a player on the keys, who stops a little short or a
/// little long, still stands in the row he meant. The fire stays on its rows for a beat, and the
/// next rows warn for a while before it moves on.
constexpr int danceColumns = 4;
constexpr int danceRows = 4;
constexpr float danceTileSize = 3.0f;
constexpr float danceBeatSeconds = 1.8f;
constexpr float danceWarningSeconds = 1.4f;
/// On the stage, at its back, beyond the curtain's east end and clear of the bench along the east
/// wall.
constexpr xVec3 cellarStair = {5, 0.6f, 23.3f};
/// Half the width of its doorway.
constexpr float stairHalfWidth = 0.8f;
/// The curtain across the back of the stage ends short of the stair.
constexpr float curtainWidth = 8.0f;
/// It hangs in folds about half a unit before the back wall. The bench along the back stands
/// against its folds, since the camera stops against them.
constexpr float curtainDrop = backZ - 0.5f;
constexpr float curtainFolds = 0.25f;
constexpr float curtainFront = curtainDrop - curtainFolds;

constexpr Lamp lanterns[] = {{{-6, 4.6f, 0}, colors::amber},  {{6, 4.6f, 0}, colors::amber},
                             {{-6, 4.6f, 10}, colors::rose},  {{6, 4.6f, 10}, rgb(0x6FE0D0)},
                             {{-5, 4.6f, 20}, rgb(0xA890FF)}, {{5, 4.6f, 20}, colors::gold}};

Color lanternLightAt(const Vertex& vertex) {
    return lampLightAt(vertex, rgb(0x625A7C), lanterns, 1.2f, 14.0f);
}

Mesh shell() {
    constexpr float length = backZ - doorZ;
    const Mesh floor = plane(2 * halfWidth, length, 16)
                           .moved({0, 0, doorZ + length / 2})
                           .tiled(tile::planks, 3.0f);
    const Mesh side = sheet(8, 16, [](float u, float v) {
        const float up = std::max(0.0f, 2.0f * u - 1.0f) * radians(90);
        return xVec3{
            halfWidth * std::cos(up),
            wallHeight * std::min(2.0f * u, 1.0f) + (vaultHeight - wallHeight) * std::sin(up),
            doorZ + length * v};
    });
    const Mesh gable =
        plane(2 * halfWidth, vaultHeight, 8).turnedX(90).moved({0, vaultHeight / 2, 0});
    const Mesh walls = side + side.mirroredX() + gable.moved({0, 0, doorZ}) +
                       gable.turnedY(180).moved({0, 0, backZ});
    // The plaster comes first, so that the planks are the world's second material, which the
    // polished surface's key names.
    return walls.tiled(tile::plaster, 4.0f) + floor;
}

/// Benches by the door, parted at it, and along the side walls keep a hero who backs up off the
/// walls. The dance floor lies between them, and on the stage the benches run on to its back, and
/// along its back, against the curtain, to the cellar's stair, which is in the back wall between
/// that bench and the east one. Nobody stands on them, or he would walk up one to the wall behind
/// it, or along one round the fire; one thrown onto one by the fire slides back off it, since no
/// panelling stands out of the wall above the seat for him to hang on. They are low, so that the
/// hall's near camera sees over them the whole of a hero before one.
void addBenches(Scene& scene) {
    constexpr float stageFront = stage.z - stageDepth / 2;
    // It ends where the stair's doorway begins, so that nobody stands between them against the
    // wall.
    constexpr float besideTheStair = cellarStair.x - stairHalfWidth;
    static_assert(danceColumns * danceTileSize / 2 <= halfWidth - wallBenchDepth);
    const Mesh benches[] = {
        wallBench({halfWidth, 0, doorZ}, {halfWidth, 0, stageFront}, lowBench),
        wallBench({-halfWidth, 0, stageFront}, {-halfWidth, 0, doorZ}, lowBench),
        wallBench({-halfWidth, 0, doorZ}, {-doorHalfWidth, 0, doorZ}, lowBench),
        wallBench({doorHalfWidth, 0, doorZ}, {halfWidth, 0, doorZ}, lowBench),
        wallBench({-halfWidth, stage.y, backZ}, {-halfWidth, stage.y, stageFront}, lowBench),
        wallBench({halfWidth, stage.y, stageFront}, {halfWidth, stage.y, backZ}, lowBench),
        wallBench({besideTheStair, stage.y, curtainFront}, {-halfWidth, stage.y, curtainFront},
                  lowBench)};
    static_assert(cellarStair.x + stairHalfWidth < halfWidth - wallBenchDepth,
                  "the stair is clear of it");
    static_assert(dancersZ < curtainFront - wallBenchDepth - 0.7f, "the dancers stand before it");
    std::vector<Mesh> lit;
    for (const Mesh& bench : benches) {
        lit.push_back(stainedBoards(bench).unlit().tintedBy(lanternLightAt));
    }
    footlessBenches(scene, lit);
}

Mesh furnishings() {
    const Mesh curtain = sheet(36, 3, [](float u, float v) {
        return xVec3{curtainWidth * (u - 0.5f), 7.0f * v,
                     curtainDrop + curtainFolds * std::sin(u * 18 * pi + 1.6f)};
    });
    constexpr float stageFoot = stage.z - stageDepth / 2;
    // Beside and under the benches on the stage, whose ends stand over its foot, it rises
    // upright, so that one who backs into the corner between the stage and a bench beside the
    // floor stops as far from the stage's bench as from the floor's.
    constexpr float upright = wallBenchDepth + 1.0f;
    constexpr float leaning = 2 * (halfWidth - upright);
    Mesh stageBoards =
        box({2 * halfWidth, stage.y, stageDepth - stageLean})
            .moved(stage.horizontal() + xVec3{0, 0, stageLean / 2}) +
        ramp({leaning, stage.y, stageLean}).moved({stage.x, 0, stageFoot + stageLean / 2});
    for (const float side : {-1.0f, 1.0f}) {
        stageBoards += box({upright, stage.y, stageLean})
                           .moved({side * (halfWidth - upright / 2), 0, stageFoot + stageLean / 2});
    }
    Mesh mesh =
        stageBoards.tiled(tile::planks, 2) + curtain.faceted().painted(colors::brick) +
        box({2 * doorHalfWidth, 3.4f, 0.2f}).moved({0, 0, doorZ}).painted(colors::darkWood) +
        box({1.8f, 3.0f, 0.2f}).moved({cellarStair.x, stage.y, backZ - 0.05f}).painted(colors::ink);
    for (const float z : {-3.0f, 5.0f, 17.0f}) {
        mesh += ribArch(2 * halfWidth - 1.6f, vaultHeight - 0.7f).solid.moved({0, 0, z});
    }
    for (const float x : {-tableX, tableX}) {
        const Feature table = toadstoolStep(tableHeight, 1.0f, colors::teal);
        mesh += (table.solid + table.decor).moved({x, 0, 1});
    }
    return mesh;
}

void addRoom(Scene& scene) {
    Mesh dim = shell() + furnishings();
    Mesh bright = box({2.6f, 3.1f, 0.3f}).moved({0, 0, doorZ}).painted(colors::lampLight) +
                  bunting({-halfWidth, 6, 5}, {halfWidth, 6, 17}).glowing +
                  bunting({halfWidth, 6, 5}, {-halfWidth, 6, 17}).glowing;
    for (const auto& [at, color] : lanterns) {
        const float drop = vaultHeight - at.y;
        const Feature lantern = hangingLantern(drop, color);
        dim += lantern.decor.moved(at + xVec3{0, drop, 0});
        bright += lantern.glowing.moved(at + xVec3{0, drop, 0});
    }
    const Mesh room = dim.unlit().tintedBy(lanternLightAt) + bright.unlit();
    const Name lights = LightKit()
                            .ambient(rgb(0x9C88A0))
                            .sun(rgb(0x907850), {0.3f, -1, 0.5f})
                            .addTo(scene, "LAMPLIGHT");
    scene.environment()
        .world(scene.add(AssetType::World, "HALL", writeWorld(room)))
        .objectLights(lights);
    // The world's first surface key is its second material.
    scene.table<SurfaceMapper>().keyFor(
        scene.surface("POLISHED PLANKS").environmentMap(effectTexture::defaultEnvMap, 0.7f));
    scene.player(corvelModel).litBy(lights);
    addSoundTable(scene);
}

/// The doorway reaches out between the benches to their fronts, so that one who backs up between
/// them goes out as he passes their fronts, with the camera still well clear of him, rather than
/// at the door, with the camera pressed against the wall and his head filling the picture.
void addDoor(Scene& scene) {
    scene.marker(startMarker, {});
    scene.trigger("DOOR")
        .box({-doorHalfWidth, -0.5f, doorZ}, {doorHalfWidth, 3, doorZ + wallBenchDepth})
        .on(Event::EnterPlayer,
            scene.portal(gatewayTo(sceneCode::town))
                .to(sceneCode::town, arrivalFrom(sceneCode::danceHall), 180),
            Event::TeleportPlayer);
}

/// Past the curtain's end, at the back of the stage, a stair goes down to the cellar.
void addCellarStair(Scene& scene) {
    scene.marker(arrivalFrom(sceneCode::cellar), cellarStair + xVec3{0, 0, -2.5f});
    scene.trigger(gatewayDoorway(gatewayTo(sceneCode::cellar)))
        .box(cellarStair + xVec3{-stairHalfWidth, -0.1f, -0.7f},
             cellarStair + xVec3{stairHalfWidth, 3, 0.6f})
        .on(Event::EnterPlayer,
            scene.portal(gatewayTo(sceneCode::cellar)).to(sceneCode::cellar, startMarker),
            Event::TeleportPlayer);
}

void addDance(Scene& scene) {
    discoFloor(scene, danceFloorName, danceFloor, danceColumns, danceRows, {}, danceTileSize)
        .tempo(danceBeatSeconds, danceWarningSeconds);
    sock(scene, stageSockName, {stage.x, stage.y, dancersZ});
    shinyRow(scene, "DANCE SHINY", danceFloor - xVec3{0, 0, 5}, danceFloor + xVec3{0, 0, 5}, 6,
             ShinyColor::Yellow);
    pickup(scene, "SPARE PANTS", PickupItem::Underwear, {tableX, tableHeight, 1});

    const Mesh mirrors = sphere(0.9f, 10).faceted().paintedBy([](const xVec3&,
                                                                 const xVec3& normal) {
        return mix(colors::slate, {}, 0.6f + 0.5f * std::sin(40.0f * normal.x + 23.0f * normal.y));
    });
    const xVec3 ball = danceFloor + xVec3{0, 6.5f, 0};
    scene
        .platform(
            "MIRROR BALL",
            scene.model("mirror ball model",
                        mirrors.unlit() + cylinder(0.04f, 3.5f, 4).painted(colors::ink).unlit()))
        .at(ball)
        .passable()
        .spins(Axis::Y, 6.0f);
    fireflies(scene, "GLITTER", ball - xVec3{0, 2, 0}, 4.0f);

    Dispatcher& band = scene.dispatcher("BAND");
    scene.script("STRIKE UP")
        .at(0.5f, band, Event::PlayMusic, static_cast<float>(MusicTrack::Calliope1));
    band.on(Event::SceneEnter, "STRIKE UP", Event::Run);
}

void addDancers(Scene& scene) {
    chats(scene, townsperson(scene, "HOST", Folk::Beetle, {-3.2f, 0, 3}).facing(130),
          "Maestro Click",
          {"Amber warns and " + stressed("pink burns") +
           ". Dance across, and the sock on the stage is yours!"});

    // West of the middle, where one comes up from the dance floor, and clear of the west bench.
    constexpr struct {
        Folk kind;
        float x;
    } dancers[] = {{Folk::Mole, -5.4f},
                   {Folk::Dormouse, -4.1f},
                   {Folk::Dormouse, -2.8f},
                   {Folk::Hedgehog, -1.5f}};
    Timer& beat = scene.timer("BEAT").seconds(2.5f).repeating();
    int number = 0;
    for (const auto& [kind, x] : dancers) {
        const Name name = "DANCER " + std::to_string(++number);
        beat.on(Event::Expired,
                townsperson(scene, name, kind, {stage.x + x, stage.y, dancersZ}).facing(180),
                Event::NPCCheerForMe);
    }
    scene.find<Script>("STRIKE UP").at(0.5f, beat, Event::Run);
}

}  // namespace

void addDanceHall(Disc& disc) {
    Scene& scene = disc.scene(sceneCode::danceHall);
    addRoom(scene);
    addBenches(scene);
    addDoor(scene);
    addCellarStair(scene);
    addDance(scene);
    addDancers(scene);
}

}  // namespace sample
