// The screens round the prawn's floor, which show its face as it is this frame.

#include <cstdio>

#include "bosses/prawn/prawnAssetNames.h"
#include "bosses/prawn/prawnEffects.h"
#include "bosses/prawn/zNPCPrawn.h"
#include "foundation/text/xStrHash.h"
#include "platform/kit/atomic.h"
#include "platform/kit/geometry.h"
#include "render/model/xModel.h"
#include "world/entity/xEnt.h"
#include "world/scene/zScene.h"

namespace {

/// A screen's picture needs a face of two triangles.
constexpr u32 screenCorners = 4;
constexpr RwRGBA screenBlack = {0, 0, 0, 255};

/// Where the close-up camera stands and what it looks at, in the prawn's own space.
constexpr xVec3 closeupEye = {0.25f, 0.75f, 0.5f};
constexpr xVec3 closeupTarget = {0.0f, 0.5f, 0.0f};

bool showsPictures(const xModelInstance& model) {
    const RpGeometry* geometry = model.data ? model.data->geometry : nullptr;
    return geometry && geometry->numVertices >= screenCorners;
}

}  // namespace

void zNPCPrawn::findScreens() {
    screenCount = 0;
    for (int i = 0; i < maxScreens; ++i) {
        char name[24];
        std::snprintf(name, sizeof name, prawnScreenNameFormat, i);
        xEnt* screen = entityCast(zSceneFindObject(xStrHash(name)));
        if (!screen || !screen->model) {
            continue;
        }
        screens[screenCount] = screen->model;
        if (showsPictures(*screen->model)) {
            ++screenCount;
        }
    }
    if (screenCount > 0) {
        prawn::closeup.set_background(screenBlack);
    }
}

void zNPCPrawn::render_closeup() {
    if (screenCount == 0 || !prawn::closeup.created()) {
        return;
    }
    const xMat4x3& root = model->mat[0];
    prawn::closeup.move(xMat4x3Toworld(root, closeupEye), xMat4x3Toworld(root, closeupTarget));
    prawn::closeup.update(model, lightKit);
    for (u32 i = 0; i < screenCount; ++i) {
        prawn::closeup.set_model_texture(screens[i]);
    }
}
