#include "sample/sampleDisc.h"

#include "authoring/ModelInfo.h"
#include "authoring/anim/AnimTable.h"
#include "authoring/anim/Clip.h"
#include "authoring/art/Model.h"
#include "authoring/art/shapes.h"
#include "sample/art/textures.h"
#include "sample/resident/resident.h"
#include "sample/scenes/scenes.h"

namespace sample {
namespace {

/// A post that can do all that the hero does, until he has a model of his own.
void addStandInHero(authoring::Package& package) {
    using namespace authoring;
    Rig rig;
    rig.add("body", rig.add("root", -1, {}), {});
    AnimTable table(AnimTableBuilder::Hero);
    table.play("Idle01", addClip(package, "POST IDLE", rig, 0.35f, [](Pose&, float) {}));

    ModelInfo info;
    info.parts = {{.model = package.model("POST", {box({0.6f, 1.0f, 0.6f}).boundTo(1), rig})}};
    info.animationTable = table.addTo(package, "POST TABLE");
    addModelInfo(package, "corvel_bind.MINF", info);
}

}  // namespace

void writeDisc(const std::filesystem::path& folder) {
    authoring::Disc disc;
    for (const char* code : {"FONT", "BOOT", "PLAT", "MNU4", "MNU5"}) {
        disc.resident(code);
    }

    addSettings(disc);
    addCommonTextures(disc.resident("BOOT"));
    addStandInHero(disc.resident("BOOT"));

    addMossgate(disc);

    disc.write(folder);
}

}  // namespace sample
