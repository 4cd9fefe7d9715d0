// Mossgate, the road into the hollow, where a new game starts.

#include "authoring/art/shapes.h"
#include "authoring/objects/Environment.h"
#include "authoring/objects/Player.h"
#include "sample/scenes/scenes.h"
#include "sample/stage.h"

namespace sample {

using namespace authoring;

void addMossgate(Disc& disc) {
    Scene& scene = disc.scene("MD00");
    setStage(scene, noon);

    Environment& level = scene.environment();
    level.solid(noon.bake(plane(60, 60, 12).tiled("moss", 6)));
    for (int step = 0; step < 3; ++step) {
        const Mesh ledge = beveledBox({4, 1.0f + step, 4}, 0.2f).moved({step * 4.0f - 4, 0, 10});
        level.solid(noon.bake(ledge.tiled("rock", 4)));
    }
}

}  // namespace sample
