// The works tower by the south road, from whose standpipe the works once spat their oil. The first
// time the player comes up to the barred way to the works, a short scene shows how.

#include "authoring/art/shapes.h"
#include "authoring/cinema/Cutscene.h"
#include "authoring/objects/Logic.h"
#include "authoring/objects/Trigger.h"
#include "npc/fx/zNPCFXCinematicNames.h"
#include "sample/art/colors.h"
#include "sample/art/textures.h"
#include "sample/audio/music.h"
#include "sample/pieces/heading.h"
#include "sample/scenes/townLife.h"
#include "sample/scenes/townPlan.h"

namespace sample::town {
namespace {

using namespace authoring;

constexpr Color iron = rgb(0x4A4E5C);
constexpr Color rust = rgb(0x8A4B32);

/// The oil's effects are laid out round these two points: the standpipe's mouth, and the tower's
/// flat top, on which its shot lands.
constexpr xVec3 pipeMouth = {4.8f, 12.5f, 3.7f};
constexpr xVec3 towerTop = {8.64f, 9.41f, 1.66f};
constexpr float towerWidth = 2.8f;
constexpr float pipeRadius = 0.4f;

/// Where the player stands before the barred way to the works.
constexpr xVec3 worksMouth = {32, 0, 2};
constexpr float worksYaw = 300.0f;

constexpr float sceneLength = 10.0f;

Feature worksTower() {
    Feature tower;
    const xVec3 base = {towerTop.x, 0, towerTop.z};
    tower.solid = beveledBox({towerWidth, towerTop.y, towerWidth}, 0.12f)
                      .tiled(tile::paving, 2.0f)
                      .tinted(iron * 1.6f)
                      .moved(base);
    for (const float height : {2.5f, 5.0f, 7.5f}) {
        tower.decor += box({towerWidth + 0.12f, 0.25f, towerWidth + 0.12f})
                           .painted(rust)
                           .moved(base + xVec3{0, height, 0});
    }
    const xVec3 pipeFoot = {pipeMouth.x, 0, pipeMouth.z};
    tower.solid += cylinder(pipeRadius, pipeMouth.y - 0.4f).painted(iron).moved(pipeFoot);
    tower.decor += taper(pipeRadius, pipeRadius * 1.6f, 0.4f)
                       .painted(rust)
                       .moved({pipeMouth.x, pipeMouth.y - 0.4f, pipeMouth.z});
    tower.decor += torus(pipeRadius * 1.6f, 0.08f).painted(colors::ink).moved(pipeMouth);
    tower.decor += tube({{pipeMouth.x, 7.0f, pipeMouth.z},
                         {pipeMouth.x + 1.6f, 7.2f, pipeMouth.z - 0.9f},
                         {towerTop.x - towerWidth / 2, 7.0f, towerTop.z + 0.4f}},
                        0.22f, 0.22f)
                       .painted(iron);
    return tower;
}

/// One bank round the tower and its standpipe together, since a hero caught in the narrows
/// between them has the camera pressed against him whichever way he faces.
Mesh bankRoundTower() {
    constexpr float half = towerWidth / 2;
    constexpr xVec3 tower = {towerTop.x, 0, towerTop.z};
    constexpr xVec3 pipe = {pipeMouth.x, 0, pipeMouth.z};
    return bankAlong({tower + xVec3{half, 0, half}, tower + xVec3{half, 0, -half},
                      tower + xVec3{-half, 0, -half}, pipe + xVec3{-pipeRadius, 0, -pipeRadius},
                      pipe + xVec3{-pipeRadius, 0, pipeRadius},
                      pipe + xVec3{pipeRadius, 0, pipeRadius}, tower + xVec3{half, 0, half}});
}

/// The bank runs from the tower's corner straight to the pipe, and from the pipe back along the
/// north, round a hollow between them where no wall backs it: the outline of that hollow, from the
/// tower's west face.
std::vector<xVec2> hollowInsideTheBank() {
    constexpr float half = towerWidth / 2;
    constexpr xVec2 tower = {towerTop.x, towerTop.z};
    constexpr xVec2 pipe = {pipeMouth.x, pipeMouth.z};
    const xVec2 northFrom = pipe + xVec2{pipeRadius, pipeRadius};
    const xVec2 northTo = tower + xVec2{half, half};
    const float westFace = tower.x - half;
    const float share = (westFace - northFrom.x) / (northTo.x - northFrom.x);
    return {tower + xVec2{-half, -half}, pipe + xVec2{-pipeRadius, -pipeRadius},
            pipe + xVec2{-pipeRadius, pipeRadius}, northFrom,
            northFrom + (northTo - northFrom) * share};
}

/// The camera looks across the oil's flight from the pipe's mouth to the tower's top. The streak
/// that the bubble trails stands upright along its path, so a camera looking along the flight sees
/// it edge on, as a line. There is room above the mouth for what bursts from it.
Cutscene::View slickView(float time) {
    constexpr float distance = 14.4f;  ///< Level, out from the middle of the flight.
    constexpr float height = 5.1f;
    constexpr xVec3 drift = {0.1f, 0, 0.05f};  ///< Units a second.
    const xVec3 between = (pipeMouth + towerTop) * 0.5f + xVec3{0, 1.4f, 0};
    const xVec3 flight = (towerTop - pipeMouth).horizontal().normal();
    const xVec3 across = {flight.z, 0, -flight.x};
    const xVec3 eye = between + across * distance + xVec3{0, height, 0} + drift * time;
    return {eye, between, 45.0f};
}

}  // namespace

void addWorksTower(Scene& scene, Landscape& land) {
    land.put(worksTower());
    land.footless(bankRoundTower());
    land.solid(notchFooting(hollowInsideTheBank(), 0.0f, wallBenchTopOf(bankSection) - 0.05f));
    land.keepClear({towerTop.x, 0, towerTop.z}, towerWidth);
    land.keepClear({pipeMouth.x, 0, pipeMouth.z}, 1.0f);

    Cutscene& slick = scene.place<Cutscene>(worksSceneName, cinematicName::cinSlick, sceneLength);
    slick.shot(0.0f, slickView);
    const StereoWave music = cutsceneMusic(sceneLength);
    slick.track(music.left).track(music.right);

    // Once in a game: the counter is saved.
    const Name visits =
        scene.counter("WORKS VISITS").persistent().on(Event::Count1, slick, Event::Preload);
    // Short of the notice beside the bars, whose words would stay up during the scene, and in front
    // of the bramble at their foot.
    const xVec3 standing = ahead(worksMouth, worksYaw, {-2.0f, 0, 4.5f});
    const xVec3 reach = {1.2f, 0, 1.2f};
    scene.trigger("WORKS LOOKOUT")
        .box(standing - reach - xVec3{0, 0.5f, 0}, standing + reach + xVec3{0, 2.5f, 0})
        .on(Event::EnterPlayer, visits, Event::Increment);
    const Name hud = scene.dispatcher(worksHudName);
    slick.on(Event::Play, hud, Event::HideHud).on(Event::Done, hud, Event::ShowHud);
}

}  // namespace sample::town
