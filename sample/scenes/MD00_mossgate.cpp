// Mossgate, the road into the hollow, where a new game starts.

#include "authoring/objects/Player.h"
#include "sample/Landscape.h"
#include "sample/art/buildings.h"
#include "sample/art/nature.h"
#include "sample/scenes/scenes.h"

namespace sample {

using namespace authoring;

void addMossgate(Disc& disc) {
    Scene& scene = disc.scene("MD00");
    setStage(scene, noon);

    Landscape land(noon);
    const Patch valley = {{0, 0, 20}, 46, 70};
    land.solid(ground(valley) + valleyWall(valley, 9));
    land.path({{0, 0, -6}, {1, 0, 6}, {-2, 0, 18}, {0, 0, 34}}, 3);
    land.solid(plateau({{0, 1.6f, 44}, 20, 14}, 1.6f));
    land.solid(floatingIsle({{-10, 7, 30}, 6, 6}));
    land.put(stairs({3, 1.6f, 4}), {0, 0, 35.3f});
    land.put(ribArch(12, 10), {-1, 0, 14});
    land.put(ribArch(11, 9), {-1.5f, 0, 21});
    land.put(cottage(5, 5, colors::brick), {-8, 0, 9}, 120);
    land.put(roundHouse(2.4f, 6, colors::teal), {3, 1.6f, 46}, 200);
    land.put(tree(1), {8, 0, 10});
    land.put(pine(1), {11, 0, 19});
    land.put(well(), {5, 0, 17});
    land.put(marketStall(colors::plum), {4, 0, 26}, -130);
    land.put(lanternMushroom(1), {3.5f, 0, 5});
    land.put(lampPost(), {-2, 0, 7});
    land.put(toadstoolStep(1.5f, 1.4f), {-6, 0, 18});
    land.put(vertebra(1.2f, 1.2f), {-5, 0, 26});
    land.put(fence(6), {3, 0, 9});
    land.put(rock(1), {-4, 0, 3});
    land.put(bush(1), {5, 0, 3});
    land.scatter(grassTuft, valley, 200);
    land.scatter(flowers, valley, 80);
    land.addTo(scene);
}

}  // namespace sample
