#include "sample/sampleDisc.h"

#include "authoring/art/Model.h"
#include "authoring/art/shapes.h"
#include "sample/art/textures.h"
#include "sample/resident/resident.h"
#include "sample/scenes/scenes.h"

namespace sample {

void writeDisc(const std::filesystem::path& folder) {
    authoring::Disc disc;
    for (const char* code : {"FONT", "BOOT", "PLAT", "MNU4", "MNU5"}) {
        disc.resident(code);
    }

    addSettings(disc);
    addCommonTextures(disc.resident("BOOT"));
    // Stands in for the hero until he has a model of his own.
    disc.resident("BOOT").model("corvel_bind.MINF", authoring::box({0.6f, 1.0f, 0.6f}));

    addMossgate(disc);

    disc.write(folder);
}

}  // namespace sample
