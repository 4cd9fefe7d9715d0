/*
 * Moves the game from scene to scene without a player. `zSoakUpdate` counts down by a fixed step
 * per call, and when the time runs out it takes the next scene from a `SoakTour` and requests it
 * through a made-up portal and the scene switch state.
 */
#include "world/flow/zSoak.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "foundation/math/xMath.h"
#include "foundation/util/xUtil.h"
#include "packages/xST.h"
#include "world/flow/zGameState.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zPortal.h"
#include "world/scene/zScene.h"

bool gSoak = false;

namespace {

constexpr const char* soaklevels_gameorder[] = {
    "MD02", "MD01", "MD03", "MD04", "SW01", "SW02", "SW03", "SW04", "SW01", "XN01", "XN02", "XN03",
    "XN04", "QB01", "QB02", "QB03", "B101", "MD01", "MD05", "MD06", "MD09", "JV01", "JV02", "JV03",
    "JV04", "JV05", "MD09", "UY01", "UY02", "UY03", "MD09", "DR01", "DR02", "DR03", "DR04", "B201",
    "MD01", "OJ01", "OJ02", "OJ03", "OJ04", "OJ06", "WW01", "WW02", "WW04", "WW05", "GY01", "GY02",
    "GY03", "GY04", "MD07", "MD08", "B302", "B303", "MD10", "PG12",
};

/// Per frame, whatever the step.
constexpr float soakStep = 1.0f / 30.0f;

// The first scene gets 4 seconds, about 120 calls at 1/30 each.
float soaktime = 4.0f;
xPortalAsset dummyPortalAsset;
_zPortal dummyPortal;

}  // namespace

std::vector<u32> zSoakScenes() {
    std::vector<u32> scenes;
    for (const char* code : soaklevels_gameorder) {
        if (xSTSceneExists(packSceneCode(code))) {
            scenes.push_back(packSceneCode(code));
        }
    }
    return scenes;
}

u32 SoakTour::PickNextSoak(u32 currentScene) {
    if (scenes_.empty()) {
        return 0;
    }
    if (direction_ == Direction::Random) {
        return pickAtRandom(currentScene);
    }

    const u32 scene = scenes_[index_];
    const auto count = static_cast<s32>(scenes_.size());
    if (direction_ == Direction::Forward) {
        if (++index_ == count) {
            // The last scene was just given, so the way back starts one before it. Scenes A, B, C
            // come as A, B, C, B, A and then at random. A single scene gives -1, which `max`
            // raises to 0.
            index_ = std::max(count - 2, 0);
            direction_ = Direction::Backward;
        }
    } else if (--index_ < 0) {
        direction_ = Direction::Random;
    }
    return scene;
}

// The list may name a scene several times, so all its entries are counted. If every entry is the
// current scene, the loop is skipped, as it could never end, and that scene is returned.
u32 SoakTour::pickAtRandom(u32 currentScene) const {
    const bool hasOther =
        std::count(scenes_.begin(), scenes_.end(), currentScene) < std::ssize(scenes_);
    u32 scene = currentScene;
    while (hasOther && scene == currentScene) {
        scene = xUtil_choose(scenes_.data(), static_cast<s32>(scenes_.size()));
    }
    return scene;
}

void zSoakUpdate() {
    soaktime -= soakStep;
    if (soaktime >= 0.0f) {
        return;
    }

    // Built when the time first runs out, so the list reflects the packages present then and is
    // not refreshed later.
    static SoakTour tour(zSoakScenes());
    zScene& scene = *globals.sceneCur;
    if (const u32 next = tour.PickNextSoak(scene.sceneID)) {
        std::memcpy(dummyPortalAsset.sceneID, SceneCodeText(next).text,
                    sizeof(dummyPortalAsset.sceneID));
        // The portal and its asset are file-level objects because the scene keeps a pointer to
        // them after this function returns.
        dummyPortal.asset = &dummyPortalAsset;
        scene.pendingPortal = &dummyPortal;
        gGameState = GameState::SceneSwitch;
    }
    soaktime = 0.2f + 4.0f * xurand();
}
