/*
 * Registers an end-of-frame observer that remembers the ID of the last scene it shifted and, once
 * the current scene's ID differs, draws the extra numbers from xrand and discards them.
 */
#include "app/randomOffset.h"

#include "foundation/math/xMath.h"
#include "world/flow/zGlobals.h"
#include "world/flow/zObserver.h"
#include "world/scene/zScene.h"

namespace app {

void startRandomOffset(int draws) {
    if (draws <= 0) {
        return;
    }
    zObserverAdd({.onFrameEnd = [draws, shiftedScene = u32{0}]() mutable {
        if (!globals.sceneCur || globals.sceneCur->sceneID == shiftedScene) {
            return;
        }
        shiftedScene = globals.sceneCur->sceneID;
        for (int draw = 0; draw < draws; ++draw) {
            xrand();
        }
    }});
}

}  // namespace app
