/// What lies behind the title: Corvel on the road into town, under the ribs, late in the day.

#include "authoring/objects/Camera.h"
#include "authoring/objects/Player.h"
#include "sample/Landscape.h"
#include "sample/art/buildings.h"
#include "sample/art/nature.h"
#include "sample/menus/menus.h"

namespace sample {

using namespace authoring;

namespace {

// The stage and the landscape both take this one set, so their light and haze agree.
constexpr Daylight evening = {
    .towardSun = {0.6f, 0.5f, -0.55f},
    .sun = rgb(0xA8804C),
    .skyLight = rgb(0x8C8CB0),
    .haze = rgb(0xFAD9B0),
    .zenith = rgb(0x4A7FC8),
    .fogStart = 25.0f,
    .fogEnd = 140.0f,
};

void addTown(Landscape& land) {
    // What stands on the plateau is placed at its height of 2, and the rest of the town at 0. A
    // change of that height must reach the stairs, the three houses up here and the trees that
    // addWoods places at 2.
    land.solid(plateau({{0, 2, 52}, 46, 22}, 2));
    land.put(stairs({3.5f, 2, 5}), {0, 0, 38.8f});
    land.put(roundHouse(2.6f, 8, colors::teal), {0, 2, 52}, 180);
    land.put(roundHouse(2, 4.5f, colors::plum), {-8, 2, 48}, 160);
    land.put(cottage(6, 5, colors::brick), {9, 2, 48}, 200);
    land.put(cottage(5, 5, colors::brick), {12, 0, 22}, 235);
    land.put(cottage(5, 4, colors::teal), {-12.5f, 0, 25}, 130);
    land.put(marketStall(colors::plum), {-4.5f, 0, 31}, 140);
    land.put(well(), {4.5f, 0, 29});
    land.put(lampPost(), {-2.6f, 0, 11});
    land.put(lampPost(), {3, 0, 22});
    land.put(fence(6), {-9.5f, 0, 9});
}

void addWoods(Landscape& land) {
    u32 seed = 0;
    for (const xVec3& at : {xVec3{17, 0, 31}, {-18, 0, 33}, {17, 2, 50}, {-15, 2, 51}}) {
        ++seed;
        land.put(tree(seed), at, 70.0f * seed, 1.2f);
        // Dividing x by 5 sets the pine outward on either side: beside a tree at 17 it stands at
        // 20.4, and beside one at -18 it stands at -21.6.
        land.put(pine(seed), at + xVec3{at.x / 5, 0, 4}, 0, 1.3f);
    }
    land.put(lanternMushroom(1), {4.6f, 0, 4.5f});
    land.put(lanternMushroom(2, colors::rose), {5.6f, 0, 7}, 40, 0.7f);
    land.put(lanternMushroom(3, colors::teal), {-5.4f, 0, 7.5f}, 0, 1.1f);
    land.put(bush(1), {7, 0, 9});
    land.put(bush(2), {-6, 0, 13});
    land.put(rock(1), {-3.6f, 0, 3});
    land.solid(floatingIsle({{-22, 13, 52}, 8, 8}));
    land.put(tree(9, colors::rose), {-22, 13, 52}, 0, 0.7f);
}

}  // namespace

void addTitleBackdrop(Scene& scene) {
    setStage(scene, evening).at({1.3f, 0, 0.4f}).facing(205);

    Landscape land(evening);
    const Patch valley = {{0, 0, 26}, 64, 84};
    land.solid(ground(valley) + valleyWall(valley, 8));
    land.path({{1.5f, 0, -8}, {0.8f, 0, 2}, {-0.8f, 0, 14}, {0.6f, 0, 26}, {0, 0, 37}}, 2.8f);
    for (int rib = 0; rib < 4; ++rib) {
        // The ribs shrink as they recede: the first takes 15 and 10.5 at z = 15, the last 13.2 and
        // 9.6 at z = 34.5.
        land.put(ribArch(15.0f - 0.6f * rib, 10.5f - 0.3f * rib), {0, 0, 15.0f + 6.5f * rib});
    }
    addTown(land);
    addWoods(land);
    const Patch foreground = {{0, 0, 12}, 26, 30};
    land.scatter(grassTuft, foreground, 170);
    land.scatter(flowers, foreground, 80);
    // Until here the landscape has gathered everything without knowing the scene, so whatever is
    // to show must be put into it before this call.
    land.addTo(scene);

    // The view stands 3.8 units from Corvel along z and looks slightly upward, rising 2.3 over
    // 23.4.
    CameraMarker& view = scene.cameraMarker("TITLE VIEW").looks({0, 1.3f, -3.4f}, {0, 3.6f, 20});
    view.on(Event::ScenePrepare, view, Event::StartConversation)
        .on(Event::ScenePrepare, view, Event::Switch);
}

}  // namespace sample
