// Marrowdeep itself, the town from which all other ways lead.

#include "authoring/objects/Player.h"
#include "sample/pieces/travel.h"
#include "sample/scenes/scenes.h"

namespace sample {

using namespace authoring;

void addTown(Disc& disc) {
    Scene& scene = disc.scene("MD01");
    setStage(scene, noon);

    Landscape land(noon);
    const Patch hollow = {{0, 0, 15}, 60, 60};
    land.solid(ground(hollow) + valleyWall(hollow, 12));
    for (const char* marker : {"START", "FROM MD00", "FROM SW01", "FROM QB01", "FROM DR01"}) {
        scene.marker(marker, {});
    }
    gateway(scene, land, "TO MOSSGATE", {0, 0, -8}, 0,
            {.scene = "MD00", .marker = "FROM MD01", .yaw = 180, .title = "Mossgate"});
    land.addTo(scene);
}

}  // namespace sample
